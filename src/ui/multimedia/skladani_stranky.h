// The picture of one scanned sheet put together from the frames a SANE source sends.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <sane/sane.h>

namespace hx::ui {

/// One page put together from its frames (one frame, or one per colour of a three-pass scanner): grey, colour
/// or one-channel frames of 1, 8 or 16 bits into one RGB picture; a frame it cannot be made of is refused with
/// the reason.
class SkladaniStranky {
public:
  bool pridej(const SANE_Parameters &p, const QByteArray &data, QString *chyba);
  QImage obrazek() const { return m_obrazek; }

private:
  static bool selhani(QString *chyba, const QString &duvod);
  QImage m_obrazek;
};

} // namespace hx::ui
