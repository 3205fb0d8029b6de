// The designer window "Tisková šablona": the template's pages, bands and objects in a tree, the page
// drawn as designed with objects to select and move, their properties, a live preview, and saving
// through the save dialog.
#pragma once

#include "print/sablona.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QList>

class QAction;
class QMenuBar;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TNahledSestavy;

namespace hx::tisk {
class PlatnoNavrhu;
}

class THX_F_FastRep03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_FastRep03(QWidget *parent = nullptr);
  ~THX_F_FastRep03() override;

  /// Shows the designer over the host's report modally.
  void DesignReport();
  /// The host's save event: stores the design through the save dialog; true when stored (the window
  /// then closes).
  bool FR_DesignerSaveReport(bool ulozitJako);

  /// The design being edited; the host's report is written back from it on saving.
  hx::tisk::TSablona Navrh;
  /// Selection: page, band (-1 = the page) and object (-1 = the band).
  int VybranaStrana = 0, VybranyPas = -1, VybranyObjekt = -1;
  void Vyber(int strana, int pas, int objekt);
  /// Applies a change to the design (undo keeps the state before it).
  void Zmena(const std::function<void(hx::tisk::TSablona &)> &zmena);
  void PridejObjekt(hx::tisk::TypObjektu typ);
  void PridejPas(hx::tisk::TypPasu typ);
  void Smaz();
  void Zpet();
  void Znovu();

  QMenuBar *MainMenu = nullptr;
  QTreeWidget *TV_Struktura = nullptr;
  QTableWidget *TW_Vlastnosti = nullptr;
  QTabWidget *PC_Navrh = nullptr;
  hx::tisk::PlatnoNavrhu *Platno = nullptr;
  TNahledSestavy *Nahled = nullptr;
  QAction *Act_Ulozit = nullptr;
  QAction *Act_UlozitJako = nullptr;
  QAction *Act_Nahled = nullptr;
  QAction *Act_NovaSablona = nullptr;
  QAction *Act_Zpet = nullptr;
  QAction *Act_Znovu = nullptr;

protected:
  bool FormCloseQuery() override;

private:
  void obnovStrom();
  void obnovVlastnosti();
  void obnovNahled();
  void zapisVlastnost(int radek);

  QList<hx::tisk::TSablona> m_zpet, m_znovu;
  hx::tisk::TObjekt m_schranka;
  bool m_veSchrance = false;
  bool m_plneni = false;
  bool m_zmeneno = true;
};

HX_FORMULAR_DEKLARACE(THX_F_FastRep03, HX_F_FastRep03)
