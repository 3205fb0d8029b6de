// The program's own icon, the icons whose pictures are read when first drawn, and the style's icons read once.
#include "ui/infra/ikona.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QtEndian>
#include <QtGui/QIcon>
#include <QtGui/QIconEngine>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

#include <algorithm>
#include <cstring>
#include <memory>

namespace hx::ui {

namespace {

// A picture the build wrote as pixels (its width, height and pixel format, then the rows, in the machine's order):
// taken as it stands, no decoder needed.
QImage ctiPixely(const QString &soubor) {
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly))
    return {};
  const QByteArray data = f.readAll();
  quint32 hlavicka[3];
  if (data.size() < qsizetype(sizeof hlavicka))
    return {};
  std::memcpy(hlavicka, data.constData(), sizeof hlavicka);
  const int sirka = int(qFromLittleEndian(hlavicka[0])), vyska = int(qFromLittleEndian(hlavicka[1]));
  const auto format = QImage::Format(qFromLittleEndian(hlavicka[2]));
  if (sirka <= 0 || vyska <= 0 || sirka > 1024 || vyska > 1024 ||
      (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32) ||
      data.size() != qsizetype(sizeof hlavicka) + qsizetype(sirka) * vyska * 4)
    return {};
  QImage obraz(sirka, vyska, format);
  for (int y = 0; y < vyska; ++y)
    std::memcpy(obraz.scanLine(y), data.constData() + sizeof hlavicka + qsizetype(y) * sirka * 4, size_t(sirka) * 4);
  return obraz;
}

class OdlozenaIkonaEngine : public QIconEngine {
public:
  struct Obrazek {
    int velikost;
    QString soubor;
    QPixmap pixmapa; ///< null until first asked for
    bool precteno = false;
  };

  explicit OdlozenaIkonaEngine(QList<Obrazek> obrazky) : m_obrazky(std::move(obrazky)) {
    std::sort(m_obrazky.begin(), m_obrazky.end(),
              [](const Obrazek &a, const Obrazek &b) { return a.velikost < b.velikost; });
  }

  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override {
    Obrazek *o = nejblizsi(size);
    if (!o)
      return {};
    if (!o->precteno) {
      const QByteArray pripona = QFileInfo(o->soubor).suffix().toLatin1();
      if (pripona == "argb") {
        o->pixmapa = QPixmap::fromImage(ctiPixely(o->soubor));
      } else {
        // In the format its name gives: asked to find the format out, the reader would load every picture
        // format the toolkit knows of to ask each whether it reads the file.
        QImageReader cteni(o->soubor, pripona);
        cteni.setAutoDetectImageFormat(false);
        o->pixmapa = QPixmap::fromImage(cteni.read());
      }
      o->precteno = true;
    }
    QPixmap p = o->pixmapa;
    if (p.isNull())
      return p;
    if (p.width() > size.width() || p.height() > size.height())
      p = p.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
      QStyleOption volby;
      volby.palette = QApplication::palette();
      const QPixmap jina = QApplication::style()->generatedIconPixmap(mode, p, &volby);
      if (!jina.isNull())
        p = jina;
    }
    return p;
  }

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal meritko = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    QPixmap p = pixmap(rect.size() * meritko, mode, state);
    if (p.isNull())
      return;
    p.setDevicePixelRatio(meritko);
    const QSize s = p.deviceIndependentSize().toSize();
    painter->drawPixmap(QRect(rect.center() - QPoint(s.width() / 2, s.height() / 2), s), p);
  }

  QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
    const Obrazek *o = nejblizsi(size);
    if (!o)
      return {};
    // Never larger than asked for, as the toolkit's own icons.
    const QSize vlastni(o->velikost, o->velikost);
    return vlastni.width() <= size.width() && vlastni.height() <= size.height()
               ? vlastni
               : vlastni.scaled(size, Qt::KeepAspectRatio);
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> velikosti;
    for (const Obrazek &o : std::as_const(m_obrazky))
      velikosti << QSize(o.velikost, o.velikost);
    return velikosti;
  }

  bool isNull() override { return m_obrazky.isEmpty(); }
  QString key() const override { return QStringLiteral("hx-odlozena"); }
  QIconEngine *clone() const override { return new OdlozenaIkonaEngine(*this); }

private:
  // The smallest picture that covers the size, else the largest one.
  Obrazek *nejblizsi(const QSize &size) {
    if (m_obrazky.isEmpty())
      return nullptr;
    const int pozadovana = std::max(size.width(), size.height());
    for (Obrazek &o : m_obrazky)
      if (o.velikost >= pozadovana)
        return &o;
    return &m_obrazky.last();
  }

  QList<Obrazek> m_obrazky;
};

} // namespace

QIcon OdlozenaIkona(const QList<std::pair<int, QString>> &souboryPodleVelikosti) {
  QList<OdlozenaIkonaEngine::Obrazek> obrazky;
  for (const auto &[velikost, soubor] : souboryPodleVelikosti)
    obrazky.append({velikost, soubor, {}, false});
  return QIcon(new OdlozenaIkonaEngine(std::move(obrazky)));
}

QIcon IkonaAplikace() {
  QList<std::pair<int, QString>> soubory;
  for (const int s : {16, 24, 32, 48, 64, 128})
    soubory.append({s, QStringLiteral(":/hx-ikona/hx-%1.png").arg(s)});
  return OdlozenaIkona(soubory);
}

QIcon IkonaStylu(QStyle::StandardPixmap ikona) {
  static QHash<int, QIcon> ikony;
  // The pictures go with the application, not after it with the statics.
  if (ikony.isEmpty())
    qAddPostRoutine([] { ikony.clear(); });
  auto it = ikony.constFind(int(ikona));
  if (it == ikony.constEnd())
    it = ikony.insert(int(ikona), QApplication::style()->standardIcon(ikona));
  return *it;
}

} // namespace hx::ui
