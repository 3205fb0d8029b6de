// The page-tabs dialog "Nastavení vzhledu stránek": tab order and visibility of a tab bar.
#include "ui/infra/HX_U_SYS05.h"

#include "ui/infra/VkCheckListBox.h"

#include <QtWidgets/QTabBar>

HX_FORMULAR(THX_F_SYS05, HX_F_SYS05)

namespace {

// A tab caption as the user reads it: accelerator marks dropped, a doubled mark kept as one.
QString bezAmpersandu(const QString &text) {
  QString vysledek;
  vysledek.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) != QLatin1Char('&')) {
      vysledek.append(text.at(i));
      continue;
    }
    if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
      vysledek.append(text.at(++i));
  }
  return vysledek;
}

} // namespace

THX_F_SYS05::THX_F_SYS05(QWidget *parent)
    : VkDialogPoradi(QStringLiteral("HX_F_SYS05"), QStringLiteral("Nastavení vzhledu stránek"), QStringLiteral("ChLB_Tabs"),
                     parent) {
  ChLB_Tabs = m_seznam;
}

void THX_F_SYS05::ZmenaNastaveniStranek(QTabBar *tabBar) {
  TabBar = tabBar;
  Start_TabBarTabs.clear();
  if (tabBar)
    for (int i = 0; i < tabBar->count(); ++i)
      Start_TabBarTabs.append({bezAmpersandu(tabBar->tabText(i)), tabBar->isTabVisible(i), i});
  TabBarTabs = Start_TabBarTabs;
  otevri();
}

// Each item goes back to the tab it was made from; tabs are followed by their position at opening
// while the others move around them.
void THX_F_SYS05::pouzij() {
  if (!TabBar)
    return;
  QList<int> poradi;
  for (int i = 0; i < TabBar->count(); ++i)
    poradi.append(i);
  for (int p = 0; p < TabBarTabs.size(); ++p) {
    const TTabBarTab &tab = TabBarTabs.at(p);
    const int z = poradi.indexOf(tab.zalozka);
    if (z < 0)
      continue;
    TabBar->setTabVisible(z, tab.TabChecked);
    if (z != p && p < TabBar->count()) {
      TabBar->moveTab(z, p);
      poradi.move(z, p);
    }
  }
}

void THX_F_SYS05::vyprazdni() {
  TabBarTabs.clear();
  Start_TabBarTabs.clear();
}
