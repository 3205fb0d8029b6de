// Scanners and cameras: SANE's sources behind the picture windows' scanner interface, the scan of one
// sheet or of a whole feeder, and the source's dialog in which the user starts the scan.
#include "ui/multimedia/skener.h"
#include "ui/multimedia/skladani_stranky.h"

#include "platform/knihovna.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QHash>
#include <QtCore/QThread>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cstring>
#include <vector>

#include <sane/sane.h>
#include <sane/saneopts.h>

namespace hx::ui {

namespace {

// libsane and its backends load with the first scanner window, not with the program. Until then,
// and where the library is missing, every call answers as a scanner that is not there would.
struct Sane {
  // This failing answer leaves SpravceSane::m_otevreny false, so zdroje() returns an empty list
  // without asking for devices.
  decltype(&::sane_init) init = [](SANE_Int *, SANE_Auth_Callback) { return SANE_STATUS_UNSUPPORTED; };
  decltype(&::sane_exit) exit = [] {};
  decltype(&::sane_get_devices) get_devices = [](const SANE_Device ***, SANE_Bool) { return SANE_STATUS_UNSUPPORTED; };
  decltype(&::sane_open) open = [](SANE_String_Const, SANE_Handle *) { return SANE_STATUS_UNSUPPORTED; };
  decltype(&::sane_close) close = [](SANE_Handle) {};
  // A null descriptor is also what SANE answers past the last option, so the endless loop in
  // indexVolby ends at its first step here.
  decltype(&::sane_get_option_descriptor) get_option_descriptor = [](SANE_Handle, SANE_Int) {
    return static_cast<const SANE_Option_Descriptor *>(nullptr);
  };
  decltype(&::sane_control_option) control_option = [](SANE_Handle, SANE_Int, SANE_Action, void *, SANE_Int *) {
    return SANE_STATUS_UNSUPPORTED;
  };
  decltype(&::sane_get_parameters) get_parameters = [](SANE_Handle, SANE_Parameters *) { return SANE_STATUS_UNSUPPORTED; };
  decltype(&::sane_start) start = [](SANE_Handle) { return SANE_STATUS_UNSUPPORTED; };
  decltype(&::sane_read) read = [](SANE_Handle, SANE_Byte *, SANE_Int, SANE_Int *) { return SANE_STATUS_UNSUPPORTED; };
  decltype(&::sane_cancel) cancel = [](SANE_Handle) {};
  decltype(&::sane_strstatus) strstatus = [](SANE_Status) { return static_cast<SANE_String_Const>(""); };
};

// The table is built at the first call and kept until the program ends. C++ guarantees that the
// static is initialised once even if the window thread and a scanning thread arrive together.
const Sane &sane() {
  static const Sane s = [] {
    Sane s;
    using hx::platform::symbol;
    // The symbols go into a second table, copied over s only when the opening reports success. A
    // failed opening therefore leaves s with its own answers throughout, not with a mixture of
    // both.
    Sane nactena;
    if (hx::platform::otevriKnihovnu(
            QStringLiteral("sane"), 1,
            {symbol("sane_init", nactena.init), symbol("sane_exit", nactena.exit),
             symbol("sane_get_devices", nactena.get_devices), symbol("sane_open", nactena.open),
             symbol("sane_close", nactena.close), symbol("sane_get_option_descriptor", nactena.get_option_descriptor),
             symbol("sane_control_option", nactena.control_option),
             symbol("sane_get_parameters", nactena.get_parameters), symbol("sane_start", nactena.start),
             symbol("sane_read", nactena.read), symbol("sane_cancel", nactena.cancel),
             symbol("sane_strstatus", nactena.strstatus)}))
      s = nactena;
    return s;
  }();
  return s;
}


// SANE strings are bytes in the local encoding. A null pointer becomes an empty string, so callers
// need no check of their own.
QString textSane(SANE_String_Const s) { return s ? QString::fromLocal8Bit(s).trimmed() : QString(); }

// Offered by rozliseni() when a source gives only a lowest and a highest resolution instead of a
// list.
const QList<int> kBezneRozliseni = {75, 100, 150, 200, 300, 400, 600, 1200};

} // namespace

// Checks one frame's description against its data, then draws it into m_obrazek. Every refusal
// comes before the first pixel is written, so a refused frame leaves the picture as it was.
// ZarizeniSane::skenuj calls this once for each frame of a sheet, with the data of the whole
// frame.
bool SkladaniStranky::pridej(const SANE_Parameters &p, const QByteArray &data, QString *chyba) {
  int kanalu = 0;
  switch (p.format) {
  case SANE_FRAME_GRAY:
  case SANE_FRAME_RED:
  case SANE_FRAME_GREEN:
  case SANE_FRAME_BLUE: kanalu = 1; break;
  case SANE_FRAME_RGB: kanalu = 3; break;
  default: return selhani(chyba, QStringLiteral("Skener posílá data v nepodporovaném formátu (%1).").arg(int(p.format)));
  }
  if (p.depth != 1 && p.depth != 8 && p.depth != 16)
    return selhani(chyba, QStringLiteral("Skener posílá data v nepodporované hloubce %1 bitů.").arg(p.depth));
  if (p.bytes_per_line <= 0 || p.pixels_per_line <= 0)
    return selhani(chyba, QStringLiteral("Skener neposlal žádná obrazová data."));
  // A line that holds fewer bytes than its pixels need would have them read from beyond the data.
  if (qint64(p.bytes_per_line) * 8 < qint64(p.pixels_per_line) * kanalu * p.depth)
    return selhani(chyba, QStringLiteral("Skener posílá řádky kratší, než kolik ohlásil obrazových bodů."));
  // A hand scanner does not know the height beforehand (-1): the data tell it.
  int radku = int(data.size() / p.bytes_per_line);
  // The announced height only limits what the data hold. With 100 bytes per line, 1050 bytes make
  // 10 whole lines and the last 50 bytes are dropped; if 8 lines were announced, 8 are used.
  if (p.lines > 0)
    radku = std::min(radku, int(p.lines));
  if (radku <= 0)
    return selhani(chyba, QStringLiteral("Skener neposlal žádná obrazová data."));
  // The first frame fixes the size of the page. Later frames of a three-pass scan find the picture
  // already there and are drawn into it.
  if (m_obrazek.isNull()) {
    m_obrazek = QImage(p.pixels_per_line, radku, QImage::Format_RGB32);
    if (m_obrazek.isNull())
      return selhani(chyba, QStringLiteral("Naskenovaný obrázek se nevejde do paměti."));
    // A red, green or blue frame writes only its own channel and keeps the other two, so the page
    // must start with all channels at zero. From a white start, the channels still to come would
    // read 255 until their frames arrived.
    m_obrazek.fill(kanalu == 1 && p.format != SANE_FRAME_GRAY ? Qt::black : Qt::white);
  }
  // A later frame may differ in size from the first. The smaller width and height keep both the
  // reads within this frame's lines and the writes within the picture.
  const int sirka = std::min(m_obrazek.width(), int(p.pixels_per_line));
  const int vyska = std::min(m_obrazek.height(), radku);
  const auto *zdroj = reinterpret_cast<const uchar *>(data.constData());
  for (int y = 0; y < vyska; ++y) {
    // Lines are stepped by bytes_per_line, not by the pixel count, because a source may pad its
    // lines. The widening to qsizetype keeps the offset of a large scan from overflowing int.
    const uchar *radek = zdroj + qsizetype(y) * p.bytes_per_line;
    auto *cil = reinterpret_cast<QRgb *>(m_obrazek.scanLine(y));
    for (int x = 0; x < sirka; ++x) {
      auto vzorek = [&](int c) -> int {
        // Position of the sample within the line, counted in samples. In an RGB frame, x = 2 and c
        // = 1 give sample 7: byte 7 at 8 bits, bytes 14 and 15 at 16 bits, and the lowest bit of
        // byte 0 at 1 bit.
        const int i = x * kanalu + c;
        if (p.depth == 8)
          return radek[i];
        if (p.depth == 16) {
          // SANE delivers 16-bit samples in the machine's own byte order, so they are copied as
          // they are. The copy also avoids reading a quint16 from an address that may not be
          // aligned. Only the upper eight bits are kept: 0xABCD becomes 0xAB.
          quint16 v;
          std::memcpy(&v, radek + 2 * i, 2);
          return v >> 8;
        }
        // The leftmost pixel sits in the highest bit. Sample 10 is in byte 1, shifted right by 7 -
        // 2 = 5.
        const bool bit = (radek[i / 8] >> (7 - i % 8)) & 1;
        // In a one-bit grey frame a set bit is black; in a colour frame it is the full channel.
        return p.format == SANE_FRAME_GRAY ? (bit ? 0 : 255) : (bit ? 255 : 0);
      };
      switch (p.format) {
      case SANE_FRAME_GRAY: {
        const int v = vzorek(0);
        cil[x] = qRgb(v, v, v);
        break;
      }
      case SANE_FRAME_RGB: cil[x] = qRgb(vzorek(0), vzorek(1), vzorek(2)); break;
      // The three single-colour cases read the pixel back and replace one channel, so the frames
      // may come in any order.
      case SANE_FRAME_RED: cil[x] = qRgb(vzorek(0), qGreen(cil[x]), qBlue(cil[x])); break;
      case SANE_FRAME_GREEN: cil[x] = qRgb(qRed(cil[x]), vzorek(0), qBlue(cil[x])); break;
      case SANE_FRAME_BLUE: cil[x] = qRgb(qRed(cil[x]), qGreen(cil[x]), vzorek(0)); break;
      default: break;
      }
    }
  }
  return true;
}

// Always returns false, which lets pridej store the reason and leave in one statement. A null
// chyba is allowed.
bool SkladaniStranky::selhani(QString *chyba, const QString &duvod) {
  if (chyba)
    *chyba = duvod;
  return false;
}

// Takes an int so that the header can declare it without including SANE's. The switch has no
// default: a status outside the list falls through to the last line, which asks the library for
// its own text.
QString textStavuSkeneru(int stav) {
  switch (SANE_Status(stav)) {
  case SANE_STATUS_GOOD: return QStringLiteral("Bez chyby.");
  case SANE_STATUS_UNSUPPORTED: return QStringLiteral("Skener tuto operaci nepodporuje.");
  case SANE_STATUS_CANCELLED: return QStringLiteral("Skenování bylo zrušeno.");
  case SANE_STATUS_DEVICE_BUSY: return QStringLiteral("Skener je zaneprázdněn.");
  case SANE_STATUS_INVAL: return QStringLiteral("Skener odmítl zadané nastavení.");
  case SANE_STATUS_EOF: return QStringLiteral("Skener neposlal žádná další data.");
  case SANE_STATUS_JAMMED: return QStringLiteral("V podavači skeneru uvízl papír.");
  case SANE_STATUS_NO_DOCS: return QStringLiteral("V podavači skeneru nejsou žádné dokumenty.");
  case SANE_STATUS_COVER_OPEN: return QStringLiteral("Kryt skeneru je otevřený.");
  case SANE_STATUS_IO_ERROR: return QStringLiteral("Chyba komunikace se skenerem.");
  case SANE_STATUS_NO_MEM: return QStringLiteral("Pro skenování není dost paměti.");
  case SANE_STATUS_ACCESS_DENIED: return QStringLiteral("Přístup ke skeneru byl odepřen.");
  }
  return QStringLiteral("Chyba skeneru: %1").arg(textSane(sane().strstatus(SANE_Status(stav))));
}

namespace {

// SANE is initialised while its manager exists.
class SpravceSane final : public SpravceSkeneru {
public:
  // No authorisation callback is passed. The result is remembered because sane_exit in the
  // destructor may only answer an initialisation that succeeded.
  SpravceSane() {
    SANE_Int verze = 0;
    m_otevreny = sane().init(&verze, nullptr) == SANE_STATUS_GOOD;
  }
  // SANE permits no call except a new sane_init after sane_exit, and ZarizeniSane closes its
  // handle in its destructor. Sources opened by this manager must therefore be destroyed before
  // it.
  ~SpravceSane() override {
    if (m_otevreny)
      sane().exit();
  }

