// The two-page conditions dialogs of chosen code kinds.
#include "reports/druhy_kodu.h"

#include "reports/ramec_sestav.h"
#include "ui/infra/VkComboEdit.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace hx::sestavy {

TStrankyPodminek StrankyPodminek(QWidget *dialog, QBoxLayout *obsah) {
  TStrankyPodminek s;
  s.PC_Podminky = new QTabWidget(dialog);
  s.PC_Podminky->setObjectName(QStringLiteral("PC_Podminky"));
  obsah->addWidget(s.PC_Podminky);
  s.prvni = new QWidget(s.PC_Podminky);
  auto *radek = new QHBoxLayout(s.prvni);
  s.levy = new QVBoxLayout;
  s.pravy = new QVBoxLayout;
  radek->addLayout(s.levy);
  radek->addLayout(s.pravy);
  s.PC_Podminky->addTab(s.prvni, QStringLiteral("Výběrové podmínky"));
  // This page gets no layout here; the caller has to set one before its boxes can be arranged.
  s.druha = new QWidget(s.PC_Podminky);
  s.PC_Podminky->addTab(s.druha, QStringLiteral("Výběr typů kódů a jednotlivých kódů"));
  return s;
}

QGroupBox *BoxDruhuKodu(QWidget *rodic, const char *titulek, QCheckBox *&box, const char *nazevBoxu, const char *textBoxu,
                        TVkComboEdit *&edit, const char *nazevEditu, const char *priklad) {
  QGroupBox *g = BoxKodu(rodic, titulek, edit, nazevEditu, priklad);
  box = new QCheckBox(QString::fromUtf8(textBoxu), g);
  box->setObjectName(QLatin1String(nazevBoxu));
  // Position 0 puts the check box above the code field BoxKodu has already placed. The cast is
  // unchecked, so BoxKodu must keep giving its box a QVBoxLayout.
  static_cast<QVBoxLayout *>(g->layout())->insertWidget(0, box);
  return g;
}

// Applies the state of the boxes at the moment of the call and connects nothing, so it has to be
// called again after a box changes.
void PovolSeznamyKodu(std::initializer_list<std::pair<QCheckBox *, TVkComboEdit *>> druhy) {
  for (const auto &[box, edit] : druhy)
    edit->setEnabled(box->isChecked());
}

void PrectiDruhKodu(const QCheckBox *box, const TVkComboEdit *edit, bool &zahrnout, QString &kody) {
  zahrnout = box->isChecked();
  // Only the result is emptied: text typed under an unticked kind stays in the field and counts
  // again once the box is ticked.
  kody = zahrnout ? edit->text() : QString();
}

} // namespace hx::sestavy
