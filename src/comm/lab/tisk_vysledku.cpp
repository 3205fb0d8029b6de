// The printouts of the laboratory page.
#include "comm/lab/tisk_vysledku.h"

#include "core/data/HX_U_DM.h"
#include "print/HX_U_REP01.h"
#include "print/sestava.h"

#include <QtCore/QFile>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::lab {

namespace {

// Leaves out empty parts, so no separator stands at an edge or twice in a row: a town alone among
// street, town and postal code gives just the town.
QString spoj(const QStringList &casti, const QString &oddelovac) {
  QStringList neprazdne;
  for (const QString &c : casti)
    if (!c.isEmpty())
      neprazdne << c;
  return neprazdne.join(oddelovac);
}

// A null time gives an empty text rather than a midnight that was not reported.
QString cas(TDateTime t) { return t.isNull() ? QString() : t.toDateTime().toString(QStringLiteral("HH:mm")); }
// A result sent with its month or year alone has no time of day to print.
template <class R> QString casRadku(const R &r) { return r.jenMesicRok.isEmpty() ? cas(r.cas) : QString(); }

} // namespace

// The report's name is also the name of its resource file, ":/laborator/" + name + ".hxs", so
// renaming one requires renaming the other.
void ZapisSestavyLaboratore() {
  for (const char *nazev : {kSestavaVysledku, "KONZVYS_A4", "KONZVYS_A5"})
    hx::tisk::ZapisSestavuZeSouboru(QLatin1String(nazev),
                                    QStringLiteral(":/laborator/") + QLatin1String(nazev) + QStringLiteral(".hxs"));
}

void NaplnDataTiskuVysledku(const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok,
                            const TRec_Param_HodnoceniLabVys &barvy, hx::tisk::TPametovyDataset &ds) {
  ds.vyprazdni();
  // The rows below are added by position. Each `pridej` must therefore give eight values in this
  // order, with {} for a column its kind does not use.
  ds.nastavPole({QStringLiteral("druh"), QStringLiteral("metoda"), QStringLiteral("cas"), QStringLiteral("vysledek"),
                 QStringLiteral("jednotka"), QStringLiteral("hodnoceni"), QStringLiteral("meze"),
                 QStringLiteral("poznamka")});
  // The kinds come in the order of TypyVysledku, which makes it the order of the print; a kind
  // without results is skipped before its rows are read.
  const QList<TRec_ExistujiciTypyVysledku> typy = ZjistiExistujiciTypyVysledku(db, hlav, blok);
  for (const TRec_ExistujiciTypyVysledku &t : typy) {
    if (!t.VysledekExistuje)
      continue;
    const QString druh = t.TypVysledku.nazTyp;
    const QString &typ = t.TypVysledku.typ;
    if (typ == QLatin1String("num")) {
      // The evaluation column joins three texts, of which HodnoceniVysledku fills at most one, so
      // the print shows "<<", "*" or ">" and not a mixture.
      for (const TRadekNum &r : NactiVysledkyNum(db, hlav, blok, barvy))
        ds.pridej({druh, r.nazevMetodyLCLP, casRadku(r), r.cislo, r.jedn, r.hodM + r.hod + r.hodP, r.meze,
                   spoj({r.interpret_g_z, r.nejist}, QStringLiteral(" "))});
    } else if (typ == QLatin1String("mbio")) {
      // A microbiology result takes one row for the method and material and then one row per
      // agent. The agents' rows follow directly, since just the position and the indent tie them
      // to their method.
      for (const TRadekMbio &r : NactiVysledkyMbio(db, hlav, blok)) {
        ds.pridej({druh, r.nazevMetody, casRadku(r), spoj({r.specifikace(), r.material()}, QStringLiteral(", ")), {}, {},
                   {}, spoj({r.mbio.vrMmn, r.hodnoceni()}, QStringLiteral("\n"))});
        for (const TAgensMbio &a : r.agens) {
          QStringList vlastnosti;
          // The substance's name stands for the property, or the property's text if there is no
          // substance; likewise the sensitivity comes before the mere presence. Empty parts leave
          // no gap.
          for (const TRec_LabVyslMbioV &v : a.vlastnosti)
            vlastnosti << spoj({v.latkaText.isEmpty() ? v.vlText : v.latkaText,
                                v.hodCitlivosti.isEmpty() ? v.pritomnost : v.hodCitlivosti, v.dodatek},
                               QStringLiteral(" "));
          ds.pridej({druh, QStringLiteral("  ") + (a.agens.agensText.isEmpty() ? a.agens.agensKod : a.agens.agensText),
                     {}, spoj({a.agens.pritomnost, a.agens.kvantita}, QStringLiteral(" ")), a.agens.jednotka, {}, {},
                     vlastnosti.join(QStringLiteral("; "))});
        }
      }
    } else if (typ == QLatin1String("form")) {
      for (const TRadekForm &r : NactiVysledkyForm(db, hlav, blok))
        ds.pridej({druh, r.nazevMetody, casRadku(r), r.hodnotaText, {}, {}, {}, r.pozn});
    } else if (typ == QLatin1String("sest")) {
      for (const TRadekSest &r : NactiVysledkySest(db, hlav, blok))
        ds.pridej({druh, r.nazevMetody, casRadku(r), r.text, {}, {}, {}, r.autor});
    } else if (typ == QLatin1String("pozn")) {
      for (const TRadekPozn &r : NactiVysledkyPozn(db, hlav, blok))
        ds.pridej({druh, r.nazevMetody, casRadku(r), r.poznamka, {}, {}, {}, {}});
    }
  }
}