  QList<ZdrojSkeneru> zdroje() const override;
  std::unique_ptr<ZarizeniSkeneru> otevri(const QByteArray &nazev, QString *chyba) override;

private:
  bool m_otevreny = false;
};

class ZarizeniSane final : public ZarizeniSkeneru {
public:
  // Takes over an open handle, which the destructor closes. The base class forbids copying, so a
  // handle is not closed twice through a copy.
  explicit ZarizeniSane(SANE_Handle h) : m_handle(h) {}
  ~ZarizeniSane() override { sane().close(m_handle); }

  QStringList hodnotyVolby(const QByteArray &volba) const override;
  QString volba(const QByteArray &volba) const override;
  bool nastavVolbu(const QByteArray &volba, const QString &hodnota) override;
  QList<int> rozliseni() const override;
  int aktualniRozliseni() const override;
  bool nastavRozliseni(int dpi) override;
  KonecSkenu skenuj(const std::function<void(const QImage &)> &strana, QString *chyba) override;

private:
  // Index of an active option by its SANE name, or -1. Callers look it up anew each time, because
  // setting one option may switch others on or off.
  int indexVolby(const QByteArray &volba) const;
  SANE_Handle m_handle;
};

// Holds the replacement factory in a function-local static, so it exists whenever it is first
// asked for, even during the start of other static objects. It is empty until nastavTovarnu fills
// it.
std::function<std::unique_ptr<SpravceSkeneru>()> &tovarnaSkeneru() {
  static std::function<std::unique_ptr<SpravceSkeneru>()> tovarna;
  return tovarna;
}

} // namespace

std::unique_ptr<SpravceSkeneru> SpravceSkeneru::vytvor() {
  if (const auto &tovarna = tovarnaSkeneru())
    return tovarna();
  return std::make_unique<SpravceSane>();
}

// Takes effect at the next vytvor(); managers already handed out are not touched.
void SpravceSkeneru::nastavTovarnu(std::function<std::unique_ptr<SpravceSkeneru>()> tovarna) {
  tovarnaSkeneru() = std::move(tovarna);
}

// Backends word their source names differently, so the current value is searched in lower case for
// typical parts. "Automatic Document Feeder" matches and "Flatbed" does not. A source without this
// option gives an empty text and counts as no feeder, so its scan ends after one sheet.
bool ZarizeniSkeneru::jePodavac() const {
  const QString zdroj = volba(SANE_NAME_SCAN_SOURCE).toLower();
  return zdroj.contains(QLatin1String("adf")) || zdroj.contains(QLatin1String("feeder")) ||
         zdroj.contains(QLatin1String("automatic")) || zdroj.contains(QLatin1String("duplex"));
}

QList<ZdrojSkeneru> SpravceSane::zdroje() const {
  QList<ZdrojSkeneru> seznam;
  const SANE_Device **zarizeni = nullptr;
  // SANE_FALSE asks for network scanners as well as local ones.
  if (!m_otevreny || sane().get_devices(&zarizeni, SANE_FALSE) != SANE_STATUS_GOOD || !zarizeni)
    return seznam;
  // The array belongs to SANE, ends with a null pointer and stays valid only until the next query
  // or sane_exit. The names are therefore copied into the result.
  for (const SANE_Device **d = zarizeni; *d; ++d) {
    ZdrojSkeneru z;
    z.nazev = QByteArray((*d)->name);
    z.produkt = QStringLiteral("%1 %2").arg(textSane((*d)->vendor), textSane((*d)->model)).trimmed();
    if (z.produkt.isEmpty())
      z.produkt = QString::fromLocal8Bit(z.nazev);
    seznam << z;
  }
  // Names are counted in full before any is changed, so that every one of a set of equals gets its
  // suffix. Two devices that both read "Maker Model" become "Maker Model (test:0)" and "Maker
  // Model (test:1)".
  QHash<QString, int> pocty;
  for (const ZdrojSkeneru &z : seznam)
    ++pocty[z.produkt];
  for (ZdrojSkeneru &z : seznam)
    if (pocty.value(z.produkt) > 1)
      z.produkt += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(z.nazev));
  return seznam;
}

