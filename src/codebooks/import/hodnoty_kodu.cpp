// The set-based statements of the recomputation of code values.
#include "codebooks/import/hodnoty_kodu.h"

#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QSet>
#include <QtSql/QSqlQuery>

namespace hx::ciselniky {

namespace {

constexpr int kPrikladu = 20;

// A codebook row of alias `c` valid on the day of the line's date expression.
QString platna(const QString &datum) {
  return QStringLiteral("c.datz <= cast(%1 as date) and c.datu >= cast(%1 as date)").arg(datum);
}

struct Skupina {
  QString text;
  QString tabulka; ///< the line table
  /// "from … where …" of the lines the group recomputes, with alias `l` for the line; the codebook's alias
  /// `c` is joined in `spojeni`.
  QString radky;
  QString spojeni;        ///< the joins that bring the codebook row (and its extensions)
  QString podminky;       ///< conditions on the codebook row, beside its validity
  QString hodnoty;        ///< "expr as col, …"
  QString nastaveni;      ///< "col = x.col, …"
  QString datum;          ///< the line's date expression
  QString zdroj;          ///< the text of a line's document for the listing
  bool vypsatBezPolozky = true;
};

// Counts the listed lines (id, document, code, date) once each and keeps the first of them.
void zapisBezPolozky(QSqlQuery &b, TVysledekAktualizaceKodu &v, QSet<QString> &vypsane) {
  while (b.next()) {
    if (vypsane.contains(b.value(0).toString()))
      continue;
    vypsane.insert(b.value(0).toString());
    ++v.bezPolozky;
    if (v.prikladyBezPolozky.size() < kPrikladu)
      v.prikladyBezPolozky.append({b.value(1).toString(), b.value(2).toString(), b.value(3).toDate()});
  }
}

class Aktualizace {
public:
  Aktualizace(const QSqlDatabase &db, const THX_F_AKTKODY02_Nastaveni &n)
      : m_db(db), m_n(n), m_doklady(SestavPodminkuVyberu(n, QStringLiteral("PojDoklady"))),
        m_recepty(SestavPodminkuVyberu(n, QStringLiteral("Recepty"))) {
    m_d1 = QStringLiteral("date '%1'").arg(n.datumOd.toString(Qt::ISODate));
    m_d2 = QStringLiteral("date '%1'").arg(n.datumDo.addDays(1).toString(Qt::ISODate));
  }

  void proved(const std::function<void(const QString &)> &oznam, TVysledekAktualizaceKodu &v);

private:
  using Oznam = std::function<void(const QString &)>;
  // The groups of the recomputation, each announced before it runs.
  void vykony(const Oznam &skupina, TVysledekAktualizaceKodu &v, QSet<QString> &vypsane);
  void doprava(const Oznam &skupina, TVysledekAktualizaceKodu &v, QSet<QString> &vypsane);
  void leciva(const Oznam &skupina, TVysledekAktualizaceKodu &v, QSet<QString> &vypsane);
  void recepty(const Oznam &skupina, TVysledekAktualizaceKodu &v, QSet<QString> &vypsane);
  QString doklady(const QString &typy, const QString &datum) const;
  void spust(const Skupina &s, TVysledekAktualizaceKodu &v, QSet<QString> &vypsane);

  /// The values of the selection a group's lines stand under: every statement holds its selection once, and
  /// nothing else of it is bound.
  const QVariantList &hodnoty(const Skupina &s) const {
    return s.tabulka == QLatin1String("ReceptyLeky") ? m_recepty.hodnoty : m_doklady.hodnoty;
  }

