// Video input devices for the capture window: the devices the system sees, the live picture of one of
// them and its current frame, over Qt Multimedia's camera.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <functional>
#include <memory>

class QWidget;

namespace hx::ui {

/// What the capture window needs of the video devices.
class ZdrojVidea : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  ~ZdrojVidea() override;

  /// The friendly names of the video input devices found now, in the system's order.
  virtual QStringList zarizeni() = 0;
  /// The widget that shows the live video; created once, owned by `rodic`.
  virtual QWidget *vytvorZobrazeni(QWidget *rodic) = 0;
  /// Starts the live video of the device (an index into the last `zarizeni`); false when it cannot.
  virtual bool spust(int index) = 0;
  virtual void zastav() = 0;
  /// The newest frame of the running video; null before the first frame arrives.
  virtual QImage snimek() const = 0;

Q_SIGNALS:
  /// The video's frame size became known or changed.
  void velikostVidea(const QSize &velikost);
  /// The device failed while running (unplugged, taken by another program).
  void chybaZarizeni(const QString &zprava);
};

/// The devices of Qt Multimedia.
std::unique_ptr<ZdrojVidea> vytvorZdrojVideaQt();

/// How the capture window gets its devices; Qt Multimedia's unless a test installs its own.
std::function<std::unique_ptr<ZdrojVidea>()> &tovarnaZdrojeVidea();

} // namespace hx::ui
