// The stored side of the sick-leave page.
#include "comm/services/ulozeni_neschopenek.h"

#include "comm/services/HX_U_FCE_NESCHOPENKY.h"
#include "core/data/HX_U_DM.h"

namespace hx::neschopenky {

namespace {

// Zero numbers, empty dates and false flags are stored as NULL, as the rest of the program reads them.
QVariant cislo(qint32 c) { return c ? QVariant(c) : QVariant(QMetaType(QMetaType::Int)); }
// An empty date becomes a NULL that still carries the QDateTime type, so the bound value says what
// kind of column it belongs to.
QVariant datum(TDateTime d) { return d.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(d.toDateTime()); }
// A flag column written through here holds 1 or NULL, not 0. A query for unset flags therefore has
// to test for NULL, since "= 0" does not match it.
QVariant priznak(bool b) { return b ? QVariant(1) : QVariant(QMetaType(QMetaType::Int)); }
// A null id must reach the row as NULL, because JePodana takes a filled registration number as
// proof of submission.
QVariant guid(const QUuid &g) { return g.isNull() ? QVariant(QMetaType(QMetaType::QUuid)) : QVariant(g); }

/// The columns a new certificate and a correction write, with their values.
QList<QPair<const char *, QVariant>> spolecnaPole(const TRec_Neschopenky &r) {
  // The new certificate, the correction and the refresh from the service share this list, so a
  // column added here changes three saves at once. Outing pairs 3 to 6, the ending fields, the
  // registration number and stavElPodani are left out on purpose of the split: a correction leaves
  // them as they are in the row. Texts are bound as they stand, without the empty-to-NULL step
  // that numbers, dates and flags get.
  return {{"pacId", cislo(r.pacId)},
          {"ordinace", r.ordinace},
          {"pracoviste", r.pracoviste},
          {"icp", r.icp},
          {"spravcePojisteni", r.spravcepojisteni},
          {"kodSSZ", r.kodSSZ},
          {"cisloRozhodnuti", r.cisloRozhodnuti},
          {"cisloRozhodnutiIcpeDen", cislo(r.cisloRozhodnutiIcpeDen)},
          {"pojistenecPrijmeni", r.pojistenecPrijmeni},
          {"pojistenecJmeno", r.pojistenecJmeno},
          {"pojistenecTitul", r.pojistenecTitul},
          {"pojistenecDatumNarozeni", datum(r.pojistenecDatumNarozeni)},
          {"pojistenecRodneCislo", r.pojistenecRodneCislo},
          {"pojistenecCsszEcp", r.pojistenecCsszEcp},
          {"pobytUlice", r.pobytUlice},
          {"pobytCisloPopisne", cislo(r.pobytCisloPopisne)},
          {"pobytCisloOrientacni", r.pobytCisloOrientacni},
          {"pobytDodatek", r.pobytDodatek},
          {"pobytObec", r.pobytObec},
          {"pobytPSC", r.pobytPSC},
          {"pobytKodStatu", r.pobytKodStatu},
          {"pojistenecTelefon", r.pojistenecTelefon},
          {"zamestnaniId", r.zamestnaniId},
          {"zamestnaniVariabilniSymbol", r.zamestnaniVariabilniSymbol},
          {"zamestnaniNazevZamestnavatele", r.zamestnaniNazevZamestnavatele},
          {"zamestnaniProfese", r.zamestnaniProfese},
          {"zamestnaniAdresaUlice", r.zamestnaniAdresaUlice},
          {"zamestnaniAdresaCisloPopisne", cislo(r.zamestnaniAdresaCisloPopisne)},
          {"zamestnaniAdresaCisloOrientacni", r.zamestnaniAdresaCisloOrientacni},
          {"zamestnaniAdresaObec", r.zamestnaniAdresaObec},
          {"zamestnaniAdresaPSC", r.zamestnaniAdresaPSC},
          {"zamestnaniAdresaKodStatu", r.zamestnaniAdresaKodStatu},
          {"dpnDatumNeschopenOd", datum(r.dpnDatumNeschopenOd)},
          {"dpnKodDiagnozy", r.dpnKodDiagnozy},
          {"dpnIcpe", r.dpnIcpe},
          {"dpnDatumVystaveni", datum(r.dpnDatumVystaveni)},
          {"dpnUraz", priznak(r.dpnUraz)},
          {"dpnPracovniUraz", priznak(r.dpnPracovniUraz)},
          {"dpnUrazJinaOsoba", priznak(r.dpnUrazJinaOsoba)},
          {"dpnAlkoholOmamneLatky", priznak(r.dpnAlkoholOmamneLatky)},
          {"dpnVystavilJmenoLekare", r.dpnVystavilJmenoLekare},
          {"vychazkyDatumOd", datum(r.vychazkyDatumOd)},
          {"vychazkyOd1", datum(r.vychazkyOd1)},
          {"vychazkyDo1", datum(r.vychazkyDo1)},
          {"vychazkyOd2", datum(r.vychazkyOd2)},
          {"vychazkyDo2", datum(r.vychazkyDo2)}};
}

// The three lists grow in step, so the n-th column, question mark and value belong together. The
// fields pacId and ordinace give "(id,pacId,ordinace) values (?,?,?)" with the id bound first.
void vloz(const QSqlDatabase &db, const QUuid &id, const QList<QPair<const char *, QVariant>> &pole) {
  QStringList sloupce{QStringLiteral("id")}, otazniky{QStringLiteral("?")};
  QVariantList hodnoty{id};
  for (const auto &[s, h] : pole) {
    sloupce << QString::fromLatin1(s);
    otazniky << QStringLiteral("?");
    hodnoty << h;
  }
  // Column names are pasted into the SQL text and values are bound, so the names in the pairs have
  // to be literals from the code and not input.
  hx::data::spust(db,
                  QStringLiteral("insert into Neschopenky (%1) values (%2)").arg(sloupce.join(QLatin1Char(',')),
                                                                                   otazniky.join(QLatin1Char(','))),
                  hodnoty);
}

// Writes just the columns it is given, which is how a correction and an ending can touch the same
// row without overwriting one another's fields. The list must not be empty, or nothing would stand
// between "set" and "where".
void uprav(const QSqlDatabase &db, const QUuid &id, const QList<QPair<const char *, QVariant>> &pole) {
  QStringList prirazeni;
  QVariantList hodnoty;
  for (const auto &[s, h] : pole) {
    prirazeni << QString::fromLatin1(s) + QStringLiteral(" = ?");
    hodnoty << h;
  }
  // The id goes in last because its question mark stands in the where clause, behind those of the
  // assignments.
  hodnoty << id;
  hx::data::spust(db, QStringLiteral("update Neschopenky set %1 where id = ?").arg(prirazeni.join(QLatin1Char(','))),
                  hodnoty);
}

} // namespace

// False means that no row has this id or that the row could not be turned into a record. When the
// row is missing, rec keeps what it held before.
bool NactiNeschopenku(const QSqlDatabase &db, const QUuid &id, TRec_Neschopenky &rec) {
  QSqlRecord radek;
  if (!hx::data::prvniRadek(db, QStringLiteral("select * from Neschopenky where id = ?"), {id}, radek))
    return false;
  return NaplnRec_Neschopenky(radek, rec);
}

// Each condition is joined by "and" as it comes, so one that contains "or" has to bring its own
// brackets; otherwise it would loosen the patient condition. Columns in the conditions can be
// qualified with the alias Neschopenky.
QList<TRec_Neschopenky> NactiNeschopenkyPacienta(const QSqlDatabase &db, qint32 pacId, const QStringList &podminky,
                                                 const QVariantList &hodnoty) {
  QStringList p = podminky;
  // The patient condition is appended after the caller's, so pacId is bound after hodnoty. It also
  // keeps the where clause from being empty when no conditions are passed.
  p << QStringLiteral("(Neschopenky.pacId = ?)");
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select Neschopenky.* from Neschopenky as Neschopenky where %1 order by "
                                               "Neschopenky.dpnDatumNeschopenOd, Neschopenky.dpnDatumVystaveni, "
                                               "Neschopenky.cisloRozhodnuti")
                                    .arg(p.join(QStringLiteral(" and "))),
                                hodnoty + QVariantList{pacId});
  QList<TRec_Neschopenky> out;
  while (q.next()) {
    // A fresh record for each row, so that nothing from the previous certificate can remain in a
    // field.
    TRec_Neschopenky r;
    NaplnRec_Neschopenky(q.record(), r);
    out << r;
  }
  return out;
}

