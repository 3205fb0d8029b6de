// The accounting export: the invoice's amount shared out by the points of the batches it covers, then the
// postings and the document records of the import file.
#include "economics/magma.h"

#include "codebooks/import/rozdily.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/bunky_vysledku.h"
#include "economics/QZ_U_MAGMA.h"

#include <QtCore/QDate>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <string_view>

namespace hx::ekonomika {

namespace {

// The driver gives the amounts as doubles: an amount is the double to the ten-thousandth of a crown. (Its shortest
// text is no amount: a round 100 000 is "1e+05", and a sum of doubles carries a trace below the ten-thousandth.)
Currency castka(double d) { return Currency::fromDouble(d).value_or(Currency()); }
Currency castka(const hx::data::BunkyVysledku &b, int sloupec) {
  return b.jeNull(sloupec) ? Currency() : castka(b.cti<double>(sloupec));
}

// Hundredths of a crown, half to even: the rounding of every split amount.
Currency naHalere(Currency c) { return c.rounded(2, Currency::Rounding::HalfEven); }

// kc × podil / celkem, exact until the final rounding to hellers.
Currency podilBodu(Currency kc, Currency podil, Currency celkem) {
  if (celkem.raw() <= 0)
    return Currency();
  const __int128 soucin = static_cast<__int128>(kc.raw()) * podil.raw();
  // In ten-thousandths, then to hundredths half to even.
  const __int128 delitel = static_cast<__int128>(celkem.raw()) * 100;
  __int128 q = soucin / delitel;
  __int128 r = soucin % delitel;
  if (r < 0) {
    r = -r;
    const __int128 dvojnasobek = 2 * r;
    if (dvojnasobek > delitel || (dvojnasobek == delitel && (q % 2 != 0)))
      --q;
  } else {
    const __int128 dvojnasobek = 2 * r;
    if (dvojnasobek > delitel || (dvojnasobek == delitel && (q % 2 != 0)))
      ++q;
  }
  return Currency::fromRaw(static_cast<qint64>(q * 100));
}

// The settings document's entries under one element, by name.
QList<hx::ciselniky::TXmlUzel> potomciJmena(const hx::ciselniky::TXmlUzel &u, const QString &jmeno) {
  QList<hx::ciselniky::TXmlUzel> v;
  for (const hx::ciselniky::TXmlUzel &p : u.potomci())
    if (p.nazev() == jmeno)
      v << p;
  return v;
}

const QString kDruh = QStringLiteral("FVZ");

// The payer's columns the export reads, in the order of its statement.
constexpr std::string_view kPolozkyPojistovny[] = {"kodpoj", "nazev",    "adr1",       "adr2",        "kontakt",
                                                   "ulice",  "psc",      "mesto",      "ico",         "dic",
                                                   "tel",    "adresnyBox", "cisloAdresy", "ZumVPlneVysi"};
constexpr int kPolePojistovny = int(std::size(kPolozkyPojistovny));

TCastRozuctovani castRadku(const hx::data::BunkyVysledku &b, int prvni) {
  TCastRozuctovani c;
  c.kod = b.text(prvni);
  c.body = qRound64(b.cti<double>(prvni + 1));
  c.kcBody = castka(b, prvni + 2);
  c.pma = castka(b, prvni + 3);
  c.zum = naHalere(castka(b, prvni + 4));
  return c;
}

Currency soucet(const QList<TCastRozuctovani> &casti, Currency TCastRozuctovani::*clen) {
  Currency s;
  for (const TCastRozuctovani &c : casti)
    s += c.*clen;
  return s;
}

// The statement of the lines of the batches by centre (`klic`), or by centre and symbol; each invoice's in the order of its codes. Procedure
// and item lines are summed in their own tables, each joined to the invoices' batches where the planner knows the
// rows (through the view of all lines it guessed a few hundred and read every line of the history), and the two
// sums of a centre are put side by side, an empty centre or symbol meeting its like as a grouping would.
QString dotazRadkuFaktur(const QString &podminka, const QStringList &klic) {
  QString sloupce, skupina, shoda, vyber;
  for (const QString &k : klic) {
    sloupce += QStringLiteral(", d.") + k;
    skupina += QStringLiteral(", ") + QString::number(skupina.count(QLatin1Char(',')) + 3);
    shoda += QStringLiteral(" and coalesce(l.%1, '') = coalesce(v.%1, '') and (l.%1 is null) = (v.%1 is null)").arg(k);
    vyber += QStringLiteral(", case when v.fakRok is null then l.%1 else v.%1 end").arg(k);
  }
  const QString spojeni =
      QStringLiteral(" join PojDoklady as d on d.rok = rad.rok and d.dokl = rad.dokl join PojDavky as dav on dav.rok = "
                     "d.rok and dav.davka = d.davka where ");
  return QStringLiteral("with vyk as (select dav.fakRok, dav.fakCisFak") + sloupce +
         QStringLiteral(", sum(rad.body) as body, sum(rad.body * dav.sazbod) as kcBody, sum(rad.pma) as pma from "
                        "PojVykony as rad") +
         spojeni + podminka + QStringLiteral(" group by 1, 2") + skupina +
         QStringLiteral("), lec as (select dav.fakRok, dav.fakCisFak") + sloupce +
         QStringLiteral(", sum(rad.cena) as zum from PojLeciva as rad") + spojeni + podminka +
         QStringLiteral(" group by 1, 2") + skupina +
         QStringLiteral(") select coalesce(v.fakRok, l.fakRok), coalesce(v.fakCisFak, l.fakCisFak)") + vyber +
         QStringLiteral(", v.body, v.kcBody, v.pma, l.zum from vyk as v full join lec as l on l.fakRok = v.fakRok and "
                        "l.fakCisFak = v.fakCisFak") +
         shoda + QStringLiteral(" order by 1, 2") + skupina;
}

} // namespace

const TNastaveniMagma::Stredisko *TNastaveniMagma::stredisko(const QString &kod) const {
  for (const Stredisko &s : strediska)
    if (s.kod == kod)
      return &s;
  for (const Stredisko &s : strediska)
    if (s.kod.isEmpty())
      return &s;
  return nullptr;
}

QString TNastaveniMagma::exportniKod(const QString &stred) const {
  for (const auto &[kod, novy] : prevodStredisek)
    if (kod == stred)
      return novy;
  return stred;
}

bool NactiNastaveniMagma(const QString &soubor, TNastaveniMagma &n, QString &chyba) {
  n = {};
  hx::ciselniky::TXmlDokument doc;
  QString duvod;
  if (!doc.nacti(soubor, duvod)) {
    chyba = QStringLiteral("Soubor nastavení '%1' nelze načíst: %2").arg(soubor, duvod);
    return false;
  }
  const hx::ciselniky::TXmlUzel magma = doc.koren();
  if (!magma.platny() || magma.nazev() != QLatin1String("magma")) {
    chyba = QStringLiteral("Soubor nastavení '%1' nemá kořenový element \"magma\".").arg(soubor);
    return false;
  }
  const hx::ciselniky::TXmlUzel nast = magma.potomek(QStringLiteral("nastaveni"));
  n.verze = nast.atribut(QStringLiteral("verze"));
  n.mandant = nast.atribut(QStringLiteral("mandant"));
  n.klient = nast.atribut(QStringLiteral("klient"));
  n.ucetMD = nast.potomek(QStringLiteral("ucetMD")).text();
  for (const hx::ciselniky::TXmlUzel &s : potomciJmena(magma.potomek(QStringLiteral("strediska")), QStringLiteral("stredisko"))) {
    TNastaveniMagma::Stredisko st;
    st.kod = s.atribut(QStringLiteral("kod"));
    const hx::ciselniky::TXmlUzel poj = s.potomek(QStringLiteral("pojistovny"));
    st.maPojistovny = poj.platny();
    for (const hx::ciselniky::TXmlUzel &p : potomciJmena(poj, QStringLiteral("pojistovna")))
      st.pojistovny << TNastaveniMagma::Pojistovna{p.atribut(QStringLiteral("kod")), p.atribut(QStringLiteral("ucet")),
                                                   p.atribut(QStringLiteral("ucetZum"))};
    const hx::ciselniky::TXmlUzel sym = s.potomek(QStringLiteral("psymboly"));
    st.maPsymboly = sym.platny();
    for (const hx::ciselniky::TXmlUzel &p : potomciJmena(sym, QStringLiteral("psymbol")))
      st.psymboly << TNastaveniMagma::PSymbol{p.atribut(QStringLiteral("kod")), p.atribut(QStringLiteral("ucet")),
                                              p.atribut(QStringLiteral("ucetZum")), p.atribut(QStringLiteral("nakJedn"))};
    n.strediska << st;
  }
  for (const hx::ciselniky::TXmlUzel &s :
       potomciJmena(magma.potomek(QStringLiteral("prevodStredisek")), QStringLiteral("stredisko")))
    n.prevodStredisek.emplace_back(s.atribut(QStringLiteral("kod")), s.atribut(QStringLiteral("novyKod")));
  return true;
}

QString VychoziSouborMagma(const QString &mandant, int rok, int mesic) {
  return QStringLiteral("uct_") + mandant + QLatin1Char('_') + QString::number(rok) +
         QStringLiteral("%1").arg(mesic, 2, 10, QLatin1Char('0')) + QStringLiteral(".txt");
}

void RozdelCastku(QList<TCastRozuctovani> &casti, Currency castka, bool podleBodu) {
  if (casti.isEmpty())
    return;
  const Currency kcCelkem = soucet(casti, &TCastRozuctovani::kcBody);
  Currency rozdeleno;
  for (int i = 0; i < casti.size(); ++i) {
    TCastRozuctovani &c = casti[i];
    const bool posledni = i == casti.size() - 1;
    if (podleBodu) {
      c.prepocteneKcBody = posledni ? castka - rozdeleno : podilBodu(c.kcBody, castka, kcCelkem);
      rozdeleno += c.prepocteneKcBody;
      c.celkemKc = c.prepocteneKcBody + c.pma + c.zum;
    } else {
      if (posledni)
        c.celkemKc = castka - rozdeleno;
      else
        c.celkemKc = c.body > 0 ? podilBodu(c.kcBody, castka, kcCelkem) : c.pma + c.zum;
      rozdeleno += c.celkemKc;
      if (c.body > 0)
        c.prepocteneKcBody = c.celkemKc - c.pma - c.zum;
    }
  }
}

TDavkyFaktur TDavkyFaktur::mesice(const QSqlDatabase &db, qint16 rok, qint16 mesic) {
  TDavkyFaktur d;
  d.m_db = db;
  d.nacti(QStringLiteral("(dav.fakRok, dav.fakCisFak) in (select fak.rok, fak.cisFak from Faktury as fak where fak.rok = ? "
                         "and fak.mesic = ?)"),
          {rok, mesic});
  return d;
}

TDavkyFaktur TDavkyFaktur::faktury(const QSqlDatabase &db, qint16 rok, qint64 cisFak) {
  TDavkyFaktur d;
  d.m_db = db;
  d.nacti(QStringLiteral("dav.fakRok = ? and dav.fakCisFak = ?"), {rok, cisFak});
  return d;
}

void TDavkyFaktur::nactiDavky(const QString &podminka, const QVariantList &hodnoty) {
  QSqlQuery q = hx::data::spust(
      m_db,
      QStringLiteral("select dav.fakRok, dav.fakCisFak, dav.body, dav.katb, dav.pma, dav.zum, dav.pau, dav.sazbod from "
                     "PojDavky as dav where ") +
          podminka,
      hodnoty);
  hx::data::BunkyVysledku b(q);
  // Each batch on its own, then put in the invoices' order and summed by invoice (the sums are exact, so their
  // order does not matter).
  m_faktury.reserve(std::size_t(b.pocet()));
  while (b.dalsi()) {
    Faktura d;
    d.klic = {b.cti<qint16>(0), b.cti<qint64>(1)};
    d.pocet = 1;
    const Currency body = Currency::fromDouble(b.cti<double>(2) + b.cti<double>(3)).value_or(Currency());
    d.celkem = body * castka(b, 7) + castka(b, 4) + castka(b, 5) + castka(b, 6);
    m_faktury.push_back(d);
  }
  std::sort(m_faktury.begin(), m_faktury.end(), [](const Faktura &a, const Faktura &b) { return a.klic < b.klic; });
  std::size_t n = 0;
  for (std::size_t i = 0; i < m_faktury.size(); ++i) {
    if (n > 0 && m_faktury[n - 1].klic == m_faktury[i].klic) {
      ++m_faktury[n - 1].pocet;
      m_faktury[n - 1].celkem += m_faktury[i].celkem;
    } else {
      m_faktury[n++] = m_faktury[i];
    }
  }
  m_faktury.resize(n);
}

void TDavkyFaktur::nacti(const QString &podminka, const QVariantList &hodnoty) {
  nactiDavky(podminka, hodnoty);
  const QVariantList obeHodnoty = hodnoty + hodnoty;
  // The rows come by invoice, so each invoice's shares lie together in the flat list; the invoice is looked up
  // only when it changes. Lines of an invoice whose batches were not read (committed in between) are left out,
  // as an invoice without batches takes none of its lines.
  const auto poFakturach = [this](hx::data::BunkyVysledku &b, auto &&pridej) {
    Klic klic;
    std::size_t i = m_faktury.size();
    bool prvni = true;
    while (b.dalsi()) {
      const Klic k{b.cti<qint16>(0), b.cti<qint64>(1)};
      if (prvni || k != klic) {
        prvni = false;
        klic = k;
        i = najdi(k);
      }
      if (i < m_faktury.size())
        pridej(m_faktury[i]);
    }
  };
  {
    QSqlQuery q = hx::data::spust(m_db, dotazRadkuFaktur(podminka, {QStringLiteral("stred")}), obeHodnoty);
    hx::data::BunkyVysledku b(q);
    m_strediska.reserve(std::size_t(b.pocet()));
    poFakturach(b, [&](Faktura &f) {
      if (f.strediskaPocet == 0)
        f.strediskaOd = qsizetype(m_strediska.size());
      m_strediska.push_back(castRadku(b, 2));
      ++f.strediskaPocet;
    });
  }
  QSqlQuery q = hx::data::spust(m_db, dotazRadkuFaktur(podminka, {QStringLiteral("stred"), QStringLiteral("psymbol")}), obeHodnoty);
  // A centre's symbols are asked for by its code as text, which a line without a centre never equals.
  hx::data::BunkyVysledku b(q);
  m_symboly.reserve(std::size_t(b.pocet()));
  poFakturach(b, [&](Faktura &f) {
    if (b.jeNull(2))
      return;
    if (f.symbolyPocet == 0)
      f.symbolyOd = qsizetype(m_symboly.size());
    m_symboly.push_back({b.text(2), castRadku(b, 3)});
    ++f.symbolyPocet;
  });
}

std::size_t TDavkyFaktur::najdi(const Klic &k) const {
  // Invoices are asked for in their order, which is the order they are kept in: the one after the last is tried
  // first.
  if (m_dalsi < m_faktury.size() && m_faktury[m_dalsi].klic == k)
    return m_dalsi++;
  const auto i = std::lower_bound(m_faktury.begin(), m_faktury.end(), k,
                                  [](const Faktura &f, const Klic &klic) { return f.klic < klic; });
  m_dalsi = std::size_t(i - m_faktury.begin());
  if (i == m_faktury.end() || i->klic != k)
    return m_faktury.size();
  return m_dalsi++;
}

TDavkyFaktur::Souhrn TDavkyFaktur::souhrn(qint16 rok, qint64 cisFak) const {
  const std::size_t i = najdi({rok, cisFak});
  if (i == m_faktury.size())
    return {};
  const Faktura &f = m_faktury[i];
  return {f.pocet, f.celkem, std::span(m_strediska).subspan(std::size_t(f.strediskaOd), std::size_t(f.strediskaPocet)),
          std::span(m_symboly).subspan(std::size_t(f.symbolyOd), std::size_t(f.symbolyPocet))};
}

TDavkyFaktur::Davky TDavkyFaktur::davky(qint16 rok, qint64 cisFak) const {
  const Souhrn s = souhrn(rok, cisFak);
  Davky d;
  d.pocet = s.pocet;
  d.celkem = s.celkem;
  d.strediska = QList<TCastRozuctovani>(s.strediska.begin(), s.strediska.end());
  for (const Symbol &y : s.symboly)
    d.symboly[y.stred] << y.cast;
  return d;
}

bool TDavkyFaktur::strediskoLekare(const QString &poskytIcz, TDateTime datDan, QString &stred) const {
  auto i = m_lekari.find({poskytIcz, datDan.days()});
  if (i == m_lekari.end()) {
    const QString sql = poskytIcz.isEmpty()
                            ? QStringLiteral("select kod_var from CisLekari where kapitace = 1 and (datz is null or datz <= ?) "
                                             "and (datu is null or ? <= datu) order by datz desc limit 1")
                            : QStringLiteral("select kod_var from CisLekari where kod_icz = ? and (datz is null or datz <= ?) "
                                             "and (datu is null or ? <= datu) order by datz desc limit 1");
    QVariantList h;
    if (!poskytIcz.isEmpty())
      h << poskytIcz;
    h << datDan.toDateTime() << datDan.toDateTime();
    QSqlQuery q = hx::data::spust(m_db, sql, h);
    i = m_lekari.insert({poskytIcz, datDan.days()}, q.next() ? std::optional<QString>(q.value(0).toString()) : std::nullopt);
  }
  if (!*i)
    return false;
  stred = **i;
  return true;
}

QList<TPolozkaMagma> RozuctujFakturu(const QSqlDatabase &db, const TFakturaMagma &f, bool zumVPlneVysi,
                                     const TNastaveniMagma &n) {
  return RozuctujFakturu(TDavkyFaktur::faktury(db, f.rok, f.cisFak), f, zumVPlneVysi, n);
}

QList<TPolozkaMagma> RozuctujFakturu(const TDavkyFaktur &davky, const TFakturaMagma &f, bool zumVPlneVysi,
                                     const TNastaveniMagma &n) {
  const TDavkyFaktur::Souhrn d = davky.souhrn(f.rok, f.cisFak);
  QList<TCastRozuctovani> strediska;
  bool podleBodu = false;
  if (d.pocet == 0) {
    // Without batches the providing doctor's cost centre takes the whole invoice.
    TCastRozuctovani c;
    if (davky.strediskoLekare(f.poskytIcz, f.datDan, c.kod)) {
      c.celkemKc = f.celkemKUhrade;
      strediska << c;
    }
  } else {
    strediska = QList<TCastRozuctovani>(d.strediska.begin(), d.strediska.end());
    podleBodu = f.celkem == d.celkem || zumVPlneVysi;
    const Currency castka = podleBodu ? f.celkem - soucet(strediska, &TCastRozuctovani::pma) -
                                            soucet(strediska, &TCastRozuctovani::zum)
                                      : f.celkem;
    RozdelCastku(strediska, castka, podleBodu);
  }

  QList<TPolozkaMagma> polozky;
  polozky.reserve(strediska.size());
  for (const TCastRozuctovani &c : std::as_const(strediska)) {
    const QString novStred = n.exportniKod(c.kod);
    const TNastaveniMagma::Stredisko *s = n.stredisko(novStred);
    if (!s)
      continue;
    auto polozka = [&](const TCastRozuctovani &z, const QString &kod) {
      TPolozkaMagma p;
      p.kod = kod;
      p.stred = novStred;
      p.body = z.body;
      p.kcBody = z.kcBody;
      p.pma = z.pma;
      p.zum = z.zum;
      p.prepocteneKcBody = z.prepocteneKcBody;
      p.celkemKc = z.celkemKc;
      return p;
    };
    if (s->maPojistovny) {
      TPolozkaMagma p = polozka(c, novStred);
      const TNastaveniMagma::Pojistovna *vybrana = nullptr;
      for (const auto &po : s->pojistovny)
        if (po.kod == f.platceKodPoj) {
          vybrana = &po;
          break;
        }
      if (!vybrana)
        for (const auto &po : s->pojistovny)
          if (po.kod.isEmpty()) {
            vybrana = &po;
            break;
          }
      if (vybrana) {
        p.ucet = vybrana->ucet;
        p.ucetZum = vybrana->ucetZum;
      }
      polozky << p;
    } else if (d.pocet > 0 && s->maPsymboly) {
      // The symbols are chosen by the centre's code as the batches carry it, not by its export code.
      QList<TCastRozuctovani> symboly;
      for (const TDavkyFaktur::Symbol &y : d.symboly)
        if (y.stred == c.kod)
          symboly << y.cast;
      RozdelCastku(symboly, podleBodu ? c.prepocteneKcBody : c.celkemKc, podleBodu);
      for (const TCastRozuctovani &z : std::as_const(symboly)) {
        TPolozkaMagma p = polozka(z, z.kod);
        const TNastaveniMagma::PSymbol *vybrany = nullptr;
        for (const auto &ps : s->psymboly)
          if (ps.kod == z.kod) {
            vybrany = &ps;
            break;
          }
        if (!vybrany)
          for (const auto &ps : s->psymboly)
            if (ps.kod.isEmpty()) {
              vybrany = &ps;
              break;
            }
        if (vybrany) {
          p.ucet = vybrany->ucet;
          p.ucetZum = vybrany->ucetZum;
          p.nakJedn = vybrany->nakJedn;
        }
        polozky << p;
      }
    }
  }
  return polozky;
}

QStringList PoleRozuctovaniFaktur() {
  return {QStringLiteral("cisFak"),         QStringLiteral("typFakTxt"), QStringLiteral("kodPoj"),
          QStringLiteral("poskytPoznamka"), QStringLiteral("vydFond"),   QStringLiteral("datVys"),
          QStringLiteral("celkemKUhrade")};
}

namespace {

// The payers of a month's invoices by code, each with its fields in the order of kPolozkyPojistovny.
QHash<QString, QStringList> platciMesice(const QSqlDatabase &db, qint16 rok, qint16 mesic) {
  QHash<QString, QStringList> pojistovny;
  QSqlQuery p = hx::data::spust(
      db,
      QStringLiteral("select kodpoj, nazev, adr1, adr2, kontakt, ulice, psc, mesto, ico, dic, tel, adresnyBox, cisloAdresy, "
                     "ZumVPlneVysi from CisPojistovny where kodpoj in (select fak.platceKodPoj from Faktury as fak where "
                     "fak.rok = ? and fak.mesic = ?)"),
      {rok, mesic});
  while (p.next()) {
    QStringList pole;
    for (int i = 0; i < kPolePojistovny; ++i)
      pole << p.value(i).toString();
    pojistovny.insert(pole[0], pole);
  }
  return pojistovny;
}

// A field of a payer's row by its name; empty for a payer the codebook does not hold.
QString polePlatce(const QStringList &poj, const char *pole) {
  const qsizetype i = std::find(std::begin(kPolozkyPojistovny), std::end(kPolozkyPojistovny), std::string_view(pole)) -
                      std::begin(kPolozkyPojistovny);
  return poj.isEmpty() ? QString() : poj.value(i);
}

/// What the records take from an invoice's payer, made once for the payer's invoices of the month.
struct TPlatce {
  TRec_UEDat_ADR adr;
  QString nazev;
  bool zumVPlneVysi = false;
};

TPlatce platce(const QStringList &poj) {
  auto p = [&poj](const char *pole) { return polePlatce(poj, pole); };
  TPlatce t;
  TRec_UEDat_ADR &adr = t.adr;
  adr.AB = p("adresnyBox");
  adr.CAdresy = p("cisloAdresy").toInt();
  adr.Matchcode = p("adr1").toUpper().leftJustified(15, QLatin1Char(' '), true);
  adr.Nazov1 = p("adr1");
  adr.Nazov2 = p("adr2");
  adr.Kontakt = p("kontakt");
  adr.Ulica = p("ulice");
  adr.PSC = p("psc");
  adr.Mesto = p("mesto");
  adr.ICO = p("ico");
  adr.DRC = p("dic");
  adr.Telefon = p("tel");
  adr.KM = QStringLiteral("CZK");
  t.nazev = p("nazev");
  t.zumVPlneVysi = !poj.isEmpty() && p("ZumVPlneVysi").toInt() != 0;
  return t;
}

// One invoice as the accounting's records: the payer's address, the document, its tax and its bookings.
void zapisFakturu(TQZ_F_MAGMA &w, const TFakturaMagma &f, TDateTime datVys, const TPlatce &platce,
                  const QList<TPolozkaMagma> &polozky, const TNastaveniMagma &n) {
  const Currency sto = Currency(100);
  w.VlozPozn(QStringLiteral("Rok: ") + QString::number(f.rok) + QStringLiteral("; Faktura: ") + QString::number(f.cisFak));
  const TRec_UEDat_ADR &adr = platce.adr;
  w.Vloz_ADR(adr);

  TRec_UEDat_DOK dok;
  dok.DD = kDruh;
  dok.InterC = f.cisFak;
  dok.AB = adr.AB;
  dok.CAdresy = adr.CAdresy;
  dok.DDokl = datVys;
  dok.Valuta = datVys;
  dok.DSpl = f.datSpl;
  dok.DUct = f.datDan;
  dok.SP = QStringLiteral("PP");
  dok.D = QStringLiteral("P");
  dok.VarSymbol = QString::number(f.cisFak);
  dok.KM = QStringLiteral("CZK");
  dok.Kurz = 1000;
  dok.Jedn = 1;
  dok.Datum = datVys;
  dok.SumaCelkom = f.celkemKUhrade * sto;
  dok.SumaHM = f.celkemKUhrade * sto;
  dok.DatDPH = f.datDan;
  w.Vloz_DOK(dok);

  TRec_UEDat_DAN dan;
  dan.DD = kDruh;
  dan.InterC = f.cisFak;
  dan.D = QStringLiteral("P");
  dan.DnK = QStringLiteral("100");
  dan.ZakladDane = f.celkemKUhrade * sto;
  dan.ZakladDaneZao = f.celkemKUhrade.rounded(0, Currency::Rounding::HalfEven) * sto;
  w.Vloz_DAN(dan);

  const QString &nazev = platce.nazev;
  for (const TPolozkaMagma &i : polozky) {
    TRec_UEDat_UCT u;
    u.DD = kDruh;
    u.InterC = f.cisFak;
    u.S = QStringLiteral("D");
    u.Textuctovania = nazev;
    u.Stredisko = i.stred;
    if (i.zum.raw() > 0 && !i.ucetZum.isEmpty()) {
      u.Ucet = i.ucet;
      u.SumaUctovan = (i.celkemKc - i.zum) * sto;
      u.NaklJedn = i.nakJedn;
      w.Vloz_UCT(u);
      u.Ucet = i.ucetZum;
      u.SumaUctovan = i.zum * sto;
      u.NaklJedn.clear();
      w.Vloz_UCT(u);
    } else {
      u.Ucet = i.ucet;
      u.SumaUctovan = i.celkemKc * sto;
      u.NaklJedn = i.nakJedn;
      w.Vloz_UCT(u);
    }
  }
  TRec_UEDat_UCT md;
  md.DD = kDruh;
  md.InterC = f.cisFak;
  md.Ucet = n.ucetMD;
  md.SumaUctovan = f.celkemKUhrade * sto;
  md.S = QStringLiteral("M");
  md.Textuctovania = nazev;
  w.Vloz_UCT(md);
  w.ZapisSumy();
}

// The export file's description up to the data mark, in code page 1250; the records follow it.
QByteArray zacatekExportu(const THX_F_MAGMA02_Nastaveni &nastaveni, const TNastaveniMagma &n) {
  const QStringList radky{QStringLiteral("[Popis]"),
                          QStringLiteral("Verzia=") + n.verze,
                          QStringLiteral("Mandant=") + n.mandant,
                          QStringLiteral("Klient=") + n.klient,
                          QStringLiteral("Rok=") + QStringLiteral("%1").arg(nastaveni.rok % 100, 2, 10, QLatin1Char('0')),
                          QStringLiteral("Cislo=") + QString::number(nastaveni.cisloExport),
                          QStringLiteral("Datum=") + nastaveni.datExport.toDate().toString(QStringLiteral("dd.MM.yy")),
                          QStringLiteral("Cas=") + nastaveni.casExport.toString(QStringLiteral("hh:mm:ss")),
                          QStringLiteral(";"),
                          QStringLiteral("[DATA-Start]")};
  QByteArray soubor;
  for (const QString &r : radky) {
    hx::text::pripojZakodovane(r, hx::text::KodovaStranka::Win1250, soubor);
    soubor += "\r\n";
  }
  return soubor;
}

} // namespace

TExportMagma VytvorExportMagma(const QSqlDatabase &db, const THX_F_MAGMA02_Nastaveni &nastaveni,
                               const TNastaveniMagma &n, hx::tisk::TPametovyDataset &faktury,
                               const std::function<void(int, int, qint64)> &prubeh) {
  TExportMagma vysledek;
  faktury.nastavPole(PoleRozuctovaniFaktur());
  faktury.vyprazdni();
  TQZ_F_MAGMA w;
  w.init();
  // The records are coded into the file as they are made.
  vysledek.soubor = zacatekExportu(nastaveni, n);
  w.ZapisujDo(&vysledek.soubor);

  hx::data::Transakce t(db);
  hx::data::spust(db, QStringLiteral("set transaction read only"));
  hx::data::spust(db, QStringLiteral("set local statement_timeout = 120000"));
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select fak.rok, fak.cisFak, fak.typFak, fak.poskytIcz, fak.platceKodPoj, fak.poskytPoznamka, fak.vydFond, "
                     "fak.datVys, fak.datDan, fak.datSpl, fak.celkem, fak.celkemKUhrade from Faktury as fak "
                     "where ((fak.rok = ?) and (fak.mesic = ?)) order by fak.cisFak"),
      {nastaveni.rok, nastaveni.mesic});
  hx::data::BunkyVysledku b(q);
  const int pocet = b.pocet();
  const TDavkyFaktur davky = TDavkyFaktur::mesice(db, nastaveni.rok, nastaveni.mesic);
  // The payers of the month, each read once, their fields in the order of the statement.
  const QHash<QString, QStringList> pojistovny = platciMesice(db, nastaveni.rok, nastaveni.mesic);
  QHash<QString, TPlatce> platci;
  int pozice = 0;
  while (b.dalsi()) {
    TFakturaMagma f;
    f.rok = b.cti<qint16>(0);
    f.cisFak = b.cti<qint64>(1);
    f.typFak = b.cti<qint16>(2);
    f.poskytIcz = b.text(3).trimmed();
    f.platceKodPoj = b.text(4);
    f.poskytPoznamka = b.text(5);
    f.vydFond = b.text(6);
    f.datVys = b.cti<TDateTime>(7);
    f.datDan = b.cti<TDateTime>(8);
    f.datSpl = b.cti<TDateTime>(9);
    f.celkem = castka(b, 10);
    f.celkemKUhrade = castka(b, 11);
    if (prubeh)
      prubeh(pozice, pocet, f.cisFak);
    // An invoice issued in the year after its tax date is booked on the last day of the tax year.
    TDateTime datVys = f.datVys;
    const QDate dv = f.datVys.toDate(), dd = f.datDan.toDate();
    if (dv.isValid() && dd.isValid() && dv.year() != dd.year())
      datVys = TDateTime::fromDate(dd.year(), 12, 31);

    auto pl = platci.find(f.platceKodPoj);
    if (pl == platci.end())
      pl = platci.insert(f.platceKodPoj, platce(pojistovny.value(f.platceKodPoj)));
    const QList<TPolozkaMagma> polozky = RozuctujFakturu(davky, f, pl->zumVPlneVysi, n);

    const qsizetype pred = vysledek.soubor.size();
    zapisFakturu(w, f, datVys, *pl, polozky, n);
    // Room for the month from its first invoice's lines and a quarter more, made once: a file grown as it is
    // written would be copied as it grows, and the room it does not reach is never touched.
    if (pozice == 0)
      vysledek.soubor.reserve(pred + (vysledek.soubor.size() - pred) * pocet * 5 / 4);

    faktury.pridej({f.cisFak,
                    f.typFak == 1   ? QStringLiteral("za dávky")
                    : f.typFak == 2 ? QStringLiteral("za období")
                                    : QString(),
                    f.platceKodPoj, f.poskytPoznamka, f.vydFond, f.datVys.isNull() ? QVariant() : QVariant(f.datVys.toDate()),
                    f.celkemKUhrade.toDouble()});
    ++pozice;
    ++vysledek.faktur;
    vysledek.posledniFaktura = f.cisFak;
  }
  t.commit();

  w.ZapisujDo(nullptr);
  vysledek.soubor += "[DATA-Koniec]\r\n";
  return vysledek;
}

} // namespace hx::ekonomika
