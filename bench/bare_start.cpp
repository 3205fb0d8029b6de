// The windows the start of hx has to show before its login dialog, and nothing else: the splash, the main
// window over its work area and status bar, then, from the message loop, a login dialog of the same controls.
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

// Puts up a splash, swaps it for the main window, then runs a modal dialog on top of that window.
// The splash is built and painted before any event loop runs, while the dialog waits for the loop
// started at the end of main. The dialog reports its show event on stderr, flushed at once so that
// a reader of the stream gets the line without delay.
class Prihlaseni : public QDialog {
public:
  explicit Prihlaseni(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Přihlášení uživatele"));
    auto *jmeno = new QComboBox(this);
    jmeno->setEditable(true);
    jmeno->setMinimumWidth(220);
    auto *heslo = new QLineEdit(this);
    heslo->setEchoMode(QLineEdit::Password);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Uživatelské jméno:"), jmeno);
    form->addRow(QStringLiteral("Heslo:"), heslo);
    auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Close, this);
    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(form);
    rozvrzeni->addWidget(tlacitka);
    // Widens to at least 380 but keeps the hinted height: a hint of 300x120 gives 380x120.
    resize(sizeHint().expandedTo(QSize(380, 0)));
  }

protected:
  void showEvent(QShowEvent *e) override {
    QDialog::showEvent(e);
    std::fputs("okno zobrazeno\n", stderr);
    std::fflush(stderr);
  }
};

std::unique_ptr<QDialog> uvodniOkno() {
  auto okno = std::make_unique<QDialog>(nullptr, Qt::FramelessWindowHint | Qt::SplashScreen);
  okno->setFixedSize(303, 50);
  auto *panel = new QFrame(okno.get());
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  auto *text = new QLabel(QStringLiteral("Start aplikace..."), panel);
  text->setAlignment(Qt::AlignCenter);
  (new QVBoxLayout(panel))->addWidget(text);
  auto *vnejsi = new QVBoxLayout(okno.get());
  vnejsi->setContentsMargins(0, 0, 0, 0);
  vnejsi->addWidget(panel);
  // The fixed size is already set, so rect() is final: its centre is (151, 24), and a screen
  // centre of (959, 519) puts the corner at (808, 495).
  if (const QScreen *s = okno->screen())
    okno->move(s->availableGeometry().center() - okno->rect().center());
  okno->show();
  // Paints synchronously, as no event loop is running yet to deliver a queued paint.
  okno->repaint();
  return okno;
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  std::unique_ptr<QDialog> uvod = uvodniOkno();
  QMainWindow hlavni;
  hlavni.setCentralWidget(new QMdiArea(&hlavni));
  for (int sirka : {240, 120, 120, 60, 60}) {
    auto *panel = new QLabel(&hlavni);
    panel->setMinimumWidth(sirka);
    hlavni.statusBar()->addPermanentWidget(panel);
  }
  hlavni.show();
  uvod.reset();
  // The zero timer fires only once exec() below runs; the dialog's own nested loop then holds the
  // lambda until it closes.
  QTimer::singleShot(0, &hlavni, [&hlavni] { Prihlaseni(&hlavni).exec(); });
  return QApplication::exec();
}
