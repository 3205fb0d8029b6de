// The page-tabs dialog "Nastavení vzhledu stránek": tab order and visibility of a tab bar.
#pragma once

#include "ui/katalog/katalog_oken.h"
#include "ui/infra/vkdialogporadi.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

class QTabBar;

/// One tab in the dialog.
struct TTabBarTab {
  QString TabText; ///< the caption without '&' marks
  bool TabChecked = false; ///< visible
  int zalozka = -1;        ///< position of the tab when the dialog opened
  bool operator==(const TTabBarTab &o) const { return TabText == o.TabText && TabChecked == o.TabChecked; }
};

class THX_F_SYS05 : public hx::ui::VkDialogPoradi {
  Q_OBJECT
public:
  explicit THX_F_SYS05(QWidget *parent = nullptr);

  /// Edits the tab bar's tabs modally; the tab bar changes only when the user confirms with OK.
  void ZmenaNastaveniStranek(QTabBar *tabBar);

  QPointer<QTabBar> TabBar;
  QList<TTabBarTab> TabBarTabs;
  QList<TTabBarTab> Start_TabBarTabs;

  TVkCheckListBox *ChLB_Tabs = nullptr;

protected:
  int pocetPolozek() const override { return int(TabBarTabs.size()); }
  QString textPolozky(int i) const override { return TabBarTabs.at(i).TabText; }
  bool jeViditelna(int i) const override { return TabBarTabs.at(i).TabChecked; }
  void nastavViditelnost(int i, bool viditelna) override { TabBarTabs[i].TabChecked = viditelna; }
  void presunPolozku(int z, int na) override { TabBarTabs.move(z, na); }
  void obnovPuvodni() override { TabBarTabs = Start_TabBarTabs; }
  bool jeZmeneno() const override { return TabBarTabs != Start_TabBarTabs; }
  void pouzij() override;
  void vyprazdni() override;
};

HX_FORMULAR_DEKLARACE(THX_F_SYS05, HX_F_SYS05)