// On success the handle passes to the returned object, which closes it. A null handle counts as a
// failure even beside a good status, so ZarizeniSane never starts with one.
std::unique_ptr<ZarizeniSkeneru> SpravceSane::otevri(const QByteArray &nazev, QString *chyba) {
  SANE_Handle h = nullptr;
  const SANE_Status stav = sane().open(nazev.constData(), &h);
  if (stav != SANE_STATUS_GOOD || !h) {
    if (chyba)
      *chyba = textStavuSkeneru(stav);
    return nullptr;
  }
  return std::make_unique<ZarizeniSane>(h);
}

int ZarizeniSane::indexVolby(const QByteArray &volba) const {
  // Option 0 holds the number of options, so the search begins at 1. It needs no count, as the
  // descriptor past the last one is null.
  for (SANE_Int i = 1;; ++i) {
    const SANE_Option_Descriptor *d = sane().get_option_descriptor(m_handle, i);
    if (!d)
      return -1;
    // An inactive option is treated as missing, since SANE does not let its value be read or set.
    // The null check comes first because the name is compared as a C string.
    if (d->name && volba == d->name && SANE_OPTION_IS_ACTIVE(d->cap))
      return i;
  }
}

QStringList ZarizeniSane::hodnotyVolby(const QByteArray &volba) const {
  QStringList hodnoty;
  const int i = indexVolby(volba);
  if (i < 0)
    return hodnoty;
  const SANE_Option_Descriptor *d = sane().get_option_descriptor(m_handle, i);
  // The constraint is a union, so string_list may be read only after constraint_type has confirmed
  // it. The list ends with a null pointer.
  if (d->type != SANE_TYPE_STRING || d->constraint_type != SANE_CONSTRAINT_STRING_LIST)
    return hodnoty;
  for (const SANE_String_Const *s = d->constraint.string_list; *s; ++s)
    hodnoty << QString::fromLocal8Bit(*s);
  return hodnoty;
}

