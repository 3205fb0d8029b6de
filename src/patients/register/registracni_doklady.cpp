// The registration documents: groups, numbering under lock, documents of at most 99 lines, stamps.
#include "patients/register/registracni_doklady.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/cisla_dokladu.h"
#include "patients/register/historie.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::registr {

namespace {

/// The range text's condition on the column, every value bound: "111,207-217" gives
/// ((col = ?) or (col >= ? and col <= ?)).
QString podminkaRozsahu(const QString &rozsah, const QString &sloupec, QVariantList &h) {
  QStringList casti;
  // Skipping empty parts lets a stray comma such as "111,,207" pass without an empty value that
  // would match nothing useful.
  for (const QString &kus : rozsah.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QStringList meze = kus.split(QLatin1Char('-'));
    // Just the first two parts of a range count: "207-217" binds 207 and 217, in the order of the
    // two placeholders added with them.
    if (meze.size() >= 2) {
      casti << QStringLiteral("(%1 >= ? and %1 <= ?)").arg(sloupec);
      h << meze.at(0).trimmed() << meze.at(1).trimmed();
    } else if (!kus.trimmed().isEmpty()) {
      casti << QStringLiteral("(%1 = ?)").arg(sloupec);
      h << kus.trimmed();
    }
  }
  // An empty result tells the caller to leave the condition out, so an empty setting limits
  // nothing. The outer brackets keep the `or` list together once it is joined to other conditions
  // by `and`.
  return casti.isEmpty() ? QString() : QLatin1Char('(') + casti.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

// The condition shared by the list of groups and the locked read of one group, so that both pick
// registrations by the same rules. Values go into `h` in the order of their placeholders; a caller
// that adds a condition behind this one must append its values after the call.
QString zakladniPodminka(const THX_F_KAP04_Nastaveni &n, QVariantList &h) {
  QStringList p;
  if (const QString c = podminkaRozsahu(n.pojistovny, QStringLiteral("r.kodPoj"), h); !c.isEmpty())
    p << c;
  if (const QString c = podminkaRozsahu(n.lekari, QStringLiteral("r.kodICL"), h); !c.isEmpty())
    p << c;
  p << QStringLiteral("coalesce(k.archiv, 0) = 0");
  QStringList stavy;
  if (n.stavNevyzadane)
    stavy << QStringLiteral("r.stavReg = '0'");
  if (n.stavVyzadane)
    stavy << QStringLiteral("r.stavReg = '1'");
  if (n.stavPrijate)
    stavy << QStringLiteral("r.stavReg = '2'");
  if (n.stavZamitnute)
    stavy << QStringLiteral("r.stavReg = '3'");
  // With no state ticked the condition is left out, and registrations of any state are taken.
  if (!stavy.isEmpty())
    p << QLatin1Char('(') + stavy.join(QStringLiteral(" or ")) + QLatin1Char(')');
  // The queries join the patient from the left, so a registration without its patient row has a
  // null `k.id`. It passes the archive condition above as 0 and is dropped here.
  p << QStringLiteral("coalesce(k.id, 0) <> 0");
  p << QStringLiteral("r.datz >= ? and r.datz <= ?");
  // These two values come last because their placeholders do; the insurer and doctor ranges have
  // already put theirs into `h`.
  h << hx::data::zacatekDneSql(n.datumOd) << hx::data::konecDneSql(n.datumDo);
  return p.join(QStringLiteral(" and "));
}

// One registration on its way to a document line; `regId` finds the row to stamp, and `datVyk` is
// the day the registration starts.
struct Radek80 {
  qint32 regId = 0;
  QString cisPojist, prijmeni, jmeno;
  TDateTime datVyk;
};

struct Doklad80 {
  qint32 dokl = 0;
  QList<Radek80> radky;
};

// Writes one document in the caller's transaction: the header, then for each line two linked rows
// and the stamp of its registration. `d.radky` must not be empty, since the doctor is looked up by
// the first line's day.
void ulozDoklad(const QSqlDatabase &db, const Doklad80 &d, const THX_F_KAP04_Nastaveni &n, const TKontextSestaveni &k,
                const QString &kodPoj, const QString &kodIcl) {
  TDateTime minDat, maxDat;
  for (const Radek80 &r : d.radky) {
    // A null date means no line was seen yet. Lines of 5 March, 1 March and 9 March leave 1 March
    // in `minDat` and 9 March in `maxDat`, whatever their order.
    if (minDat.isNull() || r.datVyk < minDat)
      minDat = r.datVyk;
    if (maxDat.isNull() || r.datVyk > maxDat)
      maxDat = r.datVyk;
  }
  // The doctor's specialty and centre on the first line's day.
  QSqlRecord lekar;
  // When several validities cover the day, the descending order makes the one that started last
  // win.
  hx::data::prvniRadek(db, QStringLiteral("select kod_odb, kod_var from CisLekari where kod_icl = ? and datz <= ? and datu >= ? "
                                          "order by datz desc limit 1"),
                       {kodIcl, hx::data::konecDneSql(d.radky.first().datVyk), hx::data::zacatekDneSql(d.radky.first().datVyk)},
                       lekar);
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  // The header names no patient (`pacId` 0, `cispojist` null), because its lines may belong to
  // different people. The document number is bound twice, for `dokl` and for `ldoklpo`.
  hx::data::spust(db,
                  QStringLiteral("insert into PojDoklady (id, pacId, pracoviste, rok, mesic, dokl, ldoklpo, typdok, charDok, "
                                 "icp, odb, stred, kodpoj, cispojist, kodPojisteni, druhPojisteni, minDat, maxDat) values "
                                 "(?, 0, ?, ?, ?, ?, ?, '80', '1', ?, ?, ?, ?, null, null, '1', ?, ?)"),
                  {id, hodnotaTextu(k.pracoviste), n.rok, qint32(n.mesic), d.dokl, d.dokl, kodIcl,
                   hodnotaTextu(lekar.value(0).toString()), hodnotaTextu(lekar.value(1).toString()), kodPoj,
                   hodnotaData(minDat), hodnotaData(maxDat)});
  for (const Radek80 &r : d.radky) {
    // This id ties the row in PojVykony80 to its row in PojVykony; both find their header by year
    // and document number.
    const QString idVyk = QUuid::createUuid().toString(QUuid::WithoutBraces);
    hx::data::spust(db, QStringLiteral("insert into PojVykony (id, rok, dokl, datVyk) values (?, ?, ?, ?)"),
                    {idVyk, n.rok, d.dokl, hodnotaData(r.datVyk)});
    hx::data::spust(db,
                    QStringLiteral("insert into PojVykony80 (id, rok, dokl, idVyk, cisPojist, prijmeni, jmeno) values "
                                   "(?, ?, ?, ?, ?, ?, ?)"),
                    {QUuid::createUuid().toString(QUuid::WithoutBraces), n.rok, d.dokl, idVyk, hodnotaTextu(r.cisPojist),
                     hodnotaTextu(r.prijmeni.left(30)), hodnotaTextu(r.jmeno.left(24))});
    // Sent, not accepted: the insurer's answer decides the acceptance.
    hx::data::spust(db, QStringLiteral("update KartotekaRegistrace set rokDok = ?, cisDok = ?, datGen = ?, stavReg = '1' "
                                       "where id = ?"),
                    {n.rok, d.dokl, hodnotaData(n.datGen.datePart()), r.regId});
  }
}

} // namespace

TVysledekSestaveni VytvorDokladyRegistraci(const QSqlDatabase &db, const THX_F_KAP04_Nastaveni &n,
                                           const TKontextSestaveni &k) {
  TVysledekSestaveni v;
  QList<QPair<QString, QString>> skupiny;
  try {
    QVariantList h;
    const QString podminka = zakladniPodminka(n, h);
    // Groups are read before any transaction starts and without locks, so a group may have changed
    // by the time its turn comes. Registrations without a doctor's code form no group.
    QSqlQuery q = hx::data::spust(db,
                                  QStringLiteral("select distinct r.kodPoj, r.kodICL from KartotekaRegistrace r left join "
                                                 "Kartoteka k on r.pacId = k.id where %1 and coalesce(r.kodICL, '') <> '' "
                                                 "order by r.kodPoj, r.kodICL")
                                      .arg(podminka),
                                  h);
    while (q.next())
      skupiny << qMakePair(q.value(0).toString(), q.value(1).toString());
  } catch (const EHX_Databaze &e) {
    v.stav = TVysledekSestaveni::ChybaServeru;
    v.chyba = e.zprava();
    return v;
  }

  for (const auto &[kodPoj, kodIcl] : std::as_const(skupiny)) {
    // One transaction for each group: a return before `commit` undoes that group alone, while the
    // groups committed in earlier rounds stay.
    hx::data::Transakce t(db);
    QSqlQuery q;
    try {
      QVariantList h;
      const QString podminka = zakladniPodminka(n, h);
      // The group's codes follow the shared values because their placeholders stand at the end of
      // the `where`.
      h << kodPoj << kodIcl;
      // `of r` locks the registrations and not the patients; PostgreSQL refuses to lock the
      // optional side of an outer join. `nowait` turns a row held elsewhere into an immediate
      // error, which the handler tells apart by `jeZamceno`.
      q = hx::data::spust(db,
                          QStringLiteral("select k.id, k.rodCis, k.prijmeni, k.jmeno, r.id as regId, r.kodReg, r.kodPoj, "
                                         "r.kodICL, r.cisPojist, r.datz, r.datu, r.stavReg from KartotekaRegistrace r left "
                                         "join Kartoteka k on r.pacId = k.id where %1 and r.kodPoj = ? and r.kodICL = ? "
                                         "order by r.cisPojist, r.id for update of r nowait")
                              .arg(podminka),
                          h);
    } catch (const EHX_Databaze &e) {
      v.stav = e.jeZamceno() ? TVysledekSestaveni::Zamceno : TVysledekSestaveni::ChybaServeru;
      v.chyba = e.zprava();
      return v;
    }
    QList<Radek80> radky;
    while (q.next())
      radky << Radek80{q.value(4).toInt(), q.value(8).toString(), q.value(2).toString(), q.value(3).toString(),
                       TDateTime::fromDateTime(q.value(9).toDateTime()).datePart()};
    // The group was listed a moment ago, yet no row fits any more, so someone else changed it
    // meanwhile. That ends the build with the same state as a lock; nothing was written, and the
    // commit merely closes the transaction.
    if (radky.isEmpty()) {
      t.commit();
      v.stav = TVysledekSestaveni::Zamceno;
      return v;
    }
    if (k.prubeh)
      k.prubeh(0, int(radky.size()));
    // Counted apart from the result, so that a group rolled back halfway adds nothing to the
    // totals.
    qint32 registraci = 0, dokladu = 0;
    try {
      Doklad80 d;
      const auto otevri = [&] {
        d = Doklad80{};
        return hx::data::DalsiCisloDokladu(db, n.rok, k.rada, d.dokl);
      };
      for (int i = 0; i < radky.size(); ++i) {
        // The document is closed when a further line arrives, not when it fills up. With 250
        // registrations it is saved at `i` = 99 and `i` = 198, and the remaining 52 after the
        // loop: three documents. Exactly 99 registrations give one document and no empty second
        // one.
        if (d.radky.size() == kRadkuDokladu80) {
          ulozDoklad(db, d, n, k, kodPoj, kodIcl);
          ++dokladu;
          d.radky.clear();
        }
        // A number is drawn when a line is waiting for it, so no number is taken for a document
        // without lines.
        if (d.radky.isEmpty() && !otevri()) {
          v.stav = TVysledekSestaveni::CiselnaRada;
          return v;
        }
        d.radky << radky.at(i);
        ++registraci;
        if (k.prubeh)
          k.prubeh(i + 1, int(radky.size()));
      }
      if (!d.radky.isEmpty()) {
        ulozDoklad(db, d, n, k, kodPoj, kodIcl);
        ++dokladu;
      }
      t.commit();
    } catch (const EHX_Databaze &e) {
      v.stav = TVysledekSestaveni::ChybaUlozeni;
      v.chyba = e.zprava();
      return v;
    }
    // Reached after the commit, so the totals count stored documents.
    v.ZpracovanychRegistraci += registraci;
    v.VytvorenychDokladu += dokladu;
    if (k.prubeh)
      k.prubeh(0, 0);
  }
  return v;
}

} // namespace hx::registr