QMap<QString, QVariant> ParametryTiskuVysledku(const TRec_Kartoteka &pacient, const TRec_LabHlav &hlav,
                                               const TRadekBloku &blok) {
  // A header with a null id stands for a whole day of samplings, so no single time of day would be
  // true for it and just the date is printed.
  const QString format = hlav.id.isNull() ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd.MM.yyyy HH:mm");
  // Takes the patient's parameters from the consult report, so both prints write them alike, and
  // then removes the two that belong to the consult alone.
  QMap<QString, QVariant> p = ParametryTiskuKonzultace(pacient, {}, {});
  p.remove(QStringLiteral("PredmetVysetreni"));
  p.remove(QStringLiteral("TextVysetreni"));
  p.insert(QStringLiteral("DatumOdberu"), TextDataOdberu(hlav.datOdberu, hlav.datOdberuFormat, format));
  p.insert(QStringLiteral("IcpZprac"), hlav.icpZprac);
  p.insert(QStringLiteral("IcpZad"), hlav.icpZad);
  p.insert(QStringLiteral("Blok"), blok.nazev);
  return p;
}

void TiskVysledkuLaboratore(QWidget *okno, const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok,
                            const TRec_Param_HodnoceniLabVys &barvy) {
  // Stays blank when the header has no positive `pacId` or the row is not found; the results are
  // printed even so, with empty patient data.
  TRec_Kartoteka pacient;
  QSqlRecord radek;
  if (hlav.pacId > 0 && hx::data::prvniRadek(db, QStringLiteral("select * from Kartoteka where id = ?"), {hlav.pacId}, radek))
    NaplnRec_Kartoteka(radek, pacient);
  hx::tisk::TPametovyDataset ds;
  NaplnDataTiskuVysledku(db, hlav, blok, barvy, ds);
  THX_F_REP01 sestava(okno);
  // Without a selected report the function ends silently and nothing is shown.
  if (!sestava.VyberSestavu(QLatin1String(kSestavaVysledku)))
    return;
  hx::tisk::TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("DS_Vysledky"), &ds);
  // The report gets a bare pointer to a local object, so the data must live until VytvorSestavu
  // returns.
  sestava.ZdrojDat = &zdroj;
  const auto parametry = ParametryTiskuVysledku(pacient, hlav, blok);
  for (auto i = parametry.begin(); i != parametry.end(); ++i)
    sestava.Parametry.insert(i.key(), i.value());
  sestava.VytvorSestavu(AkceSestavaProhlizeni, false, QString(), 1, false);
  // `zdroj` is declared after `sestava` and so is destroyed before it; the reset keeps the report
  // from holding a pointer to a dead object during its own destruction.
  sestava.ZdrojDat = nullptr;
}

// The birth number is split after its sixth character: 8553051232 is printed as 855305-1232. Name
// and address are joined without their empty parts.
QMap<QString, QVariant> ParametryTiskuKonzultace(const TRec_Kartoteka &pacient, const QString &nazevZpravy,
                                                 const QString &textZpravy) {
  return {{QStringLiteral("Pacient"), spoj({pacient.titul, pacient.jmeno, pacient.prijmeni}, QStringLiteral(" "))},
          {QStringLiteral("Bydliste"), spoj({pacient.tUlice, pacient.tObec, pacient.tPSC}, QStringLiteral(", "))},
          {QStringLiteral("RodCis"), pacient.rodCis.left(6) + QLatin1Char('-') + pacient.rodCis.mid(6)},
          {QStringLiteral("PredmetVysetreni"), nazevZpravy},
          {QStringLiteral("TextVysetreni"), textZpravy}};
}

} // namespace hx::lab
