// The prescriptions' rules without windows.
#include "desk/prescriptions/recepty.h"

#include "core/data/HX_U_DM.h"
#include "core/data/cisla_dokladu.h"
#include "core/data/bunky_vysledku.h"
#include "core/data/records_practice.h"
#include "core/data/records_sukl.h"
#include "core/data/records_vzp.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>

namespace hx::recepty {

namespace {

using hx::data::FieldType;

// Holds the rules and the database work behind a prescription: pricing its drugs from the code
// lists, checking the form, drawing a number, and saving, loading, copying and cancelling. Pricing
// runs through NactiCiselnikLeku, whose row feeds PrepocitejLek while a drug is edited and
// ObnovLek when one is copied. KontrolaReceptu is a separate step that ZapisRecept does not
// repeat, so it has to be called before saving. The writing functions issue several statements
// without opening a transaction, so the caller has to hold them together. Validity of codes is
// judged by the prescription's date, with the time of day removed.
const TDateTime &zmenaKodu() {
  static const TDateTime d = TDateTime::fromDate(2006, 7, 1);
  return d;
}

// Empty text is stored as a typed NULL, so the database does not mix empty strings with missing
// values; the two helpers below do the same for zero numbers and amounts.
QVariant textNeboNull(const QString &s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }
QVariant celeNeboNull(qint64 n) { return n == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(n); }
QVariant castkaNeboNull(const Currency &c) {
  return c.isZero() ? QVariant(QMetaType(QMetaType::Double)) : hx::data::fieldValue(FieldType::Currency, &c);
}
QVariant datum(const TDateTime &d) { return hx::data::fieldValue(FieldType::DateTime, &d); }
QVariant guid(const QUuid &g) { return hx::data::fieldValue(FieldType::Guid, &g); }

// toInt reports failure for empty text, for letters and for values beyond the int range; codes of
// five or seven digits fit well within it.
bool jeCeleCislo(const QString &s) {
  bool ok = false;
  s.toInt(&ok);
  return ok;
}

// The messages are UTF-8 literals; pole names the input field that the error belongs to.
TChybaReceptu chyba(const char *zprava, const QString &pole) { return {QString::fromUtf8(zprava), pole}; }

// The highest power of ten of a series' running part, as digits of nines.
qint64 devitky(qint32 cifer) {
  // Appends one nine per digit: 3 gives 9, 99, 999, and 0 gives 0. The result equals
  // mocnina(cifer) - 1.
  qint64 n = 0;
  for (qint32 i = 0; i < cifer; ++i)
    n = n * 10 + 9;
  return n;
}

qint64 mocnina(qint32 cifer) {
  qint64 n = 1;
  for (qint32 i = 0; i < cifer; ++i)
    n *= 10;
  return n;
}

} // namespace

// Fields not set here keep their empty or zero values, so the quantity starts at 0 and
// PrepocitejLek raises it to 1 once a code is found.
TRec_ReceptyLeky VychoziLek(qint32 poradi, const QString &typCisLec) {
  TRec_ReceptyLeky l{};
  l.poradi = poradi;
  l.typCisLec = typCisLec;
  l.typKod = QStringLiteral("1");
  l.uhrada = QStringLiteral("C");
  return l;
}

bool JeUplnyKodLeku(const QString &kod, TDateTime datum) {
  const TDateTime den = datum.datePart();
  // The change day itself belongs to the new rule: on 30 June 2006 a code needs 5 characters, on 1
  // July 2006 it needs 7. The time was cut off above so that a late hour cannot shift the day.
  const bool delka = (den < zmenaKodu() && kod.size() == 5) || (den >= zmenaKodu() && kod.size() == 7);
  return delka && jeCeleCislo(kod);
}

// Picks one of four code lists by typCisLec ("SUKL" or anything else) and typKod ("1" or "2"). An
// empty code, another typKod or a code not valid on the day returns a row with nalezen unset. The
// results are filled by position, so reordering the fields of TRadekCiselnikuLeku would silently
// swap prices and limits.
TRadekCiselnikuLeku NactiCiselnikLeku(const QString &typCisLec, const QString &typKod, const QString &kod, TDateTime datum) {
  TRadekCiselnikuLeku r;
  if (kod.isEmpty())
    return r;
  const TDateTime den = datum.datePart();
  const bool sukl = typCisLec == QLatin1String("SUKL");
  if (typKod == QLatin1String("1") && !sukl) {
    TRec_CisHVL c{};
    // The record serves as both key and result: the code and the day go in, and a successful load
    // fills in the rest.
    c.kod = kod;
    c.datz = den;
    if (!NactiRec_CisHVL(c))
      return r;
    r = {true, c.naz, c.dop, c.uhr1, c.uhr2, c.mfc, c.lim1, c.ome1, c.lim2, c.ome2, c.puhr1, c.puhr2, c.atc};
  } else if (typKod == QLatin1String("2") && !sukl) {
    TRec_CisIVL c{};
    c.kod = kod;
    c.datz = den;
    if (!NactiRec_CisIVL(c))
      return r;
    // This list has one limit pair, used for both the normal and the increased reimbursement; the
    // flags and the ATC group stay empty.
    r = {true, c.naz, c.dop, c.maxi, c.maxi1, c.mfc, c.lim, c.ome, c.lim, c.ome, {}, {}, {}};
  } else if (typKod == QLatin1String("1")) {
    TRec_CisSLP c{};
    c.kod = kod;
    c.datz = den;
    // Reimbursed drugs are tried first and the others only when that fails. The record is rebuilt
    // in between so that nothing from the first attempt reaches the second search.
    if (!NactiRec_CisSLP_Hrazene(c)) {
      c = {};
      c.kod = kod;
      c.datz = den;
      if (!NactiRec_CisSLP_Nehrazene(c))
        return r;
    }
    r = {true, c.naz, c.dop, c.uhr1, c.uhr2, c.mfc, c.lim1, c.ome1, c.lim2, c.ome2, c.puhr1, c.puhr2, c.atc};
  } else if (typKod == QLatin1String("2")) {
    TRec_CisSIPLP c{};
    c.kod = kod;
    c.datz = den;
    if (!NactiRec_CisSIPLP(c))
      return r;
    // lim1 and ome1 are repeated for the increased reimbursement, as in the other list for typKod
    // "2".
    r = {true, c.naz, c.dop, c.uhr1, c.uhr2, c.mfc, c.lim1, c.ome1, c.lim1, c.ome1, {}, {}, {}};
  }
  return r;
}

// Amounts are multiplied by the quantity, limits are copied as they are. With a reimbursement of
// 50, an increased one of 80, a price of 90 and 2 packages, maxi is 100, or 160 when increased,
// and mfc is 180 either way. zvysenaUhrada must therefore be settled before the call.
void NastavCenyLeku(TRec_ReceptyLeky &lek, const TRadekCiselnikuLeku &radek) {
  const bool zvysena = lek.zvysenaUhrada;
  lek.maxi = (zvysena ? radek.uhradaZvysena : radek.uhrada) * lek.poc;
  lek.mfc = radek.cena * lek.poc;
  lek.lim = zvysena ? radek.limZvysena : radek.lim;
  lek.ome = zvysena ? radek.omeZvysena : radek.ome;
}

// Chooses the payment code "I", "C" or "P". Without a manual choice it follows from the flag and,
// for SUKL, from the amount. A manual choice is kept unless the list contradicts it.
QString UrciUhradu(bool sukl, const QString &priznak, Currency uhrada, const QString &aktualni, bool zvolenoRucne) {
  const QString I = QStringLiteral("I"), C = QStringLiteral("C"), P = QStringLiteral("P");
  const bool jeIneboC = aktualni == I || aktualni == C;
  if (!zvolenoRucne) {
    if (!sukl) {
      if (priznak == QLatin1String("J") || priznak == QLatin1String("U"))
        return I;
      return priznak == QLatin1String("N") ? P : C;
    }
    // The flag is tested before the amount, so a SUKL drug flagged "I" stays "I" even when its
    // reimbursement is zero.
    if (priznak == QLatin1String("I") || priznak == QLatin1String("J") || priznak == QLatin1String("U"))
      return I;
    return uhrada.isZero() ? P : C;
  }
  // A manual "C" on a SUKL drug with zero reimbursement becomes "P". A manual "I" with an empty
  // flag and a reimbursement of 20 becomes "C". The zero test comes first, so "I" with an empty
  // flag and no reimbursement ends as "P".
  const bool bezUhrady = sukl ? uhrada.isZero() : priznak == QLatin1String("N");
  if (bezUhrady && jeIneboC)
    return P;
  if (priznak.isEmpty() && aktualni == I)
    return C;
  return aktualni;
}

// Recomputes a drug after an edit; a typKod other than "0", "1" or "2" leaves it untouched.
void PrepocitejLek(TRec_ReceptyLeky &lek, TDateTime datum, bool uhradaZvolenaRucne) {
  // Type "0" has no code list behind it: quantity, amounts and limits are dropped, while the name
  // typed by the user stays.
  if (lek.typKod == QLatin1String("0")) {
    lek.poc = 0;
    lek.maxi = lek.mfc = Currency();
    lek.lim.clear();
    lek.ome.clear();
    return;
  }
  if (lek.typKod != QLatin1String("1") && lek.typKod != QLatin1String("2"))
    return;
  const TRadekCiselnikuLeku r = NactiCiselnikLeku(lek.typCisLec, lek.typKod, lek.kod, datum);
  // An unknown code loses everything taken from the list, but kod itself stays, so the user can
  // correct it and KontrolaLeku can report it.
  if (!r.nalezen) {
    lek.naz.clear();
    lek.dop.clear();
    lek.uhrada.clear();
    lek.lim.clear();
    lek.ome.clear();
    lek.zvysenaUhrada = false;
    lek.maxi = lek.mfc = Currency();
    return;
  }
  // A zero quantity would multiply both amounts to zero, so it becomes 1 before pricing.
  if (lek.poc == 0)
    lek.poc = 1;
  lek.naz = r.naz;
  lek.dop = r.dop;
  if (lek.typKod == QLatin1String("1")) {
    // The increased reimbursement is switched off when the list offers none. This must precede the
    // choice of flag and amount below and the pricing at the end, which both read it.
    if (lek.zvysenaUhrada && r.uhradaZvysena.isZero())
      lek.zvysenaUhrada = false;
    const bool z = lek.zvysenaUhrada;
    lek.uhrada = UrciUhradu(lek.typCisLec == QLatin1String("SUKL"), z ? r.priznakZvyseny : r.priznak,
                            z ? r.uhradaZvysena : r.uhrada, lek.uhrada, uhradaZvolenaRucne);
  }
  NastavCenyLeku(lek, r);
}

// A lighter refresh than PrepocitejLek: name, supplement, amounts and limits are reloaded, while
// the quantity, the payment code and the increased reimbursement stay as they were.
void ObnovLek(TRec_ReceptyLeky &lek, TDateTime datum) {
  if (lek.typKod != QLatin1String("1") && lek.typKod != QLatin1String("2"))
    return;
  const TRadekCiselnikuLeku r = NactiCiselnikLeku(lek.typCisLec, lek.typKod, lek.kod, datum);
  lek.naz = r.naz;
  lek.dop = r.dop;
  NastavCenyLeku(lek, r);
}

// Splits the price into two parts that add up to mfc. With mfc 200 and maxi 150, "I" gives 200 and
// 0, "P" gives 0 and 200, and any other code gives 150 and 50.
TCastkyLeku CastkyLeku(const TRec_ReceptyLeky &lek) {
  if (lek.uhrada == QLatin1String("I"))
    return {lek.mfc, Currency()};
  if (lek.uhrada == QLatin1String("P"))
    return {Currency(), lek.mfc};
  return {lek.maxi, lek.mfc - lek.maxi};
}

// Returns 0 when the code itself is on the list, 1 when only its ATC group is, 2 when neither is,
// and -1 when it cannot be judged: another typKod, no code or no known group. atc is written only
// once the code itself was not found, so the caller should initialise it.
qint32 ZjistiPozitivniList(const TRec_ReceptyLeky &lek, TDateTime datum, QString *atc) {
  if (lek.typKod != QLatin1String("1") || lek.kod.isEmpty())
    return -1;
  const TDateTime den = datum.datePart();
  TRec_PozitivniListy p{};
  p.kod = lek.kod;
  p.datz = den;
  if (NactiRec_PozitivniListy(p))
    return 0;
  const QString skupina = NactiCiselnikLeku(lek.typCisLec, lek.typKod, lek.kod, den).atc;
  if (atc)
    *atc = skupina;
  if (skupina.isEmpty())
    return -1;
  // A fresh record is used so that this search goes by the group, without the drug code left from
  // the first one.
  TRec_PozitivniListy a{};
  a.atc = skupina;
  a.datz = den;
  return NactiRec_PozitivniListy_Atc(a) ? 1 : 2;
}

// The check counts as switched off when the connection is closed or the parameter is missing. "1",
// "true" and "ano" switch it on, regardless of letter case and surrounding spaces.
bool KontrolaPozitivnihoListu(const QSqlDatabase &db) {
  if (!db.isOpen())
    return false;
  QSqlRecord r;
  if (!hx::data::prvniRadek(db, QStringLiteral("select parValue from Parametry where lower(parName) = lower(?)"),
                            {QStringLiteral("KontrolaPozitivnihoListu")}, r))
    return false;
  const QString v = r.value(0).toString().trimmed().toLower();
  return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("ano");
}

// An empty list gives empty text, which the caller can take as nothing to report.
QString TextKontrolyPozitivnihoListuKopie(const QList<TRec_ReceptyLeky> &mimoList) {
  if (mimoList.isEmpty())
    return {};
  QString t = mimoList.size() == 1 ? QStringLiteral("Byl vybrán přípravek, který není umístěn na pozitivním listu!")
                                   : QStringLiteral("Byly vybrány přípravky, které nejsou umístěny na pozitivním listu!");
  for (const TRec_ReceptyLeky &l : mimoList)
    t += QStringLiteral("\n\n") + l.kod + QStringLiteral(" - ") + l.naz;
  return t;
}

// What counts as filled depends on the kind: type "0" needs a name, types "1" and "2" need a code,
// so a name alone is not enough for them.
bool JeVyplnenyLek(const TRec_ReceptyLeky &lek) {
  if (lek.typKod == QLatin1String("0"))
    return !lek.naz.trimmed().isEmpty();
  if (lek.typKod == QLatin1String("1") || lek.typKod == QLatin1String("2"))
    return !lek.kod.trimmed().isEmpty();
  return false;
}

namespace {

// Returns the first problem found, tied to its input field. slot counts from 1 and completes the
// field name, so slot 2 with a missing code points to "E_Kod2".
TChybaReceptu KontrolaLeku(const TRec_ReceptyLeky &l, TDateTime datum, int slot) {
  const QString n = QString::number(slot);
  const bool magistr = l.typKod == QLatin1String("0");
  if (magistr && l.naz.trimmed().isEmpty())
    return chyba("Název, složení léku musí být vyplněné!", QStringLiteral("E_Naz") + n);
  if (!magistr) {
    const QString kod = QStringLiteral("E_Kod") + n;
    if (l.kod.trimmed().isEmpty())
      return chyba("Kód léku musí být vyplněn!", kod);
    if (!NactiCiselnikLeku(l.typCisLec, l.typKod, l.kod, datum).nalezen) {
      const bool sukl = l.typCisLec == QLatin1String("SUKL");
      const bool iv = l.typKod == QLatin1String("2");
      return chyba(sukl ? (iv ? "Zadaný kód IPLP neexistuje!" : "Zadaný kód HLP neexistuje!")
                        : (iv ? "Zadaný kód IVLP neexistuje!" : "Zadaný kód HVLP neexistuje!"),
                   kod);
    }
    // Asked only of drugs with a code, because PrepocitejLek sets the quantity of type "0" to
    // zero.
    if (l.poc == 0)
      return chyba("Předepsané množství léku musí být vyplněné!", QStringLiteral("E_Poc") + n);
  }
  const QString dia = QStringLiteral("E_Dia") + n;
  if (l.nezamenovat && l.dia.trimmed().isEmpty())
    return chyba("V případě požadavku \"nezaměňovat\" musí být vyplněná diagnóza!", dia);
  if (l.zvysenaUhrada && l.dia.trimmed().isEmpty())
    return chyba("V případě zvýšené úhrady musí být vyplněná diagnóza!", dia);
  // A diagnosis that is not required is still verified once entered. It is looked up in upper
  // case, the form in which ZapisRecept stores it.
  if (!l.dia.trimmed().isEmpty()) {
    TRec_CisMKN m{};
    m.kod = l.dia.trimmed().toUpper();
    m.datz = datum.datePart();
    if (m.datz.isNull() || !NactiRec_CisMKN(m))
      return chyba("Zadaná diagnóza neexistuje!", dia);
  }
  // The two dosage fields differ in letter case, so their names are written out instead of being
  // built from the slot number.
  if (l.ds.trimmed().isEmpty())
    return chyba("Dávkování musí být vyplněné!", slot == 1 ? QStringLiteral("E_DS1") : QStringLiteral("E_Ds2"));
  return {};
}

} // namespace

// Checks go from the header to the drugs and the guide sheet, and stop at the first error. The
// date comes first because the later lookups ask for validity on that day.
TChybaReceptu KontrolaReceptu(const TRec_Recepty &rec, const TLekyReceptu &leky, qint32 toleranceVpred, TDateTime dnes) {
  const QString datumPole = QStringLiteral("E_DatRecept"), icp = QStringLiteral("E_ICP"), stred = QStringLiteral("E_Stred");
  const TDateTime den = rec.datRecept.datePart();
  if (rec.datRecept.isNull())
    return chyba("Datum vystavení receptu musí být vyplněn!", datumPole);
  // The last permitted day is included: with today 10 March and a tolerance of 3, 13 March passes
  // and 14 March is refused.
  if (den > dnes.datePart().addDays(toleranceVpred))
    return chyba("Příliš vysoké datum vystavení receptu!", datumPole);
  if (rec.icp.trimmed().isEmpty())
    return chyba("IČL/IČP musí být vyplněné!", icp);
  TRec_CisLek lekar{};
  lekar.kod_icl = rec.icp.trimmed();
  lekar.datz = den;
  if (!NactiRec_CisLek(lekar))
    return chyba("Zadané IČL/IČP neexistuje!", icp);
  // One of the two codes is enough; the record is refused only when both are blank.
  if (lekar.kod_odb.trimmed().isEmpty() && lekar.kod_var.trimmed().isEmpty())
    return chyba("Chybně zadané IČL/IČP!", icp);
  if (rec.stred.trimmed().isEmpty())
    return chyba("Středisko musí být vyplněné!", stred);
  TRec_CisVar s{};
  s.kod = rec.stred.trimmed();
  s.datz = den;
  if (!NactiRec_CisVar(s))
    return chyba("Zadané středisko neexistuje!", stred);
  // One filled slot suffices, in either position. The error points to the first slot's name or
  // code field, depending on its kind.
  if (!JeVyplnenyLek(leky[0]) && !JeVyplnenyLek(leky[1]))
    return chyba("Na receptu musí být zadán alespoň jeden lék!",
                 leky[0].typKod == QLatin1String("0") ? QStringLiteral("E_Naz1") : QStringLiteral("E_Kod1"));
  // Each slot that will be stored is checked by its own kind, even one the rule above did not count.
  for (int i = 0; i < 2; ++i)
    if (!leky[size_t(i)].kod.trimmed().isEmpty() || !leky[size_t(i)].naz.trimmed().isEmpty()) {
      const TChybaReceptu c = KontrolaLeku(leky[size_t(i)], rec.datRecept, i + 1);
      if (!c.ok())
        return c;
    }
  return KontrolaPruvodky(rec);
}

// Only the channels "SMS" and "EMAIL" ask for a contact; any other value, including an empty one,
// passes.
TChybaReceptu KontrolaPruvodky(const TRec_Recepty &rec) {
  if (rec.eRpPruvodka == QLatin1String("SMS")) {
    const QString tel = rec.mobTelefon;
    const QString pole = QStringLiteral("E_ErpPruvodka_MobTelefon");
    if (tel.isEmpty())
      return chyba("Telefonní číslo musí být zadané!", pole);
    const auto cislice = [](const QString &s) {
      return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    };
    // Nine digits pass, and so do thirteen characters made of a plus and twelve digits. Spaces
    // count towards the length, so nine digits written in three groups are eleven characters and
    // fail.
    const bool dobre = (tel.size() == 9 && cislice(tel)) || (tel.size() == 13 && cislice(QString(tel).remove(QLatin1Char('+'))));
    if (!dobre)
      return chyba("Chybně zadané telefonní číslo!", pole);
  } else if (rec.eRpPruvodka == QLatin1String("EMAIL")) {
    if (rec.email.isEmpty())
      return chyba("Email musí být zadaný!", QStringLiteral("E_ErpPruvodka_Email"));
  }
  return {};
}

TRadaReceptu RadaReceptu(const TRec_Parametry_Recepty &par, qint32 rok) {
  TRadaReceptu r;
  // The practice's width is 5 to 10 digits; a width never set is the usual six.
  const qint32 cifer = par.recRozsah > 0 ? qMin(par.recRozsah, 14) : 6;
  // With the year, 2024 and a width of 6 give 2024000000, so the series runs from 2024000001 to
  // 2024999999; without it, from 1 to 999999. The width is capped at 14 so that a four-digit year
  // times the power of ten still fits in 64 bits.
  const qint64 zaklad = par.recRok ? qint64(rok) * mocnina(cifer) : 0;
  r.dolni = zaklad + 1;
  r.horni = zaklad + devitky(cifer);
  r.popis = (par.recPrefix.isEmpty() ? QString() : QLatin1Char('"') + par.recPrefix + QStringLiteral("\" ")) +
            (par.recRok ? QStringLiteral("roku %1").arg(rok) : QStringLiteral("bez roku"));
  return r;
}

// The QString is kept beside the standard text so that the message can be shown without converting
// it back.
EHX_RadaVycerpana::EHX_RadaVycerpana(const QString &zprava) : std::runtime_error(zprava.toStdString()), m_zprava(zprava) {}

bool PridelCisloReceptu(const QSqlDatabase &db, const TRec_Parametry_Recepty &par, qint32 rok, qint64 &cisloReceptu,
                        QString &idReceptu) {
  // The outputs are cleared first, so a failed draw does not leave an earlier number in them.
  cisloReceptu = 0;
  idReceptu.clear();
  const TRadaReceptu rada = RadaReceptu(par, rok);
  if (rada.dolni == 0)
    return false;
  // Every workstation drawing from the series waits here until the one before it has committed or rolled back,
  // then reads the number that one stored.
  hx::data::zamkniRaduCisel(db, QStringLiteral("Recepty"), QString::number(par.recRok ? rok : 0),
                            QStringLiteral("Číselnou řadu receptů ") + rada.popis, QStringLiteral("číslo receptu"));
  // The series' own next number: a number written outside the draw neither takes nor pushes it.
  if (!hx::data::VydejCisloRady(db, QStringLiteral("ReceptyCisla"), QString(), rada.dolni, rada.horni, cisloReceptu))
    throw EHX_RadaVycerpana(QStringLiteral("Číselná řada receptů %1 je vyčerpána (poslední číslo %2), další recept nelze "
                                           "očíslovat! Upravte číslování receptů v parametrech praxe.")
                                .arg(rada.popis)
                                .arg(rada.horni));
  // The prefix is part of the text identifier only: prefix "A" and number 2024000001 give
  // "A2024000001", while cisloReceptu stays purely numeric.
  idReceptu = par.recPrefix + QString::number(cisloReceptu);
  return true;
}

// Saves header, drug lines and, for a new prescription, its number. rec is changed too: it
// receives the workplace, the user and, when new, its id and patient.
void ZapisRecept(const QSqlDatabase &db, TRec_Recepty &rec, const TLekyReceptu &leky, bool novy, qint32 pacId,
                 const TUlozeniReceptu &u, TRec_ReceptyCisla &cislo) {
  if (novy) {
    // rec may have been filled from an older prescription, so its cancellation and repository
    // identifiers are cleared before it becomes a new one.
    rec.id = QUuid::createUuid();
    rec.pacId = pacId;
    rec.psymbol.clear();
    rec.uhrada.clear();
    rec.neplatny = false;
    rec.erpIdDokladu.clear();
    rec.erpIdPodani = {};
    rec.datZruseni = {};
    rec.duvodZruseni.clear();
    // Only the keys are inserted here; the update below fills the remaining columns, so new and
    // existing prescriptions share one column list.
    hx::data::spust(db, QStringLiteral("insert into Recepty (id, pacId) values (?, ?)"), {guid(rec.id), pacId});
  }
  rec.pracoviste = u.pracoviste;
  rec.userName = u.userName;
  // The cancellation mark and the repository identifiers are not in this list, so saving an edit
  // cannot alter them.
  hx::data::spust(db,
                  QStringLiteral("update Recepty set pracoviste = ?, datRecept = ?, platnostDo = ?, cisPojist = ?, kodPoj = ?, "
                                 "icp = ?, stred = ?, prijmeni = ?, jmeno = ?, titul = ?, ulice = ?, obec = ?, psc = ?, "
                                 "mobTelefon = ?, email = ?, eRpPruvodka = ?, pocetVydani = ?, pohotovost = ?, "
                                 "neodkladnaPece = ?, delegovanaPreskripce = ?, delegovanaPreskripceICP = ?, userName = ? "
                                 "where id = ?"),
                  {textNeboNull(rec.pracoviste), datum(rec.datRecept), datum(rec.platnostDo), textNeboNull(rec.cisPojist),
                   textNeboNull(rec.kodPoj), textNeboNull(rec.icp), textNeboNull(rec.stred), textNeboNull(rec.prijmeni),
                   textNeboNull(rec.jmeno), textNeboNull(rec.titul), textNeboNull(rec.ulice), textNeboNull(rec.obec),
                   textNeboNull(rec.psc), textNeboNull(rec.mobTelefon), textNeboNull(rec.email), textNeboNull(rec.eRpPruvodka),
                   celeNeboNull(rec.pocetVydani), int(rec.pohotovost), int(rec.neodkladnaPece),
                   textNeboNull(rec.delegovanaPreskripce), textNeboNull(rec.delegovanaPreskripceICP), textNeboNull(rec.userName),
                   guid(rec.id)});
  // Lines are replaced, not updated: every save gives them new ids, so a line id read earlier no
  // longer finds its row.
  if (!novy)
    hx::data::spust(db, QStringLiteral("delete from ReceptyLeky where recId = ?"), {guid(rec.id)});
  qint32 poradi = 0;
  for (const TRec_ReceptyLeky &l : leky) {
    // Blank slots are skipped and poradi counts only the lines written. If only the second slot is
    // filled, its drug is stored as number 1.
    if (l.kod.isEmpty() && l.naz.isEmpty())
      continue;
    hx::data::spust(db,
                    QStringLiteral("insert into ReceptyLeky (id, recId, poradi, dia, typCisLec, typKod, kod, poc, naz, dop, ds, "
                                   "maxi, mfc, lim, ome, uhrada, nezamenovat, zvysenaUhrada) values (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {guid(QUuid::createUuid()), guid(rec.id), ++poradi, textNeboNull(l.dia.toUpper()), textNeboNull(l.typCisLec),
                     textNeboNull(l.typKod), textNeboNull(l.kod), celeNeboNull(l.poc), textNeboNull(l.naz),
                     textNeboNull(l.dop), textNeboNull(l.ds), castkaNeboNull(l.maxi), castkaNeboNull(l.mfc),
                     textNeboNull(l.lim), textNeboNull(l.ome), textNeboNull(l.uhrada), int(l.nezamenovat),
                     int(l.zvysenaUhrada)});
  }
  // A number is drawn once, at creation; an edited prescription keeps the one it has, even if its
  // date moved to another year.
  if (!novy || !u.cislovani.recAutomatickyCislovat)
    return;
  qint64 c = 0;
  QString id;
  // The series follows the year of the prescription's date, not today's. The exception leaves it
  // to the caller to roll back the rows already written.
  if (!PridelCisloReceptu(db, u.cislovani, rec.datRecept.toDate().year(), c, id))
    throw EHX_Databaze(QStringLiteral("Během přidělování čísla receptu došlo k chybě!"));
  hx::data::spust(db, QStringLiteral("insert into ReceptyCisla (recId, cisloReceptu, idReceptu) values (?, ?, ?)"),
                  {guid(rec.id), c, id});
  // Set last, so the caller's cislo changes only after the number was stored.
  cislo = {rec.id, c, id};
}

// podminkaFiltru is inserted as raw SQL before the two bound conditions. It must be a complete
// condition without placeholders of its own, which would shift the bound values, and an "or" in it
// needs parentheses because "and" binds more tightly.
QList<TRadekReceptu> NactiRecepty(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste,
                                  const QString &podminkaFiltru) {
  QString sql = QStringLiteral(
      "select rec.*, recCis.cisloReceptu as cisloReceptu, recCis.idReceptu as idReceptu, lek1.naz as naz1, lek2.naz as "
      "naz2 from Recepty as rec left join ReceptyCisla as recCis on rec.id = recCis.recId left join ReceptyLeky as lek1 "
      "on rec.id = lek1.recId and lek1.poradi = 1 left join ReceptyLeky as lek2 on rec.id = lek2.recId and "
      "lek2.poradi = 2 where ");
  if (!podminkaFiltru.isEmpty())
    sql += podminkaFiltru + QStringLiteral(" and ");
  sql += QStringLiteral("((rec.pacId = ?) and (rec.pracoviste = ?)) order by rec.datRecept, naz1, naz2");
  QSqlQuery q = hx::data::spust(db, sql, {pacId, pracoviste});
  const hx::data::MapaSloupcu mapa(TRec_Recepty::recordInfo(), q);
  const QSqlRecord sl = q.record();
  // Column positions are looked up once before the loop instead of by name for each row.
  const int cCislo = sl.indexOf(QStringLiteral("cisloreceptu")), cId = sl.indexOf(QStringLiteral("idreceptu")),
            cN1 = sl.indexOf(QStringLiteral("naz1")), cN2 = sl.indexOf(QStringLiteral("naz2"));
  QList<TRadekReceptu> out;
  while (q.next()) {
    TRadekReceptu r;
    mapa.napln(q, &r.rec);
    // The left join gives NULL for a prescription without a number; cislo then keeps its default
    // value.
    if (!q.value(cId).isNull())
      r.cislo = {r.rec.id, q.value(cCislo).toLongLong(), q.value(cId).toString()};
    r.naz1 = q.value(cN1).toString();
    r.naz2 = q.value(cN2).toString();
    out << r;
  }
  return out;
}

// Fills the slots in poradi order, not by the value of poradi, and reads no more lines than there
// are slots. Unused slots stay empty with a null id, which the submission relies on to skip them.
TLekyReceptu NactiLekyReceptu(const QSqlDatabase &db, const QUuid &recId) {
  TLekyReceptu out{};
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from ReceptyLeky where recId = ? order by poradi"), {guid(recId)});
  const hx::data::MapaSloupcu mapa(TRec_ReceptyLeky::recordInfo(), q);
  for (size_t i = 0; i < out.size() && q.next(); ++i)
    mapa.napln(q, &out[i]);
  return out;
}

// When the id is not found, rec and cislo are left as they were.
bool NactiRecept(const QSqlDatabase &db, const QUuid &id, TRec_Recepty &rec, TRec_ReceptyCisla &cislo) {
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select rec.*, recCis.cisloReceptu as cisloReceptu, recCis.idReceptu as idReceptu "
                                               "from Recepty as rec left join ReceptyCisla as recCis on rec.id = recCis.recId "
                                               "where rec.id = ?"),
                                {guid(id)});
  if (!q.next())
    return false;
  hx::data::NaplnRec(q.record(), rec);
  // Cleared first so that a prescription without a number does not keep the one from an earlier
  // load.
  cislo = {};
  if (!q.value(QStringLiteral("idReceptu")).isNull())
    cislo = {rec.id, q.value(QStringLiteral("cisloReceptu")).toLongLong(), q.value(QStringLiteral("idReceptu")).toString()};
  return true;
}

