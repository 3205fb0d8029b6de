// A Paradox table (.DB) of MUDr DOS, read through pxlib.
#include "takeover/tabulka_paradox.h"

#include "core/common/HX_U_FCE_Text.h"
#include "takeover/prevod.h"
#include "takeover/soubory_dos.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

// pxlib's header declares its C functions without C linkage of its own.
extern "C" {
#include <paradox.h>
}

#include <cmath>
#include <mutex>
#include <vector>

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

// The types whose value pxlib hands over in a buffer of its own.
bool maText(int typ) {
  switch (typ) {
  case pxfAlpha:
  case pxfMemoBLOb:
  case pxfFmtMemoBLOb:
  case pxfBLOb:
  case pxfOLE:
  case pxfGraphic:
  case pxfBytes:
  case pxfBCD:
    return true;
  default:
    return false;
  }
}

quint32 le(const QByteArray &b, qsizetype i, int bajtu) {
  quint32 n = 0;
  for (int k = bajtu - 1; k >= 0; --k)
    n = (n << 8) | quint8(b.at(i + k));
  return n;
}

/// The width a field of that type takes in a row, 0 for a type or width pxlib cannot read.
int sirkaPole(quint8 typ, quint8 velikost) {
  switch (typ) {
  case pxfAlpha:
  case pxfBytes:
    return velikost;
  case pxfDate:
  case pxfLong:
  case pxfTime:
  case pxfAutoInc:
    return velikost == 4 ? 4 : 0;
  case pxfShort:
    return velikost == 2 ? 2 : 0;
  case pxfCurrency:
  case pxfNumber:
  case pxfTimestamp:
    return velikost == 8 ? 8 : 0;
  case pxfLogical:
    return velikost == 1 ? 1 : 0;
  case pxfMemoBLOb:
  case pxfFmtMemoBLOb:
  case pxfBLOb:
  case pxfOLE:
  case pxfGraphic:
    // The part of a memo kept in the row, then the 10 bytes that point into the memo file.
    return velikost > 10 ? velikost : 0;
  case pxfBCD:
    // The width of a BCD field is fixed; its size byte holds the decimals.
    return velikost <= 32 ? 17 : 0;
  default:
    return 0;
  }
}

