// The registration sheet and identification data printouts.
#include "print/HX_U_REP104.h"

#include "core/common/HX_U_FCE_RC.h"
#include "core/data/HX_U_DM.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "print/tisk_dokladu.h"
#include "print/tiskove_okno.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/zprava.h"

#include <QtWidgets/QLabel>

namespace hx::tisk {

namespace {

// Prints the registration sheet and the identification data of one patient, sending each template
// page to the printer as a report run of its own. Each print function opens one dataset, which
// fills in the composed names and addresses, and hands over to tiskniPoStrankach when a row was
// found. That helper works directly on the template held by the shared HX_F_FastRep. The commit
// comes only after the helper returns, so the run stays open while the user answers the question
// about inserting the form. The workplace code used by both queries is an empty text when there is
// no data module.
QString pracoviste() { return HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(); }

/// The template's first page, then with a second page after the form is inserted; pages after the
/// second are never printed.
void tiskniPoStrankach(QWidget *okno, const QUuid &idSablony, const QString &nazev, bool naVychozi, const QString &zvolena) {
  QByteArray s;
  qint32 levy = 0, horni = 0;
  // A null template id or a failed load ends the helper quietly. It returns nothing, so the caller
  // goes on to its commit as after a finished print.
  if (idSablony.isNull() || !NactiTiskovouSablonuOkraje(idSablony, s, levy, horni))
    return;
  HX_F_FastRep->NastavTiskovouSablonu(s);
  // The report object is shared with other printouts, so variables left by an earlier one are
  // cleared before this one adds its own.
  HX_F_FastRep->FR_Report.Variables.clear();
  HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), TextCopyright());
  HX_F_FastRep->FR_Report.Name = nazev;
  // This is a reference, not a copy: changes to page visibility and margins below act on the very
  // template that VytvorReport runs.
  TSablona &r = HX_F_FastRep->FR_Report.Sablona;
  const QString tiskarna = naVychozi ? ZjistiVychoziTiskarnu() : zvolena;
  // The hiding comes first and the chosen page is switched on after it, since the opposite order
  // could hide that page again. Margins are added just before the page's own run, and each index
  // is passed once.
  const auto strana = [&](int i) {
    SkryjDalsiStranyReportu(r);
    r.stranky[i].viditelna = true;
    PridejOkraje(r.stranky[i], levy, horni);
    HX_F_FastRep->VytvorReport(AkceReportPrintNoAsk, 1, tiskarna);
  };
  // The lambda indexes the page list without a check, so an empty template has to stop here and a
  // one-page template before the question.
  if (r.stranky.isEmpty())
    return;
  strana(0);
  if (r.stranky.size() < 2)
    return;
  SkryjDalsiStranyReportu(r);
  // Cancel skips just the second page; the first has already gone to the printer, and the caller
  // is not told of the difference.
  if (hx::ui::zobrazZpravu(okno, {QMessageBox::Information, QStringLiteral("Tisk formuláře"), QStringLiteral("Vložte prosím formulář..."),
                                  QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok}) == QMessageBox::Ok)
    strana(1);
}

} // namespace

