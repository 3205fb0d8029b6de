// The prosthetic label, price list and driving log printouts.
#include "print/HX_U_REP92.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_RC.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/HX_U_DM.h"
#include "core/data/parametry_formularu.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "print/tisk_dokladu.h"
#include "print/tiskove_okno.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QLabel>

namespace hx::tisk {

// Prints the prosthetic label, the price list and the driving logs, and works out the trip times
// and the printer for the logs. Each print function opens a waiting window and, inside its run,
// creates the datasets, sets their handlers, opens the main query, prepares the template, fills
// the report variables and starts the report. In the label and the logs the scroll of the main
// dataset opens the detail rows, so handlers have to be in place before the main dataset opens.
// The commit comes last and also runs when no template was prepared.
QString CasJizdy(const QDateTime &od, const QDateTime &do_) {
  // Midnight stands for a date without a time. 08:15 and 09:40 give "08:15 - 09:40", while 08:15
  // and 00:00 give an empty text, because a range is written only when both ends have a time.
  const auto maCas = [](const QDateTime &t) { return t.isValid() && t.time() != QTime(0, 0); };
  if (!maCas(od) || !maCas(do_))
    return {};
  return od.toString(QStringLiteral("hh:mm")) + QStringLiteral(" - ") + do_.toString(QStringLiteral("hh:mm"));
}

// Looks for the pair of settings stored under this computer's name, then for the shared pair, and
// last falls back to the default printer.
QString TiskarnaVykazuJizd() {
  // Writes the output only when the parameter was found, so a failed read leaves the variable as
  // the caller set it.
  const auto parametr = [](const QString &nazev, QString &hodnota) {
    TRec_Params p{QStringLiteral("HX_F_REP119"), nazev, {}};
    if (!NactiParametr(p))
      return false;
    hodnota = p.paramValue;
    return true;
  };
  const QString pc = QStringLiteral("_PC_") + zdrojKatalogu().pocitac();
  QString vychozi, zvolena;
  // The computer's own choice is kept only while its scope is on.
  if (!parametr(QStringLiteral("tiskNaVychoziTiskarnu") + pc, vychozi) || !parametr(QStringLiteral("zvolenaTiskarna") + pc, zvolena)) {
    // The computer's pair counts only when both halves exist. If just the first was found, its
    // value is dropped here, so that it is not combined with a shared printer.
    vychozi.clear();
    zvolena.clear();
    // With no shared setting either, "-1" is neither "0" nor "False" and so selects the default
    // printer.
    if (!parametr(QStringLiteral("tiskNaVychoziTiskarnu"), vychozi))
      vychozi = QStringLiteral("-1");
    parametr(QStringLiteral("zvolenaTiskarna"), zvolena);
  }
  // Only "0" and "False", in any letter case, turn the default printer off; any other text, even
  // an empty one, leaves it on.
  const bool naVychozi = vychozi != QLatin1String("0") && vychozi.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
  // A kept printer that is no longer installed leaves the default one.
  if (naVychozi || zvolena.isEmpty() || NajdiTiskarnu(zvolena) < 0)
    return ZjistiVychoziTiskarnu();
  return zvolena;
}

bool TiskProtetickehoStitku(const QUuid &stitekId, const THX_F_REP92_Nastaveni &n) {
  TTiskoveOkno okno(QStringLiteral("Tisk protetického štítku"));
  okno.L_Tisk->setText(QStringLiteral("Probíhá tisk protetického štítku"));
  return okno.SpustTisk([&] {
    TSpojeniTisku spojeni({QStringLiteral("Q_ProtStitky"), QStringLiteral("Q_ProtStitkyProtetika")});
    TDatasetSestavy &stitky = spojeni[QStringLiteral("Q_ProtStitky")];
    TDatasetSestavy &polozky = spojeni[QStringLiteral("Q_ProtStitkyProtetika")];
    // The texts are cut to 50 characters here, before they are stored in the calculated fields.
    stitky.OnCalcFields = [](TDatasetSestavy &d) {
      d.NastavPole(QStringLiteral("priJmTit"), SestavJmeno(Text(d, "titul"), Text(d, "prijmeni"), Text(d, "jmeno"), Text(d, "titulZa")).left(50));
      d.NastavPole(QStringLiteral("bydliste"), AdresaPobytu(d, "pUlice", "pObec", "pPSC", "tUlice", "tObec", "tPSC").left(50));
      d.NastavPole(QStringLiteral("icp_text"), Spoj(d, {"icp", "icp_nazev"}, QStringLiteral(" - ")).left(50));
      d.NastavPole(QStringLiteral("ordinace_text"), Spoj(d, {"ordinace", "ordinace_nazev"}, QStringLiteral(" - ")).left(50));
      d.NastavPole(QStringLiteral("pracoviste_text"), Spoj(d, {"pracoviste", "pracoviste_nazev"}, QStringLiteral(" - ")).left(50));
      d.NastavPole(QStringLiteral("laborator_text"), Spoj(d, {"laborator", "laborator_nazev"}, QStringLiteral(" - ")).left(50));
    };
    // Runs for the label row and loads its items by the label's id. With a null id there is
    // nothing to look up, and the items dataset is left as it was.
    stitky.AfterScroll = [&polozky](TDatasetSestavy &d) {
      const QUuid id = d.FieldByName(QStringLiteral("id")).toUuid();
      if (id.isNull())
        return;
      polozky.Close();
      polozky.SQL = QStringLiteral("select * from ProtetickeStitkyProtetika where stitekId = ?");
      polozky.Parametry = {id};
      polozky.Open();
    };
    // The doctor's name is the one valid on datObj, the other names are joined by code alone. All
    // the joins are left joins, so a label with an unknown laboratory or workplace still prints,
    // with that name empty.
    stitky.SQL = QStringLiteral(
        "select S.*, Kar.prijmeni, Kar.jmeno, Kar.titul, Kar.titulZa, Kar.rodCis, Kar.datNar, Kar.tUlice, Kar.tObec, Kar.tPSC, Kar.pUlice, "
        "Kar.pObec, Kar.pPSC, CisLek.naz as icp_nazev, CisPrac.naz as pracoviste_nazev, CisOrd.nazev as ordinace_nazev, "
        "CisLab.nazev as laborator_nazev from ProtetickeStitky S left join Kartoteka Kar on S.pacId = Kar.id "
        "left join CisLekari CisLek on S.icp = CisLek.kod_icl and CisLek.datz <= S.datObj and S.datObj <= CisLek.datu "
        "left join CisPracoviste CisPrac on S.pracoviste = CisPrac.kod left join CisOrdinace CisOrd on S.ordinace = CisOrd.kod "
        "left join CisLaboratore CisLab on S.laborator = CisLab.kod where S.id = ?");
    stitky.Parametry = {stitekId};
    stitky.Open();
    // The variables are set between preparing the template and starting the report, and only when
    // there is a template to use.
    if (PripravReport(n.IdSablony, true, QStringLiteral("Protetický štítek"))) {
      NastavPoskytovatele();
      HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), TextCopyright());
      SpustReport(n.ZobrazeniNahledu, n.TiskNaVychoziTiskarnu, n.ZvolenaTiskarna, n.PocetKopii);
    }
    spojeni.Commit();
  });
}

