// Helpers of the windows: key hand-over, combo-box choice, menu copies, check-box cells, file deletion, text insertion.
#include "ui/infra/HX_U_FCE_Ovladace.h"

#include "core/common/HX_U_FCE_System.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QTextCursor>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTextEdit>

namespace {

void posliKlavesu(QWidget *okno, QEvent::Type typ, int klavesa, Qt::KeyboardModifiers modifikatory,
                  const QString &text = QString()) {
  QKeyEvent udalost(typ, klavesa, modifikatory, text);
  QCoreApplication::sendEvent(okno, &udalost);
}

// The key code and the Shift a character needs, as a keyboard would produce it.
int klavesaZnaku(QChar znak, bool &shift) {
  shift = znak.isLetter() && znak.isUpper();
  const QChar velke = znak.toUpper();
  return velke.unicode();
}

// Copies the entries of a menu into anything that takes actions and submenus.
template <typename Cil>
void kopirujPolozky(Cil *cil, const QMenu *zdroj) {
  for (QAction *akce : zdroj->actions()) {
    if (akce->isSeparator()) {
      cil->addSeparator();
    } else if (QMenu *podmenu = akce->menu()) {
      QMenu *kopie = cil->addMenu(podmenu->title());
      kopie->setObjectName(podmenu->objectName());
      kopirujPolozky(kopie, podmenu);
    } else if (akce->parent() != zdroj) {
      // An action of the window's action list: shared, so that its state and handler stay one.
      cil->addAction(akce);
    } else {
      // A plain item of the menu itself: its caption only.
      cil->addAction(akce->text());
    }
  }
}

} // namespace

bool PredejKlavesu(QWidget *okno, int klavesa) {
  if (!okno)
    return false;
  QString text;
  if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter)
    text = QStringLiteral("\r");
  else if (klavesa == Qt::Key_Escape)
    text = QString(QChar(0x1B));
  else if (klavesa > 0 && klavesa < 0x10000 && QChar(klavesa).isPrint())
    text = QChar(klavesa);
  posliKlavesu(okno, QEvent::KeyPress, klavesa, Qt::NoModifier, text);
  posliKlavesu(okno, QEvent::KeyRelease, klavesa, Qt::NoModifier, text);
  return true;
}

bool PredejZnak(QWidget *okno, QChar znak) {
  if (!okno)
    return false;
  bool shift = false;
  const int klavesa = klavesaZnaku(znak, shift);
  if (shift)
    PredejShift(okno, true);
  const Qt::KeyboardModifiers modifikatory = shift ? Qt::ShiftModifier : Qt::NoModifier;
  posliKlavesu(okno, QEvent::KeyPress, klavesa, modifikatory, QString(znak));
  posliKlavesu(okno, QEvent::KeyRelease, klavesa, modifikatory, QString(znak));
  if (shift)
    PredejShift(okno, false);
  return true;
}

void PredejShift(QWidget *okno, bool stisknuto) {
  if (okno)
    posliKlavesu(okno, stisknuto ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Shift,
                 stisknuto ? Qt::ShiftModifier : Qt::NoModifier);
}

void PredejCtrl(QWidget *okno, bool stisknuto) {
  if (okno)
    posliKlavesu(okno, stisknuto ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Control,
                 stisknuto ? Qt::ControlModifier : Qt::NoModifier);
}

void VyberPolozkuComboBox(QComboBox *comboBox, const QString &text) {
  if (!comboBox)
    return;
  if (text.isEmpty()) {
    comboBox->setCurrentIndex(-1);
    return;
  }
  for (int i = comboBox->count() - 1; i >= 0; --i) {
    if (comboBox->itemText(i) == text) {
      comboBox->setCurrentIndex(i);
      return;
    }
  }
}

void KopirujMenu(QMenu *cil, const QMenu *zdroj) {
  if (cil && zdroj)
    kopirujPolozky(cil, zdroj);
}

void KopirujMenuDoActionBaru(QMenuBar *cil, const QMenu *zdroj) {
  if (cil && zdroj)
    kopirujPolozky(cil, zdroj);
}

void NastavVzhledMenu(QWidget *okno) {
  if (!okno)
    return;
  for (QMenuBar *lista : okno->findChildren<QMenuBar *>()) {
    QWidget *rodic = lista->parentWidget();
    if (!rodic)
      continue;
    QPalette paleta = lista->palette();
    paleta.setColor(QPalette::Window, rodic->palette().color(rodic->backgroundRole()));
    paleta.setBrush(QPalette::Button, rodic->palette().brush(rodic->backgroundRole()));
    lista->setPalette(paleta);
    lista->setAutoFillBackground(true);
  }
}

void VykresliZaskrtnuti(QPainter *painter, const QRect &bunka, const QPixmap &obrazek) {
  if (!painter || obrazek.isNull() || bunka.isEmpty())
    return;
  const int sirka = qMin(bunka.width(), obrazek.width());
  const int vyska = qMin(bunka.height(), obrazek.height());
  // Floor of the half, as the grid always centred it, and never outside the cell's left and top.
  const int vlevo = bunka.left() + qMax(0, (bunka.width() - obrazek.width() + 1) / 2);
  const int nahore = bunka.top() + qMax(0, (bunka.height() - obrazek.height() + 1) / 2);
  painter->drawPixmap(QPoint(vlevo, nahore), obrazek, QRect(0, 0, sirka, vyska));
}

bool SmazSoubor(const QString &cesta) {
  QString chyba;
  if (hx::infra::smazSoubor(cesta, &chyba))
    return true;
  hx::ui::Zprava zprava;
  zprava.ikona = QMessageBox::Critical;
  zprava.titulek = QStringLiteral("Vymazání souboru");
  zprava.text = QStringLiteral("Při pokusu o vymazání souboru došlo k chybě!\n\nSoubor: %1\n\n%2").arg(cesta, chyba);
  hx::ui::zobrazZpravu(nullptr, zprava);
  return false;
}

bool SmazSouboryMaska(const QString &adresar, const QString &maska) {
  const QDir dir(adresar);
  bool vse = true;
  for (const QString &soubor : dir.entryList({maska}, QDir::Files))
    vse = SmazSoubor(dir.filePath(soubor)) && vse;
  return vse;
}

void VlozTextDoEditoru(const QString &text, QTextEdit *editor, bool naKonec) {
  if (!editor)
    return;
  QTextCursor kurzor = editor->textCursor();
  if (naKonec)
    kurzor.movePosition(QTextCursor::End);
  kurzor.beginEditBlock();
  kurzor.insertText(text);
  kurzor.endEditBlock();
  editor->setTextCursor(kurzor);
}
