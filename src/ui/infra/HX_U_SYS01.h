// The grid-columns dialog "Nastavení vzhledu přehledu": column order, visibility and width.
#pragma once

#include "ui/katalog/katalog_oken.h"
#include "ui/infra/vkdialogporadi.h"

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QPointer>

class TVkDBGrid;
class TVkSpinEdit;

enum TMoznostNastaveniPrehledu {
  ZmenaPoradiSloupcu = 0x1,
  ZmenaSirkySloupcu = 0x2,
};
Q_DECLARE_FLAGS(TMoznostiNastaveniPrehledu, TMoznostNastaveniPrehledu)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMoznostiNastaveniPrehledu)

/// One grid column in the dialog.
struct TGridItem {
  QString ItemText; ///< the column's title
  int ItemWidth = 0;
  bool ItemChecked = false; ///< visible
  int sloupec = -1;         ///< the model column it stands for
  bool operator==(const TGridItem &o) const {
    return ItemText == o.ItemText && ItemWidth == o.ItemWidth && ItemChecked == o.ItemChecked;
  }
};

class THX_F_SYS01 : public hx::ui::VkDialogPoradi {
  Q_OBJECT
public:
  explicit THX_F_SYS01(QWidget *parent = nullptr);
  ~THX_F_SYS01() override;

  /// Edits the grid's columns modally; the grid changes only when the user confirms with OK.
  void ZmenaNastaveniPrehledu(TVkDBGrid *grid, TMoznostiNastaveniPrehledu moznosti);

  QPointer<TVkDBGrid> Grid;
  TMoznostiNastaveniPrehledu MoznostiNastaveniPrehledu;
  QList<TGridItem> GridItems;
  QList<TGridItem> Start_GridItems;

  TVkCheckListBox *ChLB_Columns = nullptr;
  TVkSpinEdit *JvSE_Width = nullptr;

protected:
  int pocetPolozek() const override { return int(GridItems.size()); }
  QString textPolozky(int i) const override { return GridItems.at(i).ItemText; }
  bool jeViditelna(int i) const override { return GridItems.at(i).ItemChecked; }
  void nastavViditelnost(int i, bool viditelna) override { GridItems[i].ItemChecked = viditelna; }
  void presunPolozku(int z, int na) override { GridItems.move(z, na); }
  void obnovPuvodni() override { GridItems = Start_GridItems; }
  bool jeZmeneno() const override { return GridItems != Start_GridItems; }
  void pouzij() override;
  void vyprazdni() override;
  void priVyberuRadku(int radek) override;

private:
  void prevezmiSirku();
};

HX_FORMULAR_DEKLARACE(THX_F_SYS01, HX_F_SYS01)
