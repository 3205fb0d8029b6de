// Codebooks in controls: combo boxes, radio groups and list views filled and read back as codes.
#include "ui/infra/ciselnik_ovladace.h"

#include "ui/infra/radiogroup.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The order of adding gives the codebook positions A = 0, B = 1, C = 2, on which the index checks
// in the tests rely.
void naplnAbc(THX_F_Ciselnik &c) {
  c.Add("A", "Akutní");
  c.Add("B", "Běžný");
  c.Add("C", "Chronický");
}

TEST(CiselnikOvladace, ComboBoxes) {
  THX_F_Ciselnik c;
  naplnAbc(c);
  QComboBox box;
  Napln_ComboBox(c, &box);
  ASSERT_EQ(box.count(), 3);
  EXPECT_EQ(box.itemText(1), "B - Běžný");
  NastavKod_ComboBox(c, &box, "C");
  EXPECT_EQ(ZjistiKod_ComboBox(c, &box), "C");
  // A code the box does not hold clears the choice instead of leaving "C" selected, so the code
  // read back is empty and not the earlier one.
  NastavKod_ComboBox(c, &box, "X");
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_EQ(ZjistiKod_ComboBox(c, &box), "");
  // Each fill replaces the items of the fill before it, so the same box can go through all the
  // forms of filling.
  NaplnHodnota_ComboBox(c, &box);
  EXPECT_EQ(box.itemText(0), "Akutní");
  // The items stand in the order of the list given, not in that of the codebook: "C" comes first
  // although its position there is 2.
  NaplnVyber_ComboBox(c, &box, {"C", "A"});
  EXPECT_EQ(box.count(), 2);
  EXPECT_EQ(box.itemText(0), "C - Chronický");
  NaplnVyberHodnota_ComboBox(c, &box, {"B"});
  EXPECT_EQ(box.itemText(0), "Běžný");
  NaplnVyber_ComboBox(c, &box, {});
  EXPECT_EQ(box.count(), 0);
  EXPECT_EQ(ZjistiKod_ComboBox(c, &box), "");
}

TEST(CiselnikOvladace, RadioGroups) {
  THX_F_Ciselnik c;
  c.Add("P", "Původní", true);
  c.Add("O", "Opravný");
  hx::ui::RadioGroup group;
  Napln_RadioGroup(c, &group);
  EXPECT_EQ(group.items(), QStringList({"Původní", "Opravný"}));
  // Filling chooses nothing, not even the entry added with true, so the code is empty until one is
  // set.
  EXPECT_EQ(ZjistiKod_RadioGroup(c, &group), "");
  NastavKod_RadioGroup(c, &group, "O");
  EXPECT_EQ(group.itemIndex(), 1);
  EXPECT_EQ(ZjistiKod_RadioGroup(c, &group), "O");
  NastavKod_RadioGroup(c, &group, "X");
  EXPECT_EQ(group.itemIndex(), -1);
  EXPECT_EQ(ZjistiKod_RadioGroup(c, &group), "");
}

