// Rights from the user's groups, value masks over the data codebooks, allowed-value lists and conditions.
#include "core/session/HX_U_DMOPR.h"

#include "core/data/HX_U_DM.h"
#include "core/session/hooky_relace.h"
#include "core/common/HX_U_FCE_SQL.h"

#include <QtSql/QSqlRecord>

#include <algorithm>

// Answers what a user may do by merging the grants of all the user's groups into m_tabulka and
// testing right codes and data values against it. The first question fills that table through
// NactiOpravneniUzivatele, and later ones are answered from it while prvni_spusteni stays false.
// Questions about data also pick a codebook into m_prac, whose key format decides how masks
// compare. The value lists go further: they read the codebook's keys, store each allowed one in
// m_hodnoty with its level, and mark the codebook as loaded. With nekontrolovat set everything is
// allowed, so the public checks test it before the table, which then stays empty.
THX_F_DMOPR *HX_F_DMOPR = nullptr;

namespace {

QString pismeno(TTypOpravneni typ) {
  switch (typ) {
  case OpravneniProhlizeni: return QStringLiteral("P");
  case OpravneniAktualizace: return QStringLiteral("A");
  case OpravneniNovy: return QStringLiteral("N");
  case OpravneniZruseni: return QStringLiteral("Z");
  }
  return QString();
}

// Pads only keys whose form begins with N: "5" under "N08" becomes "00000005". A key already
// longer than the width is not cut, and an empty one becomes all zeros.
QString doplnNuly(const QString &klic, const QString &form) {
  if (!form.startsWith(QLatin1Char('N')))
    return klic;
  return klic.rightJustified(form.mid(1).toInt(), QLatin1Char('0'));
}

// A user's right is the union of what the grants of all his groups allow.
void pridejPrava(TRec_PANZ &v, const TRec_CisOpravneniSkupin &e) {
  v.p = v.p || e.actP;
  v.a = v.a || e.actA;
  v.n = v.n || e.actN;
  v.z = v.z || e.actZ;
}

// Empty text is no number, so porovnej compares it as text.
bool jeCislo(const QString &t) {
  if (t.isEmpty())
    return false;
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return false;
  return true;
}

/// Values and range ends of digits compare as numbers (5 lies below 10), any other as text.
int porovnej(const QString &a, const QString &b) {
  if (jeCislo(a) && jeCislo(b)) {
    QString x = a, y = b;
    // One digit is always kept, so "000" becomes "0" and not empty text.
    while (x.size() > 1 && x.startsWith(QLatin1Char('0')))
      x.remove(0, 1);
    while (y.size() > 1 && y.startsWith(QLatin1Char('0')))
      y.remove(0, 1);
    // Without leading zeros the shorter number is the smaller one, and at equal length text order
    // is numeric order. Nothing is converted to an integer, so long keys cannot overflow.
    if (x.size() != y.size())
      return x.size() < y.size() ? -1 : 1;
    return QString::compare(x, y);
  }
  return QString::compare(a, b);
}

// Tests one item of a mask and, as a side effect, widens the key range kept in prac. Items "10-20"
// and "05" leave the range "05" to "20". Once the range is "*" it stays so, because no narrower
// item may shrink it.
bool vyhodnotPolozku(QString od, QString doH, QString hodnota, ttabcis &prac) {
  // A single value is a range that ends where it starts; "5-" therefore means the same as "5".
  if (doH.isEmpty())
    doH = od;
  od = doplnNuly(od, prac.formKlice);
  doH = doplnNuly(doH, prac.formKlice);
  hodnota = doplnNuly(hodnota, prac.formKlice);
  if (prac.maxKlic != QLatin1String("*")) {
    // The server compares the key column as text; a range of numbers of unequal length is no text range,
    // so the keys are then all read and each is tested here.
    if ((jeCislo(od) || jeCislo(doH)) && od.size() != doH.size() && !prac.formKlice.startsWith(QLatin1Char('N'))) {
      prac.minKlic = QStringLiteral("*");
      prac.maxKlic = QStringLiteral("*");
    } else {
      // An empty minKlic means that no item has been counted yet; without this test no text would
      // lie below it and the lower bound would never be set.
      if (prac.minKlic.isEmpty() || od < prac.minKlic)
        prac.minKlic = od;
      if (doH > prac.maxKlic)
        prac.maxKlic = doH;
    }
  }
  return porovnej(od, hodnota) <= 0 && porovnej(hodnota, doH) <= 0;
}

} // namespace