QString ZarizeniSane::volba(const QByteArray &volba) const {
  const int i = indexVolby(volba);
  if (i < 0)
    return {};
  const SANE_Option_Descriptor *d = sane().get_option_descriptor(m_handle, i);
  if (d->type != SANE_TYPE_STRING || d->size <= 0)
    return {};
  // One zero byte more than the option's size keeps the text terminated even if the backend fills
  // the whole buffer.
  std::vector<char> buf(size_t(d->size) + 1, '\0');
  if (sane().control_option(m_handle, i, SANE_ACTION_GET_VALUE, buf.data(), nullptr) != SANE_STATUS_GOOD)
    return {};
  return QString::fromLocal8Bit(buf.data());
}

// Returns false for a missing, non-text or read-only option and for a text that does not fit. True
// means that the backend accepted the value.
bool ZarizeniSane::nastavVolbu(const QByteArray &volba, const QString &hodnota) {
  const int i = indexVolby(volba);
  if (i < 0)
    return false;
  const SANE_Option_Descriptor *d = sane().get_option_descriptor(m_handle, i);
  if (d->type != SANE_TYPE_STRING || !SANE_OPTION_IS_SETTABLE(d->cap))
    return false;
  const QByteArray text = hodnota.toLocal8Bit();
  // The option's size includes the terminating zero, so "Color" with its 5 bytes needs a size of
  // at least 6.
  if (text.size() >= d->size)
    return false;
  // The buffer has the option's full size, not the text's length, because the backend may access
  // all of it. The zeros after the text terminate it.
  std::vector<char> buf(size_t(d->size), '\0');
  std::memcpy(buf.data(), text.constData(), size_t(text.size()));
  return sane().control_option(m_handle, i, SANE_ACTION_SET_VALUE, buf.data(), nullptr) == SANE_STATUS_GOOD;
}