QList<TRec_NeschopenkyUdalosti> NactiUdalostiNeschopenky(const QSqlDatabase &db, const QUuid &neschopenkaId) {
  // Events come in the order they were issued; those issued at the same time are ordered by the
  // day they confirm.
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from NeschopenkyUdalosti where neschopenkaId = ? order by "
                                                   "datumVystaveni, datumTrvaKeDni"),
                                {neschopenkaId});
  QList<TRec_NeschopenkyUdalosti> out;
  while (q.next()) {
    TRec_NeschopenkyUdalosti r;
    NaplnRec_NeschopenkyUdalosti(q.record(), r);
    out << r;
  }
  return out;
}

bool UlozNovouNeschopenku(const QSqlDatabase &db, TRec_Neschopenky &rec) {
  // The work is done on a copy, so rec stays as the caller passed it when the numbers of the day
  // are used up.
  TRec_Neschopenky r = rec;
  // The number has to be settled before spolecnaPole copies the values, because both the decision
  // number and its day number are among them.
  if (!PridelCisloRozhodnuti(db, r))
    return false;
  r.id = QUuid::createUuid();
  vloz(db, r.id, spolecnaPole(r));
  // Reading the row back gives the caller the new id, the assigned number and the values in the
  // form in which the database returns them.
  NactiNeschopenku(db, r.id, rec);
  return true;
}