  QSqlDatabase m_db;
  const THX_F_AKTKODY02_Nastaveni &m_n;
  const TPodminka m_doklady, m_recepty; ///< the selection by the settings' lists
  QString m_d1, m_d2;
  /// The text of a line's insurer document for the listing.
  const QString m_dokl = QStringLiteral("'doklad ' || l.rok || '/' || l.dokl");
};

// The lines of unbilled documents (of the types when given) in the selection and the period.
QString Aktualizace::doklady(const QString &typy, const QString &datum) const {
  QString s = QStringLiteral(" join PojDoklady on PojDoklady.rok = l.rok and PojDoklady.dokl = l.dokl where ") +
              m_doklady.sql +
              QStringLiteral("%1 >= %2 and %1 < %3").arg(datum, m_d1, m_d2);
  if (!typy.isEmpty())
    s += QStringLiteral(" and PojDoklady.typdok in (%1)").arg(typy);
  if (!m_n.vyuctovaneDoklady)
    s += QStringLiteral(" and coalesce(PojDoklady.davka, 0) = 0");
  return s;
}

void Aktualizace::spust(const Skupina &s, TVysledekAktualizaceKodu &v, QSet<QString> &vypsane) {
  // `radky` is the join of the line's header and then " where " and the line conditions; the codebook
  // joins may refer to the header, so they come after it.
  const qsizetype kde = s.radky.indexOf(QStringLiteral(" where "));
  const QString hlavicka = s.radky.left(kde);
  const QString podminkyRadku = s.radky.mid(kde + 7);
  const QString vyber = QStringLiteral("select l.id, %1 from %2 l %3 %4 where %5 and %6%7")
                            .arg(s.hodnoty, s.tabulka, hlavicka, s.spojeni, podminkyRadku, platna(s.datum),
                                 s.podminky.isEmpty() ? QString() : QStringLiteral(" and ") + s.podminky);
  QSqlQuery q = hx::data::spust(
      m_db, QStringLiteral("with x as (%1) update %2 t set %3 from x where t.id = x.id").arg(vyber, s.tabulka, s.nastaveni),
      hodnoty(s));
  v.aktualizovano += q.numRowsAffected();
  if (!s.vypsatBezPolozky)
    return;
  // The lines no valid codebook row reaches keep their values; the user is told which.
  const QString bez = QStringLiteral("select l.id::text, %1, l.kod, cast(%2 as date) from %3 l %4 and not exists (select "
                                     "1 from %5 c where %6)")
                          .arg(s.zdroj, s.datum, s.tabulka, s.radky, s.spojeni.section(QLatin1Char(' '), 1, 1),
                               QStringLiteral("c.kod = l.kod and ") + platna(s.datum));
  QSqlQuery b = hx::data::spust(m_db, bez + QStringLiteral(" order by 3, 2"), hodnoty(s));
  zapisBezPolozky(b, v, vypsane);
}

void Aktualizace::proved(const std::function<void(const QString &)> &oznam, TVysledekAktualizaceKodu &v) {
  const Oznam skupina = [&oznam](const QString &text) {
    if (oznam)
      oznam(text);
  };
  QSet<QString> vypsane;
  if (m_n.vykony) {
    vykony(skupina, v, vypsane);
    doprava(skupina, v, vypsane);
  }
  if (m_n.leciva)
    leciva(skupina, v, vypsane);
  if (m_n.recepty)
    recepty(skupina, v, vypsane);
}

void Aktualizace::vykony(const Oznam &skupina, TVysledekAktualizaceKodu &v, QSet<QString> &vypsane) {
  const QString &dokl = m_dokl;
  skupina(QStringLiteral("Probíhá aktualizace hodnot kódů výkonů..."));
  const QString typy = QStringLiteral("'01', '01s', '05', '06'");
  const QString smluvni = QStringLiteral(
      "exists (select 1 from CisSmluvniVykony s where s.kod = l.kod and s.datz <= cast(l.datVyk as date) and s.datu "
      ">= cast(l.datVyk as date) and (s.kodPoj = PojDoklady.kodpoj or coalesce(s.kodPoj, '') = ''))");
  const QString radky = doklady(typy, QStringLiteral("l.datVyk"));
  // A line with a contracted value is priced from it: the insurer's own row first, then the one for
  // every insurer.
  spust({{}, QStringLiteral("PojVykony"), radky + QStringLiteral(" and not ") + smluvni,
         QStringLiteral("join CisVZP_Vykony c on c.kod = l.kod"), {},
         QStringLiteral("c.bod * l.pocet as body, c.ubo * 100 * l.pocet as bodyCiste, c.pma * l.pocet as pma"),
         QStringLiteral("body = x.body, bodyCiste = x.bodyCiste, pma = x.pma"), QStringLiteral("l.datVyk"), dokl, false},
        v, vypsane);
  spust({{}, QStringLiteral("PojVykony"), radky + QStringLiteral(" and ") + smluvni,
         QStringLiteral("join lateral (select s.* from CisSmluvniVykony s where s.kod = l.kod and s.datz <= "
                        "cast(l.datVyk as date) and s.datu >= cast(l.datVyk as date) and (s.kodPoj = "
                        "PojDoklady.kodpoj or coalesce(s.kodPoj, '') = '') order by case when s.kodPoj = "
                        "PojDoklady.kodpoj then 0 else 1 end limit 1) c on true"),
         {}, QStringLiteral("c.bod * l.pocet as body, c.ubo * 100 * l.pocet as bodyCiste, c.pma * l.pocet as pma"),
         QStringLiteral("body = x.body, bodyCiste = x.bodyCiste, pma = x.pma"), QStringLiteral("l.datVyk"), dokl, false},
        v, vypsane);
  // Lines that neither the codebook nor a contracted value reaches.
  const QString bez = QStringLiteral("select l.id::text, %1, l.kod, cast(l.datVyk as date) from PojVykony l %2 and "
                                     "not %3 and not exists (select 1 from CisVZP_Vykony c where c.kod = l.kod and "
                                     "%4) order by 3, 2")
                          .arg(dokl, radky, smluvni, platna(QStringLiteral("l.datVyk")));
  QSqlQuery b = hx::data::spust(m_db, bez, m_doklady.hodnoty);
  zapisBezPolozky(b, v, vypsane);
}

void Aktualizace::doprava(const Oznam &skupina, TVysledekAktualizaceKodu &v, QSet<QString> &vypsane) {
  const QString &dokl = m_dokl;
  skupina(QStringLiteral("Probíhá aktualizace hodnot kódů dopravy..."));
  const QString d34 = doklady(QStringLiteral("'34'"), QStringLiteral("l.datVyk"));
  const QString d36 = doklady(QStringLiteral("'36'"), QStringLiteral("l.datVyk"));
  const QString j34 = QStringLiteral("join CisVZP_Doprava c on c.kod = l.kod");
  const QString j36 = QStringLiteral("join PojDoklady36 p36 on p36.dokId = PojDoklady.id join CisVZP_Doprava c on "
                                     "c.kod = p36.kodDop left join PojVykony36 v36 on v36.idVyk = l.id");
  // On a type 36 document a line of another insurer than the document's is worth nothing.
  const auto vlastni = [](const QString &hodnota) {
    return QStringLiteral("case when v36.kodPoj = PojDoklady.kodpoj then %1 else 0 end").arg(hodnota);
  };
  const QString nastav = QStringLiteral("body = x.body, bodyCiste = 0, pma = x.pma");
  const QString beze = QStringLiteral("c.smsaz <> 'A' and c.smbod <> 'A' and c.smpau <> 'A'");
  const QString sazba = QStringLiteral("(c.smsaz = 'A' or c.smpau = 'A') and c.vakm = '0'");
  const QString datum = QStringLiteral("l.datVyk");
  // The join clause starts with "join" so that the listing of lines without a row finds its table.
  spust({{}, QStringLiteral("PojVykony"), d34, j34, beze + QStringLiteral(" and c.vakm = '1'"),
         QStringLiteral("c.bod * l.pocet as body, c.cen * l.pocet as pma"), nastav, datum, dokl, true},
        v, vypsane);
  spust({{}, QStringLiteral("PojVykony"), d36, j36, beze + QStringLiteral(" and c.vakm = '1'"),
         vlastni(QStringLiteral("c.bod * l.pocet")) + QStringLiteral(" as body, ") +
             vlastni(QStringLiteral("c.cen * l.pocet")) + QStringLiteral(" as pma"),
         nastav, datum, dokl, false},
        v, vypsane);
  spust({{}, QStringLiteral("PojVykony"), d34, j34, beze + QStringLiteral(" and c.vakm = '0'"),
         QStringLiteral("c.bod as body, c.cen as pma"), nastav, datum, dokl, false},
        v, vypsane);
  spust({{}, QStringLiteral("PojVykony"), d36, j36, beze + QStringLiteral(" and c.vakm = '0'"),
         vlastni(QStringLiteral("c.bod")) + QStringLiteral(" as body, ") + vlastni(QStringLiteral("c.cen")) +
             QStringLiteral(" as pma"),
         nastav, datum, dokl, false},
        v, vypsane);
  spust({{}, QStringLiteral("PojVykony"), d34, j34, sazba,
         QStringLiteral("0 as body, GetSaz_CisSazbyDop(PojDoklady.kodpoj, PojDoklady.icp, PojDoklady.stred, l.kod, "
                        "l.datVyk) as pma"),
         nastav, datum, dokl, false},
        v, vypsane);
  spust({{}, QStringLiteral("PojVykony"), d36, j36, sazba,
         QStringLiteral("0 as body, ") +
             vlastni(QStringLiteral("GetSaz_CisSazbyDop(PojDoklady.kodpoj, PojDoklady.icp, PojDoklady.stred, "
                                    "p36.kodDop, l.datVyk)")) +
             QStringLiteral(" as pma"),
         nastav, datum, dokl, false},
        v, vypsane);
}

void Aktualizace::leciva(const Oznam &skupina, TVysledekAktualizaceKodu &v, QSet<QString> &vypsane) {
  const QString &dokl = m_dokl;
  const QString datum = QStringLiteral("l.datLec");
  const QString radky = doklady({}, datum) + QStringLiteral(" and coalesce(l.vlastniCena, 0) <> 1");
  const auto lek = [&](const char *typKod, const char *tabulka, const QString &dalsi, const QString &hodnoty,
                       const QString &nastaveni, bool vypsat) {
    spust({{}, QStringLiteral("PojLeciva"),
           radky + QStringLiteral(" and l.typKod = '%1'").arg(QLatin1String(typKod)) + dalsi,
           QStringLiteral("join %1 c on c.kod = l.kod").arg(QLatin1String(tabulka)), {}, hodnoty, nastaveni, datum,
           dokl, vypsat},
          v, vypsane);
  };
  skupina(QStringLiteral("Probíhá aktualizace hodnot kódů léčiv (HVLP)..."));
  const QString uhrada = QStringLiteral("(case when l.zvl = 'Z' then c.uhr2 else c.uhr1 end)");
  lek("1", "CisVZP_HVLP", {},
      QStringLiteral("(case when c.orc is not null and c.orc <> 0 and c.orc <= %1 then c.orc else %1 end) * l.mno as "
                     "cena")
          .arg(uhrada),
      QStringLiteral("cena = x.cena"), true);
  skupina(QStringLiteral("Probíhá aktualizace hodnot kódů léčiv (IVLP)..."));
  lek("2", "CisVZP_IVLP", {}, QStringLiteral("c.maxi * l.mno as cena"), QStringLiteral("cena = x.cena"), true);
  skupina(QStringLiteral("Probíhá aktualizace hodnot kódů léčiv (PZT)..."));
  lek("3", "CisVZP_PZT", QStringLiteral(" and PojDoklady.typdok <> '14'"), QStringLiteral("c.uhr1 * l.mno as cena"),
      QStringLiteral("cena = x.cena"), true);
  lek("3", "CisVZP_PZT", QStringLiteral(" and PojDoklady.typdok = '14'"),
      QStringLiteral("c.uhr1 * l.mno as cena, c.mfc * l.mno as konecnaCena"),
      QStringLiteral("cena = x.cena, konecnaCena = x.konecnaCena"), true);
  skupina(QStringLiteral("Probíhá aktualizace hodnot kódů léčiv (STO)..."));
  lek("4", "CisVZP_STO", {},
      QStringLiteral("(case when c.orc is not null and c.orc <> 0 and c.orc <= c.maxi then c.orc else c.maxi end) * "
                     "l.mno as cena"),
      QStringLiteral("cena = x.cena"), true);
}

void Aktualizace::recepty(const Oznam &skupina, TVysledekAktualizaceKodu &v, QSet<QString> &vypsane) {
  const QString datum = QStringLiteral("Recepty.datRecept");
  // A prescription sent to the repository, numbered for print or invalid is a document the patient or
  // the repository already holds: its amounts stay as issued.
  const QString radky =
      QStringLiteral(" join Recepty on Recepty.id = l.recId where ") + m_recepty.sql +
      QStringLiteral("%1 >= %2 and %1 < %3 and coalesce(Recepty.erpIdDokladu, '') = '' and "
                     "coalesce(Recepty.neplatny, 0) = 0 and not exists (select 1 from ReceptyCisla rc where "
                     "rc.recId = Recepty.id)")
          .arg(datum, m_d1, m_d2);
  const QString zdroj = QStringLiteral("'recept ' || to_char(Recepty.datRecept, 'DD.MM.YYYY')");
  const QString nastav = QStringLiteral("maxi = x.maxi, mfc = x.mfc");
  const auto lek = [&](const QString &typCis, const char *typKod, const char *tabulka, const char *vyssi,
                       const char *zakladni) {
    spust({{}, QStringLiteral("ReceptyLeky"),
           radky + QStringLiteral(" and %1 and l.typKod = '%2'").arg(typCis, QLatin1String(typKod)),
           QStringLiteral("join %1 c on c.kod = l.kod").arg(QLatin1String(tabulka)), {},
           QStringLiteral("(case when l.zvysenaUhrada = 1 then c.%1 else c.%2 end) * l.poc as maxi, c.mfc * l.poc as mfc")
               .arg(QLatin1String(vyssi), QLatin1String(zakladni)),
           nastav, datum, zdroj, true},
          v, vypsane);
  };
  const QString sukl = QStringLiteral("l.typCisLec = 'SUKL'");
  const QString vzp = QStringLiteral("coalesce(l.typCisLec, '') in ('', 'VZP')");
  skupina(QStringLiteral("Probíhá aktualizace hodnot kódů léčiv (SLP)..."));
  lek(sukl, "1", "V_SuklLP", "uhr2", "uhr1");
  skupina(QStringLiteral("Probíhá aktualizace hodnot kódů léčiv (SIPLP)..."));
  lek(sukl, "2", "CisSUKL_IPLP", "uhr2", "uhr1");
  skupina(QStringLiteral("Probíhá aktualizace hodnot kódů léčiv (HVLP)..."));
  lek(vzp, "1", "CisVZP_HVLP", "uhr2", "uhr1");
  skupina(QStringLiteral("Probíhá aktualizace hodnot kódů léčiv (IVLP)..."));
  lek(vzp, "2", "CisVZP_IVLP", "maxi1", "maxi");
}

} // namespace

TPodminka SestavPodminkuVyberu(const THX_F_AKTKODY02_Nastaveni &n, const QString &alias) {
  TPodminky podminky;
  const auto pridej = [&podminky](const QString &rozsah, const QString &sloupec) {
    podminky.pridej(PodminkaRozsahuText(rozsah, sloupec));
  };
  pridej(n.pojistovny, alias + QStringLiteral(".kodPoj"));
  pridej(n.lekari, alias + QStringLiteral(".icp"));
  pridej(n.strediska, alias + QStringLiteral(".stred"));
  if (alias == QLatin1String("PojDoklady")) {
    pridej(n.psymboly, QStringLiteral("PojDoklady.psymbol"));
    pridej(n.odbornosti, QStringLiteral("PojDoklady.odb"));
  }
  TPodminka spojene = podminky.spoj();
  if (!spojene.prazdna())
    spojene.sql += QStringLiteral(" and ");
  return spojene;
}

TVysledekAktualizaceKodu AktualizujHodnotyKodu(const QSqlDatabase &db, const THX_F_AKTKODY02_Nastaveni &nastaveni,
                                               const std::function<void(const QString &)> &skupina) {
  TVysledekAktualizaceKodu v;
  // All groups or none, whatever the user's transaction option says.
  hx::data::Transakce transakce(db);
  Aktualizace a(db, nastaveni);
  a.proved(skupina, v);
  transakce.commit();
  return v;
}

} // namespace hx::ciselniky