QList<int> ZarizeniSane::rozliseni() const {
  QList<int> seznam;
  const int i = indexVolby(SANE_NAME_SCAN_RESOLUTION);
  if (i < 0)
    return seznam;
  const SANE_Option_Descriptor *d = sane().get_option_descriptor(m_handle, i);
  // SANE_Fixed carries 16 fraction bits, so 300 dpi is stored as 300 * 65536 = 19660800. Adding
  // 0.5 before the cut rounds to the nearest whole dpi, so 299.99 gives 300 and not 299.
  auto naCislo = [d](SANE_Word w) { return d->type == SANE_TYPE_FIXED ? int(SANE_UNFIX(w) + 0.5) : int(w); };
  if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
    // Element 0 of a word list is the count of the values after it: {3, 100, 200, 300} gives 100,
    // 200 and 300.
    for (SANE_Int k = 1; k <= d->constraint.word_list[0]; ++k)
      seznam << naCislo(d->constraint.word_list[k]);
  } else if (d->constraint_type == SANE_CONSTRAINT_RANGE) {
    // A range of 50 to 600 dpi offers 75, 100, 150, 200, 300, 400 and 600.
    const int od = naCislo(d->constraint.range->min);
    const int po = naCislo(d->constraint.range->max);
    for (int r : kBezneRozliseni)
      if (r >= od && r <= po)
        seznam << r;
  }
  // The value in force is offered even when it is not one of the common steps. Without it the
  // dialog would fall back to the first entry, and starting a scan would change the resolution
  // unasked. A current 240 dpi ends up between 200 and 300 after the sort.
  const int aktualni = aktualniRozliseni();
  if (aktualni > 0 && !seznam.contains(aktualni))
    seznam << aktualni;
  std::sort(seznam.begin(), seznam.end());
  return seznam;
}

// Returns 0 when the source has no readable single resolution; rozliseni() then adds nothing to
// its list.
int ZarizeniSane::aktualniRozliseni() const {
  const int i = indexVolby(SANE_NAME_SCAN_RESOLUTION);
  if (i < 0)
    return 0;
  const SANE_Option_Descriptor *d = sane().get_option_descriptor(m_handle, i);
  // The value is read into one SANE_Word, so an option holding several words must be refused: the
  // backend would write past w.
  if ((d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED) || d->size != sizeof(SANE_Word))
    return 0;
  SANE_Word w = 0;
  if (sane().control_option(m_handle, i, SANE_ACTION_GET_VALUE, &w, nullptr) != SANE_STATUS_GOOD)
    return 0;
  return d->type == SANE_TYPE_FIXED ? int(SANE_UNFIX(w) + 0.5) : int(w);
}

