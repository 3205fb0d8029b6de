// Moving a patient's records to another patient or workplace, in one transaction.
#include "desk/presun_zaznamu.h"

#include "desk/pacient_desky.h"

#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlRecord>

namespace hx::desk {

// Moves a patient's rows by running the same update over a fixed list of tables, then settles his
// card, with one transaction around it all. The two public moves differ only in the column they
// set, the condition and the closing step they hand to presun. Neither asks MaVyuctovaneDoklady
// itself, so the caller has to do it before starting a move.
const QStringList &tabulkyPresunu() {
  static const QStringList tabulky = {
      QStringLiteral("Anamnezy"),   QStringLiteral("Dekursy"),        QStringLiteral("Recepty"),
      QStringLiteral("Zadanky"),    QStringLiteral("Nalezy"),         QStringLiteral("MultimDok"),
      QStringLiteral("LabHlav"),    QStringLiteral("KonzZpravy"),     QStringLiteral("Dispenzarizace"),
      QStringLiteral("PojDoklady"), QStringLiteral("Ucty"),           QStringLiteral("ProtetickeStitky"),
      QStringLiteral("Neschopenky"), QStringLiteral("Prohlidky"),     QStringLiteral("Ockovani"),
      QStringLiteral("Statistika")};
  return tabulky;
}

bool MaVyuctovaneDoklady(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste) {
  // A missing batch and batch 0 both mean that the document is not in a batch yet.
  QString sql = QStringLiteral("select 1 from PojDoklady where pacId = ? and coalesce(davka, 0) <> 0");
  QVariantList hodnoty{pacId};
  if (!pracoviste.isEmpty()) {
    sql += QStringLiteral(" and pracoviste = ?");
    hodnoty << pracoviste;
  }
  QSqlRecord r;
  return hx::data::prvniRadek(db, sql + QStringLiteral(" limit 1"), hodnoty, r);
}

namespace {

// Runs the table steps and the closing step in one transaction; the first failure rolls everything back.
VysledekPresunu presun(const QSqlDatabase &db, const std::function<QVariantList()> &hodnoty, const QString &zmena,
                       const QString &podminka, const PrubehPresunu &prubeh, const std::function<void()> &zaver) {
  VysledekPresunu v;
  try {
    hx::data::Transakce t(db);
    for (const QString &tabulka : tabulkyPresunu()) {
      // Set before the update, so that after an exception the result still names the table that
      // failed.
      v.tabulka = tabulka;
      if (prubeh)
        prubeh(tabulka);
      // Table and column names cannot be bound, so they are put into the text; the values are
      // bound. Their order follows the placeholders: first the new value of "set", then those of
      // "where".
      hx::data::spust(db, QStringLiteral("update %1 set %2 where %3").arg(tabulka, zmena, podminka), hodnoty());
    }
    // From here on a failure belongs to the card or the commit, which the result shows by an empty
    // table name.
    v.tabulka.clear();
    if (zaver)
      zaver();
    t.commit();
    v.provedeno = true;
  } catch (const EHX_Databaze &e) {
    v.zprava = e.zprava();
  }
  return v;
}

// The target card keeps what it has; what it lacks comes from the source card, and it was founded on the earlier day
// (least() passes over a missing day).
void slucKarty(const QSqlDatabase &db, const TRec_KartotekaEvidence &zdroj, const TRec_KartotekaEvidence &cil) {
  // nullif turns an empty text into null and coalesce then takes the source's value: a target with
  // contact '' gets the source's contact, one with a contact keeps it.
  hx::data::spust(db,
                  QStringLiteral("update KartotekaEvidence set "
                                 "zalKar = least(zalKar, cast(? as timestamp)), "
                                 "kontakt = coalesce(nullif(kontakt, ''), ?), osLekarICL = coalesce(nullif(osLekarICL, ''), ?), "
                                 "osLekar = coalesce(nullif(osLekar, ''), ?), poznamka = coalesce(nullif(poznamka, ''), ?), "
                                 "pece = coalesce(nullif(pece, ''), ?), skupina = coalesce(nullif(skupina, ''), ?), "
                                 "dia = coalesce(nullif(dia, ''), ?) where id = ?"),
                  {zdroj.zalKar.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(zdroj.zalKar.toDateTime()),
                   zdroj.kontakt, zdroj.osLekarICL, zdroj.osLekar, zdroj.poznamka, zdroj.pece, zdroj.skupina, zdroj.dia,
                   cil.id});
  // Deleted after its values were taken over, so that no card stays at the workplace the patient
  // left.
  hx::data::spust(db, QStringLiteral("delete from KartotekaEvidence where id = ?"), {zdroj.id});
}

} // namespace

VysledekPresunu PresunJinemuPacientovi(const QSqlDatabase &db, qint32 zdroj, qint32 cil, const PrubehPresunu &prubeh) {
  // Moving patient 7 to patient 9 binds {9, 7}: "set pacId = 9 where pacId = 7". The closing step
  // is empty, so presun goes straight to the commit.
  return presun(db, [&] { return QVariantList{cil, zdroj}; }, QStringLiteral("pacId = ?"), QStringLiteral("pacId = ?"),
                prubeh, {});
}

VysledekPresunu PresunNaJinePracoviste(const QSqlDatabase &db, qint32 pacId, const QString &zdroj, const QString &cil,
                                       const PrubehPresunu &prubeh) {
  return presun(
      db, [&] { return QVariantList{cil, pacId, zdroj}; }, QStringLiteral("pracoviste = ?"),
      QStringLiteral("pacId = ? and pracoviste = ?"), prubeh, [&] {
        TRec_KartotekaEvidence kartaZdroj;
        TRec_KartotekaEvidence kartaCil;
        // Without a card at the source workplace there is nothing left to settle, and the moved
        // rows are still committed.
        if (!NactiKartu(db, pacId, zdroj, kartaZdroj))
          return;
        if (NactiKartu(db, pacId, cil, kartaCil))
          slucKarty(db, kartaZdroj, kartaCil);
        else
          hx::data::spust(db, QStringLiteral("update KartotekaEvidence set pracoviste = ? where id = ?"), {cil, kartaZdroj.id});
      });
}

} // namespace hx::desk