THX_F_DMOPR::THX_F_DMOPR(QObject *parent) : QObject(parent), m_ciselniky(DatoveCiselniky()) {
  setObjectName(QStringLiteral("HX_F_DMOPR"));
  // The first instance becomes the global one, and a later one does not replace it.
  if (!HX_F_DMOPR)
    HX_F_DMOPR = this;
  // The methods that query the server need m_spojeni, so HX_F_DM must exist before this object is
  // built.
  if (HX_F_DM) {
    nekontrolovat = !HX_F_DM->Rec_Akt_Uzivatel.kontrolaOpravneni;
    // The rights are read on the session's own connection; the service opens none of its own.
    m_spojeni = std::make_unique<THX_Spojeni>(QStringLiteral("opravneni"));
    HX_F_DM->NastavSpojeniRelace(*m_spojeni);
  }
}

THX_F_DMOPR::~THX_F_DMOPR() {
  if (HX_F_DMOPR == this)
    HX_F_DMOPR = nullptr;
}

// The order is a rule: the codebook with number n must stand at index n - 1, since the lookup by
// typOpr and the write-back after loading both index the list that way.
QList<ttabcis> THX_F_DMOPR::DatoveCiselniky() {
  const auto c = [](qint32 kod, const char *tab, const char *klic, const char *pole, const char *form) {
    ttabcis t;
    t.kod = kod;
    t.jmTab = QString::fromLatin1(tab);
    t.jmKlice = QString::fromLatin1(klic);
    t.jmPole = QString::fromLatin1(pole);
    t.formKlice = QString::fromLatin1(form);
    return t;
  };
  return {c(1, "CisStrediska", "kod", "naz", "A06"),      c(2, "CisLekari", "kod_icl", "naz", "N08"),
          c(3, "CisVZP_Odbornosti", "kod", "naz", "A03"), c(4, "CisPracoviste", "kod", "naz", "A10"),
          c(5, "CisOrdinace", "kod", "nazev", "A10"),     c(6, "CisPomocneSymboly", "kod", "nazev", "A06")};
}

void THX_F_DMOPR::NactiOpravneniSkupiny(const QString &skupina) {
  QSqlQuery q = hx::data::spust(m_spojeni->db(), QStringLiteral("select * from CisOpravneniSkupin where skupina = ?"),
                                {skupina});
  const hx::data::MapaSloupcu mapa(TRec_CisOpravneniSkupin::recordInfo(), q);
  while (q.next()) {
    // One row is enough, even a row with no flag set; m_zadneOpravneni tells only that no group
    // has any entry.
    m_zadneOpravneni = false;
    TRec_CisOpravneniSkupin r;
    mapa.napln(q, &r);
    // Entries merge only when the mask text is identical. "1,2" and "2,1" stay apart, which does
    // no harm because the readers unite all entries that match.
    auto it = std::find_if(m_tabulka.begin(), m_tabulka.end(), [&](const TRec_CisOpravneniSkupin &e) {
      return e.opravneni == r.opravneni && e.hodnoty == r.hodnoty;
    });
    if (it == m_tabulka.end()) {
      m_tabulka << r;
      continue;
    }
    it->actP = it->actP || r.actP;
    it->actA = it->actA || r.actA;
    it->actN = it->actN || r.actN;
    it->actZ = it->actZ || r.actZ;
  }
}

void THX_F_DMOPR::NactiOpravneniUzivatele(const QString &userName) {
  // The user name counts only in the call that loads the table; later calls get the loaded rights
  // whatever name they pass.
  if (!prvni_spusteni)
    return;
  prvni_spusteni = false;
  m_zadneOpravneni = true;
  m_tabulka.clear();
  if (nekontrolovat)
    return;
  QSqlQuery q = hx::data::spust(m_spojeni->db(), QStringLiteral("select skupina from UsersOpravneni where username = ?"),
                                {userName});
  // The group names are collected first, so that the group queries on the same connection start
  // after this result has been read to its end.
  QStringList skupiny;
  while (q.next())
    skupiny << q.value(0).toString();
  for (const QString &s : std::as_const(skupiny))
    NactiOpravneniSkupiny(s);
}

TRec_PANZ THX_F_DMOPR::OpravneniFce(const QString &userName, const QString &kod) {
  if (nekontrolovat)
    return TRec_PANZ{true, true, true, true};
  NactiOpravneniUzivatele(userName);
  TRec_PANZ v;
  if (m_zadneOpravneni)
    return v;
  for (const TRec_CisOpravneniSkupin &e : std::as_const(m_tabulka)) {
    if (e.opravneni != kod)
      continue;
    pridejPrava(v, e);
  }
  return v;
}

