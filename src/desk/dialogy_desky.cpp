// What the desk's small fixed dialogs share.
#include "desk/dialogy_desky.h"

#include "ui/infra/VkForm.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::desk {

// Gives the desk's small dialogs one look and one way of ending. A dialog is first given its
// border and caption here, then PridejTlacitkaOkZavrit appends the button row to a layout the
// caller owns.
void NastavPevnyDialog(TVkForm *dialog, const QString &titulek) {
  dialog->setFormCaption(titulek);
  dialog->setBorderStyle(TVkForm::bsDialog);
  dialog->setMinMaxIkony(false);
  dialog->setPosition(TVkForm::poScreenCenter);
}

void PridejTlacitkaOkZavrit(TVkForm *dialog, QVBoxLayout *layout) {
  auto *tlacitka = new QHBoxLayout;
  auto *ok = new QPushButton(QStringLiteral("OK"), dialog);
  ok->setObjectName(QStringLiteral("B_OK"));
  ok->setDefault(true);
  auto *zavrit = new QPushButton(QStringLiteral("Zavřít"), dialog);
  zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  // Registers the button as the form's cancel button, which ties Esc to it.
  dialog->TlacitkoZrusit = zavrit;
  tlacitka->addStretch();
  tlacitka->addWidget(ok);
  tlacitka->addWidget(zavrit);
  layout->addLayout(tlacitka);
  // The dialog is both sender context and captured pointer, so the connection ends with it.
  QObject::connect(ok, &QPushButton::clicked, dialog, [dialog] { dialog->setModalResult(TVkForm::mrOk); });
  QObject::connect(zavrit, &QPushButton::clicked, dialog, [dialog] { dialog->setModalResult(TVkForm::mrCancel); });
}

} // namespace hx::desk