bool ZarizeniSane::nastavRozliseni(int dpi) {
  const int i = indexVolby(SANE_NAME_SCAN_RESOLUTION);
  if (i < 0)
    return false;
  const SANE_Option_Descriptor *d = sane().get_option_descriptor(m_handle, i);
  if ((d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED) || d->size != sizeof(SANE_Word) ||
      !SANE_OPTION_IS_SETTABLE(d->cap))
    return false;
  // The same option may be declared whole or fixed-point, so the number is converted to the
  // declared form, the reverse of what aktualniRozliseni() does. The backend may still round the
  // value it accepts.
  SANE_Word w = d->type == SANE_TYPE_FIXED ? SANE_FIX(double(dpi)) : SANE_Word(dpi);
  return sane().control_option(m_handle, i, SANE_ACTION_SET_VALUE, &w, nullptr) == SANE_STATUS_GOOD;
}

// Every call into the handle during a scan is made here, on the scanning thread, and a cancel from the
// window only raises the flag that this thread passes on with sane_cancel between two calls. SANE lets
// no call overlap another on one handle, and backends that end a scan inside sane_cancel (closing the
// pipe of their reader, joining its thread) would do so under a sane_read still running elsewhere, or
// twice at once with the cancel that ends every scan. The price: a backend blocked inside a start or a
// read stops only once that call returns.
KonecSkenu ZarizeniSane::skenuj(const std::function<void(const QImage &)> &strana, QString *chyba) {
  SANE_Handle h = m_handle;
  // Read once, before the first sane_start, and kept for the whole scan: it decides whether to go
  // on after the first page.
  const bool podavac = jePodavac();
  // SANE wants every acquisition ended by sane_cancel, completed or not.
  auto konec = [&](KonecSkenu k, const QString &duvod = {}) {
    // The status texts passed in are built before this call, from the status already returned, so
    // the cancel cannot change the reason reported.
    sane().cancel(h);
    if (chyba && k == KonecSkenu::Chyba)
      *chyba = duvod;
    return k;
  };
  // Pages already handed over. It separates a feeder that has run empty, a normal end after page
  // one, from a feeder that was empty at the start, which is reported as an error.
  int stran = 0;
  std::vector<SANE_Byte> buf(64 * 1024);
  for (;;) {
    // A fresh assembler for each sheet; a reused one would draw the next sheet into the picture of
    // the last.
    SkladaniStranky skladani;
    bool posledniSnimek = false;
    bool prvniSnimek = true;
    // One round per frame. A grey or RGB sheet usually needs one, a three-pass colour sheet three,
    // and the source marks the final one with last_frame.
    while (!posledniSnimek) {
      // A cancel between two sheets takes no further sheet from the feeder.
      if (jeZruseno())
        return konec(KonecSkenu::Zruseno);
      SANE_Status stav = sane().start(h);
      // An emptied feeder ends a feeder scan that has pages.
      if (stav == SANE_STATUS_NO_DOCS && podavac && prvniSnimek && stran > 0)
        return konec(KonecSkenu::Dokonceno);
      if (jeZruseno() || stav == SANE_STATUS_CANCELLED)
        return konec(KonecSkenu::Zruseno);
      if (stav != SANE_STATUS_GOOD)
        return konec(KonecSkenu::Chyba, textStavuSkeneru(stav));
      prvniSnimek = false;
      SANE_Parameters p;
      // Only after sane_start are the parameters exact for the frame that follows; before it they
      // are an estimate. They are asked for again with every frame, since format and last_frame
      // differ between passes.
      stav = sane().get_parameters(h, &p);
      if (stav != SANE_STATUS_GOOD)
        return konec(KonecSkenu::Chyba, textStavuSkeneru(stav));
      QByteArray data;
      // Reserving ahead spares repeated copying as the data grow. With an unknown height (-1)
      // nothing is reserved and the array grows as needed. The multiplication is done in qsizetype
      // so that a large page does not overflow int.
      if (p.lines > 0 && p.bytes_per_line > 0)
        data.reserve(qsizetype(p.lines) * p.bytes_per_line);
      for (;;) {
        SANE_Int delka = 0;
        // A read may return fewer bytes than the buffer holds and need not stop at the end of a
        // line, so delka alone says how much to append, and lines are separated only later in
        // pridej.
        stav = sane().read(h, buf.data(), SANE_Int(buf.size()), &delka);
        // Before the end of the frame is taken for one: a page that the cancel cut short is no page.
        if (jeZruseno() || stav == SANE_STATUS_CANCELLED)
          return konec(KonecSkenu::Zruseno);
        if (stav == SANE_STATUS_EOF)
          break;
        if (stav != SANE_STATUS_GOOD)
          return konec(KonecSkenu::Chyba, textStavuSkeneru(stav));
        data.append(reinterpret_cast<const char *>(buf.data()), delka);
      }
      QString duvod;
      if (!skladani.pridej(p, data, &duvod))
        return konec(KonecSkenu::Chyba, duvod);
      posledniSnimek = p.last_frame;
    }
    // Runs on the scanning thread and only after the last frame, so the receiver gets whole pages.
    // The dialog's callback takes the page over to the window thread.
    strana(skladani.obrazek());
    ++stran;
    // For a feeder the loop goes straight on to the next sane_start. Calling sane_cancel between
    // sheets would end the whole batch.
    if (!podavac)
      return konec(KonecSkenu::Dokonceno);
  }
}

