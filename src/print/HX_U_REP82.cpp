// The patient account printouts.
#include "print/HX_U_REP82.h"

#include "core/common/HX_U_FCE_Slova.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "print/HX_U_FastRep.h"
#include "print/tisk_dokladu.h"
#include "print/tiskove_okno.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace hx::tisk {

namespace {

// Prints one patient account as one of three kinds that share a single path and differ in their
// texts, dataset names and patient columns. The public print functions pass their kind to
// tiskUctu, which opens the waiting window, has NactiUcetTisku load the account and then runs the
// report. During loading the account row gets its calculated fields, and the scroll handler of the
// account refills the items and the VAT recapitulation. The report reads the same datasets, so it
// has to run while the TSpojeniTisku of the run still exists.
struct Popis {
  const char *ucty, *polozky, *dph;
  const char *titulek, *cekani, *nazevReportu;
};

// The enum value is the index into the table, so the rows must stay in the order of
// TDruhTiskuUctu: DanovyDoklad is 1 and takes the REP118 row. A new kind needs its row at the
// matching place, or the index picks wrong texts or runs past the end.
const Popis &popis(TDruhTiskuUctu druh) {
  static const Popis p[] = {
      {"REP82_Q_UctyTisk", "REP82_Q_UctyPolozkyTisk", "REP82_MD_UctyDphTisk", "Tisk příjmového pokladního dokladu",
       "Probíhá tisk příjmového pokladního dokladu...", "Účet za ošetření"},
      {"REP118_Q_UctyTisk", "REP118_Q_UctyPolozkyTisk", "REP118_MD_UctyDphTisk", "Tisk bezhotovostního daňového dokladu",
       "Probíhá tisk bezhotovostního daňového dokladu...", "Účet za ošetření"},
      {"REP90_Q_UctyTisk", "REP90_Q_UctyPolozkyTisk", "REP90_MD_UctyDphTisk", "Tisk cenového plánu ošetření",
       "Probíhá tisk cenového plánu ošetření", "Cenový plán ošetření"},
  };
  return p[int(druh)];
}

/// The patient's columns: the receipt takes the employer, the price plan the contact address.
QString sloupcePacienta(TDruhTiskuUctu druh) {
  QString s = QStringLiteral("k.prijmeni, k.jmeno, k.titul, k.titulZa, k.rodCis, k.datNar, k.tUlice, k.tObec, k.tPSC, k.cisOP");
  if (druh == TDruhTiskuUctu::PokladniDoklad)
    s += QStringLiteral(", k.firma, k.stredisko, k.zUlice, k.zObec, k.zPSC");
  // NactiUcetTisku reads these contact columns only for the price plan, so this condition and the
  // one for "bydliste" there have to change together.
  if (druh == TDruhTiskuUctu::CenovyPlan)
    s += QStringLiteral(", k.pUlice, k.pObec, k.pPSC");
  return s;
}

// The left join keeps items that have no receipt line; their two joined prices are then null. The
// text ends with the condition on purpose: one user runs it as it stands, the other appends an
// order clause, and both bind the account id as the single parameter.
const char *const kPolozkySql =
    "select p.*, dp.cenaDphPol, dp.cenaCelkemPol from UctyPolozky p left join UctyDokladyPolozky dp on dp.polozkaId = p.id "
    "where p.ucetId = ?";

QString symbolMeny(const QString &kodMeny) {
  TRec_CisMeny m;
  m.kodMeny = kodMeny;
  return !kodMeny.isEmpty() && NactiRec_CisMeny(m) ? m.symbol : QString();
}

} // namespace

// Groups by the exact rate and adds up base and tax. Items (21, 100, 21), (12, 50, 6) and (21,
// 200, 42) first give the rows 21: 300/63 and 12: 50/6, and the sort then puts 12 before 21. No
// items give an empty list.
QList<TRadekDph> RekapitulaceDph(const QList<TPolozkaDph> &polozky) {
  QList<TRadekDph> out;
  for (const TPolozkaDph &p : polozky) {
    auto it = std::find_if(out.begin(), out.end(), [&p](const TRadekDph &r) { return r.dph == p.dphPol; });
    if (it == out.end()) {
      out << TRadekDph{p.dphPol, p.cenaPol, p.cenaDphPol};
      continue;
    }
    it->zakladDph += p.cenaPol;
    it->cenaDph += p.cenaDphPol;
  }
  std::stable_sort(out.begin(), out.end(), [](const TRadekDph &a, const TRadekDph &b) { return a.dph < b.dph; });
  return out;
}

