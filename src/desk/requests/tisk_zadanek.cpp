// The shared print path of the requests.
#include "desk/requests/tisk_zadanek.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/records_practice.h"
#include "desk/requests/obsah_zadanky.h"
#include "desk/requests/ulohy_tisku.h"
#include "desk/requests/zadanky_xml.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "print/tisk_dokladu.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/zprava.h"

#include <QtXml/QDomElement>

namespace hx::desk::zadanky {

namespace {

const QString kTitulek = QStringLiteral("Tisk žádanky");

void chyba(QWidget *vlastnik, const QString &text) {
  hx::ui::zobrazZpravu(vlastnik, {QMessageBox::Critical, kTitulek, text});
}

// True means the user confirmed with OK and the next sheet may go to the printer; any other answer
// stops the printing. A non-empty osnova is shown under the prompt to tell which form to insert.
bool vlozFormular(QWidget *vlastnik, const QString &osnova) {
  QString text = QStringLiteral("Vložte prosím formulář...");
  if (!osnova.isEmpty())
    text += QStringLiteral("\n\n") + osnova;
  return hx::ui::zobrazZpravu(vlastnik, {QMessageBox::Information, QStringLiteral("Tisk formuláře"), text,
                                         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok}) == QMessageBox::Ok;
}

/// The sheets of the loaded template as the type prints them; the number of sheets printed.
int tiskniListy(const tisk::TUloha &u, qint32 levy, qint32 horni, const QString &tiskarna, QWidget *vlastnik) {
  // This is the report's own template, taken by reference: hiding pages, margins and cleared
  // outlines stay in it until Vytiskni loads a template again.
  hx::tisk::TSablona &s = HX_F_FastRep->FR_Report.Sablona;
  const int stran = int(s.stranky.size());
  int vytisteno = 0;
  // Prints sheet i alone: the pages are hidden first and this one is then made visible. The index
  // is not checked here, so callers keep it below stran. Each sheet passes through at most once
  // per loaded template, so its margins are applied once.
  const auto list = [&](int i) {
    SkryjDalsiStranyReportu(s);
    hx::tisk::TStranka &st = s.stranky[i];
    st.viditelna = true;
    st.osnova.clear();
    hx::tisk::PridejOkraje(st, levy, horni);
    HX_F_FastRep->VytvorReport(AkceReportPrintNoAsk, 1, tiskarna);
    ++vytisteno;
  };
  switch (u.listy) {
  // Relies on the template having at least one page, which Vytiskni checks before calling.
  case tisk::Listy::Prvni:
    list(0);
    break;
  case tisk::Listy::DruhyPoDotazu:
    list(0);
    // The question is asked when the template has a second page and the task wants it printed.
    // Refusing it is no error: the first sheet is out and the result is 1.
    if (stran >= 2 && u.druhyList) {
      SkryjDalsiStranyReportu(s);
      if (vlozFormular(vlastnik, {}))
        list(1);
    }
    break;
  case tisk::Listy::Vsechny:
    for (int i = 0; i < stran; ++i) {
      if (i > 0) {
        SkryjDalsiStranyReportu(s);
        // The outline must be read before list(i), which clears it. Cancel ends the loop and keeps
        // the count: with three sheets, refusing the third returns 2.
        if (!vlozFormular(vlastnik, s.stranky[i].osnova))
          break;
      }
      list(i);
    }
    break;
  // No prompt comes between the parts, and pages past the fifth are left out: a template of seven
  // pages prints five.
  case tisk::Listy::PetDilu:
    // A template of fewer parts (the pre-printed form has one sheet) prints the parts it has.
    for (int i = 0; i < std::min(stran, 5); ++i)
      list(i);
    break;
  }
  return vytisteno;
}

} // namespace

// Template used when no default one can be loaded for the type. The code must match exactly,
// including case; an unknown code gives a null id, which the caller takes as "no fallback".
QUuid ZalozniSablonaZadanky(const QString &typ) {
  static const std::pair<const char *, const char *> kZalozni[] = {
      {"DESK16_OB", "{A9DD77E3-8C1E-4a59-B333-8EA378E48948}"},     {"DESK16_K", "{BF4E2A15-03C9-4aab-B380-6B3273DA723F}"},
      {"DESK16_Z", "{7F9C171B-CDF6-422b-8983-240E20A605DE}"},      {"DESK16_FT", "{021D262B-0F6F-47a2-AA68-AC9C91C5A335}"},
      {"DESK16_RTG", "{C4CD1028-8978-4499-A52E-2AF28A100968}"},    {"DESK16_OKB", "{5DACF34C-2CDA-4c31-B2B7-23BD7614D76C}"},
      {"DESK16_OKBEUC", "{D299F69B-B408-4285-B5CF-074EE33B9561}"}, {"DESK16_TRANS", "{A9708529-B1FA-4c74-BB0D-0999EAC2A665}"},
      {"DESK16_SCHV", "{04CB18C5-3974-4c54-B70D-EDD6F5A10A2D}"},   {"DESK16_ORT", "{56DF798E-9AFC-4108-B786-F0B85F9649E5}"},
      {"DESK16_VYM", "{774039D4-45B0-4e0d-8BF3-8663912B7391}"},    {"DESK16_BAK", "{1E242D68-3C1A-41d1-BE1D-C3212825519D}"},
      {"DESK16_LAZ", "{56E793B0-83BC-46aa-A546-612DA53EE78F}"},    {"DESK16_OP", "{CB954E0F-01F1-45da-90B2-93D817021B0A}"},
      {"DESK16_DP", "{845E8C3E-78E0-4a29-BF61-0D87FF00EBDF}"},     {"DESK16_HIS", "{4D9DCCDC-7A0F-41B0-9AD7-C69A332DBE7F}"},
  };
  for (const auto &[kod, id] : kZalozni)
    if (typ == QLatin1String(kod))
      return QUuid::fromString(QLatin1String(id));
  return {};
}

// The default template has precedence and the built-in id is tried after it. The template and
// margins may be used only when the result is true.
bool NactiTiskovouSablonuZadanky(const QString &typ, QByteArray &sablona, qint32 &levyOkraj, qint32 &horniOkraj) {
  if (NactiVychoziTiskovouSablonu(typ, sablona, levyOkraj, horniOkraj))
    return true;
  const QUuid zalozni = ZalozniSablonaZadanky(typ);
  return !zalozni.isNull() && NactiTiskovouSablonuOkraje(zalozni, sablona, levyOkraj, horniOkraj);
}

// Both outputs are set before the settings are looked at, so missing settings, or settings without
// an element named after the type, mean the default printer and an empty name.
void NactiNastaveniTiskarnyZadanky(const QString &typ, const QDomElement &nastaveni, bool &naVychoziTiskarnu,
                                   QString &zvolenaTiskarna) {
  naVychoziTiskarnu = true;
  zvolenaTiskarna.clear();
  if (nastaveni.isNull())
    return;
  const QDomElement t = nastaveni.firstChildElement(typ);
  if (t.isNull())
    return;
  // An absent element reads as empty text and keeps the default; text that cannot be converted to
  // a logical value also falls back to true.
  if (const QString v = t.firstChildElement(QStringLiteral("tiskNaVychoziTiskarnu")).text(); !v.isEmpty())
    naVychoziTiskarnu = PrevedTextNaLogickou(v).value_or(true);
  // Filled in whatever the flag above says; Vytiskni uses the name when the flag is false.
  if (const QString v = t.firstChildElement(QStringLiteral("zvolenaTiskarna")).text(); !v.isEmpty())
    zvolenaTiskarna = v;
}

// Spreads a value over ten one-character variables, numbered from 01 with two digits: for i = 0
// the suffix is _01, for i = 9 it is _10. Characters after the tenth get no variable.
void NastavZnakovePromenneReportu(QMap<QString, QVariant> &promenne, const QString &nazev, const QString &hodnota) {
  // The padding is what makes h.at(i) valid for a value shorter than ten characters, an empty one
  // included.
  const QString h = DoplnMezerami(hodnota, 10);
  for (int i = 0; i < 10; ++i)
    promenne.insert(nazev + QStringLiteral("_%1").arg(i + 1, 2, 10, QLatin1Char('0')), QString(h.at(i)));
}

// The code and the day, without its time, are the key of the lookup; a doctor not found gives an
// empty name, not an error.
QString ZjistiNazevLekareZadatele(const QString &kod, TDateTime datum) {
  TRec_CisLek l;
  l.kod_icl = kod;
  l.datz = datum.datePart();
  return NactiRec_CisLek(l) ? l.naz : QString();
}

// Gives the variables without printing. An unknown type throws here, whereas VytiskniZadanku
// returns false for it.
TPromenneTisku PromenneTiskuZadanky(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const tisk::SestavUlohu u = tisk::UlohaTypu(zadanka.typ);
  if (!u)
    throw EHX_Zadanka(zadanka.typ, zadanka.datZad, QStringLiteral("neznámý druh žádanky „%1“").arg(zadanka.typ));
  return u(zadanka, pacient).promenne;
}

namespace tisk {

// Builds the task, finds the template and printer, then prints through the shared report. True
// means at least one sheet was printed, so a user who cancels a later sheet still gets true.
bool Vytiskni(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient, const QDomElement &nastaveni,
              QWidget *vlastnik, SestavUlohu sestav) {
  TUloha u;
  try {
    // The task is built before the report is touched, so a request that cannot be read leaves the
    // report as it was.
    u = sestav(zadanka, pacient);
  } catch (EHX_Zadanka &e) {
    // The date has to be supplied before zprava() is called on the next line, so that the message
    // can carry it.
    e.doplnDatum(zadanka.datZad);
    chyba(vlastnik, e.zprava() + QStringLiteral("\n\nŽádanka nebyla vytištěna."));
    return false;
  }
  const QString nazev = NazevTypuZadanky(u.typ);
  QByteArray sablona;
  qint32 levy = 0, horni = 0;
  // The report form is tested first because the code below dereferences it; its absence is
  // reported with the same message as a missing template.
  if (!HX_F_FastRep || !NactiTiskovouSablonuZadanky(u.typ, sablona, levy, horni)) {
    chyba(vlastnik, QStringLiteral("Pro žádanku „%1“ není k dispozici tisková šablona.\n\nŽádanka nebyla vytištěna.").arg(nazev));
    return false;
  }
  bool naVychozi = true;
  QString zvolena;
  NactiNastaveniTiskarnyZadanky(u.typ, nastaveni, naVychozi, zvolena);
  TFR_Report &report = HX_F_FastRep->FR_Report;
  int vytisteno = 0;
  try {
    HX_F_FastRep->NastavTiskovouSablonu(sablona);
    // tiskniListy takes page 0 without asking, so an empty template must stop here; the exception
    // is turned into a message below.
    if (report.Sablona.stranky.isEmpty())
      throw hx::tisk::ChybaSablony(QStringLiteral("Tisková šablona nemá žádnou stránku."));
    SkryjDalsiStranyReportu(report.Sablona);
    report.Name = u.promenne.nazevReportu;
    report.Variables = u.promenne.promenne;
    vytisteno = tiskniListy(u, levy, horni, naVychozi ? ZjistiVychoziTiskarnu() : zvolena, vlastnik);
  } catch (const hx::tisk::ChybaSablony &e) {
    chyba(vlastnik, QStringLiteral("Tiskovou šablonu žádanky „%1“ nelze použít:\n%2\n\nŽádanka nebyla vytištěna.").arg(nazev, e.zprava()));
  } catch (const std::exception &e) {
    // Unlike the other messages, this one does not say that nothing was printed: an error at a
    // later sheet comes after earlier ones have gone out.
    chyba(vlastnik, QStringLiteral("Při tisku žádanky „%1“ došlo k chybě:\n%2").arg(nazev, QString::fromUtf8(e.what())));
  }
  // Reached after success and after both handled errors, so this request's values do not stay in
  // the shared report for the next print.
  report.Variables.clear();
  return vytisteno > 0;
}

} // namespace tisk

// Defines one print function per type in the list; for OB the text pasted together is "DESK16_OB".
// The builder follows from the function's name, not from zadanka.typ, and the task it returns
// decides the template and printer settings.
#define HX_TISK_ZADANKY(T)                                                                                        \
  bool VytiskniZadanku_DESK16_##T(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient,                       \
                                  const QDomElement &nastaveni, QWidget *vlastnik) {                              \
    return tisk::Vytiskni(zadanka, pacient, nastaveni, vlastnik, tisk::UlohaTypu(QStringLiteral("DESK16_" #T)));  \
  }
HX_TYPY_ZADANEK(HX_TISK_ZADANKY)
#undef HX_TISK_ZADANKY

bool VytiskniZadanku(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient, const QDomElement &nastaveni,
                     QWidget *vlastnik) {
  // Chooses the builder by the type stored in the request; a type without one returns false with
  // no message shown.
  const tisk::SestavUlohu u = tisk::UlohaTypu(zadanka.typ);
  return u && tisk::Vytiskni(zadanka, pacient, nastaveni, vlastnik, u);
}

} // namespace hx::desk::zadanky
