// Fixtures of the window-state tests: a settings document in memory, the user's options, an MDI area.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/UzivatelParametry.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkForm.h"
#include "ui/infra/sluzby.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace hx::ui::testing {

/// Gives the current session an empty settings document, as a new user's login does.
inline void prazdnyDokument(THX_F_DM &dm) {
  dm.XML_Settings = QDomDocument();
  dm.SettingsNode = dm.XML_Settings.createElement(QStringLiteral("Settings"));
  dm.XML_Settings.appendChild(dm.SettingsNode);
  dm.FormsNode = dm.XML_Settings.createElement(QStringLiteral("Forms"));
  dm.SettingsNode.appendChild(dm.FormsNode);
  dm.ParamsNode = dm.XML_Settings.createElement(QStringLiteral("Parameters"));
  dm.SettingsNode.appendChild(dm.ParamsNode);
}

/// The shell's part: the user's options and, when asked for, a main window with an MDI area.
struct Shell {
  TUzivatelParametry volby;
  std::unique_ptr<QMainWindow> hlavni;
  QMdiArea *mdi = nullptr;
  explicit Shell(bool sMdi = false) {
    sluzbyShellu().uzivatelParametry = [this] { return &volby; };
    if (sMdi) {
      hlavni = std::make_unique<QMainWindow>();
      mdi = new QMdiArea;
      hlavni->setCentralWidget(mdi);
      hlavni->resize(760, 560);
      hlavni->show();
      sluzbyShellu().mdiArea = [this] { return mdi; };
    }
  }
  ~Shell() {
    sluzbyShellu().uzivatelParametry = nullptr;
    sluzbyShellu().mdiArea = nullptr;
    if (mdi)
      mdi->closeAllSubWindows();
  }
};

/// A list model whose columns name their fields, as the record models of the list windows do.
inline std::unique_ptr<QStandardItemModel> modelSloupcu(const QStringList &pole) {
  auto model = std::make_unique<QStandardItemModel>(2, int(pole.size()));
  for (int i = 0; i < pole.size(); ++i) {
    model->setHeaderData(i, Qt::Horizontal, pole.at(i).toUpper(), Qt::DisplayRole);
    model->setHeaderData(i, Qt::Horizontal, pole.at(i), RoleNazevPole);
  }
  return model;
}

/// The field names of a grid's columns in display order, hidden ones in brackets.
inline QStringList poradiSloupcu(const TVkDBGrid &grid) {
  QStringList s;
  for (int p = 0; p < grid.PocetSloupcu(); ++p) {
    const int c = grid.SloupecNaPozici(p);
    s << (grid.JeSloupecViditelny(c) ? grid.FieldName(c) : QStringLiteral("[%1]").arg(grid.FieldName(c)));
  }
  return s;
}

inline QStringList poradiZalozek(const QTabBar &tabs) {
  QStringList s;
  for (int i = 0; i < tabs.count(); ++i)
    s << (tabs.isTabVisible(i) ? tabs.tabText(i) : QStringLiteral("[%1]").arg(tabs.tabText(i)));
  return s;
}

} // namespace hx::ui::testing
