// Moving codes between the in-memory codebooks and the controls.
#include "ui/infra/ciselnik_ovladace.h"

#include "ui/infra/radiogroup.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeWidget>

namespace {

// Every item filled from a codebook carries its code, so that a view filled with a selection, whose
// positions are not the codebook's, reads and sets the codes of its own items.
void pridejDoListView(QTreeWidget *view, const QString &kod, const QStringList &sloupce, bool zaskrtavaci) {
  auto *item = new QTreeWidgetItem(view, QStringList{QString()} + sloupce);
  item->setData(0, Qt::UserRole, kod);
  if (zaskrtavaci) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
  }
}

bool zaskrtnuto(const QTreeWidgetItem *item) {
  return item->data(0, Qt::CheckStateRole).isValid() && item->checkState(0) == Qt::Checked;
}

QString kodPolozky(const THX_F_Ciselnik &cis, const QTreeWidget *view, int i) {
  const QVariant kod = view->topLevelItem(i)->data(0, Qt::UserRole);
  return kod.isValid() ? kod.toString() : cis.Kody.value(i);
}

// The first item of the code; the codebook's position for a view whose items carry no codes.
qint32 indexKodu(const THX_F_Ciselnik &cis, const QTreeWidget *view, const QString &kod) {
  if (view->topLevelItemCount() == 0 || !view->topLevelItem(0)->data(0, Qt::UserRole).isValid())
    return cis.indexKodu(kod);
  for (int i = 0; i < view->topLevelItemCount(); ++i)
    if (view->topLevelItem(i)->data(0, Qt::UserRole).toString() == kod)
      return i;
  return -1;
}

qint32 indexKodu(const THX_F_Ciselnik &cis, const QComboBox *box, const QString &kod) {
  if (box->count() == 0 || !box->itemData(0).isValid())
    return cis.indexKodu(kod);
  return box->findData(kod);
}

void zaskrtni(QTreeWidget *view, qint32 index, bool ano) {
  if (QTreeWidgetItem *item = index >= 0 ? view->topLevelItem(index) : nullptr)
    item->setCheckState(0, ano ? Qt::Checked : Qt::Unchecked);
}

void odskrtniVse(QTreeWidget *view) {
  for (int i = 0; i < view->topLevelItemCount(); ++i)
    view->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

} // namespace

void Napln_ComboBox(const THX_F_Ciselnik &cis, QComboBox *box) {
  box->clear();
  for (int i = 0; i < cis.PolozkyCiselniku.size(); ++i)
    box->addItem(cis.PolozkyCiselniku.at(i), cis.Kody.value(i));
}

void NaplnHodnota_ComboBox(const THX_F_Ciselnik &cis, QComboBox *box) {
  box->clear();
  for (int i = 0; i < cis.Hodnoty.size(); ++i)
    box->addItem(cis.Hodnoty.at(i), cis.Kody.value(i));
}

void NaplnVyber_ComboBox(const THX_F_Ciselnik &cis, QComboBox *box, const QStringList &VyberKodu) {
  box->clear();
  for (const QString &kod : VyberKodu)
    for (int i = 0; i < cis.Kody.size(); ++i)
      if (cis.Kody.at(i) == kod)
        box->addItem(cis.PolozkyCiselniku.at(i), kod);
}

void NaplnVyberHodnota_ComboBox(const THX_F_Ciselnik &cis, QComboBox *box, const QStringList &VyberKodu) {
  box->clear();
  for (const QString &kod : VyberKodu)
    for (int i = 0; i < cis.Kody.size(); ++i)
      if (cis.Kody.at(i) == kod)
        box->addItem(cis.Hodnoty.at(i), kod);
}

void NastavKod_ComboBox(const THX_F_Ciselnik &cis, QComboBox *box, const QString &kod) {
  box->setCurrentIndex(indexKodu(cis, box, kod));
}

QString ZjistiKod_ComboBox(const THX_F_Ciselnik &cis, const QComboBox *box) {
  if (box->count() == 0 || box->currentText().isEmpty() || box->currentIndex() < 0)
    return {};
  const QVariant kod = box->currentData();
  return kod.isValid() ? kod.toString() : cis.Kody.value(box->currentIndex());
}

