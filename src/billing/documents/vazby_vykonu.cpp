// Binding rules: reading the rules of a line, their conditions, and building the bound lines.
#include "billing/documents/vazby_vykonu.h"

#include "core/common/HX_U_FCE_RC.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/HX_U_DM.h"
#include "core/data/record.h"

#include <QtSql/QSqlQuery>

#include <cmath>

namespace hx::doklady {

// Expands a written procedure or drug line into the further lines that binding rules attach to it.
// The rules matching the line's code are loaded, each is tested against the document header, the
// patient's age and the day, and each one that holds is turned into a procedure or drug line.
// Valuation and writing are left to callbacks, so these must be set before expansion for the bound
// lines to be priced and stored. The database connection is shared by the rule query and the
// holiday lookup.
qint32 zaokrouhliNaSude(double hodnota) { return qint32(std::nearbyint(hodnota)); }

// Type 0 sets no condition, 1 demands that the value is in the list and 2 that it is not. For a
// value in the list, type 1 gives true and type 2 false; any other type passes either way.
bool VyhovujeSeznamu(const QString &hodnota, const QString &seznam, qint32 typSeznamu) {
  if (typSeznamu == 0)
    return true;
  return JeVRozsahu(hodnota, seznam) ? typSeznamu != 2 : typSeznamu != 1;
}

// The level is only stored here and passed unchanged to the write callbacks, which can tell from
// it how deep the expansion is.
void TVykonyVazbyParser::SetParameters(qint32 uroven, TParentObject_DOKPOJ01_ZapisVykon ZapisVykon,
                                       TParentObject_DOKPOJ01_ZapisLecivo ZapisLecivo,
                                       TParentObject_DOKPOJ01_UrciDatNar UrciDatNar) {
  VazebnyKodUroven = uroven;
  m_zapisVykon = std::move(ZapisVykon);
  m_zapisLecivo = std::move(ZapisLecivo);
  m_urciDatNar = std::move(UrciDatNar);
}

void TVykonyVazbyParser::SetOceneni(TOcenVykon OcenVykon, TOcenLecivo OcenLecivo) {
  m_ocenVykon = std::move(OcenVykon);
  m_ocenLecivo = std::move(OcenLecivo);
}

// Drops only the connection handle; Qt expects no handle to be in use when a connection is
// removed. The callbacks and the level stay set.
void TVykonyVazbyParser::Clear() { m_db = QSqlDatabase(); }

bool TVykonyVazbyParser::jeNepracovniDen(TDateTime den) const {
  const QDate d = den.toDate();
  if (!d.isValid())
    return false;
  // Qt numbers Saturday 6 and Sunday 7, so a weekend is answered without a query.
  if (d.dayOfWeek() >= Qt::Saturday)
    return true;
  // A holiday is found whatever time of day was stored with it.
  QSqlQuery q = hx::data::spust(m_db, QStringLiteral("select 1 from CisSvatky where datum >= ? and datum < ?"),
                                {QDateTime(d, QTime()), QDateTime(d.addDays(1), QTime())});
  return q.next();
}

// All conditions must hold together. The list tests come first and the holiday test, which may
// query the database, comes last and only for rules that ask for it.
bool TVykonyVazbyParser::ZapsatVazebnyKod(const TRec_PojDoklady &h, TDateTime DatKod, const TRec_CisVykonyVazby &r) {
  if (!VyhovujeSeznamu(h.kodpoj, r.kodpoj_seznam, r.kodpoj_typSeznamu) ||
      !VyhovujeSeznamu(h.druhPojisteni, r.druhpoj_seznam, r.druhpoj_typSeznamu) ||
      !VyhovujeSeznamu(h.pracoviste, r.pracoviste_seznam, r.pracoviste_typSeznamu) ||
      !VyhovujeSeznamu(h.icp, r.icp_seznam, r.icp_typSeznamu) || !VyhovujeSeznamu(h.odb, r.odb_seznam, r.odb_typSeznamu) ||
      !VyhovujeSeznamu(h.stred, r.stred_seznam, r.stred_typSeznamu) ||
      !VyhovujeSeznamu(h.dia, r.zdia_seznam, r.zdia_typSeznamu))
    return false;
  if (r.kontrolaVeku) {
    // Without a birth date the age bounds cannot hold, so the rule does not apply.
    const TDateTime narozen = m_urciDatNar ? m_urciDatNar() : TDateTime();
    if (narozen.days() <= 0)
      return false;
    const double vek = SpocitejVekPresne(narozen, DatKod);
    // Both bounds are inclusive: with 18 to 65, an age of 18 or 65 passes and 65.5 does not.
    if (vek < r.vekOd || vek > r.vekDo)
      return false;
  }
  if (r.pouzeNepracDny && !jeNepracovniDen(DatKod))
    return false;
  return true;
}

// The records come by value, so the changes made here never reach the caller's lines. An empty
// bound type means a procedure, any other a drug line.
void TVykonyVazbyParser::zapisVazbu(TRec_PojDoklady hlavicka, TRec_CisVykonyVazby pravidlo, TRec_PojVykony vykon,
                                    TRec_PojLeciva lecivo) {
  if (pravidlo.vazebnyTypVykZum.isEmpty()) {
    vykon.kod = pravidlo.vazebnyKodVykZum;
    // A zero quantity keeps the triggering line's count. Halves round to the even number in the
    // default rounding mode, so 2.5 gives 2 and 3.5 gives 4.
    if (pravidlo.mnozstvi != 0)
      vykon.pocet = qint16(zaokrouhliNaSude(pravidlo.mnozstvi));
    // The copy still holds the triggering line's points and amount, which must not pass to the
    // bound code if no valuation callback is set.
    vykon.body = vykon.bodyCiste = 0;
    vykon.pma = {};
    const QString naz = m_ocenVykon ? m_ocenVykon(hlavicka, vykon) : QString();
    if (m_zapisVykon)
      m_zapisVykon(hlavicka, vykon, naz, pravidlo, VazebnyKodUroven);
  } else {
    lecivo.typKod = pravidlo.vazebnyTypVykZum;
    lecivo.kod = pravidlo.vazebnyKodVykZum;
    // Cleared for the same reason: these prices belong to the triggering item.
    lecivo.cena = lecivo.konecnaCena = {};
    const QString naz = m_ocenLecivo ? m_ocenLecivo(hlavicka, lecivo) : QString();
    if (m_zapisLecivo)
      m_zapisLecivo(hlavicka, lecivo, naz, pravidlo, VazebnyKodUroven);
  }
}

// A procedure code takes precedence when both records are filled; with neither filled nothing
// happens. The rules come without a set order, so no rule may rely on another having been written
// before it.
void TVykonyVazbyParser::ZpracujVazebneKody(const TRec_PojDoklady &Rec_PojDoklady, const TRec_PojVykony &Rec_PojVykony,
                                            const TRec_PojLeciva &Rec_PojLeciva) {
  QSqlQuery q(m_db);
  TDateTime den;
  if (!Rec_PojVykony.kod.isEmpty()) {
    // A rule with the code '*' applies to every procedure.
    q = hx::data::spust(m_db, QStringLiteral("select * from V_CisVykonyVazby where kodVykZum = ? or kodVykZum = '*'"),
                        {Rec_PojVykony.kod});
    den = Rec_PojVykony.datVyk;
  } else if (!Rec_PojLeciva.typKod.isEmpty() || !Rec_PojLeciva.kod.isEmpty()) {
    // A rule without a code applies to every item of its type.
    q = hx::data::spust(m_db,
                        QStringLiteral("select * from V_CisVykonyVazby where typVykZum = ? and "
                                       "(kodVykZum = ? or kodVykZum is null or kodVykZum = '')"),
                        {Rec_PojLeciva.typKod, Rec_PojLeciva.kod});
    den = Rec_PojLeciva.datLec;
  } else {
    return;
  }
  // The rules are read whole first: a write callback may expand further bindings on the same connection.
  const QList<TRec_CisVykonyVazby> pravidla = hx::data::nactiRadky<TRec_CisVykonyVazby>(q);
  // Releases the result set before the callbacks start using the connection.
  q.finish();
  for (const TRec_CisVykonyVazby &r : pravidla) {
    if (!ZapsatVazebnyKod(Rec_PojDoklady, den, r))
      continue;
    // Every rule starts from the triggering lines, so that one rule's count never leaks into the next.
    TRec_PojVykony vykon = Rec_PojVykony;
    TRec_PojLeciva lecivo = Rec_PojLeciva;
    // The bound line takes the day of the triggering one even when it is of the other kind: a drug
    // bound to a procedure of 3 March is dated 3 March.
    if (Rec_PojVykony.kod.isEmpty())
      vykon.datVyk = Rec_PojLeciva.datLec;
    else
      lecivo.datLec = Rec_PojVykony.datVyk;
    zapisVazbu(Rec_PojDoklady, r, vykon, lecivo);
  }
}

} // namespace hx::doklady
