// The travel log in memory and its checks.
#include "economics/HX_U_FCE_VYKAZYJIZD.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_RC.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDate>

namespace {

// Returns false on every call, so a check can end with "return chyba(...)" or "lookup ||
// chyba(...)" and the message box appears just on the failing path.
bool chyba(const QString &text) {
  hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), text});
  return false;
}

// A codebook row that cannot be read counts as missing: the check then refuses with its own message.
template <typename F> bool najdi(F &&nacti) {
  // Just EHX_Databaze is turned into false; an exception of another type still leaves the check.
  try {
    return nacti();
  } catch (const EHX_Databaze &) {
    return false;
  }
}

// The doctor, specialty and centre lookups pass this day as datz, so they depend on the header's
// rok and mesic being set before the check runs.
TDateTime konecMesiceVykazu(const TRec_VykazyJizd &rec) { return ZjistiPosledniDenMesice(rec.rok, rec.mesic); }

// Blank and malformed values get different messages. Outer spaces are ignored but inner ones
// count: "11000 " passes, while "110 00" has six characters and is refused.
bool psc(const QString &hodnota, const QString &chybi, const QString &spatne) {
  const QString t = hodnota.trimmed();
  if (t.isEmpty())
    return chyba(chybi);
  bool cislo = false;
  t.toInt(&cislo);
  if (t.size() != 5 || !cislo)
    return chyba(spatne);
  return true;
}

// The || calls chyba just for a blank value, so a filled one passes without a message. Spaces
// alone count as blank.
bool povinny(const QString &hodnota, const QString &zprava) { return !hodnota.trimmed().isEmpty() || chyba(zprava); }

// Midnight cannot be told from a missing time: a value with a zero time part counts as having
// none.
bool maCas(TDateTime t) { return t.timePart().days() > 0; }

} // namespace

void TVykazJizd::Clear() {
  Zahlavi = TRec_VykazyJizd{};
  Polozky.clear();
  PolozkyPocet = 0;
  PolozkyInd = -1;
}

// The copy is made before the list can grow, so rec may refer to an element of Polozky itself.
void TVykazJizd::AddPolozka(const TRec_VykazyJizdJizdy &rec) { AddPolozka(TRec_VykazyJizdJizdy(rec)); }

void TVykazJizd::AddPolozka(TRec_VykazyJizdJizdy &&rec) {
  ++PolozkyPocet;
  // Polozky grows by ten, so its size is capacity and PolozkyPocet is the number of real items.
  // Adding the 11th item to a list of 10 resizes it to 20 and stores the item at index 10; the
  // nine behind it are blank.
  if (qint32(Polozky.size()) < PolozkyPocet)
    Polozky.resize(Polozky.size() + 10);
  Polozky[PolozkyPocet - 1] = std::move(rec);
  PolozkyInd = PolozkyPocet - 1;
}

void TVykazJizd::UpdateDatesZahlavi() {
  TDateTime min, max;
  // The bound is PolozkyPocet, not the list's size, because the blank spare records would
  // otherwise enter the range. With no items, both header dates are reset to default values.
  for (qint32 i = 0; i < PolozkyPocet; ++i) {
    const TDateTime d = Polozky[i].datCasPol;
    if (min.isNull() || min > d)
      min = d;
    if (max.isNull() || max < d)
      max = d;
  }
  Zahlavi.minDat = min;
  Zahlavi.maxDat = max;
}

// The notes are appended in a fixed order behind an unchanged cilObec: "Brno" with posledniJizda
// and laborator gives "Brno (a zpět) (laboratoř)". CilJizdyText relies on that unchanged
// beginning.
QString CilObecJizdy(const TRec_VykazyJizdJizdy &j) {
  QString t = j.cilObec;
  if (j.posledniJizda)
    t += QStringLiteral(" (a zpět)");
  if (j.laborator)
    t += QStringLiteral(" (laboratoř)");
  if (j.objizdka)
    t += QStringLiteral(" (objížďka)");
  return t;
}

