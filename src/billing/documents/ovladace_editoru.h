// The insurer document editor's controls its steps build or work on: the actions of the document, the header and
// the lines, the line pages and grids with their menus, and the side panel with its two frames.
#pragma once

#include "billing/documents/model_dokladu.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QWidget;
class THX_F_HISDOKPOJ01;
class THX_F_ZASTUPCIDOKPOJ01;
class TVkDBGrid;

namespace hx::doklady {

/// The editor's controls by their names; the window builds most, its side-panel step the rest, and the hosts read
/// them by these names.
struct TOvladaceEditoru {
  QAction *Act_Pojistovna_OpravaZahlavi = nullptr;
  QAction *Act_Pojistovna_UlozeniDok = nullptr;
  QAction *Act_Pojistovna_ZpetDok = nullptr;
  QAction *Act_Pojistovna_Nahrady = nullptr;
  QAction *Act_Pojistovna_PreuctovaniDok = nullptr;
  QAction *Act_Pojistovna_PreuctovaniRad = nullptr;
  QAction *Act_Pojistovna_Prepnout_VykonyLeciva = nullptr;
  QAction *Act_Pojistovna_UlozeniZahlavi = nullptr;
  QAction *Act_Pojistovna_ZpetZahlavi = nullptr;
  QAction *Act_Pojistovna_NovyRadekV = nullptr, *Act_Pojistovna_OpravaRadkuV = nullptr, *Act_Pojistovna_ZruseniRadkuV = nullptr,
          *Act_Pojistovna_UlozeniRadkuV = nullptr, *Act_Pojistovna_ZpetRadekV = nullptr;
  QAction *Act_Pojistovna_NovyRadekL = nullptr, *Act_Pojistovna_UlozeniRadkuL = nullptr, *Act_Pojistovna_ZpetRadekL = nullptr;
  QAction *Act_Pojistovna_OpravaRadkuL = nullptr, *Act_Pojistovna_ZruseniRadkuL = nullptr;
  QTabWidget *PC_Radky = nullptr;
  QWidget *TS_Vykony = nullptr, *TS_Leciva = nullptr, *TS_Pomucky = nullptr;
  TVkDBGrid *G_Vykony = nullptr, *G_Leciva = nullptr, *G_Pomucky = nullptr;
  /// The line menus, which the desk copies into its own menu.
  QMenu *PABar_Vykony = nullptr, *PABar_Leciva = nullptr, *PABar_Pomucky = nullptr, *PABar_VykonyLeciva = nullptr;
  QAction *Act_Pojistovna_NastaveniPrehledu = nullptr;
  QWidget *P_MainDoplnky = nullptr;
  QWidget *P_MainDokPojTop_Pacient = nullptr;
  QLabel *L_Pacient = nullptr;
  QTabWidget *PC_Doplnky = nullptr;
  QWidget *TS_HisDokPoj = nullptr, *TS_ZastupciDokPoj = nullptr;
  THX_F_HISDOKPOJ01 *HX_FR_HISDOKPOJ01 = nullptr;
  THX_F_ZASTUPCIDOKPOJ01 *HX_FR_ZASTUPCIDOKPOJ01 = nullptr;
};

/// The grid of a line kind.
inline TVkDBGrid *gridDruhu(const TOvladaceEditoru &o, DruhRadku druh) {
  return druh == DruhRadku::Vykony ? o.G_Vykony : druh == DruhRadku::Leciva ? o.G_Leciva : o.G_Pomucky;
}

} // namespace hx::doklady
