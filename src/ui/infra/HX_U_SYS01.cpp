// The grid-columns dialog "Nastavení vzhledu přehledu": column order, visibility and width.
#include "ui/infra/HX_U_SYS01.h"

#include "ui/infra/VkCheckListBox.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkSpinEdit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

HX_FORMULAR(THX_F_SYS01, HX_F_SYS01)

THX_F_SYS01::THX_F_SYS01(QWidget *parent)
    : VkDialogPoradi(QStringLiteral("HX_F_SYS01"), QStringLiteral("Nastavení vzhledu přehledu"),
                     QStringLiteral("ChLB_Columns"), parent) {
  ChLB_Columns = m_seznam;
  auto *popis = new QLabel(QStringLiteral("Šířka sloupce:"), this);
  popis->setObjectName(QStringLiteral("L_Width"));
  JvSE_Width = new TVkSpinEdit(this);
  JvSE_Width->setObjectName(QStringLiteral("JvSE_Width"));
  JvSE_Width->setRange(0, 10000);
  popis->setBuddy(JvSE_Width);
  m_podSeznamem->addWidget(popis);
  m_podSeznamem->addWidget(JvSE_Width);
  m_podSeznamem->addStretch(1);
  setTabOrder(ChLB_Columns, JvSE_Width);
  connect(JvSE_Width, &QAbstractSpinBox::editingFinished, this, &THX_F_SYS01::prevezmiSirku);
}

THX_F_SYS01::~THX_F_SYS01() = default;

void THX_F_SYS01::ZmenaNastaveniPrehledu(TVkDBGrid *grid, TMoznostiNastaveniPrehledu moznosti) {
  Grid = grid;
  MoznostiNastaveniPrehledu = moznosti;
  Start_GridItems.clear();
  if (grid)
    for (int p = 0; p < grid->PocetSloupcu(); ++p) {
      const int sloupec = grid->SloupecNaPozici(p);
      Start_GridItems.append({grid->TitleCaption(sloupec), grid->SirkaSloupce(sloupec), grid->JeSloupecViditelny(sloupec), sloupec});
    }
  GridItems = Start_GridItems;
  JvSE_Width->setEnabled(moznosti.testFlag(ZmenaSirkySloupcu));
  otevri();
}

void THX_F_SYS01::priVyberuRadku(int radek) {
  if (radek >= 0 && radek < GridItems.size()) {
    const QSignalBlocker ticho(JvSE_Width);
    JvSE_Width->setValue(GridItems.at(radek).ItemWidth);
  }
}

void THX_F_SYS01::prevezmiSirku() {
  const int radek = ChLB_Columns->currentRow();
  if (radek >= 0 && radek < GridItems.size())
    GridItems[radek].ItemWidth = JvSE_Width->value();
}

// Each item goes back to the column it was made from, so that two columns of the same title keep
// their own settings.
void THX_F_SYS01::pouzij() {
  if (!Grid)
    return;
  for (int p = 0; p < GridItems.size(); ++p) {
    const TGridItem &item = GridItems.at(p);
    if (item.sloupec < 0 || item.sloupec >= Grid->PocetSloupcu())
      continue;
    Grid->NastavViditelnostSloupce(item.sloupec, item.ItemChecked);
    Grid->NastavSirkuSloupce(item.sloupec, item.ItemWidth);
    Grid->PresunSloupec(item.sloupec, p);
  }
}

void THX_F_SYS01::vyprazdni() {
  GridItems.clear();
  Start_GridItems.clear();
}