DialogSkeneru::DialogSkeneru(ZarizeniSkeneru &zarizeni, const QString &produkt, QWidget *parent)
    : QDialog(parent), m_zarizeni(zarizeni) {
  setObjectName(QStringLiteral("HX_F_Skener"));
  setWindowTitle(produkt);
  setModal(true);
  auto *formular = new QFormLayout;
  CB_Zdroj = new QComboBox(this);
  CB_Zdroj->setObjectName(QStringLiteral("CB_Zdroj"));
  CB_Rezim = new QComboBox(this);
  CB_Rezim->setObjectName(QStringLiteral("CB_Rezim"));
  CB_Rozliseni = new QComboBox(this);
  CB_Rozliseni->setObjectName(QStringLiteral("CB_Rozliseni"));
  formular->addRow(QStringLiteral("Zdroj:"), CB_Zdroj);
  formular->addRow(QStringLiteral("Režim:"), CB_Rezim);
  formular->addRow(QStringLiteral("Rozlišení:"), CB_Rozliseni);
  PB_Prubeh = new QProgressBar(this);
  PB_Prubeh->setObjectName(QStringLiteral("PB_Prubeh"));
  // A range of 0 to 1 shows an idle bar; skenuj() switches to 0 to 0, which Qt shows as a moving
  // busy bar, since the length of a scan is not known.
  PB_Prubeh->setRange(0, 1);
  PB_Prubeh->setValue(0);
  PB_Prubeh->setTextVisible(false);
  L_Stav = new QLabel(this);
  L_Stav->setObjectName(QStringLiteral("L_Stav"));
  auto *tlacitka = new QDialogButtonBox(this);
  B_Skenovat = tlacitka->addButton(QStringLiteral("Skenovat"), QDialogButtonBox::AcceptRole);
  B_Skenovat->setObjectName(QStringLiteral("B_Skenovat"));
  B_Skenovat->setDefault(true);
  B_Zrusit = tlacitka->addButton(QStringLiteral("Zrušit"), QDialogButtonBox::RejectRole);
  B_Zrusit->setObjectName(QStringLiteral("B_Zrusit"));
  auto *hlavni = new QVBoxLayout(this);
  hlavni->addLayout(formular);
  hlavni->addWidget(PB_Prubeh);
  hlavni->addWidget(L_Stav);
  hlavni->addWidget(tlacitka);
  connect(B_Skenovat, &QPushButton::clicked, this, &DialogSkeneru::skenuj);
  // Escape and the window's close button also reach reject() through QDialog, so every way of
  // leaving passes the check for a running scan.
  connect(B_Zrusit, &QPushButton::clicked, this, &DialogSkeneru::reject);
  naplnVolby();
}

DialogSkeneru::~DialogSkeneru() = default;

void DialogSkeneru::naplnVolby() {
  auto napln = [](QComboBox *box, const QStringList &hodnoty, const QString &aktualni) {
    box->clear();
    box->addItems(hodnoty);
    // A current value that is not in the list gives index -1, raised to 0, so the first choice is
    // shown. A list with fewer than two entries leaves nothing to choose and the box is disabled.
    box->setCurrentIndex(std::max(0, int(hodnoty.indexOf(aktualni))));
    box->setEnabled(hodnoty.size() > 1);
  };
  napln(CB_Zdroj, m_zarizeni.hodnotyVolby(SANE_NAME_SCAN_SOURCE), m_zarizeni.volba(SANE_NAME_SCAN_SOURCE));
  napln(CB_Rezim, m_zarizeni.hodnotyVolby(SANE_NAME_SCAN_MODE), m_zarizeni.volba(SANE_NAME_SCAN_MODE));
  CB_Rozliseni->clear();
  // The number is stored beside the text, so skenuj() can pass on the dpi without parsing the
  // label.
  for (int r : m_zarizeni.rozliseni())
    CB_Rozliseni->addItem(QStringLiteral("%1 dpi").arg(r), r);
  CB_Rozliseni->setCurrentIndex(std::max(0, CB_Rozliseni->findData(m_zarizeni.aktualniRozliseni())));
  CB_Rozliseni->setEnabled(CB_Rozliseni->count() > 1);
}

