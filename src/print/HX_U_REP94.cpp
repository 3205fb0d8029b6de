// The sick-leave printouts.
#include "print/HX_U_REP94.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "print/HX_U_FastRep.h"
#include "print/tisk_dokladu.h"
#include "print/tiskove_okno.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtWidgets/QLabel>

namespace hx::tisk {

namespace {

// Both sick-leave printouts run through one shared routine, tisk, which opens a progress window,
// fills a dataset of at most one row on a print connection of its own, prepares the chosen
// template and starts the report. The two public entries differ in the component name, the query
// and a flag. With the flag off, the record gets calculated fields; with it on, the report gets
// the practice's numbers as variables. The calculation has to be attached before the dataset
// opens, and the commit comes after the report has run.
const char *const kTitulek = "Tisk potvrzení pracovní neschopnosti";
const char *const kNazev = "Potvrzení pracovní neschopnosti";

/// The fields the plain-paper template reads, taken from the sick-leave record as it now stands.
void vypocitejNeschopenku(TDatasetSestavy &d) {
  // Reads a numeric mark as a truth value: a non-zero number is set, and a value that does not
  // convert to a number counts as 0, so as not set.
  const auto b = [&d](const char *p) { return d.FieldByName(QLatin1String(p)).toInt() != 0; };
  d.NastavPole(QStringLiteral("pacient"),
               SestavJmeno(Text(d, "pojistenecTitul"), Text(d, "pojistenecPrijmeni"), Text(d, "pojistenecJmeno"), QString()));
  QString ulice = Text(d, "pobytUlice").trimmed();
  // The first number is passed on only when it is above 0, so a stored 0 goes in as an empty text
  // and is not printed as a house number. With 125 and 7 the joined text is "125/7".
  const QString cislo = SpojTexty({d.FieldByName(QStringLiteral("pobytCisloPopisne")).toInt() > 0 ? Text(d, "pobytCisloPopisne") : QString(),
                                   Text(d, "pobytCisloOrientacni").trimmed()},
                                  QStringLiteral("/"));
  // Joined in two levels: street and number first, with a space, then that whole with the
  // remaining parts, with commas. One flat join would put a comma between the street and its
  // number.
  d.NastavPole(QStringLiteral("adresa"), SpojTexty({SpojTexty({ulice, cislo}, QStringLiteral(" ")), Text(d, "pobytObec").trimmed(),
                                                    Text(d, "pobytPSC").trimmed(), Text(d, "pobytDodatek").trimmed()},
                                                   QStringLiteral(", ")));
  d.NastavPole(QStringLiteral("diagnoza"), Text(d, "dpnKodDiagnozy"));
  d.NastavPole(QStringLiteral("neschopenOd"), d.FieldByName(QStringLiteral("dpnDatumNeschopenOd")));
  d.NastavPole(QStringLiteral("vystavenoDne"), d.FieldByName(QStringLiteral("dpnDatumVystaveni")));
  d.NastavPole(QStringLiteral("vychazkyOdDne"), d.FieldByName(QStringLiteral("vychazkyDatumOd")));
  d.NastavPole(QStringLiteral("zamestnavatel"),
               SpojTexty({Text(d, "zamestnaniNazevZamestnavatele").trimmed(), Text(d, "zamestnaniAdresaObec").trimmed()}, QStringLiteral(", ")));
  d.NastavPole(QStringLiteral("zamestnanJako"), Text(d, "zamestnaniProfese"));
  d.NastavPole(QStringLiteral("urazPracovni"), b("dpnPracovniUraz"));
  // A work injury may carry both marks, so the general one counts here only without the work one:
  // with both set, urazPracovni is true and urazJiny false.
  d.NastavPole(QStringLiteral("urazJiny"), b("dpnUraz") && !b("dpnPracovniUraz"));
  d.NastavPole(QStringLiteral("urazZavineny"), b("dpnUrazJinaOsoba"));
  // The record keeps no occupational-disease mark; alcohol and drugs are one mark in it.
  d.NastavPole(QStringLiteral("urazPovolani"), false);
  d.NastavPole(QStringLiteral("urazAlkohol"), b("dpnAlkoholOmamneLatky"));
  d.NastavPole(QStringLiteral("urazDrogy"), b("dpnAlkoholOmamneLatky"));
  const QString rc = Text(d, "pojistenecRodneCislo").trimmed();
  // Spreads the number over ten one-character fields, rodCis_01 to rodCis_10, the index padded to
  // two digits. All ten are set each time: a nine-character number leaves rodCis_10 empty, and
  // characters past the tenth are not used.
  for (int i = 0; i < 10; ++i)
    d.NastavPole(QStringLiteral("rodCis_%1").arg(i + 1, 2, 10, QLatin1Char('0')), i < rc.size() ? QString(rc[i]) : QString());
}

// The id is the only bound parameter, so the query must hold exactly one placeholder.
bool tisk(const QString &komponenta, const QString &sql, const QUuid &id, const THX_F_REP94_Nastaveni &n, bool potvrzeni) {
  TTiskoveOkno okno(QString::fromUtf8(kTitulek));
  okno.L_Tisk->setText(QStringLiteral("Probíhá tisk potvrzení pracovní neschopnosti"));
  return okno.SpustTisk([&] {
    TSpojeniTisku spojeni({komponenta});
    TDatasetSestavy &d = spojeni[komponenta];
    // The confirmation query names its columns with a prefix, such as neschopenka_pojistenecJmeno,
    // while the calculation reads the bare names; it is therefore attached only for the sick-leave
    // record itself.
    if (!potvrzeni)
      d.OnCalcFields = &vypocitejNeschopenku;
    d.SQL = sql;
    d.Parametry = {id};
    d.Open();
    // When the template is not prepared, the report is skipped but the commit below still runs.
    if (PripravReport(n.IdSablony, true, QString::fromUtf8(kNazev))) {
      if (potvrzeni) {
        // Without a data module or current parameters p is null; the three variables are then set
        // to empty texts, which also overwrites values left in the shared report by an earlier
        // run.
        const TRec_Parametry *p = HX_F_DM && HX_F_DM->Akt_Parametry ? &HX_F_DM->Akt_Parametry->Rec_Parametry : nullptr;
        QMap<QString, QVariant> &v = HX_F_FastRep->FR_Report.Variables;
        v.insert(QStringLiteral("ICO"), p ? p->ic : QString());
        v.insert(QStringLiteral("ICPE"), p ? p->eNeschop.eNeschopICPE : QString());
        v.insert(QStringLiteral("NazevZZ"), p ? p->nazev : QString());
      }
      HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), TextCopyright());
      SpustReport(n.ZobrazeniNahledu, n.TiskNaVychoziTiskarnu, n.ZvolenaTiskarna, 1);
    }
    spojeni.Commit();
  });
}

} // namespace

