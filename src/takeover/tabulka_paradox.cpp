#include "takeover/tabulka_paradox.h"

#include "core/common/HX_U_FCE_Text.h"
#include "takeover/prevod.h"
#include "takeover/soubory_dos.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

// pxlib's header declares its C functions without C linkage of its own.
extern "C" {
#include <paradox.h>
}

#include <mutex>

namespace hx::prevzeti {

namespace {
// pxlib keeps no state between documents after its start; it is started once for the program.
void spustPxlib() {
  static std::once_flag jednou;
  std::call_once(jednou, [] { PX_boot(); });
}
// Julian day of 1 January of year 1: pxlib's dates count days from there.
constexpr long kPosunDnu = 1721425;

void tichaChyba(pxdoc_t *, int, const char *, void *) {}
} // namespace

TabulkaParadox::TabulkaParadox(const QString &zadana) : m_nazev(QFileInfo(zadana).fileName()) {
  const QString cesta = CestaBezOhleduNaVelikost(zadana);
  spustPxlib();
  m_px = PX_new2(tichaChyba, nullptr, nullptr, nullptr);
  if (!m_px || !QFileInfo(cesta).isFile() || PX_open_file(m_px, QFile::encodeName(cesta).constData()) < 0) {
    if (m_px)
      PX_delete(m_px);
    m_px = nullptr;
    throw ChybaSouboruDos(QStringLiteral("Tabulku %1 nelze otevřít.").arg(QDir::toNativeSeparators(cesta)));
  }
  const int n = PX_get_num_fields(m_px);
  for (int i = 0; i < n; ++i)
    m_pole.insert(QString::fromLatin1(PX_get_field(m_px, i)->px_fname).toLower(), i);
  if (m_px->px_head)
    m_stranka = m_px->px_head->px_doscodepage;
}

TabulkaParadox::~TabulkaParadox() {
  uvolni();
  if (m_px) {
    PX_close(m_px);
    PX_delete(m_px);
  }
}

void TabulkaParadox::uvolni() {
  if (!m_hodnoty)
    return;
  const int n = PX_get_num_fields(m_px);
  for (int i = 0; i < n; ++i) {
    px_val *h = m_hodnoty[i];
    if (!h)
      continue;
    if (!h->isnull && (h->type == pxfAlpha || h->type == pxfMemoBLOb || h->type == pxfFmtMemoBLOb) && h->value.str.val)
      m_px->free(m_px, h->value.str.val);
    m_px->free(m_px, h);
  }
  m_px->free(m_px, m_hodnoty);
  m_hodnoty = nullptr;
}

int TabulkaParadox::pocet() const { return PX_get_num_records(m_px); }

void TabulkaParadox::Nacti(int radek) {
  uvolni();
  m_radek = radek;
  m_hodnoty = PX_retrieve_record(m_px, radek);
  if (!m_hodnoty)
    throw ChybaSouboruDos(QStringLiteral("Tabulka %1, řádek %2: řádek nelze přečíst.").arg(m_nazev).arg(radek + 1));
}

const px_val *TabulkaParadox::hodnota(const char *pole) const {
  const auto it = m_pole.constFind(QString::fromLatin1(pole).toLower());
  if (it == m_pole.cend())
    throw ChybaSouboruDos(QStringLiteral("Tabulka %1 nemá pole „%2“.").arg(m_nazev, QLatin1String(pole)));
  return m_hodnoty ? m_hodnoty[*it] : nullptr;
}

QString TabulkaParadox::text(const char *pole) const {
  const px_val *h = hodnota(pole);
  if (!h || h->isnull)
    return {};
  switch (h->type) {
  case pxfAlpha:
  case pxfMemoBLOb:
  case pxfFmtMemoBLOb: {
    QByteArray b(h->value.str.val, h->value.str.len);
    const qsizetype nula = b.indexOf('\0');
    if (nula >= 0)
      b.truncate(nula);
    while (b.endsWith(' '))
      b.chop(1);
    // The table's code page: Windows-1250 tables are read as they are, the Kamenický one (895) converted; a DOS
    // program's table of any other code page is taken as code page 852.
    if (m_stranka == 895)
      b = TextKamenickyNaWin1250(b);
    else if (m_stranka != 1250)
      b = TextLatin2NaWin1250(b);
    return hx::text::dekoduj(b, hx::text::KodovaStranka::Win1250);
  }
  case pxfShort:
  case pxfLong:
  case pxfAutoInc:
    return QString::number(h->value.lval);
  case pxfNumber:
  case pxfCurrency:
    return QString::number(h->value.dval);
  default:
    return {};
  }
}

TDateTime TabulkaParadox::datum(const char *pole) const {
  const px_val *h = hodnota(pole);
  if (!h || h->isnull)
    return {};
  if (h->type == pxfDate) {
    int r = 0, m = 0, d = 0;
    PX_SdnToGregorian(h->value.lval + kPosunDnu, &r, &m, &d);
    return TDateTime::fromDate(QDate(r, m, d));
  }
  if (h->type == pxfTimestamp) {
    // Milliseconds since 1 January of year 1.
    const double ms = h->value.dval;
    const long dny = long(ms / 86400000.0);
    int r = 0, m = 0, d = 0;
    PX_SdnToGregorian(dny + kPosunDnu, &r, &m, &d);
    return TDateTime::fromDateTime(QDate(r, m, d), QTime(0, 0).addMSecs(int(ms - double(dny) * 86400000.0)));
  }
  return {};
}

qint64 TabulkaParadox::cislo(const char *pole) const {
  const px_val *h = hodnota(pole);
  if (!h || h->isnull)
    return 0;
  if (h->type == pxfShort || h->type == pxfLong || h->type == pxfAutoInc)
    return h->value.lval;
  if (h->type == pxfNumber || h->type == pxfCurrency)
    return qint64(h->value.dval);
  const QString t = text(pole).trimmed();
  if (t.isEmpty())
    return 0;
  bool ok = false;
  const qint64 n = t.toLongLong(&ok);
  if (!ok)
    throw ChybaSouboruDos(QStringLiteral("Tabulka %1, řádek %2: pole „%3“ neobsahuje celé číslo („%4“).")
                              .arg(m_nazev)
                              .arg(m_radek + 1)
                              .arg(QLatin1String(pole), t));
  return n;
}

double TabulkaParadox::realne(const char *pole) const {
  const px_val *h = hodnota(pole);
  if (!h || h->isnull)
    return 0;
  if (h->type == pxfShort || h->type == pxfLong || h->type == pxfAutoInc)
    return double(h->value.lval);
  if (h->type == pxfNumber || h->type == pxfCurrency)
    return h->value.dval;
  return text(pole).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace hx::prevzeti