QString CastkaSlovy(Currency celkem, const QString &symbolMeny) {
  if (celkem.isZero())
    return {};
  // The fraction is dropped, not rounded: 1250.80 is worded as 1250. A total of 0.50 is not zero
  // but has no whole units, so only the blank and the symbol remain.
  const qint64 cele = celkem.trunc();
  return (cele > 0 ? PrevedCisloNaSlova(qint32(cele), false) : QString()) + QLatin1Char(' ') + symbolMeny;
}

// The handlers are set before the account is opened because they do the work: the calculation
// fills the names, the total and the symbol, the scroll fills the other two datasets. An account
// that is not found leaves the returned symbol empty.
QString NactiUcetTisku(TDruhTiskuUctu druh, const QUuid &ucetId, TSpojeniTisku &spojeni) {
  const Popis &p = popis(druh);
  TDatasetSestavy &ucty = spojeni[QLatin1String(p.ucty)];
  TDatasetSestavy &polozky = spojeni[QLatin1String(p.polozky)];
  TDatasetSestavy &dph = spojeni[QLatin1String(p.dph)];
  const QSqlDatabase db = spojeni.db();
  QString symbol;

  ucty.OnCalcFields = [druh, db, &symbol](TDatasetSestavy &d) {
    d.NastavPole(QStringLiteral("priJmTit"), SestavJmeno(Text(d, "titul"), Text(d, "prijmeni"), Text(d, "jmeno"), Text(d, "titulZa")));
    d.NastavPole(QStringLiteral("bydliste"),
                 druh == TDruhTiskuUctu::CenovyPlan ? AdresaPobytu(d, "pUlice", "pObec", "pPSC", "tUlice", "tObec", "tPSC")
                                                    : Spoj(d, {"tUlice", "tObec", "tPSC"}, QStringLiteral(", ")));
    d.NastavPole(QStringLiteral("lekarText"), Spoj(d, {"kodLek", "nazLek"}, QStringLiteral(" - ")));
    d.NastavPole(QStringLiteral("ordinaceText"), Spoj(d, {"kodOrd", "nazOrd"}, QStringLiteral(" - ")));
    d.NastavPole(QStringLiteral("pracovisteText"), Spoj(d, {"kodPrac", "nazPrac"}, QStringLiteral(" - ")));
    bool poplatek = false;
    Currency celkem;
    // The total comes from a query of its own and does not rely on the items dataset, which the
    // scroll handler fills. The sum is kept in Currency and turned into a double only for the
    // report field.
    QSqlQuery q = hx::data::spust(db, QLatin1String(kPolozkySql), {d.FieldByName(QStringLiteral("id"))});
    while (q.next()) {
      // One item with a nonzero regPopl is enough to set the flag for the whole account.
      poplatek = poplatek || q.value(QStringLiteral("regPopl")).toInt() != 0;
      celkem += Castka(q.value(QStringLiteral("cenaCelkemPol")));
    }
    d.NastavPole(QStringLiteral("tiskCispojist"), poplatek);
    d.NastavPole(QStringLiteral("cenaCelkem"), celkem.toDouble());
    symbol = symbolMeny(Text(d, "kodMeny"));
    d.NastavPole(QStringLiteral("cenaCelkemSlovy"), CastkaSlovy(celkem, symbol));
  };
  // This handler stays set after the function returns, unlike the calculation. It holds references
  // to two datasets of spojeni and must not run once spojeni is gone.
  ucty.AfterScroll = [&polozky, &dph](TDatasetSestavy &d) {
    const QVariant id = d.FieldByName(QStringLiteral("id"));
    polozky.Close();
    polozky.SQL = QLatin1String(kPolozkySql) + QStringLiteral(" order by p.datPol, p.typPol, p.kodPol, p.lokPol");
    polozky.Parametry = {id};
    polozky.Open();
    QList<TPolozkaDph> radky;
    // Reading the rows moves the cursor of the items dataset, which is why it is put back on the
    // first row at the end of the handler.
    for (int i = 0; i < polozky.pocetRadku(); ++i) {
      polozky.presun(i);
      radky << TPolozkaDph{polozky.FieldByName(QStringLiteral("dphPol")).toDouble(), Castka(polozky.FieldByName(QStringLiteral("cenaPol"))),
                           Castka(polozky.FieldByName(QStringLiteral("cenaDphPol")))};
    }
    // The recapitulation rows are appended by hand, so the old ones have to go first; otherwise a
    // second scroll would add the same rates again.
    dph.EmptyTable();
    dph.Open();
    for (const TRadekDph &r : RekapitulaceDph(radky))
      dph.Append({{QStringLiteral("ucetId"), id},
                  {QStringLiteral("dph"), r.dph},
                  {QStringLiteral("zakladDph"), r.zakladDph.toDouble()},
                  {QStringLiteral("cenaDph"), r.cenaDph.toDouble()}});
    if (dph.pocetRadku() > 0)
      dph.presun(0);
    if (polozky.pocetRadku() > 0)
      polozky.presun(0);
  };
  ucty.Close();
  // The doctor is joined by code and by validity at minDat, so the name printed is the one valid
  // for the account and not today's. The left joins keep the account when a code has no match. The
  // placeholder %1 takes the patient's columns of the given kind.
  ucty.SQL = QStringLiteral(
                 "select Ucty.*, d.ucetId, d.typRad, d.kodRad, d.rok as ucetRok, d.cisDok, d.datVys, d.poskytIc, d.poskytDic, "
                 "d.poskytNaz1, d.poskytNaz2, d.poskytUlice, d.poskytPsc, d.poskytObec, d.poskytStat, d.poskytRejstrik, d.vystavil, "
                 "pr.kod as kodPrac, pr.naz as nazPrac, o.kod as kodOrd, o.nazev as nazOrd, l.kod_icl as kodLek, l.naz as nazLek, %1 "
                 "from Ucty left join UctyDoklady d on d.ucetId = Ucty.id left join CisPracoviste pr on pr.kod = Ucty.pracoviste "
                 "left join CisOrdinace o on o.kod = Ucty.ordinace "
                 "left join CisLekari l on l.kod_icl = Ucty.icp and l.datz <= Ucty.minDat and Ucty.minDat <= l.datu "
                 "left join Kartoteka k on k.id = Ucty.pacId where Ucty.id = ?")
                 .arg(sloupcePacienta(druh));
  ucty.Parametry = {ucetId};
  ucty.Open();
  // The calculated fields are in the row; the handler's captures end with this call.
  ucty.OnCalcFields = nullptr;
  return symbol;
}

