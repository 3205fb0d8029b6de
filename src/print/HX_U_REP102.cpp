// The appointment schedule and the check-up record printouts.
#include "print/HX_U_REP102.h"

#include "core/common/HX_U_FCE_RC.h"
#include "core/data/HX_U_DM.h"
#include "print/HX_U_FastRep.h"
#include "print/tisk_dokladu.h"
#include "print/tiskove_okno.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtCore/QDateTime>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QLabel>

namespace hx::tisk {

// Prints a day's appointment schedule for one book and the record of one check-up, and picks the
// template key that belongs to a check-up's form type. Both printouts take the same path: a
// TTiskoveOkno runs a lambda, which opens its named datasets through a TSpojeniTisku, prepares a
// template in the shared HX_F_FastRep, runs the report and commits. Handlers for calculated fields
// and scrolling are attached before the datasets are opened. The report form is shared between
// printouts, so variables are inserted only after the template has been prepared.
QString FormularProhlidky(const QUuid &typ) {
  static const struct {
    QUuid typ;
    const char *formular;
  } typy[] = {
      {QUuid(QStringLiteral("{292EC19F-9E17-4DD3-8266-47FABE73AA92}")), "REP106_TiskZaznamuPeriodickeProhlidky_001"},
      {QUuid(QStringLiteral("{89237B42-8DD1-48C0-95E4-8CACC952543A}")), "REP106_TiskZaznamuPeriodickeProhlidky_002"},
      {QUuid(QStringLiteral("{B5B5447F-AA6C-4D47-B093-788C8799A771}")), "REP106_TiskZaznamuPeriodickeProhlidky_003"},
  };
  // A null id and an id missing from the table both leave the loop without a match and get the
  // first entry, so the result is never empty.
  for (const auto &t : typy)
    if (t.typ == typ)
      return QLatin1String(t.formular);
  // A check-up without a form type is a general one.
  return QLatin1String(typy[0].formular);
}

bool TiskRozpisuObjednavek(const THX_F_REP102_Nastaveni &n) {
  TTiskoveOkno okno(QStringLiteral("Tisk rozpisu objednávek"));
  okno.L_Tisk->setText(QStringLiteral("Probíhá tisk rozpisu objednávek"));
  return okno.SpustTisk([&] {
    TSpojeniTisku spojeni({QStringLiteral("REP102_Q_Objednavky")});
    TDatasetSestavy &d = spojeni[QStringLiteral("REP102_Q_Objednavky")];
    // A pacId below 1 marks an appointment without a patient card. NULL reads as 0 and takes the
    // same branch, so the name comes from the appointment's own pacient text instead of the joined
    // card columns.
    d.OnCalcFields = [](TDatasetSestavy &r) {
      r.NastavPole(QStringLiteral("pacientTxt"), r.FieldByName(QStringLiteral("pacId")).toInt() < 1
                                                     ? Text(r, "pacient")
                                                     : SestavJmeno(Text(r, "karTitul"), Text(r, "karPrijmeni"), Text(r, "karJmeno"), Text(r, "karTitulZa")));
    };
    const QDate den = n.DenObjednavek.toDate();
    // The left joins keep an appointment in the list even when its card, user or book is not
    // found. The coalesce counts a NULL in neplatna as 0, so such rows are listed too.
    d.SQL = QStringLiteral(
        "select Objednavky.*, Kartoteka.titul as karTitul, Kartoteka.prijmeni as karPrijmeni, Kartoteka.jmeno as karJmeno, "
        "Kartoteka.titulZa as karTitulZa, Kartoteka.rodCis as karRodCis, CisObjednaciKnihy.nazev as knihaNazev, Users.podpis as podpis "
        "from Objednavky left join Kartoteka on Objednavky.pacId = Kartoteka.id left join Users on Objednavky.UserName = Users.UserName "
        "left join CisObjednaciKnihy on Objednavky.knihaId = CisObjednaciKnihy.id "
        "where Objednavky.knihaId = ? and Objednavky.zacatekOsetreni >= ? and Objednavky.zacatekOsetreni < ? "
        "and coalesce(Objednavky.neplatna, 0) = 0 order by Objednavky.zacatekOsetreni");
    // The values follow the order of the question marks. The day is a half-open interval: for 5
    // March it runs from 5 March 00:00 up to, but not including, 6 March 00:00, so 23:59:59
    // belongs to it and the next midnight does not.
    d.Parametry = {n.ObjednaciKnihaId, QDateTime(den, QTime(0, 0)), QDateTime(den.addDays(1), QTime(0, 0))};
    d.Open();
    // The number of rows is not tested, so a day without appointments still opens a schedule. When
    // the template cannot be prepared, the report is skipped and the commit below still runs.
    if (PripravReport(n.IdSablony, false, QStringLiteral("Rozpis objednávek"))) {
      HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), TextCopyright());
      HX_F_FastRep->VytvorReport(AkceReportShow, 0, QString());
    }
    spojeni.Commit();
  });
}

