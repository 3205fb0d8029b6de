// Qt Multimedia's cameras behind the interface of the video library: the devices the system sees, the
// live picture of one of them and its newest frame.
#include "ui/multimedia/video_qt.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtMultimedia/QCamera>
#include <QtMultimedia/QCameraDevice>
#include <QtMultimedia/QMediaCaptureSession>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QVideoFrame>
#include <QtMultimedia/QVideoSink>
#include <QtMultimediaWidgets/QVideoWidget>

#include <memory>

namespace {

// The QObject is the context of the connections, which end with it.
class VideoQtImpl : public QObject, public hx::ui::VideoQt {
public:
  QStringList zarizeni() override {
    m_zarizeni = QMediaDevices::videoInputs();
    QStringList nazvy;
    for (const QCameraDevice &d : std::as_const(m_zarizeni))
      nazvy << d.description();
    return nazvy;
  }

  QWidget *vytvorZobrazeni(QWidget *rodic) override {
    if (m_zobrazeni)
      return m_zobrazeni;
    m_zobrazeni = new QVideoWidget(rodic);
    m_zobrazeni->setAspectRatioMode(Qt::KeepAspectRatio);
    m_relace.setVideoOutput(m_zobrazeni.data());
    // The frames pass on to the view; the newest one is kept for a capture.
    connect(m_zobrazeni->videoSink(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &snimek) {
      m_posledni = snimek;
      if (snimek.isValid() && snimek.size() != m_velikost) {
        m_velikost = snimek.size();
        if (velikostVidea)
          velikostVidea(m_velikost);
      }
    });
    return m_zobrazeni;
  }

  bool spust(int index) override {
    zastav();
    if (index < 0 || index >= m_zarizeni.size())
      return false;
    m_kamera = std::make_unique<QCamera>(m_zarizeni.at(index));
    connect(m_kamera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error chyba, const QString &text) {
      if (chyba != QCamera::NoError && chybaZarizeni)
        chybaZarizeni(text);
    });
    m_relace.setCamera(m_kamera.get());
    m_kamera->start();
    return m_kamera->error() == QCamera::NoError;
  }

  void zastav() override {
    if (m_kamera) {
      m_kamera->stop();
      m_relace.setCamera(nullptr);
      m_kamera.reset();
    }
    m_posledni = QVideoFrame();
    m_velikost = QSize();
  }

  QImage snimek() const override { return m_posledni.isValid() ? m_posledni.toImage() : QImage(); }

  ~VideoQtImpl() override { zastav(); }

private:
  QList<QCameraDevice> m_zarizeni;
  QMediaCaptureSession m_relace;
  std::unique_ptr<QCamera> m_kamera;
  QPointer<QVideoWidget> m_zobrazeni;
  QVideoFrame m_posledni;
  QSize m_velikost;
};

} // namespace

extern "C" Q_DECL_EXPORT hx::ui::VideoQt *hx_video_qt_vytvor() { return new VideoQtImpl; }
