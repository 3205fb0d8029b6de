// File-name edit with a browse button of the own control set.
#include "ui/infra/VkFilenameEdit.h"

#include <QtWidgets/QFileDialog>

TVkFilenameEdit::TVkFilenameEdit(QWidget *parent) : VkOvladani(parent) {
  vyberSoubor = [this](const QString &aktualni) { return QFileDialog::getOpenFileName(this, DialogTitle, aktualni, Filter); };
  connect(this, &VkEditSTlacitkem::ButtonClick, this, [this] { prevezmiVyber(vyberSoubor); });
}