// Both branches must end with rec holding the stored certificate, since the event below takes its
// neschopenkaId from rec.id. When the decision number is already stored, that row wins: rec is
// overwritten by it and the values passed in are not saved.
void UlozPrevzetiNeschopenky(const QSqlDatabase &db, TRec_Neschopenky &rec, const QString &jmenoLekare,
                             TRec_NeschopenkyUdalosti &udalost) {
  QSqlRecord radek;
  if (hx::data::prvniRadek(db, QStringLiteral("select * from Neschopenky where cisloRozhodnuti = ? limit 1"),
                           {rec.cisloRozhodnuti}, radek)) {
    NaplnRec_Neschopenky(radek, rec);
  } else {
    // The day number of another doctor's decision is the one its number carries (0 when it has none), so that
    // two take-overs from one doctor and day do not meet on the practice's own numbering.
    QString icpe;
    qint32 den = 0;
    TDateTime vystaveni;
    if (!RozlozCisloRozhodnuti(rec.cisloRozhodnuti, icpe, den, vystaveni))
      den = 0;
    const QUuid id = QUuid::createUuid();
    // A take-over knows less than a certificate issued here, so the list is shorter than
    // spolecnaPole. Columns it does not name, such as address, employment, diagnosis and outings,
    // get their database default.
    vloz(db, id,
         {{"pacId", cislo(rec.pacId)},
          {"ordinace", rec.ordinace},
          {"pracoviste", rec.pracoviste},
          {"icp", rec.icp},
          {"spravcePojisteni", rec.spravcepojisteni},
          {"kodSSZ", rec.kodSSZ},
          {"cisloRozhodnuti", rec.cisloRozhodnuti},
          {"cisloRozhodnutiIcpeDen", cislo(den)},
          {"pojistenecPrijmeni", rec.pojistenecPrijmeni},
          {"pojistenecJmeno", rec.pojistenecJmeno},
          {"pojistenecTitul", rec.pojistenecTitul},
          {"pojistenecDatumNarozeni", datum(rec.pojistenecDatumNarozeni)},
          {"pojistenecRodneCislo", rec.pojistenecRodneCislo},
          {"pojistenecCsszEcp", rec.pojistenecCsszEcp},
          {"dpnIcpe", rec.dpnIcpe},
          {"dpnDatumVystaveni", datum(rec.dpnDatumVystaveni)}});
    // Besides the stored values this brings the new id into rec, and the event needs it.
    NactiNeschopenku(db, id, rec);
  }
  // Clears whatever the caller's event held, so the fields not set below have their defaults and
  // match the inserted row.
  udalost = {};
  udalost.id = QUuid::createUuid();
  udalost.neschopenkaId = rec.id;
  udalost.typUdalosti = kUdalostHlaseniOsLekare;
  udalost.prevzetiDoPece = true;
  udalost.datumVystaveni = TDateTime::today();
  udalost.vystavilJmenoLekare = jmenoLekare;
  // The take-over flag is the literal 1 in the SQL, so six columns go with five question marks and
  // five bound values. It has to agree with prevzetiDoPece set above, because the event is handed
  // back without being read again.
  hx::data::spust(db,
                  QStringLiteral("insert into NeschopenkyUdalosti (id, neschopenkaId, typUdalosti, prevzetiDoPece, "
                                 "datumVystaveni, vystavilJmenoLekare) values (?, ?, ?, 1, ?, ?)"),
                  {udalost.id, udalost.neschopenkaId, udalost.typUdalosti, udalost.datumVystaveni.toDateTime(),
                   udalost.vystavilJmenoLekare});
}