bool TiskCeniku(const THX_F_REP96_Nastaveni &n) {
  TTiskoveOkno okno(QStringLiteral("Tisk ceníku"));
  okno.L_Tisk->setText(QStringLiteral("Probíhá tisk ceníku"));
  return okno.SpustTisk([&] {
    TSpojeniTisku spojeni({QStringLiteral("Q_Cenik")});
    TDatasetSestavy &cenik = spojeni[QStringLiteral("Q_Cenik")];
    const QDate den = n.PlatnostKeDni.toDate();
    // A column name cannot be bound as a parameter, so the order is put into the text, chosen from
    // two fixed names: 1 sorts by name, any other value by code.
    cenik.SQL = QStringLiteral("select Cenik.*, CisMeny.symbol as symbolMeny from Cenik left join CisMeny on Cenik.kodMeny = CisMeny.kodMeny "
                               "where Cenik.datz <= ? and Cenik.datu >= ? order by %1")
                    .arg(n.Trideni == 1 ? QStringLiteral("Cenik.naz") : QStringLiteral("Cenik.kod"));
    // Both limits are compared with midnight of the chosen day, whatever time PlatnostKeDni
    // carries. A price whose datu is midnight of that very day is still listed.
    cenik.Parametry = {QDateTime(den, QTime(0, 0)), QDateTime(den, QTime(0, 0))};
    cenik.Open();
    if (PripravReport(n.IdSablony, false, QStringLiteral("Ceník"))) {
      HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("PlatnostKeDni"), FormatujDatum(TDateTime::fromDate(den)));
      HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), TextCopyright());
      HX_F_FastRep->VytvorReport(AkceReportShow, 0, QString());
    }
    spojeni.Commit();
  });
}

