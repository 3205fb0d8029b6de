// Codebooks in controls: filling combo boxes, radio groups and list views from an in-memory codebook
// and turning their chosen items back into codes.
#pragma once

#include "core/data/HX_F_Ciselnik.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QComboBox;
class QTreeWidget;

namespace hx::ui {
class RadioGroup;
}

// Controls filled without a selection hold the items at the codebook's positions, which is how their
// chosen position is turned back into a code. List views are tree widgets with the columns caption
// (empty), code and value.

void Napln_ComboBox(const THX_F_Ciselnik &cis, QComboBox *box);
void NaplnHodnota_ComboBox(const THX_F_Ciselnik &cis, QComboBox *box);
/// The display texts of the items whose codes are listed, in the order of the list; every item of a listed
/// code is added.
void NaplnVyber_ComboBox(const THX_F_Ciselnik &cis, QComboBox *box, const QStringList &VyberKodu);
void NaplnVyberHodnota_ComboBox(const THX_F_Ciselnik &cis, QComboBox *box, const QStringList &VyberKodu);
void NastavKod_ComboBox(const THX_F_Ciselnik &cis, QComboBox *box, const QString &kod);
/// Empty when the box has no items, shows no text or has no chosen position.
QString ZjistiKod_ComboBox(const THX_F_Ciselnik &cis, const QComboBox *box);

void Napln_RadioGroup(const THX_F_Ciselnik &cis, hx::ui::RadioGroup *group);
void NastavKod_RadioGroup(const THX_F_Ciselnik &cis, hx::ui::RadioGroup *group, const QString &kod);
QString ZjistiKod_RadioGroup(const THX_F_Ciselnik &cis, const hx::ui::RadioGroup *group);

/// One item per codebook item with the sub-items code and value; check boxes when the view's property
/// "checkBoxes" is true.
void Napln_ListView(const THX_F_Ciselnik &cis, QTreeWidget *view);
/// The same, with a check box on every item.
void Napln_CheckListView(const THX_F_Ciselnik &cis, QTreeWidget *view);
/// One checkable item per value, the value its only sub-item.
void Napln_CheckListView_Hodnoty(const THX_F_Ciselnik &cis, QTreeWidget *view);
/// One checkable item for the first codebook item of each listed code, in the order of the list; codes the
/// codebook lacks add nothing.
void NaplnVyber_CheckListView(const THX_F_Ciselnik &cis, QTreeWidget *view, const QStringList &VyberKodu);
void NastavKody_CheckListView(const THX_F_Ciselnik &cis, QTreeWidget *view, const QStringList &kody);
void NastavKod_CheckListView(const THX_F_Ciselnik &cis, QTreeWidget *view, const QString &Kod);
/// Checks the item of the code and leaves the other check marks as they are.
void NastavDoplnKod_CheckListView(const THX_F_Ciselnik &cis, QTreeWidget *view, const QString &Kod);
void NastavKod_ListView(const THX_F_Ciselnik &cis, QTreeWidget *view, const QString &Kod);
/// The codes at the positions of the checked items, in item order.
QStringList ZjistiKody_ListView(const THX_F_Ciselnik &cis, const QTreeWidget *view);
QString ZjistiKod_CheckListView(const THX_F_Ciselnik &cis, const QTreeWidget *view);
/// The code of the selected item, else of the current one, else empty.
QString ZjistiKod_ListView(const THX_F_Ciselnik &cis, const QTreeWidget *view);
