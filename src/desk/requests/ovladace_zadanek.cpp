// Edits of the request editors: typed times, widths.
#include "desk/requests/ovladace_zadanek.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace hx::desk::zadanky {

QTime casZTextu(const QString &t) {
  QString s = t.trimmed();
  // Inner spaces go before the length test, so "8 :30" still parses as 8:30, while an empty text
  // or a lone ":" gives an invalid time.
  if (s.remove(u' ').size() < 3)
    return {};
  return QTime::fromString(s, QStringLiteral("H:mm"));
}

void sirkaPole(QLineEdit *e) {
  const int delka = e->maxLength();
  if (delka <= 0 || delka > 30)
    return;
  const QFontMetrics fm = e->fontMetrics();
  // QLineEdit's own size hint allows for 17 letters x, so taking them off leaves the frame and
  // margins.
  const int okraj = e->QLineEdit::sizeHint().width() - fm.horizontalAdvance(QLatin1Char('x')) * 17;
  e->setMinimumWidth(std::max(e->minimumWidth(), okraj + fm.horizontalAdvance(QString(delka, QLatin1Char('0'))) + 4));
  e->setSizePolicy(QSizePolicy::Fixed, e->sizePolicy().verticalPolicy());
}

} // namespace hx::desk::zadanky