// Only an entry whose mask is exactly "*" counts, not a range that happens to cover every key. For
// any right but viewing, one of the flags A, N or Z is enough, whichever of them was asked for.
bool THX_F_DMOPR::OpravneniDataVse(const QString &userName, const QString &kod, TTypOpravneni typ) {
  if (nekontrolovat)
    return true;
  NactiOpravneniUzivatele(userName);
  if (m_zadneOpravneni)
    return false;
  return std::any_of(m_tabulka.cbegin(), m_tabulka.cend(), [&](const TRec_CisOpravneniSkupin &e) {
    return e.opravneni == kod && e.hodnoty == QLatin1String("*") &&
           (typ == OpravneniProhlizeni || e.actA || e.actN || e.actZ);
  });
}

// Splits the mask into items and stops at the first that matches, so the items after it do not
// widen the range in prac. For "1-3,7" and the value 7, the comma closes the item 1 to 3, which
// fails, and the last line tests 7.
bool THX_F_DMOPR::HodnotaVyhovujeMasce(const QString &hodnota, const QString &maska, ttabcis &prac, bool nekontrolovat) {
  if (maska == QLatin1String("*") || nekontrolovat) {
    prac.minKlic = QStringLiteral("*");
    prac.maxKlic = QStringLiteral("*");
    return true;
  }
  // A blank mask allows nothing, not even an empty value.
  if (maska.trimmed().isEmpty())
    return false;
  QString od, doH;
  bool horni = false;
  for (const QChar ch : maska) {
    if (ch == QLatin1Char(' '))
      continue;
    // Every hyphen switches to the upper end, so a key in a mask cannot contain one: "A-B-C" reads
    // as "A" to "BC".
    if (ch == QLatin1Char('-')) {
      horni = true;
      continue;
    }
    if (ch == QLatin1Char(',')) {
      if (vyhodnotPolozku(od, doH, hodnota, prac))
        return true;
      od.clear();
      doH.clear();
      horni = false;
      continue;
    }
    (horni ? doH : od) += ch;
  }
  // The last item has no comma after it and is tested here.
  return vyhodnotPolozku(od, doH, hodnota, prac);
}

bool THX_F_DMOPR::NactiDatovyCiselnikOpravneni(const QString &kod) {
  // Cleared first, so that a failed lookup cannot leave the codebook of an earlier question
  // behind.
  m_prac = ttabcis();
  QSqlRecord r;
  if (!hx::data::prvniRadek(m_spojeni->db(), QStringLiteral("select typOpr from CisOpravneni where kod = ? limit 1"), {kod}, r))
    return false;
  const int typ = r.value(0).toInt();
  if (typ < 1 || typ > 6)
    return false;
  m_prac = m_ciselniky[typ - 1];
  return true;
}

TRec_PANZ THX_F_DMOPR::OpravneniData(const QString &userName, const QString &kod, const QString &hodnota) {
  if (nekontrolovat)
    return TRec_PANZ{true, true, true, true};
  NactiOpravneniUzivatele(userName);
  TRec_PANZ v;
  if (m_zadneOpravneni)
    return v;
  // The result is not needed: without a codebook m_prac is blank and the masks are compared
  // without padding.
  NactiDatovyCiselnikOpravneni(kod);
  for (const TRec_CisOpravneniSkupin &e : std::as_const(m_tabulka)) {
    if (e.opravneni != kod || !HodnotaVyhovujeMasce(hodnota, e.hodnoty, m_prac, false))
      continue;
    pridejPrava(v, e);
  }
  return v;
}

