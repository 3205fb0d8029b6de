// The video devices of Qt Multimedia as a library of their own, which the capture window loads when it
// first needs them: Qt Multimedia and the sound libraries under it stay out of the program's start.
#pragma once

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <functional>

class QWidget;

namespace hx::ui {

/// What the library offers, in the terms of `ZdrojVidea`; it knows nothing else of the program.
class VideoQt {
public:
  virtual ~VideoQt() = default;
  virtual QStringList zarizeni() = 0;
  virtual QWidget *vytvorZobrazeni(QWidget *rodic) = 0;
  virtual bool spust(int index) = 0;
  virtual void zastav() = 0;
  virtual QImage snimek() const = 0;

  std::function<void(const QSize &)> velikostVidea;
  std::function<void(const QString &)> chybaZarizeni;
};

} // namespace hx::ui

/// The library's one entry: a new set of devices, which the caller deletes.
extern "C" hx::ui::VideoQt *hx_video_qt_vytvor();
