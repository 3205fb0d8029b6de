// Sick-leave certificates: decision numbers, day numbers and the checks before a save.
#include "comm/services/HX_U_FCE_NESCHOPENKY.h"

#include "core/data/HX_U_DM.h"
#include "core/data/cisla_dokladu.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"
#include "ui/session/okna_spravy.h"

#include <QtSql/QSqlRecord>

#include <functional>

namespace hx::neschopenky {

namespace {

// Allots day numbers to sick-leave certificates, builds and splits the 18-character decision
// number, and checks a record before it is saved. Numbers run in a separate series for each ICPE
// and day of issue; that series is locked before a number is looked up or drawn, so two
// workstations cannot settle on the same one. PridelCisloRozhodnuti changes only the record in
// memory, and storing it is left to the caller. The checks return the first error with the field
// it belongs to, and an empty result means that nothing was found wrong.
QString denSql(TDateTime den) { return den.datePart().toDate().toString(Qt::ISODate); }

// The day numbers of an ICPE are drawn one workstation after the other, under the series of the ICPE and the day.
void zamkniCislovani(const QSqlDatabase &db, const QString &icpe, TDateTime den) {
  // The lock's key has the same form as klicRady gives, for example "12345678|2024-03-05". The two
  // must stay alike, or the lock would guard a different series from the one the number is drawn
  // from.
  hx::data::zamkniRaduCisel(db, QStringLiteral("Neschopenky"), icpe + QLatin1Char('|') + denSql(den),
                            QStringLiteral("Číselnou řadu rozhodnutí ICPE %1 dne %2")
                                .arg(icpe, den.datePart().toDate().toString(QStringLiteral("d.M.yyyy"))),
                            QStringLiteral("číslo rozhodnutí"));
}

// The day's series of the ICPE as the server keeps it.
QString klicRady(const QString &icpe, TDateTime den) { return icpe + QLatin1Char('|') + denSql(den); }

// Tells whether another certificate of the same ICPE and day already holds the day number. The
// record's own id is left out, so saving a stored certificate again does not collide with itself,
// and both dates are cast so that a time of day plays no part.
bool cisloDneObsazeno(const QSqlDatabase &db, const TRec_Neschopenky &rec) {
  QSqlRecord r;
  return hx::data::prvniRadek(db,
                              QStringLiteral("select 1 from Neschopenky where dpnIcpe = ? and "
                                             "cast(dpnDatumVystaveni as date) = cast(? as date) and "
                                             "cisloRozhodnutiIcpeDen = ? and id <> ? limit 1"),
                              {rec.dpnIcpe, denSql(rec.dpnDatumVystaveni), rec.cisloRozhodnutiIcpeDen,
                               rec.id.toString(QUuid::WithoutBraces)},
                              r);
}

// Only the outcome of the lookup counts; the loaded record is thrown away. The date goes in with
// the code, so the answer can depend on the day asked about.
bool lekarExistuje(const QString &icp, TDateTime den) {
  TRec_CisLek lek;
  lek.kod_icl = icp;
  lek.datz = den;
  return NactiRec_CisLek(lek);
}

// Works like lekarExistuje, over the list of diagnoses.
bool diagnozaExistuje(const QString &kod, TDateTime den) {
  TRec_CisMKN mkn;
  mkn.kod = kod;
  mkn.datz = den;
  return NactiRec_CisMKN(mkn);
}

// A lookup needs some date even when the form has none yet: KontrolaLekare runs before the start
// date is checked, and a takeover does not check that date at all.
TDateTime neboDnes(TDateTime den) { return den.isNull() ? TDateTime::today() : den.datePart(); }

// The message holds Czech letters and is read as UTF-8; the field name is plain ASCII.
ChybaZadani chyba(const char *text, const char *pole) {
  return {QString::fromUtf8(text), QString::fromLatin1(pole)};
}

} // namespace

const QString kChybaRozsahuNeschopenek = QStringLiteral(
    "Není možné přidělit číslo rozhodnutí o neschopnosti.\n\nPravděpodobně došlo k překročení nastavené číselné řady "
    "rozhodnutí o neschopnosti!");
const QString kTitulekRozsahuNeschopenek = QStringLiteral("Přidělení čísla rozhodnutí o neschopnosti");

// Joins eight characters of ICPE, six of date and four of day number. ICPE "123", day number 7 and
// 5 March 2024 give "00000123" + "240305" + "0007", so "000001232403050007". Padding never
// shortens, so an ICPE over eight characters makes a number that RozlozCisloRozhodnuti refuses for
// its length.
QString SestavCisloRozhodnuti(const QString &icpe, qint32 cisloDne, TDateTime datumVystaveni) {
  // Filled up with spaces first and every space turned into a zero, so a short ICPE with blanks still counts 8.
  QString cislo = icpe.rightJustified(8, QLatin1Char(' ')) + datumVystaveni.toDate().toString(QStringLiteral("yyMMdd")) +
                  QString::number(cisloDne).rightJustified(4, QLatin1Char(' '));
  return cislo.replace(QLatin1Char(' '), QLatin1Char('0'));
}

// The reverse of SestavCisloRozhodnuti, except that the filled-up zeros stay: "000001232403050007"
// gives the ICPE "00000123", day number 7 and 5 March 2024. The outputs are cleared first and
// filled only after every part has passed, so a failure leaves them empty.
bool RozlozCisloRozhodnuti(const QString &cislo, QString &icpe, qint32 &cisloDne, TDateTime &datumVystaveni) {
  icpe.clear();
  cisloDne = 0;
  datumVystaveni = TDateTime();
  if (cislo.size() != 18)
    return false;
  const auto cele = [&](int od, int delka, int &hodnota) {
    const QString cast = cislo.mid(od, delka);
    bool ok = false;
    hodnota = cast.toInt(&ok);
    // Digits only: a sign or blanks inside the number are no part of the scheme.
    for (QChar c : cast)
      ok = ok && c.isDigit();
    return ok;
  };
  int rok = 0, mesic = 0, den = 0, poradi = 0;
  if (!cele(8, 2, rok) || !cele(10, 2, mesic) || !cele(12, 2, den) || !cele(14, 4, poradi))
    return false;
  // The number holds two digits of the year, which are always read as 20xx. Digits that form no
  // real day, such as "240230", are refused by the validity test.
  const QDate datum(2000 + rok, mesic, den);
  if (!datum.isValid())
    return false;
  icpe = cislo.left(8);
  cisloDne = poradi;
  datumVystaveni = TDateTime::fromDate(datum);
  return true;
}

// Proposes the next day number without drawing it; PridelCisloRozhodnuti hands it out. On false
// cisloDne is 0.
bool DalsiCisloRozhodnutiIcpeDen(const QSqlDatabase &db, const QString &icpe, TDateTime datumVystaveni,
                                 qint32 &cisloDne, qint32 zobrazeneCisloDne, bool bezZobrazene) {
  cisloDne = 0;
  zamkniCislovani(db, icpe, datumVystaveni);
  // The series' own next number: a certificate written with a number of its own outside the program neither takes
  // nor pushes it.
  qint64 dalsi = 0;
  if (!hx::data::NavrhCislaRady(db, QStringLiteral("Neschopenky"), klicRady(icpe, datumVystaveni), kPrvniCisloDne,
                                kPosledniCisloDne, dalsi))
    return false;
  qint32 kandidat = qint32(dalsi);
  // A number already shown to the user pushes the proposal past itself unless the caller asks to
  // ignore it. With 5 next in the series, a shown 7 gives 8, while a shown 3 or 0 leaves 5.
  if (!bezZobrazene && zobrazeneCisloDne != 0 && zobrazeneCisloDne >= kandidat)
    kandidat = zobrazeneCisloDne + 1;
  // Checked again here because the step past the shown number may leave the range that the series
  // kept to.
  if (kandidat < kPrvniCisloDne || kandidat > kPosledniCisloDne)
    return false;
  cisloDne = kandidat;
  return true;
}

bool PridelCisloRozhodnuti(const QSqlDatabase &db, TRec_Neschopenky &rec) {
  // Locked before the number is tested, since a number found free without the lock could be taken
  // before this record is written.
  zamkniCislovani(db, rec.dpnIcpe, rec.dpnDatumVystaveni);
  qint32 cislo = rec.cisloRozhodnutiIcpeDen;
  // A number the record already has is kept if it is in use nowhere else that day; zero or less
  // counts as not allotted. When no number can be found, the record stays as it was.
  if (cislo < kPrvniCisloDne || cisloDneObsazeno(db, rec))
    if (!DalsiCisloRozhodnutiIcpeDen(db, rec.dpnIcpe, rec.dpnDatumVystaveni, cislo))
      return false;
  // The number goes to the day's series as drawn (a number of the user's own as far as he may give one); otherwise
  // it is stored as it is and the series goes on without it.
  qint64 vydane = 0;
  hx::data::VydejCisloRady(db, QStringLiteral("Neschopenky"), klicRady(rec.dpnIcpe, rec.dpnDatumVystaveni),
                           kPrvniCisloDne, kPosledniCisloDne, vydane, cislo);
  rec.cisloRozhodnutiIcpeDen = qint16(cislo);
  // The number the certificate is sent under follows the day number it is stored with.
  rec.cisloRozhodnuti = SestavCisloRozhodnuti(rec.dpnIcpe, cislo, rec.dpnDatumVystaveni);
  return true;
}

void Chyba_RozsahNeschopenek(QWidget *okno) {
  hx::session::Zprava(okno, QMessageBox::Critical, kTitulekRozsahuNeschopenek, kChybaRozsahuNeschopenek);
}

// An empty number is refused at every step that calls this, but a certificate taken over is not
// compared with the stored ones. The query does not leave out the record's own id, so a stored
// certificate would find itself; KontrolaNeschopenky therefore skips this check for a change.
ChybaZadani KontrolaDuplicityCislaRozhodnuti(const QSqlDatabase &db, const TRec_Neschopenky &rec, bool prevzeti) {
  if (rec.cisloRozhodnuti.isEmpty())
    return chyba("Evidenční číslo pracovní neschopnosti musí být vyplněné!", "E_CisloRozhodnuti");
  if (prevzeti)
    return {};
  QSqlRecord r;
  if (hx::data::prvniRadek(db, QStringLiteral("select id from Neschopenky where cisloRozhodnuti = ? limit 1"),
                           {rec.cisloRozhodnuti}, r))
    return chyba("Duplicitní evidenční číslo pracovní neschopnosti!", "E_CisloRozhodnuti");
  return {};
}

ChybaZadani KontrolaLekare(const TRec_Neschopenky &rec) {
  if (rec.icp.isEmpty())
    return chyba("Lékař musí být vyplněný!", "E_ICP");
  if (!lekarExistuje(rec.icp, neboDnes(rec.dpnDatumNeschopenOd)))
    return chyba("Zadaný lékař neexistuje!", "E_ICP");
  return {};
}

// A house number of 0 counts as missing. Whichever part is absent, the error points to the street
// field.
ChybaZadani KontrolaAdresyPobytu(const TRec_Neschopenky &rec) {
  if (rec.pobytUlice.isEmpty() || rec.pobytCisloPopisne == 0 || rec.pobytObec.isEmpty() || rec.pobytPSC.isEmpty() ||
      rec.pobytKodStatu.isEmpty())
    return chyba("Adresa (Ulice, Číslo popisné, Název obce, PSČ, Kód státu) v době pracovní neschopnosti musí být "
                 "vyplněná!",
                 "E_PobytUlice");
  return {};
}

ChybaZadani KontrolaZamestnavatele(const TRec_Neschopenky &rec) {
  if (rec.zamestnaniNazevZamestnavatele.isEmpty())
    return chyba("Zaměstnavatel musí být vyplněný!", "E_ZamestnaniNazevZamestnavatele");
  return {};
}

ChybaZadani KontrolaProfese(const TRec_Neschopenky &rec) {
  if (rec.zamestnaniProfese.isEmpty())
    return chyba("Profese musí být vyplněná!", "E_ZamestnaniProfese");
  return {};
}

ChybaZadani KontrolaDatumuNeschopenOd(const TRec_Neschopenky &rec) {
  if (rec.dpnDatumNeschopenOd.isNull())
    return chyba("Datum začátku pracovní neschopnosti musí být vyplněný!", "E_DpnDatumNeschopenOd");
  return {};
}

ChybaZadani KontrolaKoduDiagnozy(const TRec_Neschopenky &rec) {
  if (rec.dpnKodDiagnozy.isEmpty())
    return chyba("Diagnóza musí být vyplněná!", "E_DpnKodDiagnozy");
  if (!diagnozaExistuje(rec.dpnKodDiagnozy, neboDnes(rec.dpnDatumNeschopenOd)))
    return chyba("Zadaná diagnóza neexistuje!", "E_DpnKodDiagnozy");
  return {};
}

ChybaZadani KontrolaDatumuVystaveni(const TRec_Neschopenky &rec) {
  if (rec.dpnDatumVystaveni.isNull())
    return chyba("Datum vystavení musí být vyplněný!", "E_DpnDatumVystaveni");
  return {};
}

ChybaZadani KontrolaDatumuNeschopenDo(const TRec_Neschopenky &rec) {
  if (rec.dpnDatumNeschopenDo.isNull())
    return chyba("Datum konce pracovní neschopnosti musí být vyplněný!", "E_DpnDatumNeschopenDo");
  // Whole days are compared, so a leave that ends on the day it began passes even if its end
  // carries an earlier time.
  if (rec.dpnDatumNeschopenDo.datePart() < rec.dpnDatumNeschopenOd.datePart())
    return chyba("Chybně zadaný datum konce pracovní neschopnosti!", "E_DpnDatumNeschopenDo");
  return {};
}

ChybaZadani KontrolaKonecneDiagnozy(const TRec_Neschopenky &rec) {
  if (rec.dpnKodKonecneDiagnozy.isEmpty())
    return chyba("Konečná diagnóza musí být vyplněná!", "E_DpnKodKonecneDiagnozy");
  // The final diagnosis is looked up for the day the leave ended, the first one for the day it
  // began.
  if (!diagnozaExistuje(rec.dpnKodKonecneDiagnozy, neboDnes(rec.dpnDatumNeschopenDo)))
    return chyba("Zadaná diagnóza neexistuje!", "E_DpnKodKonecneDiagnozy");
  return {};
}

ChybaZadani KontrolaDatumuVystaveniUkonceni(const TRec_Neschopenky &rec) {
  if (rec.dpnDatumVystaveniUkonceni.isNull())
    return chyba("Datum vystavení ukončení musí být vyplněný!", "E_DpnDatumVystaveniUkonceni");
  return {};
}

// Chooses the checks by the step being saved: a handover has none, an ending checks only its own
// three fields, and the other steps share the list at the end.
ChybaZadani KontrolaNeschopenky(const QSqlDatabase &db, const TRec_Neschopenky &rec, TKrokNeschopenky krok) {
  using K = TKrokNeschopenky;
  // The checks are passed as functions and called one by one, so those after the first error do
  // not run and make no database queries.
  const auto prvniChyba = [](std::initializer_list<std::function<ChybaZadani()>> kontroly) {
    for (const auto &k : kontroly)
      if (ChybaZadani c = k(); !c.ok())
        return c;
    return ChybaZadani{};
  };
  if (krok == K::Predani)
    return {};
  if (krok == K::Ukonceni)
    return prvniChyba({[&] { return KontrolaDatumuNeschopenDo(rec); }, [&] { return KontrolaKonecneDiagnozy(rec); },
                       [&] { return KontrolaDatumuVystaveniUkonceni(rec); }});
  const bool prevzeti = krok == K::Prevzeti;
  // The order decides which error the user sees first. A takeover checks just the doctor, that the
  // number is filled in, and the date of issue; a change runs everything except the number check.
  return prvniChyba({
      [&] { return KontrolaLekare(rec); },
      [&] { return krok == K::Zmena ? ChybaZadani{} : KontrolaDuplicityCislaRozhodnuti(db, rec, prevzeti); },
      [&] { return prevzeti ? ChybaZadani{} : KontrolaAdresyPobytu(rec); },
      [&] { return prevzeti ? ChybaZadani{} : KontrolaZamestnavatele(rec); },
      [&] { return prevzeti ? ChybaZadani{} : KontrolaProfese(rec); },
      [&] { return prevzeti ? ChybaZadani{} : KontrolaDatumuNeschopenOd(rec); },
      [&] { return prevzeti ? ChybaZadani{} : KontrolaKoduDiagnozy(rec); },
      [&] { return KontrolaDatumuVystaveni(rec); },
  });
}

} // namespace hx::neschopenky