void Napln_RadioGroup(const THX_F_Ciselnik &cis, hx::ui::RadioGroup *group) { group->setItems(cis.Hodnoty); }

void NastavKod_RadioGroup(const THX_F_Ciselnik &cis, hx::ui::RadioGroup *group, const QString &kod) {
  group->setItemIndex(cis.indexKodu(kod));
}

QString ZjistiKod_RadioGroup(const THX_F_Ciselnik &cis, const hx::ui::RadioGroup *group) {
  return cis.Kody.value(group->itemIndex());
}

void Napln_ListView(const THX_F_Ciselnik &cis, QTreeWidget *view) {
  view->clear();
  const bool zaskrtavaci = view->property("checkBoxes").toBool();
  for (int i = 0; i < cis.Kody.size(); ++i)
    pridejDoListView(view, cis.Kody.at(i), {cis.Kody.at(i), cis.Hodnoty.at(i)}, zaskrtavaci);
}

void Napln_CheckListView(const THX_F_Ciselnik &cis, QTreeWidget *view) {
  view->clear();
  for (int i = 0; i < cis.Kody.size(); ++i)
    pridejDoListView(view, cis.Kody.at(i), {cis.Kody.at(i), cis.Hodnoty.at(i)}, true);
}

void Napln_CheckListView_Hodnoty(const THX_F_Ciselnik &cis, QTreeWidget *view) {
  view->clear();
  for (int i = 0; i < cis.Hodnoty.size(); ++i)
    pridejDoListView(view, cis.Kody.value(i), {cis.Hodnoty.at(i)}, true);
}

void NaplnVyber_CheckListView(const THX_F_Ciselnik &cis, QTreeWidget *view, const QStringList &VyberKodu) {
  view->clear();
  for (const QString &kod : VyberKodu) {
    const qint32 i = cis.indexKodu(kod);
    if (i >= 0)
      pridejDoListView(view, kod, {cis.Kody.at(i), cis.Hodnoty.at(i)}, true);
  }
}

void NastavKody_CheckListView(const THX_F_Ciselnik &cis, QTreeWidget *view, const QStringList &kody) {
  odskrtniVse(view);
  for (const QString &kod : kody)
    zaskrtni(view, indexKodu(cis, view, kod), true);
}

void NastavKod_CheckListView(const THX_F_Ciselnik &cis, QTreeWidget *view, const QString &Kod) {
  odskrtniVse(view);
  zaskrtni(view, indexKodu(cis, view, Kod), true);
}

void NastavDoplnKod_CheckListView(const THX_F_Ciselnik &cis, QTreeWidget *view, const QString &Kod) {
  zaskrtni(view, indexKodu(cis, view, Kod), true);
}

void NastavKod_ListView(const THX_F_Ciselnik &cis, QTreeWidget *view, const QString &Kod) {
  const qint32 index = indexKodu(cis, view, Kod);
  QTreeWidgetItem *item = index >= 0 ? view->topLevelItem(index) : nullptr;
  view->clearSelection();
  view->setCurrentItem(item);
  if (item) {
    item->setSelected(true);
    view->scrollToItem(item, QAbstractItemView::EnsureVisible);
  }
}

QStringList ZjistiKody_ListView(const THX_F_Ciselnik &cis, const QTreeWidget *view) {
  QStringList kody;
  for (int i = 0; i < view->topLevelItemCount(); ++i)
    if (zaskrtnuto(view->topLevelItem(i)))
      kody << kodPolozky(cis, view, i);
  return kody;
}

QString ZjistiKod_CheckListView(const THX_F_Ciselnik &cis, const QTreeWidget *view) {
  for (int i = 0; i < view->topLevelItemCount(); ++i)
    if (zaskrtnuto(view->topLevelItem(i)))
      return kodPolozky(cis, view, i);
  return {};
}

QString ZjistiKod_ListView(const THX_F_Ciselnik &cis, const QTreeWidget *view) {
  const QList<QTreeWidgetItem *> vybrane = view->selectedItems();
  const QTreeWidgetItem *item = vybrane.isEmpty() ? view->currentItem() : vybrane.first();
  const int i = item ? view->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1;
  return i >= 0 ? kodPolozky(cis, view, i) : QString();
}