namespace {

bool tiskUctu(TDruhTiskuUctu druh, const QUuid &ucetId, const THX_F_REP82_Nastaveni &n) {
  const Popis &p = popis(druh);
  // The titles hold Czech letters and are decoded as UTF-8; the dataset names are plain ASCII, so
  // Latin-1 is enough for them.
  TTiskoveOkno okno(QString::fromUtf8(p.titulek));
  okno.L_Tisk->setText(QString::fromUtf8(p.cekani));
  return okno.SpustTisk([&] {
    TSpojeniTisku spojeni({QLatin1String(p.ucty), QLatin1String(p.polozky), QLatin1String(p.dph)});
    const QString symbol = NactiUcetTisku(druh, ucetId, spojeni);
    // Without a template the report is skipped, yet the commit below still runs, so the run ends
    // in the normal way.
    if (PripravReport(n.IdSablony, true, QString::fromUtf8(p.nazevReportu))) {
      HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("SymbolMeny"), symbol);
      HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), TextCopyright());
      SpustReport(n.ZobrazeniNahledu, n.TiskNaVychoziTiskarnu, n.ZvolenaTiskarna, n.PocetKopii);
    }
    spojeni.Commit();
  });
}

} // namespace

bool TiskPokladnihoDokladu(const QUuid &ucetId, const THX_F_REP82_Nastaveni &n) {
  return tiskUctu(TDruhTiskuUctu::PokladniDoklad, ucetId, n);
}
bool TiskBezhotovostnihoDokladu(const QUuid &ucetId, const THX_F_REP118_Nastaveni &n) {
  return tiskUctu(TDruhTiskuUctu::DanovyDoklad, ucetId, n);
}
bool TiskCenovehoPlanu(const QUuid &ucetId, const THX_F_REP90_Nastaveni &n) {
  return tiskUctu(TDruhTiskuUctu::CenovyPlan, ucetId, n);
}

} // namespace hx::tisk