void DialogSkeneru::skenuj() {
  // The event loop below keeps delivering events during a scan, so this method could be entered a
  // second time while the first call is still running.
  if (m_bezi)
    return;
  // The source first: a feeder may offer other modes and resolutions than the flatbed.
  if (CB_Zdroj->count() > 0)
    m_zarizeni.nastavVolbu(SANE_NAME_SCAN_SOURCE, CB_Zdroj->currentText());
  // An empty box means that the source offered no choices for this option, so there is nothing to
  // set.
  if (CB_Rezim->count() > 0)
    m_zarizeni.nastavVolbu(SANE_NAME_SCAN_MODE, CB_Rezim->currentText());
  if (CB_Rozliseni->count() > 0)
    m_zarizeni.nastavRozliseni(CB_Rozliseni->currentData().toInt());
  m_bezi = true;
  m_stran = 0;
  // Must come before the thread starts. Afterwards it could wipe out a cancel the user has just
  // asked for.
  m_zarizeni.pripravSken();
  // Only the cancel button stays usable. The controls are not enabled again, because the dialog
  // closes when the scan ends.
  for (QWidget *w : {static_cast<QWidget *>(CB_Zdroj), static_cast<QWidget *>(CB_Rezim),
                     static_cast<QWidget *>(CB_Rozliseni), static_cast<QWidget *>(B_Skenovat)})
    w->setEnabled(false);
  PB_Prubeh->setRange(0, 0);
  L_Stav->setText(QStringLiteral("Probíhá skenování…"));

  KonecSkenu konec = KonecSkenu::Chyba;
  QString chyba;
  // The thread writes to konec and chyba by reference. Both live in this function, which reads
  // them only after wait(), so neither needs a lock.
  std::unique_ptr<QThread> vlakno(QThread::create([this, &konec, &chyba] {
    konec = m_zarizeni.skenuj(
        [this](const QImage &strana) {
          // Widgets may be touched only on the window thread, so each page is queued to the
          // dialog. The image is captured by value because the reference ends with the callback;
          // QImage shares its pixels, so this is cheap.
          QMetaObject::invokeMethod(
              this,
              [this, strana] {
                ++m_stran;
                L_Stav->setText(QStringLiteral("Naskenováno stran: %1").arg(m_stran));
                if (priObrazku)
                  priObrazku(strana);
              },
              Qt::QueuedConnection);
        },
        &chyba);
  }));
  QEventLoop smycka;
  // Connected before the start, so even a scan that fails at once is noticed: its quit is queued
  // to this thread and waits for exec().
  connect(vlakno.get(), &QThread::finished, &smycka, &QEventLoop::quit);
  vlakno->start();
  smycka.exec();
  // The finished signal comes shortly before the thread has really ended, and destroying a QThread
  // that still runs aborts the program.
  vlakno->wait();
  // The pages still queued reach the window before the scan counts as ended.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
  m_bezi = false;
  PB_Prubeh->setRange(0, 1);
  // A feeder scan stopped after some pages keeps them: they were scanned and handed over.
  m_konec = konec == KonecSkenu::Zruseno && m_stran > 0 ? KonecSkenu::Dokonceno : konec;
  m_chyba = chyba;
  // An error goes through done() and not reject(), which would overwrite m_konec with Zruseno and
  // hide the failure from the caller. Pages delivered before the error have already reached
  // priObrazku.
  if (m_konec == KonecSkenu::Dokonceno)
    accept();
  else
    done(QDialog::Rejected);
}

void DialogSkeneru::reject() {
  // While a scan runs, the dialog must stay: the thread still uses the source and posts pages to
  // this object. The request is only recorded, and skenuj() closes the dialog once the thread has
  // ended.
  if (m_bezi) {
    L_Stav->setText(QStringLiteral("Skenování se ruší…"));
    m_zarizeni.zrus();
    return;
  }
  m_konec = KonecSkenu::Zruseno;
  QDialog::reject();
}

} // namespace hx::ui
