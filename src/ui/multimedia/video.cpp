// Video input devices for the capture window: Qt Multimedia's, from the video library that loads with
// the first window that asks for them.
#include "ui/multimedia/video.h"

#include "platform/knihovna.h"
#include "ui/multimedia/video_qt.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace hx::ui {

ZdrojVidea::~ZdrojVidea() = default;

namespace {

Q_LOGGING_CATEGORY(hxVideo, "hx.video")

using Vytvor = VideoQt *(*)();

// Loaded once and kept.
Vytvor vytvoreniVidea() {
  static const Vytvor vytvor = [] {
    QString chyba;
    const auto f = reinterpret_cast<Vytvor>(hx::platform::funkceModulu(QStringLiteral("hx_video_qt"), "hx_video_qt_vytvor", &chyba));
    if (!f)
      qCWarning(hxVideo) << "Knihovnu videa nelze načíst:" << chyba;
    return f;
  }();
  return vytvor;
}

// Without the library the window sees no devices and says so.
class ZdrojVideaQt : public ZdrojVidea {
public:
  ZdrojVideaQt() {
    if (const Vytvor vytvor = vytvoreniVidea())
      m_video.reset(vytvor());
    if (!m_video)
      return;
    m_video->velikostVidea = [this](const QSize &v) { Q_EMIT velikostVidea(v); };
    m_video->chybaZarizeni = [this](const QString &z) { Q_EMIT chybaZarizeni(z); };
  }
  QStringList zarizeni() override { return m_video ? m_video->zarizeni() : QStringList(); }
  QWidget *vytvorZobrazeni(QWidget *rodic) override {
    if (m_video)
      return m_video->vytvorZobrazeni(rodic);
    if (!m_prazdne)
      m_prazdne = new QWidget(rodic);
    return m_prazdne;
  }
  bool spust(int index) override { return m_video && m_video->spust(index); }
  void zastav() override {
    if (m_video)
      m_video->zastav();
  }
  QImage snimek() const override { return m_video ? m_video->snimek() : QImage(); }

private:
  std::unique_ptr<VideoQt> m_video;
  QPointer<QWidget> m_prazdne;
};

} // namespace

std::unique_ptr<ZdrojVidea> vytvorZdrojVideaQt() { return std::make_unique<ZdrojVideaQt>(); }

std::function<std::unique_ptr<ZdrojVidea>()> &tovarnaZdrojeVidea() {
  static std::function<std::unique_ptr<ZdrojVidea>()> tovarna = vytvorZdrojVideaQt;
  return tovarna;
}

} // namespace hx::ui