QList<TDrivePredepsanyLek> NactiDrivePredepsane(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste,
                                                const QString &hledani, bool podleKodu) {
  QString sql = QStringLiteral("select lek.*, rec.datRecept as datRecept from ReceptyLeky as lek left join Recepty as rec on "
                               "lek.recId = rec.id where ");
  QVariantList hodnoty;
  if (!hledani.isEmpty()) {
    // The typed text is a prefix taken as it is: the pattern's own signs in it match themselves.
    QString vzor = hledani;
    // The backslash must be doubled first; done later, it would also double the ones added before
    // % and _. The text 50%_a becomes 50\%\_a, and the closing % added below makes it a prefix
    // search.
    vzor.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    sql += podleKodu ? QStringLiteral("(lek.kod like ?) and ") : QStringLiteral("(lek.naz like ?) and ");
    hodnoty << vzor + QLatin1Char('%');
  }
  sql += QStringLiteral("rec.pacId = ? and rec.pracoviste = ? ");
  // Values are bound in the order of the question marks, so the search pattern, when there is one,
  // has to be added before these two.
  hodnoty << pacId << pracoviste;
  sql += podleKodu ? QStringLiteral("order by lek.kod, lek.naz, rec.datRecept") : QStringLiteral("order by lek.naz, rec.datRecept");
  QSqlQuery q = hx::data::spust(db, sql, hodnoty);
  const hx::data::MapaSloupcu mapa(TRec_ReceptyLeky::recordInfo(), q);
  const int d = q.record().indexOf(QStringLiteral("datrecept"));
  // The date straight from the server's text: through a variant and a date-time text, it cost as much as the
  // rest of the line.
  hx::data::BunkyVysledku b(q);
  QList<TDrivePredepsanyLek> out;
  // size() is -1 when the driver cannot tell the number of rows, hence the lower bound of zero.
  out.reserve(std::max(q.size(), 0));
  while (q.next()) {
    TDrivePredepsanyLek &r = out.emplaceBack();
    mapa.napln(q, &r.lek);
    // Direct reading is used when the cell reader can stand on this row; otherwise the date takes
    // the ordinary way through a variant.
    if (b.naRadek(q.at()))
      r.datRecept = b.cti<TDateTime>(d);
    else
      hx::data::assignField(hx::data::FieldType::DateTime, &r.datRecept, q.value(d));
  }
  return out;
}

