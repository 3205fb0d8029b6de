// The shared part of the capitation dialogs: the buttons, the modal run, the close once the table changed.
#include "codebooks/prices/dialog_kapitace.h"

#include "ui/infra/akce_okna.h"
#include "ui/infra/dialogy.h"

#include <QtGui/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::ceny {

// Builds the frame in which the capitation dialogs run. A derived dialog hands its field layout to
// pridejTlacitka once and starts each run through spust. Both buttons merely trigger their
// actions, so a click and a shortcut take the same path into Ulozit or Zavri. A successful Ulozit
// ends in hotovo, which sets the flag that spust returns after the modal run.
QPushButton *TlacitkoAkce(QWidget *rodic, QAction *a) {
  auto *b = new QPushButton(a->text(), rodic);
  // mid(4) drops the prefix: "Act_Ulozit" gives "B_Ulozit".
  b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
  b->setToolTip(a->toolTip());
  b->setEnabled(a->isEnabled());
  QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
  QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
  return b;
}

TDialogKapitace::TDialogKapitace(const QString &nazev, const QString &titulek, QWidget *parent)
    : TVkForm(parent), m_titulek(titulek) {
  hx::ui::NastavPevnyDialog(this, nazev, titulek);
}

TDialogKapitace::~TDialogKapitace() = default;

// "Uložit" (F2, default) and "Zavřít" (Esc) at the bottom right of the content.
void TDialogKapitace::pridejTlacitka(QLayout *obsah, const QString &hintZavrit) {
  // This installs the dialog's own layout, and a widget takes only one, so a second call would not
  // work.
  auto *hlavni = new QVBoxLayout(this);
  hlavni->addLayout(obsah);
  Act_Ulozit = hx::ui::akceOkna(this, QStringLiteral("Act_Ulozit"), QStringLiteral("Uložit"), {}, QKeySequence(Qt::Key_F2));
  Act_Zavrit = hx::ui::akceOkna(this, QStringLiteral("Act_Zavrit"), QStringLiteral("Zavřít"), hintZavrit,
                                QKeySequence(Qt::Key_Escape));
  B_Ulozit = TlacitkoAkce(this, Act_Ulozit);
  B_Ulozit->setDefault(true);
  B_Zavrit = TlacitkoAkce(this, Act_Zavrit);
  TlacitkoZrusit = B_Zavrit;
  auto *radek = new QHBoxLayout;
  radek->addStretch();
  radek->addWidget(B_Ulozit);
  radek->addWidget(B_Zavrit);
  hlavni->addLayout(radek);
  // The lambda resolves the virtual Ulozit when triggered, so connecting during a derived
  // constructor is fine.
  connect(Act_Ulozit, &QAction::triggered, this, [this] { Ulozit(); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  adjustSize();
}

bool TDialogKapitace::spust(const QString &pripona, QWidget *prvni) {
  setFormCaption(m_titulek + pripona);
  // Reset for each run; closing without hotovo therefore returns false.
  vysledekZmen = false;
  HlidejZmeny(true);
  prvni->setFocus();
  ShowModal();
  return vysledekZmen;
}

void TDialogKapitace::hotovo() {
  vysledekZmen = true;
  // Must precede Zavri, or the stored edits would still count as pending at the close.
  ZapomenZmeny();
  Zavri();
}

} // namespace hx::ceny
