// The selected prescribed medicines.
#include "reports/vybrane_leky.h"

#include "core/common/HX_U_FCE_RC.h"
#include "core/data/HX_U_DM.h"
#include "reports/vysledky_kodu.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtSql/QSqlQuery>

namespace hx::sestavy {

namespace {

/// The group's code and the join that names it. Each join gives at most one row, so that a line is listed
/// once even when a codebook holds several rows of a code.
struct TSkupina {
  // Null means no grouping, and then spojeni is null too. RadkyVybranychLeku() tests the pointer
  // to choose the columns, the order and the group name.
  const char *kod;
  const char *spojeni;
};

// The joins name the alias rec and its date directly, so they fit only a query that calls the
// prescriptions rec. For doctors and centres the row must be valid on the prescription date, and
// the latest start wins where several are.
TSkupina skupina(int trideni) {
  switch (trideni) {
  case 1: return {"rec.kodPoj", "left join lateral (select t.nazev as naz from CisPojistovny t where t.kodpoj = rec.kodPoj "
                                "order by t.id limit 1) tri on true"};
  case 2: return {"rec.icp", "left join lateral (select t.naz from CisLekari t where t.kod_icl = rec.icp and "
                             "t.datz::date <= rec.datRecept::date and rec.datRecept::date <= t.datu::date order by t.datz desc "
                             "limit 1) tri on true"};
  case 3: return {"rec.stred", "left join lateral (select t.naz from CisStrediska t where t.kod = rec.stred and "
                               "t.datz::date <= rec.datRecept::date and rec.datRecept::date <= t.datu::date order by t.datz "
                               "desc limit 1) tri on true"};
  case 4: return {"rec.pracoviste", "left join lateral (select t.naz from CisPracoviste t where t.kod = rec.pracoviste "
                                    "limit 1) tri on true"};
  default: return {nullptr, nullptr};
  }
}

TPodminka druhy(const THX_F_REP66_Nastaveni &n) {
  // Each chosen kind forms a pair of its type and its own code range. The pairs are alternatives,
  // because a line has a single typKod, and the caller adds them as one condition.
  TPodminky d;
  auto druh = [&](bool zahrnout, const char *typ, const QString &kody) {
    if (!zahrnout)
      return;
    TPodminky p;
    p.pridej(QStringLiteral("(recLeky.typKod = '%1')").arg(QLatin1String(typ)));
    p.pridej(PodminkaRozsahuText(kody, QStringLiteral("recLeky.kod")));
    d.pridej(p.spoj());
  };
  druh(n.hvlp, "1", n.kodyHvlp);
  druh(n.ivlp, "2", n.kodyIvlp);
  return d.spoj(1);
}

Currency penize(const QVariant &v) { return Currency::fromDouble(v.toDouble()).value_or(Currency()); }

} // namespace

QString TextTrideniVybranychLeku(int trideni) {
  static const char *const t[] = {"", "Pojišťovna", "IČL/IČP", "Středisko", "Pracoviště"};
  return trideni >= 0 && trideni <= 4 ? QString::fromUtf8(t[trideni]) : QString();
}

// The length is measured without surrounding spaces, but the number is passed on as it came. Six
// characters give an empty text and seven are already formatted. The reports of billed codes use
// this function too, also for the insurance number.
QString RodneCisloSPomlckou(const QString &rodCis) {
  // The reports leave out a number too short to be one.
  return rodCis.trimmed().size() > 6 ? RodneCisloSeznamu(rodCis) : QString();
}

QList<TRadekVybranehoLeku> RadkyVybranychLeku(const QSqlDatabase &db, const THX_F_REP66_Nastaveni &n) {
  TPodminky p;
  // Cancelled prescriptions were never dispensed: they are left out like in every other report.
  p.pridej(PlatneRadky(QStringLiteral("rec")));
  p.pridej(PodminkaRozsahuText(n.pojistovny, QStringLiteral("rec.kodPoj")));
  p.pridej(PodminkaRozsahuText(n.lekari, QStringLiteral("rec.icp")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRICP"), QStringLiteral("rec.icp")));
  p.pridej(PodminkaRozsahuText(n.strediska, QStringLiteral("rec.stred")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRSTRED"), QStringLiteral("rec.stred")));
  p.pridej(PodminkaRozsahuText(n.pracoviste, QStringLiteral("rec.pracoviste")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPRAC"), QStringLiteral("rec.pracoviste")));
  p.pridej(druhy(n));
  // A prescription without a date fails this test. The same goes for a medicine line whose
  // prescription is not found, so the left join to Recepty lets no such line through.
  p.pridej(QStringLiteral("((? <= rec.datRecept::date) and (rec.datRecept::date <= ?))"), {n.datumOd, n.datumDo});
  const TPodminka c = p.spoj();
  const TSkupina s = skupina(n.trideni);
  // The code column is always present, as an empty text when there is no grouping, so the
  // positions read below do not move. Null codes turn into empty ones and share a group.
  const QString kod = s.kod ? QStringLiteral("coalesce(%1, '')").arg(QLatin1String(s.kod)) : QStringLiteral("''");
  // The count and both amounts are multiplied by the number of dispensings, with a missing number
  // taken as one: 2 packs dispensed 3 times give 6. CisTypyKodu translates the line's type into
  // the kind under which V_CisVZP_Zdroje keeps the name; if either lookup finds nothing, the line
  // stays with an empty name.
  QString sql =
      QStringLiteral(
          "select %1, %2, rec.datRecept, recLeky.typKod, recLeky.kod, zdr.naz, (recLeky.poc * coalesce(rec.pocetVydani, 1)), "
          "(recLeky.maxi * coalesce(rec.pocetVydani, 1)), (recLeky.mfc * coalesce(rec.pocetVydani, 1)), kar.prijmeni, "
          "kar.jmeno, kar.titul, kar.titulZa, kar.rodCis from ReceptyLeky recLeky left join Recepty rec on rec.id = "
          "recLeky.recId left join CisTypyKodu typyKodu on typyKodu.typKod = recLeky.typKod left join Kartoteka kar on "
          "rec.pacId = kar.id left join lateral (select z.naz from V_CisVZP_Zdroje z where z.typKod = typyKodu.kod and "
          "z.kod = recLeky.kod and z.datz::date <= rec.datRecept::date and rec.datRecept::date <= z.datu::date order by "
          "z.datz desc limit 1) zdr on true ")
          .arg(kod, s.kod ? QStringLiteral("tri.naz") : QStringLiteral("null"));
  // The join has to go in before the where clause. The text above ends with a space because the
  // join texts here do not begin with one.
  if (s.spojeni)
    sql += QLatin1String(s.spojeni);
  sql += QStringLiteral(" where ") + c.sql + QStringLiteral(" order by ");
  // Ordering by the first column, the group code, keeps the lines of a group together; without
  // grouping it is the same for all lines and is left out.
  if (s.kod)
    sql += QStringLiteral("1, ");
  // The order goes by the name stored on the prescription line, recLeky.naz, while the row shows
  // the codebook name zdr.naz.
  sql += QStringLiteral("recLeky.typKod, recLeky.naz, recLeky.kod, rec.datRecept, kar.prijmeni, kar.jmeno, kar.rodCis");
  QSqlQuery q = hx::data::spust(db, sql, c.hodnoty);
  QList<TRadekVybranehoLeku> v;
  while (q.next()) {
    TRadekVybranehoLeku r;
    r.kodTri = q.value(0).toString().left(8);
    // The ungrouped case is tested before the empty code, since the code is empty in both and only
    // the pointer tells them apart.
    if (!s.kod)
      r.nazTri = QStringLiteral("Celé zařízení");
    else if (r.kodTri.isEmpty())
      r.nazTri = kNevyplneno;
    else
      r.nazTri = q.value(1).toString().left(30);
    r.datRecept = q.value(2).toDateTime();
    r.typKod = q.value(3).toString().left(1);
    r.kod = q.value(4).toString().left(7);
    r.naz = q.value(5).toString().left(254);
    r.poc = q.value(6).toLongLong();
    r.maxi = penize(q.value(7));
    r.mfc = penize(q.value(8));
    r.prijmeni = q.value(9).toString().left(30);
    r.jmeno = q.value(10).toString().left(24);
    r.titul = q.value(11).toString().left(10);
    r.titulZa = q.value(12).toString().left(10);
    r.rodCis = q.value(13).toString().left(10);
    // This needs rodCis already filled, just as the full name below needs the names and titles
    // read above.
    r.rodCisTxt = RodneCisloSPomlckou(r.rodCis);
    r.pacient = SestavJmeno(r.titul, r.prijmeni, r.jmeno, r.titulZa).left(50);
    v << r;
  }
  return v;
}

QString TextVyberuVybranychLeku(const THX_F_REP66_Nastaveni &n) {
  TTextVyberu r;
  r.radek(QStringLiteral("Výběr období: Datum - od: ") + n.datumOd.toString(QStringLiteral("d.M.yyyy")) +
          QStringLiteral(" do: ") + n.datumDo.toString(QStringLiteral("d.M.yyyy")));
  r.pravo("Výběr pracovišť dle oprávnění: ", "OPRPRAC");
  r.hodnota("Výběr pracovišť: ", n.pracoviste);
  r.hodnota("Výběr pojišťoven: ", n.pojistovny);
  r.pravo("Výběr lékařů dle oprávnění: ", "OPRICP");
  r.hodnota("Výběr lékařů: ", n.lekari);
  r.pravo("Výběr středisek dle oprávnění: ", "OPRSTRED");
  r.hodnota("Výběr středisek: ", n.strediska);
  // A kind that was not chosen prints no row, and a chosen one without a code range is worded as
  // all medicines of that kind.
  if (n.hvlp)
    r.radek(n.kodyHvlp.isEmpty() ? QStringLiteral("Výběr všech HVLP") : QStringLiteral("Výběr HVLP: ") + n.kodyHvlp);
  if (n.ivlp)
    r.radek(n.kodyIvlp.isEmpty() ? QStringLiteral("Výběr všech IVLP") : QStringLiteral("Výběr IVLP: ") + n.kodyIvlp);
  return r.text();
}

} // namespace hx::sestavy