// Number and lines go before the prescription itself, so no remaining row refers to one that is
// gone.
void SmazRecept(const QSqlDatabase &db, const QUuid &id) {
  hx::data::spust(db, QStringLiteral("delete from ReceptyCisla where recId = ?"), {guid(id)});
  hx::data::spust(db, QStringLiteral("delete from ReceptyLeky where recId = ?"), {guid(id)});
  hx::data::spust(db, QStringLiteral("delete from Recepty where id = ?"), {guid(id)});
}

// Sets the mark alone; the time and reason of cancellation are written only by
// OznacZrusenyEReceptem.
void OznacNeplatny(const QSqlDatabase &db, const QUuid &id) {
  hx::data::spust(db, QStringLiteral("update Recepty set neplatny = 1 where id = ?"), {guid(id)});
}

namespace {
QVariant guidZTextu(const QString &text) {
  // Identifiers arrive with or without braces; the missing ones are added so that both forms parse
  // alike.
  const QUuid g = QUuid::fromString(text.startsWith(QLatin1Char('{')) ? text : QLatin1Char('{') + text + QLatin1Char('}'));
  return guid(g);
}
} // namespace

// Stores the repository's identifiers together with the patient's name and address from the card
// used for the submission, so the row matches what was sent.
void ZapisZalozeniEReceptu(const QSqlDatabase &db, const QUuid &recId, const QString &idDokladu, const QString &idPodani,
                           const TRec_Kartoteka &p, const QStringList &idLp) {
  hx::data::spust(db,
                  QStringLiteral("update Recepty set erpIdDokladu = ?, erpIdPodani = ?, jmeno = ?, prijmeni = ?, ulice = ?, "
                                 "obec = ?, psc = ? where id = ?"),
                  {textNeboNull(idDokladu), guidZTextu(idPodani), textNeboNull(p.jmeno), textNeboNull(p.prijmeni),
                   textNeboNull(p.tUlice), textNeboNull(p.tObec), textNeboNull(p.tPSC), guid(recId)});
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select id from ReceptyLeky where recId = ? order by poradi"), {guid(recId)});
  // The line ids are collected first, so the updates below do not run while the select is still
  // being read.
  QList<QVariant> radky;
  while (q.next())
    radky << q.value(0);
  // Lines and identifiers are paired by position and the shorter list ends the loop: two lines
  // with one identifier update only the first.
  for (qsizetype i = 0; i < radky.size() && i < idLp.size(); ++i)
    hx::data::spust(db, QStringLiteral("update ReceptyLeky set erpIdLp = ? where id = ?"), {guidZTextu(idLp.at(i)), radky.at(i)});
}

