// Folder edit with a browse button of the own control set.
#include "ui/infra/VkDirectoryEdit.h"

#include <QtWidgets/QFileDialog>

TVkDirectoryEdit::TVkDirectoryEdit(QWidget *parent) : VkOvladani(parent) {
  vyberAdresar = [this](const QString &aktualni) { return QFileDialog::getExistingDirectory(this, DialogTitle, aktualni); };
  connect(this, &VkEditSTlacitkem::ButtonClick, this, [this] { prevezmiVyber(vyberAdresar); });
}
