// The least a Qt program does before its first dialog stands: the start of hx is held against it.
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>

namespace {

class Okno : public QDialog {
protected:
  void showEvent(QShowEvent *e) override {
    QDialog::showEvent(e);
    std::fputs("okno zobrazeno\n", stderr);
    std::fflush(stderr);
  }
};

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  Okno okno;
  auto *rozvrzeni = new QVBoxLayout(&okno);
  rozvrzeni->addWidget(new QLabel(QStringLiteral("Přihlášení"), &okno));
  return okno.exec();
}