QString CilJizdyText(const TRec_VykazyJizdJizdy &j) {
  // The address already holds the municipality, so mid() cuts it off and keeps just the notes:
  // "Brno (a zpět)" loses its first 4 characters and " (a zpět)" is added to the address.
  return SestavAdresu(j.cilUlice, j.cilObec, j.cilPsc) + CilObecJizdy(j).mid(j.cilObec.size());
}

bool KontrolaPracovisteVykazu(const TRec_VykazyJizd &rec) {
  // The workplace is optional: blank passes without a lookup, unlike the IČP, specialty and
  // centre, which are required.
  if (rec.pracoviste.trimmed().isEmpty())
    return true;
  TRec_CisPrac p;
  p.kod = rec.pracoviste;
  return najdi([&] { return NactiRec_CisPrac(p); }) || chyba(QStringLiteral("Zadané pracoviště neexistuje!"));
}

bool KontrolaOrdinaceVykazu(const TRec_VykazyJizd &rec) {
  if (rec.ordinace.trimmed().isEmpty())
    return true;
  TRec_CisOrd o;
  o.kod = rec.ordinace;
  return najdi([&] { return NactiRec_CisOrd(o); }) || chyba(QStringLiteral("Zadaná ordinace neexistuje!"));
}

bool KontrolaICPVykazu(const TRec_VykazyJizd &rec) {
  if (rec.icp.trimmed().isEmpty())
    return chyba(QStringLiteral("IČL/IČP musí být vyplněné!"));
  TRec_CisLek l;
  l.kod_icl = rec.icp;
  l.datz = konecMesiceVykazu(rec);
  if (!najdi([&] { return NactiRec_CisLek(l); }))
    return chyba(QStringLiteral("Zadané IČL/IČP neexistuje!"));
  // A row that was found is refused just when both codes are blank; either one of them is enough.
  if (l.kod_odb.trimmed().isEmpty() && l.kod_var.trimmed().isEmpty())
    return chyba(QStringLiteral("Chybně zadané IČL/IČP!"));
  return true;
}

bool KontrolaOdbornostiVykazu(const TRec_VykazyJizd &rec) {
  if (rec.odb.trimmed().isEmpty())
    return chyba(QStringLiteral("Odbornost musí být vyplněná!"));
  TRec_CisODB o;
  o.kod = rec.odb;
  o.datz = konecMesiceVykazu(rec);
  return najdi([&] { return NactiRec_CisODB(o); }) || chyba(QStringLiteral("Zadaná odbornost neexistuje!"));
}

bool KontrolaStrediskaVykazu(const TRec_VykazyJizd &rec) {
  if (rec.stred.trimmed().isEmpty())
    return chyba(QStringLiteral("Středisko musí být vyplněné!"));
  TRec_CisVar v;
  v.kod = rec.stred;
  v.datz = konecMesiceVykazu(rec);
  return najdi([&] { return NactiRec_CisVar(v); }) || chyba(QStringLiteral("Zadané středisko neexistuje!"));
}

bool KontrolaDatumuJizdy(const TRec_VykazyJizdJizdy &rec, TDateTime minDen, TDateTime maxDen) {
  if (rec.datCasPol.isNull())
    return chyba(QStringLiteral("Datum položky výkazu jízd musí být zadaný!"));
  // Without the data module the tolerance is 0 days. Only the date part is compared, so a trip
  // later today passes and one dated tomorrow is refused.
  const qint32 vpred = HX_F_DM ? HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVpred : 0;
  if (rec.datCasPol.datePart() > TDateTime::today().addDays(vpred))
    return chyba(QStringLiteral("Příliš vysoké datum položky výkazu jízd!"));
  // The year is compared with maxDen alone; minDen just has to be set as well. With maxDen 30
  // December 2023, an item of 2 January 2024 is refused. When either bound is null, the year is
  // not checked.
  if (!minDen.isNull() && !maxDen.isNull() && maxDen.toDate().year() != rec.datCasPol.toDate().year())
    return chyba(QStringLiteral("Na jednom výkazu jízd mohou být položky pouze z jednoho roku!"));
  return true;
}