namespace {

void vypocitejDetail(TDatasetSestavy &d) {
  d.NastavPole(QStringLiteral("priJmTit"), SestavJmeno(Text(d, "titul"), Text(d, "prijmeni"), Text(d, "jmeno"), Text(d, "titulZa")));
  d.NastavPole(QStringLiteral("bydliste"), AdresaPobytu(d, "pUlice", "pObec", "pPSC", "tUlice", "tObec", "tPSC"));
  d.NastavPole(QStringLiteral("rodCisTxt"), FormatujRodneCislo(Text(d, "rodCis")));
  // The age is reckoned to the date of the check-up, not to today, so a later reprint shows the
  // same age. Without a birth date the field stays an empty text.
  const QVariant narozen = d.FieldByName(QStringLiteral("datNar"));
  d.NastavPole(QStringLiteral("vekTxt"), narozen.isNull() ? QString() : SestavTextVeku(Datum(narozen), Datum(d.FieldByName(QStringLiteral("datum")))));
  d.NastavPole(QStringLiteral("icp_text"), Spoj(d, {"icp", "icp_nazev"}, QStringLiteral(" - ")));
  d.NastavPole(QStringLiteral("ordinace_text"), Spoj(d, {"ordinace", "ordinace_nazev"}, QStringLiteral(" - ")));
  d.NastavPole(QStringLiteral("pracoviste_text"), Spoj(d, {"pracoviste", "pracoviste_nazev"}, QStringLiteral(" - ")));
}

} // namespace