// pxlib trusts the header and the chain of data blocks: a chain that runs in a circle keeps PX_open_file
// walking for ever, and field widths that do not add up to the row let it read past the row it holds. The
// table is therefore checked here, in the bytes pxlib reads, before pxlib sees it.
void zkontrolujParadox(const QString &cesta) {
  const QString nazev = QDir::toNativeSeparators(cesta);
  auto poskozena = [&](const QString &proc) {
    return ChybaSouboruDos(QStringLiteral("Tabulka %1 je poškozená: %2.").arg(nazev, proc));
  };
  QFile f(cesta);
  if (!f.open(QIODevice::ReadOnly))
    throw ChybaSouboruDos(QStringLiteral("Tabulku %1 nelze otevřít.").arg(nazev));
  const qint64 velikost = f.size();
  const QByteArray h = f.read(0x78);
  if (h.size() < 0x58)
    throw poskozena(QStringLiteral("hlavička je neúplná"));
  const int delkaRadku = int(le(h, 0x00, 2));
  const int delkaHlavicky = int(le(h, 0x02, 2));
  const quint8 druh = quint8(h.at(0x04));
  const int blok = quint8(h.at(0x05)) * 0x400;
  const qint64 uvadi = qint64(qint32(le(h, 0x06, 4)));
  const int bloku = int(le(h, 0x0c, 2));
  const int prvni = int(le(h, 0x0e, 2));
  const int poli = int(qint16(le(h, 0x21, 2)));
  const quint8 verze = quint8(h.at(0x39));
  // Only the two kinds of data table (keyed and not) are tables of rows; the rest are index files.
  if (druh != pxfFileTypIndexDB && druh != pxfFileTypNonIndexDB)
    throw ChybaSouboruDos(QStringLiteral("Soubor %1 není tabulka Paradoxu.").arg(nazev));
  if (verze < 3 || verze > 15 || blok < 0x400 || blok > 32 * 0x400)
    throw poskozena(QStringLiteral("hlavička je neúplná"));
  // From Paradox 4 on a data header follows the common one, and the field table starts after it.
  const bool datovaHlavicka = verze >= 5 && verze <= 12;
  const int zacatekPoli = datovaHlavicka ? 0x78 : 0x58;
  if (datovaHlavicka && h.size() < 0x78)
    throw poskozena(QStringLiteral("hlavička je neúplná"));
  quint32 sifra = le(h, 0x25, 4);
  if (sifra == 0xff00ff00u)
    sifra = datovaHlavicka ? le(h, 0x5c, 4) : 1;
  if (sifra != 0)
    throw ChybaSouboruDos(QStringLiteral("Tabulka %1 je zašifrovaná heslem; takovou převzít nelze.").arg(nazev));
  if (delkaRadku < 1 || poli < 1 || poli > 255 || delkaHlavicky < zacatekPoli + 2 * poli || delkaHlavicky > velikost)
    throw poskozena(QStringLiteral("hlavička je neúplná"));
  f.seek(zacatekPoli);
  const QByteArray popis = f.read(2 * poli);
  if (popis.size() < 2 * poli)
    throw poskozena(QStringLiteral("hlavička je neúplná"));
  int soucet = 0;
  for (int i = 0; i < poli; ++i) {
    const int s = sirkaPole(quint8(popis.at(2 * i)), quint8(popis.at(2 * i + 1)));
    if (s == 0)
      throw poskozena(QStringLiteral("pole č. %1 je neznámého typu").arg(i + 1));
    soucet += s;
  }
  if (soucet != delkaRadku || delkaRadku > blok - 6)
    throw poskozena(QStringLiteral("šířky polí neodpovídají délce řádku"));
  if (uvadi < 0 || bloku > (velikost - delkaHlavicky) / blok)
    throw poskozena(QStringLiteral("hlavička uvádí víc bloků, než soubor má"));
  // The chain of data blocks: each within the file, none twice, each holding whole rows.
  std::vector<bool> videny(size_t(bloku) + 1, false);
  qint64 obsahuje = 0;
  for (int b = prvni; b != 0;) {
    if (b > bloku || videny[size_t(b)])
      throw poskozena(QStringLiteral("řetěz datových bloků je přerušený"));
    videny[size_t(b)] = true;
    f.seek(delkaHlavicky + qint64(b - 1) * blok);
    const QByteArray z = f.read(6);
    if (z.size() < 6)
      throw poskozena(QStringLiteral("řetěz datových bloků je přerušený"));
    // The offset of the block's last row, counted as pxlib counts it; an emptied block points one row before the
    // first.
    const int radku = int(qint16(le(z, 4, 2))) / delkaRadku + 1;
    if (radku < 0 || 6 + qint64(radku) * delkaRadku > blok)
      throw poskozena(QStringLiteral("blok č. %1 uvádí víc řádků, než se do něj vejde").arg(b));
    obsahuje += radku;
    b = int(le(z, 0, 2));
  }
  if (uvadi > obsahuje)
    throw poskozena(QStringLiteral("hlavička uvádí %1 řádků, soubor jich obsahuje %2").arg(uvadi).arg(obsahuje));
}
} // namespace

TabulkaParadox::TabulkaParadox(const QString &zadana) : m_nazev(QFileInfo(zadana).fileName()) {
  const QString cesta = CestaBezOhleduNaVelikost(zadana);
  if (QFileInfo(cesta).isFile())
    zkontrolujParadox(cesta);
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
    if (!h->isnull && maText(h->type) && h->value.str.val)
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
    // A day past the calendar pxlib counts is no date of a patient's either.
    if (!(ms >= 0 && ms < 4e14))
      return {};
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
  const QString t = text(pole).trimmed();
  if (t.isEmpty())
    return 0;
  bool ok = false;
  qint64 n = 0;
  if (h->type == pxfNumber || h->type == pxfCurrency) {
    // The decimals are cut off, as they always were; a number past the range of a whole number is none.
    const double d = h->value.dval;
    ok = d >= -0x1p63 && d < 0x1p63;
    n = ok ? qint64(d) : 0;
  } else {
    n = t.toLongLong(&ok);
  }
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