// Ending, submission state, registration number and outing pairs 3 to 6 survive a correction,
// since spolecnaPole does not contain them.
void UlozOpravuNeschopenky(const QSqlDatabase &db, const TRec_Neschopenky &rec) { uprav(db, rec.id, spolecnaPole(rec)); }

void UlozUkonceniNeschopenky(const QSqlDatabase &db, const TRec_Neschopenky &rec) {
  // Here an empty text does become NULL, unlike in spolecnaPole, so a record with empty ending
  // fields writes NULL to all four columns.
  const auto text = [](const QString &t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); };
  // Clearing stavElPodani does not make a registered certificate deletable: JePodana still sees
  // its registration number, which this update leaves alone.
  uprav(db, rec.id,
        {{"dpnDatumVystaveniUkonceni", datum(rec.dpnDatumVystaveniUkonceni)},
         {"dpnDatumNeschopenDo", datum(rec.dpnDatumNeschopenDo)},
         {"dpnKodKonecneDiagnozy", text(rec.dpnKodKonecneDiagnozy)},
         {"dpnRozhodlJmenoLekare", text(rec.dpnRozhodlJmenoLekare)},
         {"stavElPodani", QVariant(QMetaType(QMetaType::Int))}});
}

// The caller fills in u.id beforehand. prevzetiDoPece is not written here, so an event that takes
// a patient into care has to go through UlozPrevzetiNeschopenky.
void UlozUdalostNeschopenky(const QSqlDatabase &db, const TRec_NeschopenkyUdalosti &u) {
  hx::data::spust(db,
                  QStringLiteral("insert into NeschopenkyUdalosti (id, typUdalosti, neschopenkaId, datumTrvaKeDni, "
                                 "datumVystaveni, vystavilJmenoLekare) values (?, ?, ?, ?, ?, ?)"),
                  {u.id, u.typUdalosti, u.neschopenkaId, u.datumTrvaKeDni.toDateTime(), u.datumVystaveni.toDateTime(),
                   u.vystavilJmenoLekare});
}

// The registration number is taken from the parameter and not from rec. With stavElPodani set to
// 1, JePodana holds for the row even if that number is null.
void UlozAktualizaciZCSSZ(const QSqlDatabase &db, const TRec_Neschopenky &rec, const QUuid &jednotneEvidencniCislo) {
  auto pole = spolecnaPole(rec);
  // Pairs 1 and 2 are already in the common list. Naming them again would assign the same column
  // twice in one update.
  pole << qMakePair("vychazkyOd3", datum(rec.vychazkyOd3)) << qMakePair("vychazkyDo3", datum(rec.vychazkyDo3))
       << qMakePair("vychazkyOd4", datum(rec.vychazkyOd4)) << qMakePair("vychazkyDo4", datum(rec.vychazkyDo4))
       << qMakePair("vychazkyOd5", datum(rec.vychazkyOd5)) << qMakePair("vychazkyDo5", datum(rec.vychazkyDo5))
       << qMakePair("vychazkyOd6", datum(rec.vychazkyOd6)) << qMakePair("vychazkyDo6", datum(rec.vychazkyDo6))
       << qMakePair("jednotneEvidencniCislo", guid(jednotneEvidencniCislo)) << qMakePair("stavElPodani", QVariant(1));
  uprav(db, rec.id, pole);
}

// Either sign is enough, because the two can part: an ending clears the state while the number
// stays.
bool JePodana(const TRec_Neschopenky &rec) { return rec.stavElPodani || !rec.jednotneEvidencniCislo.isNull(); }

// A certificate that is no longer stored also gives true, as both deletes then simply find nothing
// of it to keep.
bool ZrusNeschopenku(const QSqlDatabase &db, const TRec_Neschopenky &rec) {
  TRec_Neschopenky ulozena;
  // What the row says now decides, not what the page showed.
  if (NactiNeschopenku(db, rec.id, ulozena) && JePodana(ulozena))
    return false;
  // Events go first, so that at no point does an event refer to a certificate that is already
  // gone.
  hx::data::spust(db, QStringLiteral("delete from NeschopenkyUdalosti where neschopenkaId = ?"), {rec.id});
  hx::data::spust(db, QStringLiteral("delete from Neschopenky where id = ?"), {rec.id});
  return true;
}

} // namespace hx::neschopenky