bool TiskProhlidky(const QUuid &prohlidkaId, const THX_F_REP106_Nastaveni &n) {
  TTiskoveOkno okno(QStringLiteral("Tisk záznamu periodické prohlídky"));
  okno.L_Tisk->setText(QStringLiteral("Probíhá tisk záznamu periodické prohlídky"));
  return okno.SpustTisk([&] {
    TSpojeniTisku spojeni({QStringLiteral("REP106_Q_Prohlidky"), QStringLiteral("REP106_Q_Prohlidky1"), QStringLiteral("REP106_MD_Anamnezy"),
                           QStringLiteral("DESK12_MD_Anamnezy")});
    TDatasetSestavy &prohlidky = spojeni[QStringLiteral("REP106_Q_Prohlidky")];
    TDatasetSestavy &detail = spojeni[QStringLiteral("REP106_Q_Prohlidky1")];
    TDatasetSestavy &anamnezy = spojeni[QStringLiteral("REP106_MD_Anamnezy")];
    const QSqlDatabase db = spojeni.db();
    // Both variables belong to the scroll handler, which captures them by reference. Minus one
    // means that no row has been loaded yet, and the null date differs from any real date, so the
    // first row loads its anamneses.
    int posledni = -1;
    QDate denAnamnez;
    detail.OnCalcFields = &vypocitejDetail;
    prohlidky.AfterScroll = [&](TDatasetSestavy &p) {
      // The report may scroll to the same row again. Without this return the anamneses would be
      // emptied below and not refilled, because their date would already equal denAnamnez.
      if (p.RecNo() == posledni)
        return;
      const QVariant id = p.FieldByName(QStringLiteral("id"));
      detail.Close();
      // The doctor's name is taken from the CisLekari row valid on the day of the check-up, with
      // both ends of the validity included. The record card is matched by workplace as well as
      // patient, since the workplace is part of that join.
      detail.SQL = QStringLiteral(
          "select Prohlidky.*, Kar.prijmeni, Kar.jmeno, Kar.titul, Kar.titulZa, Kar.rodCis, Kar.datNar, Kar.tUlice, Kar.tObec, Kar.tPSC, "
          "Kar.pUlice, Kar.pObec, Kar.pPSC, KarEvi.zalKar, CisLek.naz as icp_nazev, CisPrac.naz as pracoviste_nazev, "
          "CisOrd.nazev as ordinace_nazev, Users.podpis from Prohlidky left join Kartoteka Kar on Prohlidky.pacId = Kar.id "
          "left join KartotekaEvidence KarEvi on Prohlidky.pracoviste = KarEvi.pracoviste and Prohlidky.pacId = KarEvi.pacId "
          "left join CisLekari CisLek on Prohlidky.icp = CisLek.kod_icl and CisLek.datz <= Prohlidky.datum and Prohlidky.datum <= CisLek.datu "
          "left join CisPracoviste CisPrac on Prohlidky.pracoviste = CisPrac.kod left join CisOrdinace CisOrd on Prohlidky.ordinace = CisOrd.kod "
          "left join Users on Prohlidky.username = Users.UserName where Prohlidky.id = ?");
      detail.Parametry = {id};
      detail.Open();
      anamnezy.EmptyTable();
      anamnezy.Open();
      const QDate den = p.FieldByName(QStringLiteral("datum")).toDateTime().date();
      if (den != denAnamnez) {
        denAnamnez = den;
        QString sql = QStringLiteral("select * from Anamnezy where pracoviste = ? and pacId = ? and datAnamneza >= ? and datAnamneza < ?");
        QVariantList h{p.FieldByName(QStringLiteral("pracoviste")), p.FieldByName(QStringLiteral("pacId")), QDateTime(den, QTime(0, 0)),
                       QDateTime(den.addDays(1), QTime(0, 0))};
        // The icp condition and its value are added together, so the question marks and values
        // stay equal in number: four without icp, five with it.
        if (!Text(p, "icp").isEmpty()) {
          sql += QStringLiteral(" and icp = ?");
          h << p.FieldByName(QStringLiteral("icp"));
        }
        // The ordering is appended last because the optional condition has to come before it in
        // the statement.
        QSqlQuery q = hx::data::spust(db, sql + QStringLiteral(" order by datAnamneza"), h);
        while (q.next()) {
          const QByteArray rtf = q.value(QStringLiteral("textAnamnezaRTF")).toByteArray();
          // Each row carries both the plain and the RTF text. The typTextuRTF flag is true just
          // when the RTF column holds something.
          anamnezy.Append({{QStringLiteral("id"), q.value(QStringLiteral("id"))},
                           {QStringLiteral("datAnamneza"), q.value(QStringLiteral("datAnamneza"))},
                           {QStringLiteral("textAnamneza"), q.value(QStringLiteral("textAnamneza"))},
                           {QStringLiteral("textAnamnezaRTF"), rtf},
                           {QStringLiteral("typTextuRTF"), !rtf.isEmpty()}});
        }
      }
      posledni = p.RecNo();
    };
    prohlidky.SQL = QStringLiteral("select Prohlidky.*, Users.podpis from Prohlidky left join Users on Prohlidky.username = Users.UserName "
                                   "where Prohlidky.id = ?");
    prohlidky.Parametry = {prohlidkaId};
    prohlidky.Open();
    if (PripravReport(n.IdSablony, true, QStringLiteral("Periodická prohlídka"))) {
      NastavPoskytovatele();
      HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), TextCopyright());
      // The print position reaches the template as a report variable, so the template itself has
      // to use it to place the record on the sheet.
      HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("PoziceTisku"), n.PoziceTisku);
      // Preview, printer and copies come from the settings here, whereas the schedule always asks
      // for AkceReportShow.
      SpustReport(n.ZobrazeniNahledu, n.TiskNaVychoziTiskarnu, n.ZvolenaTiskarna, n.PocetKopii);
    }
    spojeni.Commit();
  });
}

} // namespace hx::tisk