void OznacZrusenyEReceptem(const QSqlDatabase &db, const QUuid &id, TDateTime cas) {
  hx::data::spust(db, QStringLiteral("update Recepty set datZruseni = ?, duvodZruseni = 'chyba', neplatny = 1 where id = ?"),
                  {datum(cas), guid(id)});
}

bool JePredToleranciVzad(TDateTime datRecept, qint32 toleranceVzad, TDateTime dnes) {
  // The limit day itself is still allowed: with today 10 March and a tolerance of 3, 7 March gives
  // false and 6 March gives true.
  return datRecept.datePart() < dnes.datePart().addDays(-toleranceVzad);
}

namespace {

QString jenCislice(const QString &s) {
  QString bez = s;
  bez.remove(QLatin1Char(' '));
  // Spaces are dropped only if nothing but digits remains: "123 456" becomes "123456", while text
  // with a plus sign, letters or only spaces is returned unchanged.
  return !bez.isEmpty() && std::all_of(bez.begin(), bez.end(), [](QChar c) { return c.isDigit(); }) ? bez : s;
}

} // namespace

// Fills the header of a new prescription from the patient's card and the practice's settings. Name
// and address are not touched here.
void VychoziHlavickaReceptu(TRec_Recepty &rec, TDateTime den, const TRec_Kartoteka &k, bool mobilBezMezer) {
  rec.datRecept = den;
  rec.platnostDo = den.addDays(14);
  TRec_KartotekaPojisteni p{};
  p.pacId = k.id;
  p.datz = den;
  // Cleared before the lookup, so a patient without insurance valid on the day does not keep the
  // values of an earlier one.
  rec.kodPoj.clear();
  rec.cisPojist.clear();
  if (p.pacId && NactiRec_KartotekaPojisteni(p)) {
    rec.kodPoj = p.kodPoj;
    rec.cisPojist = p.cisPojist;
  }
  rec.icp = HX_F_DM ? HX_F_DM->Rec_Param_DokPoj.ICP : QString();
  rec.stred = HX_F_DM ? HX_F_DM->Rec_Param_DokPoj.Stredisko : QString();
  TRec_CisLek l{};
  l.kod_icl = rec.icp;
  l.datz = den;
  // The department set for the practice has priority; the doctor's own code fills it only when it
  // is empty and the record is valid on that day.
  if (!rec.icp.isEmpty() && NactiRec_CisLek(l) && rec.stred.isEmpty())
    rec.stred = l.kod_var;
  rec.eRpPruvodka = k.eRpPruvodka;
  rec.mobTelefon = mobilBezMezer ? jenCislice(k.tMobTelefon) : k.tMobTelefon;
  rec.email = k.tEmail;
}

