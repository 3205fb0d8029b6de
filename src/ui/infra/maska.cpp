// Typing into edits with an input mask or a validator: where a click puts the cursor, and a word when a
// character is refused.
#include "ui/infra/maska.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolTip>

namespace hx::ui {

namespace {

// The characters of a mask that stand for a typed character; the rest of the mask are separators
// (a backslash makes the next character a separator), and ">", "<", "!" take no place.
bool JeZnakVstupu(QChar c) { return QStringLiteral("AaNnXx90DdHhBb#").contains(c); }

class KliknutiDoMasky : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent *>(e)->button() != Qt::LeftButton)
      return false;
    auto *edit = qobject_cast<QLineEdit *>(o);
    if (!edit || edit->inputMask().isEmpty() || edit->hasSelectedText())
      return false;
    const int konec = KonecZadaneCastiMasky(edit);
    if (edit->cursorPosition() > konec)
      edit->setCursorPosition(konec);
    return false;
  }
};

} // namespace

int KonecZadaneCastiMasky(const QLineEdit *edit) {
  QString maska = edit->inputMask();
  QChar prazdny = QLatin1Char(' ');
  if (const qsizetype strednik = maska.lastIndexOf(QLatin1Char(';')); strednik >= 0 && strednik + 1 < maska.size()) {
    prazdny = maska.at(strednik + 1);
    maska.truncate(strednik);
  }
  const QString text = edit->displayText();
  QList<bool> vstupy;
  int konec = 0;
  for (qsizetype i = 0; i < maska.size() && vstupy.size() < text.size(); ++i) {
    const QChar m = maska.at(i);
    if (m == QLatin1Char('>') || m == QLatin1Char('<') || m == QLatin1Char('!'))
      continue;
    bool vstup = JeZnakVstupu(m);
    if (m == QLatin1Char('\\') && i + 1 < maska.size()) {
      ++i;
      vstup = false;
    }
    if (vstup && text.at(vstupy.size()) != prazdny)
      konec = int(vstupy.size()) + 1;
    vstupy << vstup;
  }
  // The cursor cannot stand on a separator: the next character goes to the next place after it.
  while (konec < vstupy.size() && !vstupy.at(konec))
    ++konec;
  return konec;
}

void NastavKliknutiDoMasek() {
  QCoreApplication *app = QCoreApplication::instance();
  if (!app || app->property("hx_kliknutiDoMasek").toBool())
    return;
  app->setProperty("hx_kliknutiDoMasek", true);
  app->installEventFilter(new KliknutiDoMasky(app));
}

void OhlasOdmitnuteZnaky(QLineEdit *edit, const QString &text) {
  QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, text] {
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), text, edit);
  });
}

} // namespace hx::ui