void THX_F_DMOPR::NactiHodnotyDatovehoCiselniku(const QString &kod) {
  // The masks of the code's entries give the key range to read, so that only the keys that can
  // match come from the server.
  for (const TRec_CisOpravneniSkupin &e : std::as_const(m_tabulka))
    if (e.opravneni == kod)
      HodnotaVyhovujeMasce(QString(), e.hodnoty, m_prac, nekontrolovat);
  if (nekontrolovat) {
    m_prac.minKlic = QStringLiteral("*");
    m_prac.maxKlic = QStringLiteral("*");
  }
  // Table and column names come from the built-in list and can be joined into the text, while the
  // range ends are bound.
  QString sql = QStringLiteral("select %1 from %2").arg(m_prac.jmKlice, m_prac.jmTab);
  QVariantList hodnoty;
  // An empty maxKlic means that no mask gave a range; the whole codebook is then read and the loop
  // below sorts the keys out.
  if (!m_prac.maxKlic.isEmpty() && m_prac.maxKlic != QLatin1String("*")) {
    sql += QStringLiteral(" where %1 >= ? and %1 <= ?").arg(m_prac.jmKlice);
    hodnoty << m_prac.minKlic << m_prac.maxKlic;
  }
  const QString predpona = QString::number(m_prac.kod) + QLatin1Char(',');
  QSqlQuery q = hx::data::spust(m_spojeni->db(), sql, hodnoty);
  while (q.next()) {
    const QString klic = q.value(0).toString();
    std::optional<QString> uroven;
    if (nekontrolovat) {
      uroven = QStringLiteral("A");
    } else {
      for (const TRec_CisOpravneniSkupin &e : std::as_const(m_tabulka)) {
        if (e.opravneni != kod)
          continue;
        ttabcis kopie = m_prac; // testing a key must not widen the stored range
        if (!HodnotaVyhovujeMasce(klic, e.hodnoty, kopie, false))
          continue;
        const QString u = (e.actA || e.actN || e.actZ) ? QStringLiteral("A") : QStringLiteral("P");
        // A key matched by several entries gets the highest level, whatever their order.
        if (!uroven || u == QLatin1String("A"))
          uroven = u;
      }
    }
    if (!uroven)
      continue;
    const QString radek = predpona + *uroven + QLatin1Char(',') + klic;
    const QString zacatek = predpona;
    // The key may already be stored with another level, so the comparison skips the letter and its
    // comma: in "2,P,00000005" the key starts at position 4.
    auto it = std::find_if(m_hodnoty.begin(), m_hodnoty.end(), [&](const QString &h) {
      return h.startsWith(zacatek) && h.mid(predpona.size() + 2) == klic;
    });
    if (it == m_hodnoty.end())
      m_hodnoty << radek;
    else if (*uroven == QLatin1String("A"))
      *it = radek;
  }
  // Stored back into the list, so that the next lookup of this codebook copies the flag and does
  // not read the keys again.
  m_prac.nacteno = true;
  m_ciselniky[m_prac.kod - 1] = m_prac;
}

QStringList THX_F_DMOPR::OpravneniDataList(const QString &userName, const QString &kod, TTypOpravneni typ) {
  // Needed even with checks off, because the keys to list come from the codebook.
  const bool maCiselnik = NactiDatovyCiselnikOpravneni(kod);
  const QString l = pismeno(typ);
  QStringList vysledek;
  NactiOpravneniUzivatele(userName);
  if ((!nekontrolovat && m_zadneOpravneni) || !maCiselnik)
    return QStringList{QString()};
  if (!m_prac.nacteno)
    NactiHodnotyDatovehoCiselniku(kod);
  const QString predpona = QString::number(m_prac.kod) + QLatin1Char(',');
  for (const QString &h : std::as_const(m_hodnoty)) {
    if (!h.startsWith(predpona))
      continue;
    const QString u = h.mid(predpona.size(), 1);
    // Level A includes viewing, but level P does not answer a question about A. At most 20
    // characters of the key are returned.
    if (u == l || (u == QLatin1String("A") && l == QLatin1String("P")))
      vysledek << h.mid(predpona.size() + 2, 20);
  }
  if (vysledek.isEmpty())
    vysledek << QString();
  // Text order, so "10" comes before "5".
  vysledek.sort();
  return vysledek;
}

// The column name goes into the SQL text as it is, so it must come from the program and never from
// input.
TPodminka THX_F_DMOPR::OpravneniDataListSQLPodminka(const QString &userName, const QString &kod, TTypOpravneni typ,
                                                    const QString &sloupec) {
  TPodminky p;
  p.pridej(PodminkaSeznamu(OpravneniDataList(userName, kod, typ), sloupec));
  // Rows with an empty column stay visible to everybody.
  const QString nulovy = QStringLiteral("(coalesce(%1, '') = '')").arg(sloupec);
  if (p.spoj().prazdna())
    return {nulovy, {}};
  p.pridej(nulovy);
  return p.spoj(1);
}

QString THX_F_DMOPR::OpravneniDataListPrehled(const QString &userName, const QString &kod, TTypOpravneni typ) {
  QStringList s = OpravneniDataList(userName, kod, typ);
  // The placeholder entry of an empty list goes away here, and a user without values gets an empty
  // text.
  s.removeAll(QString());
  return s.join(QStringLiteral(", "));
}

void THX_F_DMOPR::ZobrazChybuOpravneni(const QString &titulek) {
  const QString text = QStringLiteral("K této operaci nemáte oprávnění.");
  // The instance's own handler comes first, then the session's hook; with neither set the message
  // still reaches the log.
  if (zobrazChybu)
    zobrazChybu(titulek, text);
  else if (hx::session::hookyRelace().zobrazChybu)
    hx::session::hookyRelace().zobrazChybu(titulek, text);
  else
    qCritical("%s: %s", qUtf8Printable(titulek), qUtf8Printable(text));
}