// An empty selection counts as success and opens no window; past this point the query has at least
// one condition.
bool TiskVykazuJizd(const QList<QUuid> &vykazy) {
  if (vykazy.isEmpty())
    return true;
  TTiskoveOkno okno(QStringLiteral("Tisk výkazu jízd"));
  okno.L_Tisk->setText(QStringLiteral("Probíhá tisk výkazu jízd..."));
  return okno.SpustTisk([&] {
    TSpojeniTisku spojeni({QStringLiteral("REP120_Q_VykazyJizdTisk"), QStringLiteral("REP120_Q_VykazyJizdJizdyTisk")});
    TDatasetSestavy &logy = spojeni[QStringLiteral("REP120_Q_VykazyJizdTisk")];
    TDatasetSestavy &jizdy = spojeni[QStringLiteral("REP120_Q_VykazyJizdJizdyTisk")];
    // Set before the logs are opened, because their scroll handler opens the trips and the
    // calculated fields are needed from the first log on.
    jizdy.OnCalcFields = [](TDatasetSestavy &d) {
      const QDateTime od = d.FieldByName(QStringLiteral("datCasPol")).toDateTime();
      // A trip without a valid start gets a null date, and CasJizdy then gives it an empty time as
      // well.
      d.NastavPole(QStringLiteral("datPol"), od.isValid() ? QVariant(od.date()) : QVariant());
      d.NastavPole(QStringLiteral("cispojistTxt"), FormatujRodneCisloMezery(Text(d, "cispojist")).left(15));
      d.NastavPole(QStringLiteral("pacient"), SestavJmeno(Text(d, "titul"), Text(d, "prijmeni"), Text(d, "jmeno"), Text(d, "titulZa")).left(100));
      d.NastavPole(QStringLiteral("casTxt"), CasJizdy(od, d.FieldByName(QStringLiteral("datCasPolDo")).toDateTime()));
    };
    // The report sees the trips of one log at a time: each scroll closes the old ones and reads
    // those of the current log, in the order of porPol.
    logy.AfterScroll = [&jizdy](TDatasetSestavy &d) {
      jizdy.Close();
      jizdy.SQL = QStringLiteral("select J.*, Kartoteka.prijmeni, Kartoteka.jmeno, Kartoteka.titul, Kartoteka.titulZa from VykazyJizdJizdy J "
                                 "left join Kartoteka on J.pacId = Kartoteka.id where J.vykazId = ? order by J.porPol");
      jizdy.Parametry = {d.FieldByName(QStringLiteral("id"))};
      jizdy.Open();
    };
    QStringList podminky;
    QVariantList h;
    // Each id adds one condition and one value in the same order, so three logs give three
    // question marks and three parameters. Adding to one list alone would break the binding.
    for (const QUuid &id : vykazy) {
      podminky << QStringLiteral("(id = ?)");
      h << id;
    }
    logy.SQL = QStringLiteral("select * from VykazyJizd where %1 order by minDat").arg(SpojPodminky(podminky, 1));
    logy.Parametry = h;
    logy.Open();
    // The template is found by a fixed key, since this printout takes no settings record; the
    // printer likewise comes from the stored parameters and is looked up only once a template is
    // ready.
    if (PripravVychoziReport(QStringLiteral("REP120_TiskVykazuJizd"), QStringLiteral("Výkaz jízd"))) {
      HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), TextCopyright());
      HX_F_FastRep->VytvorReport(AkceReportShowPrintAsk, 1, TiskarnaVykazuJizd());
    }
    spojeni.Commit();
  });
}

} // namespace hx::tisk