TEST(CiselnikOvladace, ListViews) {
  THX_F_Ciselnik c;
  naplnAbc(c);
  QTreeWidget view;
  view.setColumnCount(3);
  // "X" is not in the codebook and is skipped, leaving two rows. Column 0 carries the check box,
  // column 1 the code and column 2 the value.
  NaplnVyber_CheckListView(c, &view, {"A", "X", "B"});
  ASSERT_EQ(view.topLevelItemCount(), 2);
  EXPECT_EQ(view.topLevelItem(0)->text(1), "A");
  EXPECT_EQ(view.topLevelItem(1)->text(1), "B");
  EXPECT_EQ(view.topLevelItem(1)->text(2), "Běžný");

  Napln_CheckListView(c, &view);
  ASSERT_EQ(view.topLevelItemCount(), 3);
  EXPECT_TRUE(view.topLevelItem(0)->text(0).isEmpty());
  NastavKody_CheckListView(c, &view, {"C", "A", "X"});
  // The codes come back in row order, not in the order they were set, and the unknown "X" leaves
  // no trace. Where several rows are checked, the single code read below is the first of them.
  EXPECT_EQ(ZjistiKody_ListView(c, &view), QStringList({"A", "C"}));
  EXPECT_EQ(ZjistiKod_CheckListView(c, &view), "A");
  NastavKod_CheckListView(c, &view, "B");
  EXPECT_EQ(ZjistiKody_ListView(c, &view), QStringList{"B"});
  // This one adds to the checked rows, whereas NastavKod_CheckListView above first cleared "A" and
  // "C".
  NastavDoplnKod_CheckListView(c, &view, "C");
  EXPECT_EQ(ZjistiKody_ListView(c, &view), QStringList({"B", "C"}));

  Napln_CheckListView_Hodnoty(c, &view);
  EXPECT_EQ(view.topLevelItem(2)->text(1), "Chronický");
  // Refilling also drops the check marks left on "B" and "C".
  EXPECT_EQ(ZjistiKod_CheckListView(c, &view), "");

  Napln_ListView(c, &view);
  // An invalid check state means that the row has no check box at all, which differs from an
  // unchecked one.
  EXPECT_FALSE(view.topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());
  EXPECT_EQ(ZjistiKod_ListView(c, &view), "");
  NastavKod_ListView(c, &view, "B");
  EXPECT_EQ(ZjistiKod_ListView(c, &view), "B");
  EXPECT_EQ(view.currentItem(), view.topLevelItem(1));
  NastavKod_ListView(c, &view, "X");
  EXPECT_EQ(ZjistiKod_ListView(c, &view), "");
  // The property is looked at when the list is filled, so the list must be filled again before its
  // rows get check boxes.
  view.setProperty("checkBoxes", true);
  Napln_ListView(c, &view);
  EXPECT_TRUE(view.topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());
}

// A control filled with a selection holds other items at its positions than the codebook: its codes are the
// codes of its own items, read back and set by code, never by the codebook's position.
TEST(CiselnikOvladace, SelectionsReadAndSetTheCodesOfTheirOwnItems) {
  THX_F_Ciselnik c;
  naplnAbc(c);
  QComboBox box;
  NaplnVyber_ComboBox(c, &box, {"C", "A"});
  // Index 0 is "C" in this box but "A" in the codebook; reading by the codebook's position would
  // give the wrong code.
  box.setCurrentIndex(0);
  EXPECT_EQ(ZjistiKod_ComboBox(c, &box), "C");
  NastavKod_ComboBox(c, &box, "A");
  EXPECT_EQ(box.currentIndex(), 1);
  // "B" is a valid code, but this box has no item for it, so nothing may be selected.
  NastavKod_ComboBox(c, &box, "B");
  EXPECT_EQ(box.currentIndex(), -1);
  // The items show values only, yet the box still finds them by code: the code cannot come from
  // the text shown.
  NaplnVyberHodnota_ComboBox(c, &box, {"B", "C"});
  NastavKod_ComboBox(c, &box, "C");
  EXPECT_EQ(box.currentText(), "Chronický");
  EXPECT_EQ(ZjistiKod_ComboBox(c, &box), "C");

  QTreeWidget view;
  view.setColumnCount(3);
  NaplnVyber_CheckListView(c, &view, {"C", "A"});
  NastavKody_CheckListView(c, &view, {"A"});
  EXPECT_EQ(view.topLevelItem(1)->checkState(0), Qt::Checked);
  EXPECT_EQ(ZjistiKody_ListView(c, &view), QStringList{"A"});
  NastavKod_CheckListView(c, &view, "C");
  EXPECT_EQ(ZjistiKod_CheckListView(c, &view), "C");
  NastavDoplnKod_CheckListView(c, &view, "A");
  // Rows stand as "C", "A" here, so the codes read back follow that order and not the codebook's.
  EXPECT_EQ(ZjistiKody_ListView(c, &view), QStringList({"C", "A"}));
  NastavKod_ListView(c, &view, "A");
  EXPECT_EQ(view.currentItem(), view.topLevelItem(1));
  EXPECT_EQ(ZjistiKod_ListView(c, &view), "A");
  NastavKod_ListView(c, &view, "B");
  EXPECT_EQ(ZjistiKod_ListView(c, &view), "");
}

} // namespace