bool TiskNeschopenky(const QUuid &neschopenkaId, const THX_F_REP94_Nastaveni &n) {
  // The left joins keep the sick leave in the result when the patient's card or the citizenship
  // code is not found; stPrislusnost is then null.
  return tisk(QStringLiteral("Q_Neschopenky"),
              QStringLiteral("select Neschopenky.*, CisStPris.hodnota as stPrislusnost from Neschopenky "
                             "left join Kartoteka on Neschopenky.pacId = Kartoteka.id "
                             "left join CisStPrislusnosti CisStPris on CisStPris.kod = Kartoteka.stPrislusnost "
                             "where Neschopenky.id = ? limit 1"),
              neschopenkaId, n, false);
}

bool TiskPotvrzeniTrvaniNeschopenky(const QUuid &udalostId, const THX_F_REP122_Nastaveni &n) {
  // The id selects the event, not the sick leave, which is only joined to it. The column prefixes
  // keep the two tables apart, since both have an id.
  return tisk(QStringLiteral("REP122_Q_NeschopenkyUdalosti"),
              QStringLiteral("select N.id as neschopenka_id, N.pacId as neschopenka_pacId, N.icp as neschopenka_icp, "
                             "N.ordinace as neschopenka_ordinace, N.pracoviste as neschopenka_pracoviste, N.kodSSZ as neschopenka_kodSSZ, "
                             "N.spravcePojisteni as neschopenka_spravcePojisteni, N.cisloRozhodnuti as neschopenka_cisloRozhodnuti, "
                             "N.cisloRozhodnutiIcpeDen as neschopenka_cisloRozhodnutiIcpeDen, N.pojistenecJmeno as neschopenka_pojistenecJmeno, "
                             "N.pojistenecPrijmeni as neschopenka_pojistenecPrijmeni, N.pojistenecTitul as neschopenka_pojistenecTitul, "
                             "N.pojistenecRodneCislo as neschopenka_pojistenecRodneCislo, "
                             "N.pojistenecDatumNarozeni as neschopenka_pojistenecDatumNarozeni, N.pojistenecTelefon as neschopenka_pojistenecTelefon, "
                             "U.id as udalost_id, U.datumVystaveni as udalost_datumVystaveni, U.datumTrvaKeDni as udalost_datumTrvaKeDni, "
                             "U.vystavilJmenoLekare as udalost_vystavilJmenoLekare "
                             "from NeschopenkyUdalosti U left join Neschopenky N on U.neschopenkaId = N.id where U.id = ? limit 1"),
              udalostId, n, true);
}

} // namespace hx::tisk