// Turns the drugs of an older prescription into drugs for a new one, in place. datumZdroje is the
// old date and decides how codes are read; den is the new date and decides prices.
void KopirujLekyReceptu(TLekyReceptu &leky, TDateTime datumZdroje, const QString &typCisLec, TDateTime den) {
  const bool stary = datumZdroje.datePart() < TDateTime::fromDate(2006, 7, 1);
  for (size_t i = 0; i < leky.size(); ++i) {
    TRec_ReceptyLeky &l = leky[i];
    // An unused slot gets the defaults for its position, so the form can offer it for entry.
    if (l.typKod.isEmpty() && l.kod.isEmpty() && l.naz.isEmpty()) {
      l = VychoziLek(qint32(i + 1), typCisLec);
      continue;
    }
    // The copied line must not carry the identity of the original, neither locally nor at the
    // repository.
    l.id = {};
    l.erpIdLp = {};
    l.typCisLec = typCisLec;
    // Codes from before 1 July 2006 are widened to the later length: "12345" becomes "0012345",
    // the seven characters that JeUplnyKodLeku expects from that day on.
    if (stary && l.kod.size() == 5)
      l.kod = QStringLiteral("00") + l.kod;
    if (l.uhrada.isEmpty())
      l.uhrada = QStringLiteral("C");
    // Runs last because the lookup needs the widened code and the current list type.
    ObnovLek(l, den);
  }
}

} // namespace hx::recepty
