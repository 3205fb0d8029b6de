// Small pieces the shell's own dialogs share when they build their controls.
#include "app/shell/dialogy.h"

#include "ui/infra/VkForm.h"

#include <QtWidgets/QLabel>

namespace hx::shell {

void NastavPevnyDialog(TVkForm *form, const QString &nazev, const QString &titulek) {
  form->setObjectName(nazev);
  form->setFormCaption(titulek);
  form->setBorderStyle(TVkForm::bsDialog);
  form->setMinMaxIkony(false);
  form->setPosition(TVkForm::poScreenCenter);
}

QLabel *VytvorPopisek(QWidget *rodic, const char *nazev) {
  auto *l = new QLabel(rodic);
  l->setObjectName(QLatin1String(nazev));
  return l;
}

} // namespace hx::shell
