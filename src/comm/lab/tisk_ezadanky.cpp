// The print of a stored electronic lab request.
#include "comm/lab/tisk_ezadanky.h"

#include "core/common/HX_U_FCE_RC.h"
#include "print/HX_U_FastRep.h"
#include "print/tisk_dokladu.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

namespace hx::lab {

namespace {

// Both names serve twice, in the list that creates the datasets and as the index that fetches
// them, so the two uses must stay the same.
const QString kZadanky = QStringLiteral("DESK19_Q_ElZadanky_Tisk");
const QString kPolozky = QStringLiteral("DESK19_Q_ElZadankyPolozky_Tisk");

// Fills the calculated fields of the request row from the columns of its own query, so a column
// dropped from the select is missed here.
void vypocitejZadanku(TDatasetSestavy &d) {
  const auto t = [&d](const char *pole) { return d.FieldByName(QLatin1String(pole)).toString(); };
  d.NastavPole(QStringLiteral("priJmTit"), SestavJmeno(t("titul"), t("prijmeni"), t("jmeno"), t("titulZa")));
  d.NastavPole(QStringLiteral("rodCisTxt"), t("rodCis").isEmpty() ? QString() : FormatujRodneCislo(t("rodCis")));
  // The p address wins as soon as its street is not blank. A filled pObec with a blank pUlice
  // still prints the t address.
  d.NastavPole(QStringLiteral("bydliste"), !t("pUlice").trimmed().isEmpty()
                                               ? SestavAdresu(t("pUlice"), t("pObec"), t("pPSC"))
                                               : SestavAdresu(t("tUlice"), t("tObec"), t("tPSC")));
}

// Builds the printed line of one item: a boolean item is its name alone, an integer one the name
// and the value, such as "Name 5". Other types get an empty text.
void vypocitejPolozku(TDatasetSestavy &d) {
  const QString typ = d.FieldByName(QStringLiteral("typHodnoty")).toString();
  const QString nazev = d.FieldByName(QStringLiteral("lclpNazev")).toString();
  QString text;
  if (typ == QLatin1String("boolean"))
    text = nazev;
  else if (typ == QLatin1String("integer"))
    text = nazev + QLatin1Char(' ') + d.FieldByName(QStringLiteral("hodnota")).toString();
  d.NastavPole(QStringLiteral("metodaTxt"), text);
}

} // namespace

bool TiskEZadanky(const QUuid &elZadankaId) {
  hx::tisk::TSpojeniTisku spojeni({kZadanky, kPolozky});
  TDatasetSestavy &z = spojeni[kZadanky];
  TDatasetSestavy &p = spojeni[kPolozky];
  const QString id = elZadankaId.toString(QUuid::WithoutBraces);
  // The handlers are assigned before Open, so they are in place when rows are read.
  z.OnCalcFields = &vypocitejZadanku;
  // The left joins keep the request even when its number, patient or doctor is not found. The
  // doctor must be valid at the time of the request, both limits included, and the limit of one
  // row covers overlapping validities.
  z.SQL = QStringLiteral(
      "select elZad.*, elZadCis.cisloElZadanky, elZadCis.idElZadanky, kar.prijmeni, kar.jmeno, kar.titul, kar.titulZa, "
      "kar.rodCis, kar.kodPoj, kar.datNar, kar.tUlice, kar.tObec, kar.tPSC, kar.pUlice, kar.pObec, kar.pPSC, "
      "cisLek.naz as cisLekNaz, cisLek.eRpTelefon as cisLekTelefon from ElZadanky as elZad "
      "left join ElZadankyCisla as elZadCis on elZad.id = elZadCis.elZadankaId "
      "left join Kartoteka as kar on kar.id = elZad.pacId "
      "left join CisLekari as cisLek on cisLek.kod_icl = elZad.icp and cisLek.datz <= elZad.datCas "
      "and elZad.datCas <= cisLek.datu where elZad.id = ? limit 1");
  z.Parametry = {id};
  p.OnCalcFields = &vypocitejPolozku;
  p.SQL = QStringLiteral("select * from ElZadankyPolozky where elZadankaId = ? order by nclp");
  p.Parametry = {id};
  z.Open();
  // An unknown id ends here, before the items are read or a template is prepared.
  if (z.pocetRadku() == 0)
    return false;
  p.Open();
  if (!hx::tisk::PripravVychoziReport(QStringLiteral("DESK19_TiskElektronickeZadanky"),
                                      QStringLiteral("Elektronická žádanka")))
    return false;
  HX_F_FastRep->DoplnUdajeOrganizace();
  HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), hx::tisk::TextCopyright());
  HX_F_FastRep->VytvorReport(AkceReportShow, 1, QString());
  // Comes after the report has been produced from the datasets; the two early returns leave
  // without it.
  spojeni.Commit();
  return true;
}

} // namespace hx::lab
