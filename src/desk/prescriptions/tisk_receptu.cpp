// Printing a prescription on the report engine.
#include "desk/prescriptions/tisk_receptu.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Slova.h"
#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/parametry_formularu.h"
#include "core/data/records_practice.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "print/tisk_dokladu.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/zprava.h"

#include <QtSql/QSqlRecord>

namespace hx::recepty {

namespace {

// The screen's short date form (5.3.2024), as the practice reads every date.
QString datum(TDateTime d) { return d.isNull() ? QString() : FormatujDatum(d.datePart()); }

// Leaves out empty parts so that no separator stands alone: an empty street, "Praha" and an empty
// postcode give just "Praha". A part made of spaces counts as filled, and nothing but empty parts
// gives an empty text.
QString spoj(const QStringList &casti, const QString &oddelovac) {
  QStringList c;
  for (const QString &s : casti)
    if (!s.isEmpty())
      c << s;
  return c.join(oddelovac);
}

} // namespace

// A closed connection, a missing or blank parameter and a database error all end in the default
// host, so a print does not fail over this setting. The parameter name is matched without regard
// to case.
QString HostPortaluReceptu(const QSqlDatabase &db) {
  const QString vychozi = QStringLiteral("epreskripce.cz");
  if (!db.isOpen())
    return vychozi;
  try {
    QSqlRecord r;
    if (hx::data::prvniRadek(db, QStringLiteral("select parValue from Parametry where lower(parName) = lower(?)"),
                             {QStringLiteral("eRpHostPortaluQR")}, r) &&
        !r.value(0).toString().trimmed().isEmpty())
      return r.value(0).toString().trimmed();
  } catch (const EHX_Databaze &) {
  }
  return vychozi;
}

// Without an identifier the text is empty and the paper gets no code. For AB12CD34EF56 valid until
// 21 March 2025 the query part reads i=AB12CD34EF56&d=20250321.
QString QRReceptu(const QString &erpIdDokladu, TDateTime platnostDo, const QString &host) {
  if (erpIdDokladu.isEmpty())
    return {};
  return QStringLiteral("https://") + host + QStringLiteral("/erp?i=") + erpIdDokladu + QStringLiteral("&d=") +
         platnostDo.toDate().toString(QStringLiteral("yyyyMMdd"));
}

// Splits the twelve characters for easier reading: ABCD1234EFGH becomes ABCD 1234 EFGH.
QString SkupinyIdReceptu(const QString &erpIdDokladu) {
  if (erpIdDokladu.isEmpty())
    return {};
  return erpIdDokladu.mid(0, 4) + QLatin1Char(' ') + erpIdDokladu.mid(4, 4) + QLatin1Char(' ') + erpIdDokladu.mid(8, 4);
}

// Each piece of information takes its own row, in the order in which it is to be read on the
// paper. The name row may turn out empty; spoj then drops it, so the text does not begin with a
// blank row.
QString TextLeku(const TRec_ReceptyLeky &lek) {
  QStringList radky;
  radky << spoj({lek.naz, lek.dop}, QStringLiteral(", "));
  if (lek.poc != 0)
    radky << QStringLiteral("Exp. orig. No. ") + PrevedCisloNaRimske(lek.poc) + QStringLiteral(" (") +
                 PrevedCisloNaRimske(lek.poc, true) + QLatin1Char(')');
  if (!lek.ds.isEmpty())
    radky << QStringLiteral("D.S. ") + lek.ds;
  if (lek.nezamenovat)
    radky << QStringLiteral("Nezaměňovat");
  if (lek.zvysenaUhrada)
    radky << QStringLiteral("Zvýšená úhrada");
  return spoj(radky, QStringLiteral("\r\n"));
}

// One dispensing is the normal case, so Repetatur appears from 2 upwards and 0 or 1 prints
// nothing. The two flags share a single row, separated by a semicolon.
QString SpolecneUdajeReceptu(const TRec_Recepty &rec) {
  QStringList radky;
  if (rec.pocetVydani > 1)
    radky << QStringLiteral("Repetatur ") + PrevedCisloNaRimske(rec.pocetVydani) + QStringLiteral(" (") +
                 PrevedCisloNaLatinskyPocetKrat(rec.pocetVydani) + QLatin1Char(')');
  QStringList priznaky;
  if (rec.pohotovost)
    priznaky << QStringLiteral("Pohotovost");
  if (rec.neodkladnaPece)
    priznaky << QStringLiteral("Nutná a neodkladná péče");
  if (!priznaky.isEmpty())
    radky << priznaky.join(QStringLiteral("; "));
  return radky.join(QStringLiteral("\r\n"));
}

// Inserts the same eight names for both slots, Lek1_ and Lek2_, even for an empty line, so the set
// of variables does not depend on how many medicines there are.
void NastavPromenneLeku(QMap<QString, QVariant> &v, const TLekyReceptu &leky) {
  for (int i = 0; i < 2; ++i) {
    const TRec_ReceptyLeky &l = leky[size_t(i)];
    const QString p = QStringLiteral("Lek%1_").arg(i + 1);
    // Type 0 is a line described by its name only. Its TypKod and Kod are printed blank even if
    // kod holds something.
    const bool sKodem = l.typKod != QLatin1String("0") && !l.kod.isEmpty();
    // Stricter than having no code: a line of type 0 or one with just a name is not empty, and it
    // keeps its diagnosis and text.
    const bool prazdny = l.typKod.isEmpty() && l.kod.isEmpty() && l.naz.isEmpty();
    v.insert(p + QStringLiteral("TypKod"), sKodem ? l.typKod : QString());
    v.insert(p + QStringLiteral("Kod"), DoplnMezerami(sKodem ? l.kod : QString(), 7));
    v.insert(p + QStringLiteral("Dia"), prazdny ? QString() : DoplnMezerami(l.dia, 5));
    v.insert(p + QStringLiteral("Uhrada"), l.uhrada);
    // A count of zero prints as nothing, not as 0.
    v.insert(p + QStringLiteral("Mnozstvi"), l.poc > 0 ? QString::number(l.poc) : QString());
    v.insert(p + QStringLiteral("Davkovani"), l.ds);
    v.insert(p + QStringLiteral("Nazev"), spoj({l.naz, l.dop}, QStringLiteral(", ")));
    v.insert(p + QStringLiteral("Text"), prazdny ? QString() : TextLeku(l));
  }
}

// Combines three sources: the stored header, its number and the patient's card. Name and address
// are taken from the card passed in, not from the header. The names inserted here must match those
// in PromenneHlavickyReceptu, which fills the same template.
QMap<QString, QVariant> PromenneTiskuReceptu(const TRec_Recepty &rec, const TRec_ReceptyCisla &cislo, const TLekyReceptu &leky,
                                             const TRec_Kartoteka &pacient, const QString &hostPortalu) {
  QMap<QString, QVariant> v;
  v.insert(QStringLiteral("KodPoj"), rec.kodPoj);
  v.insert(QStringLiteral("CisPojist"), DoplnMezerami(rec.cisPojist, 10));
  v.insert(QStringLiteral("Pacient"), SestavJmeno(pacient.titul, pacient.prijmeni, pacient.jmeno, pacient.titulZa));
  // The street alone decides. If pUlice is filled, the whole address comes from the p fields,
  // otherwise from the t fields; a pObec without a street is not used.
  v.insert(QStringLiteral("Bydliste"), !pacient.pUlice.trimmed().isEmpty()
                                           ? SestavAdresu(pacient.pUlice, pacient.pObec, pacient.pPSC)
                                           : SestavAdresu(pacient.tUlice, pacient.tObec, pacient.tPSC));
  v.insert(QStringLiteral("DatRecept"), datum(rec.datRecept));
  v.insert(QStringLiteral("PlatnostDo"), datum(rec.platnostDo));
  v.insert(QStringLiteral("erpIdDokladu"), rec.erpIdDokladu);
  v.insert(QStringLiteral("erpIdDokladuQR"), QRReceptu(rec.erpIdDokladu, rec.platnostDo, hostPortalu));
  v.insert(QStringLiteral("erpIdDokladuTXT"), SkupinyIdReceptu(rec.erpIdDokladu));
  v.insert(QStringLiteral("cisloReceptu"), cislo.cisloReceptu);
  v.insert(QStringLiteral("idReceptu"), cislo.idReceptu);
  TRec_CisLek l{};
  l.kod_icl = rec.icp;
  // The doctor is looked up as of the day of the prescription, not the day of printing. An empty
  // icp skips the lookup, and a failed one leaves the name blank.
  l.datz = rec.datRecept.datePart();
  v.insert(QStringLiteral("Lekar"), !rec.icp.isEmpty() && NactiRec_CisLek(l) ? l.naz : QString());
  v.insert(QStringLiteral("SpolecneUdajeReceptu"), SpolecneUdajeReceptu(rec));
  v.insert(QStringLiteral("DelegovanaPreskripce"), QString());
  v.insert(QStringLiteral("DelegovanaPreskripceICP"), QString());
  NastavPromenneLeku(v, leky);
  return v;
}

// Fills the patient's part for a form to be completed by hand, dated today. The remaining
// variables are inserted too, empty or zero, so the template meets the same names as with a full
// prescription.
QMap<QString, QVariant> PromenneHlavickyReceptu(const TRec_Kartoteka &pacient, const QString &kodPoj, const QString &cisPojist) {
  QMap<QString, QVariant> v;
  v.insert(QStringLiteral("KodPoj"), kodPoj);
  // With no insurance known the number is left truly empty and does not go through DoplnMezerami.
  v.insert(QStringLiteral("CisPojist"), kodPoj.isEmpty() && cisPojist.isEmpty() ? QString() : DoplnMezerami(cisPojist, 10));
  v.insert(QStringLiteral("Pacient"), spoj({pacient.titul, pacient.jmeno, pacient.prijmeni}, QStringLiteral(" ")));
  v.insert(QStringLiteral("Bydliste"), spoj({pacient.tUlice, pacient.tObec, pacient.tPSC}, QStringLiteral(", ")));
  v.insert(QStringLiteral("DatRecept"), datum(TDateTime::today()));
  for (const char *n : {"PlatnostDo", "erpIdDokladu", "erpIdDokladuQR", "erpIdDokladuTXT", "idReceptu", "Lekar",
                        "SpolecneUdajeReceptu", "DelegovanaPreskripce", "DelegovanaPreskripceICP"})
    v.insert(QString::fromLatin1(n), QString());
  v.insert(QStringLiteral("cisloReceptu"), 0);
  NastavPromenneLeku(v, TLekyReceptu{});
  return v;
}

// The default template set for the form comes first, the one with the fixed id second. The margins
// come from the same call as the template, so they belong together; false means that neither was
// found.
bool NactiSablonuReceptu(QByteArray &sablona, qint32 &levyOkraj, qint32 &horniOkraj) {
  if (NactiVychoziTiskovouSablonu(QString::fromLatin1(kFormularReceptu), sablona, levyOkraj, horniOkraj))
    return true;
  return NactiTiskovouSablonuOkraje(QUuid::fromString(QLatin1String(kZalozniSablonaReceptu)), sablona, levyOkraj, horniOkraj);
}

// Settings for this computer take precedence over the common ones. If neither exists, the outputs
// stay at the default printer with an empty name.
void NactiTiskarnuReceptu(const QString &formular, bool &naVychoziTiskarnu, QString &zvolenaTiskarna) {
  naVychoziTiskarnu = true;
  zvolenaTiskarna.clear();
  const QString pc = hx::tisk::zdrojKatalogu().pocitac ? hx::tisk::zdrojKatalogu().pocitac() : ZjistiNazevPocitace();
  TRec_Params vychozi{formular, QStringLiteral("tiskNaVychoziTiskarnu_PC_") + pc, {}};
  TRec_Params tiskarna{formular, QStringLiteral("zvolenaTiskarna_PC_") + pc, {}};
  // The first parameter decides the level for both. A printer chosen for this computer is
  // therefore ignored when its tiskNaVychoziTiskarnu_PC_ entry is missing, and the two levels are
  // never mixed.
  if (!NactiParametr(vychozi)) {
    vychozi = {formular, QStringLiteral("tiskNaVychoziTiskarnu"), {}};
    tiskarna = {formular, QStringLiteral("zvolenaTiskarna"), {}};
    if (!NactiParametr(vychozi))
      return;
  }
  // A value that cannot be read as yes or no counts as yes, the default printer.
  naVychoziTiskarnu = PrevedTextNaLogickou(vychozi.paramValue).value_or(true);
  if (NactiParametr(tiskarna))
    zvolenaTiskarna = tiskarna.paramValue;
}

// Returns true only if the first page went out and no error was noted. Declining the second page
// is the user's choice, so it still counts as success and leaves chyba empty.
bool VytiskniRecept(const QMap<QString, QVariant> &promenne, const QString &formular, bool druhaStrana, QWidget *vlastnik,
                    QString &chyba) {
  chyba.clear();
  QByteArray sablona;
  qint32 levy = 0, horni = 0;
  // The test for a null HX_F_FastRep has to stay ahead of the reference taken to its FR_Report
  // below.
  if (!HX_F_FastRep || !NactiSablonuReceptu(sablona, levy, horni)) {
    chyba = QStringLiteral("Pro tisk receptu není k dispozici tisková šablona.");
    return false;
  }
  bool naVychozi = true;
  QString zvolena;
  NactiTiskarnuReceptu(formular, naVychozi, zvolena);
  const QString tiskarna = naVychozi ? ZjistiVychoziTiskarnu() : zvolena;
  TFR_Report &report = HX_F_FastRep->FR_Report;
  bool vytisteno = false;
  try {
    HX_F_FastRep->NastavTiskovouSablonu(sablona);
    hx::tisk::TSablona &s = report.Sablona;
    if (s.stranky.isEmpty())
      throw hx::tisk::ChybaSablony(QStringLiteral("Tisková šablona nemá žádnou stránku."));
    report.Name = QStringLiteral("Recept");
    report.Variables = promenne;
    // Prints a single page: the others are hidden first, because the report prints the visible
    // ones. Each index is used at most once per call, so a page gets its margins once.
    const auto strana = [&](int i) {
      SkryjDalsiStranyReportu(s);
      s.stranky[i].viditelna = true;
      hx::tisk::PridejOkraje(s.stranky[i], levy, horni);
      HX_F_FastRep->VytvorReport(AkceReportPrintNoAsk, 1, tiskarna);
    };
    strana(0);
    // Set only after the first page has gone through. If the second one throws, chyba is filled
    // and the result is false although one page is already on paper.
    vytisteno = true;
    if (s.stranky.size() > 1 && druhaStrana) {
      SkryjDalsiStranyReportu(s);
      // The job pauses here until a sheet is put in for the second page; Cancel ends it after the
      // first.
      if (hx::ui::zobrazZpravu(vlastnik, {QMessageBox::Information, QStringLiteral("Tisk formuláře"),
                                          QStringLiteral("Vložte prosím formulář..."), QMessageBox::Ok | QMessageBox::Cancel,
                                          QMessageBox::Ok}) == QMessageBox::Ok)
        strana(1);
    }
  } catch (const hx::tisk::ChybaSablony &e) {
    chyba = QStringLiteral("Tiskovou šablonu receptu nelze použít:\n") + e.zprava();
  } catch (const std::exception &e) {
    chyba = QString::fromUtf8(e.what());
  }
  // The report object is shared by the application, so the patient's values are removed after a
  // failure as well and do not stay for the next print.
  report.Variables.clear();
  return vytisteno && chyba.isEmpty();
}

// A prescription that is not found returns true without printing and without a message; only a
// database error while reading it gives false here.
bool VytiskniUlozenyRecept(const QSqlDatabase &db, const QUuid &id, const TRec_Kartoteka &pacient, const QString &formular,
                           QWidget *vlastnik, QString &chyba) {
  TRec_Recepty rec{};
  TRec_ReceptyCisla cislo{};
  TLekyReceptu leky{};
  try {
    if (!NactiRecept(db, id, rec, cislo))
      return true;
    leky = NactiLekyReceptu(db, rec.id);
  } catch (const EHX_Databaze &e) {
    chyba = e.zprava();
    return false;
  }
  const QMap<QString, QVariant> promenne = PromenneTiskuReceptu(rec, cislo, leky, pacient, HostPortaluReceptu(db));
  // Either of the two delegation fields is enough to ask for the second page.
  const bool delegovany = !rec.delegovanaPreskripce.isEmpty() || !rec.delegovanaPreskripceICP.isEmpty();
  return VytiskniRecept(promenne, formular, delegovany, vlastnik, chyba);
}

bool VytiskniHlavickuReceptu(const TRec_Kartoteka &pacient, const QString &formular, QWidget *vlastnik, QString &chyba) {
  TRec_KartotekaPojisteni p{};
  p.pacId = pacient.id;
  p.datz = TDateTime::today();
  QString kodPoj, cisPojist;
  try {
    // A card without an id has no insurance to look up. A database error is passed over too, so
    // the header prints with the insurance left blank.
    if (p.pacId && NactiRec_KartotekaPojisteni(p)) {
      kodPoj = p.kodPoj;
      cisPojist = p.cisPojist;
    }
  } catch (const EHX_Databaze &) {
  }
  return VytiskniRecept(PromenneHlavickyReceptu(pacient, kodPoj, cisPojist), formular, false, vlastnik, chyba);
}

} // namespace hx::recepty