bool KontrolaCislaPojistenceJizdy(const TRec_VykazyJizdJizdy &rec) {
  if (rec.cispojist.isEmpty())
    return chyba(QStringLiteral("Údaj číslo pojištěnce musí být zadaný!"));
  if (rec.cispojist.trimmed().size() < 9)
    return chyba(QStringLiteral("Chybně vyplněné číslo pojištěnce!"));
  QStringList chyby;
  // Failing this check is not final: the errors are listed and the user may keep the number. Yes
  // makes the function return true, and No is the preselected answer. A missing or too short
  // number is refused earlier without that choice.
  if (ZkontrolujRodneCislo(rec.cispojist, chyby))
    return true;
  return hx::ui::zobrazZpravu(nullptr, {QMessageBox::Warning, QStringLiteral("Chyba v čísle pojištěnce"),
                                        QStringLiteral("Při kontrole čísla pojištěnce byly zjištěny chyby,\n\n") +
                                            SpojRadkySeznamu(chyby, QStringLiteral("\n")) +
                                            QStringLiteral("\n\nPřejete si jej přesto ponechat?"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
}

bool KontrolaCasuJizdy(const TRec_VykazyJizdJizdy &rec) {
  // Both times or neither must be given. Because of maCas, a trip from 00:00 to 08:00 counts as
  // having just one time and is refused.
  if (maCas(rec.datCasPol) != maCas(rec.datCasPolDo))
    return chyba(QStringLiteral("V případě zadání jednoho z časů, musí být zadaný i druhý (čas od, čas do)!"));
  return true;
}

bool KontrolaKoduPojistovnyJizdy(const TRec_VykazyJizdJizdy &rec) {
  if (rec.kodPoj.trimmed().isEmpty())
    return chyba(QStringLiteral("Údaj kód pojišťovny musí být zadaný!"));
  TRec_CisPoj p;
  // The insurer is looked up by code alone, with no month-end date set as in the header's dated
  // lookups.
  p.kodpoj = rec.kodPoj;
  return najdi([&] { return NactiRec_CisPoj(p); }) || chyba(QStringLiteral("Zadaný kód pojišťovny neexistuje!"));
}

bool KontrolaOdkudUliceJizdy(const TRec_VykazyJizdJizdy &rec) {
  return povinny(rec.odkudUlice, QStringLiteral("Údaj odkud - ulice musí být zadaný!"));
}

bool KontrolaOdkudObceJizdy(const TRec_VykazyJizdJizdy &rec) {
  return povinny(rec.odkudObec, QStringLiteral("Údaj odkud - obec musí být zadaný!"));
}

bool KontrolaOdkudPscJizdy(const TRec_VykazyJizdJizdy &rec) {
  return psc(rec.odkudPsc, QStringLiteral("Údaj odkud - psč musí být zadaný!"), QStringLiteral("Chybně zadaný údaj odkud - psč!"));
}

bool KontrolaCilUliceJizdy(const TRec_VykazyJizdJizdy &rec) {
  return povinny(rec.cilUlice, QStringLiteral("Údaj cíl cesty - ulice musí být zadaný!"));
}

bool KontrolaCilObceJizdy(const TRec_VykazyJizdJizdy &rec) {
  return povinny(rec.cilObec, QStringLiteral("Údaj cíl cesty - obec musí být zadaný!"));
}

bool KontrolaCilPscJizdy(const TRec_VykazyJizdJizdy &rec) {
  return psc(rec.cilPsc, QStringLiteral("Údaj cíl cesty - psč musí být zadaný!"), QStringLiteral("Chybně zadaný údaj cíl - psč!"));
}
