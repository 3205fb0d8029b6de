// Edits of the request editors: masks, typed times, widths.
#include "desk/requests/ovladace_zadanek.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace hx::desk::zadanky {

// A Delphi edit mask as a Qt input mask: '0' a required digit becomes '9' and '9' an optional one '0', 'a' an
/// optional letter or digit 'n', 'A' a required one 'N'; '!' (leading blanks dropped) has no Qt twin. The second
/// section says whether the literals are kept in the value, the third is the blank character.
QString qtMaska(QStringView delphi, bool velka, bool &literaly) {
  const QList<QStringView> casti = delphi.split(u';');
  literaly = casti.size() < 2 || casti.at(1) != u"0";
  const QChar prazdny = casti.size() >= 3 && !casti.at(2).isEmpty() ? casti.at(2).at(0) : QChar(u'_');
  QString out = velka ? QStringLiteral(">") : QString();
  const QStringView maska = casti.value(0);
  for (qsizetype i = 0; i < maska.size(); ++i) {
    const QChar c = maska.at(i);
    switch (c.unicode()) {
    case u'!':
      break;
    case u'0':
      out += u'9';
      break;
    case u'9':
      out += u'0';
      break;
    case u'a':
      out += u'n';
      break;
    case u'A':
      out += u'N';
      break;
    case u'\\':
      if (i + 1 < maska.size())
        out += u'\\', out += maska.at(++i);
      break;
    default:
      if (QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\").contains(c))
        out += u'\\';
      out += c;
    }
  }
  return out + u';' + prazdny;
}

// The value of a masked edit: without its blanks, and without its literals unless the mask keeps them.
QString hodnotaMasky(const QLineEdit *e) {
  const bool literaly = e->property("hx_literaly").toBool();
  const QString blank = e->inputMask().section(u';', -1);
  QString t = e->text();
  if (!blank.isEmpty())
    t.remove(blank.at(0));
  if (!literaly) {
    QString jen;
    for (QChar c : t)
      if (c.isLetterOrNumber())
        jen += c;
    return jen;
  }
  return t.trimmed();
}

void nastavMasku(QLineEdit *e, const char *maska, bool velka) {
  bool literaly = true;
  e->setInputMask(qtMaska(QString::fromLatin1(maska), velka, literaly));
  e->setProperty("hx_literaly", literaly);
}

QTime casZTextu(const QString &t) {
  QString s = t.trimmed();
  if (s.remove(u' ').size() < 3)
    return {};
  return QTime::fromString(s, QStringLiteral("H:mm"));
}

void sirkaPole(QLineEdit *e) {
  const int delka = e->maxLength();
  if (delka <= 0 || delka > 30)
    return;
  const QFontMetrics fm = e->fontMetrics();
  const int okraj = e->QLineEdit::sizeHint().width() - fm.horizontalAdvance(QLatin1Char('x')) * 17;
  e->setMinimumWidth(std::max(e->minimumWidth(), okraj + fm.horizontalAdvance(QString(delka, QLatin1Char('0'))) + 4));
  e->setSizePolicy(QSizePolicy::Fixed, e->sizePolicy().verticalPolicy());
}

} // namespace hx::desk::zadanky