bool TiskRegistracnihoListu(const THX_F_REP104_Nastaveni &n) {
  TTiskoveOkno okno(QStringLiteral("Tisk registračního listu"));
  okno.L_Tisk->setText(QStringLiteral("Probíhá tisk registračního listu"));
  return okno.SpustTisk([&] {
    TSpojeniTisku spojeni({QStringLiteral("REP104_Q_Registrace")});
    TDatasetSestavy &d = spojeni[QStringLiteral("REP104_Q_Registrace")];
    // The parts are trimmed first, so a column holding only spaces reaches SestavAdresu as an
    // empty text.
    d.OnCalcFields = [](TDatasetSestavy &r) {
      r.NastavPole(QStringLiteral("karTBydliste"), SestavAdresu(Text(r, "karTUlice").trimmed(), Text(r, "karTObec").trimmed(), Text(r, "karTPSC").trimmed()));
      r.NastavPole(QStringLiteral("karPBydliste"), SestavAdresu(Text(r, "karPUlice").trimmed(), Text(r, "karPObec").trimmed(), Text(r, "karPPSC").trimmed()));
    };
    // The inner join to KartotekaEvidence drops a patient without a card at this workplace even if
    // registrations exist. Of registrations starting in 2015 and 2021, the descending order with
    // limit 1 leaves the one from 2021.
    d.SQL = QStringLiteral(
        "select reg.*, kar.titul as karTitul, kar.prijmeni as karPrijmeni, kar.jmeno as karJmeno, kar.titulZa as karTitulZa, "
        "kar.rodCis as karRodCis, kar.tUlice as karTUlice, kar.tObec as karTObec, kar.tPSC as karTPSC, kar.pUlice as karPUlice, "
        "kar.pObec as karPObec, kar.pPSC as karPPSC from KartotekaRegistrace reg left join Kartoteka kar on reg.pacId = kar.id "
        "join KartotekaEvidence karEvi on karEvi.pacId = kar.id and karEvi.pracoviste = ? "
        "where reg.pacId = ? order by reg.datz desc limit 1");
    // The workplace comes first because its question mark stands in the join, ahead of the
    // patient's in the where clause.
    d.Parametry = {pracoviste(), n.Rec_Kartoteka.id};
    d.Open();
    if (d.pocetRadku() > 0)
      tiskniPoStrankach(&okno, n.IdSablony, QStringLiteral("Registrační list"), n.TiskNaVychoziTiskarnu, n.ZvolenaTiskarna);
    else
      hx::ui::informace(&okno, QStringLiteral("Tisk registračního listu"), QStringLiteral("Pacient není zaregistrován!"));
    spojeni.Commit();
  });
}

bool TiskIdentifikacnichUdaju(const THX_F_REP110_Nastaveni &n, qint32 pacId) {
  TTiskoveOkno okno(QStringLiteral("Tisk identifikačních údajů"));
  okno.L_Tisk->setText(QStringLiteral("Probíhá tisk identifikačních údajů"));
  return okno.SpustTisk([&] {
    TSpojeniTisku spojeni({QStringLiteral("REP110_Q_Kartoteka")});
    TDatasetSestavy &d = spojeni[QStringLiteral("REP110_Q_Kartoteka")];
    d.OnCalcFields = [](TDatasetSestavy &r) {
      r.NastavPole(QStringLiteral("rodCisTxt"), FormatujRodneCislo(Text(r, "rodCis")));
      r.NastavPole(QStringLiteral("priJmTit"), SestavJmeno(Text(r, "titul"), Text(r, "prijmeni"), Text(r, "jmeno"), Text(r, "titulZa")));
      const QString t = SestavAdresu(Text(r, "tUlice").trimmed(), Text(r, "tObec").trimmed(), Text(r, "tPSC").trimmed());
      const QString p = SestavAdresu(Text(r, "pUlice").trimmed(), Text(r, "pObec").trimmed(), Text(r, "pPSC").trimmed());
      r.NastavPole(QStringLiteral("tBydliste"), t);
      r.NastavPole(QStringLiteral("pBydliste"), p);
      // The t address has precedence and the p address is used only when t is empty; with both
      // empty the field is empty.
      r.NastavPole(QStringLiteral("bydliste"), !t.isEmpty() ? t : p);
    };
    // The workplace condition sits in the left join, so a patient without a card there is still
    // printed, with the karEvi columns NULL. Moved to the where clause, it would drop that
    // patient.
    d.SQL = QStringLiteral(
        "select kar.*, karEvi.zalKar as karEviZalKar, karEvi.kontakt as karEviKontakt, karEvi.osLekarICL as karEviOsLekarICL, "
        "karEvi.osLekar as karEviOsLekar, karEvi.poznamka as karEviPoznamka, karEvi.pece as karEviPece, karEvi.dia as karEviDia, "
        "karEvi.skupina as karEviSkupina from Kartoteka kar left join KartotekaEvidence karEvi on karEvi.pacId = kar.id and "
        "karEvi.pracoviste = ? where kar.id = ? limit 1");
    d.Parametry = {pracoviste(), pacId};
    d.Open();
    // A patient id that finds no row prints nothing and, unlike the registration sheet, shows no
    // message.
    if (d.pocetRadku() > 0)
      tiskniPoStrankach(&okno, n.IdSablony, QStringLiteral("Identifikační údaje pacienta"), n.TiskNaVychoziTiskarnu, n.ZvolenaTiskarna);
    spojeni.Commit();
  });
}

} // namespace hx::tisk
