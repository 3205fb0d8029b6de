// The designer window "Tisková šablona": the template's pages, bands and objects in a tree, the page
// drawn as designed with objects to select and move, their properties, a live preview, and saving
// through the save dialog.
#pragma once

#include "print/pomucky_navrhu.h"
#include "print/sablona.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QList>
#include <QtCore/QPair>

#include <functional>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QToolBar;
class QMenuBar;
class QSplitter;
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
  /// Every selected object of the page as (band, object), the one above among them; the members of a group
  /// are selected together.
  QList<QPair<int, int>> Vybrane;
  bool JeVybrany(int pas, int objekt) const { return Vybrane.contains(qMakePair(pas, objekt)); }
  void Vyber(int strana, int pas, int objekt);
  void VyberVse();
  /// The selected objects become one group, moved and selected together; false with fewer than two.
  bool Seskupit();
  void Rozdelit();
  /// Selects the next object (after the selected one with `dalsi`) whose content or name holds the text;
  /// false when none does.
  bool Najdi(const QString &text, bool dalsi);
  /// Replaces the text in the content of every object; the number of objects changed.
  int Nahrad(const QString &co, const QString &cim);
  void DoPopredi();
  void DoPozadi();
  /// The template's styles replaced (objects of a style take its new look); an object of a style that is
  /// gone keeps its look.
  void NastavStyly(const QList<hx::tisk::TStyl> &styly);
  /// The selected objects take the style's look.
  void PouzijStyl(const QString &nazev);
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
  QAction *Act_VybratVse = nullptr;
  QAction *Act_Seskupit = nullptr;
  QAction *Act_Rozdelit = nullptr;
  QAction *Act_Upravit = nullptr;
  QAction *Act_Najit = nullptr;
  QAction *Act_Nahradit = nullptr;
  QAction *Act_NajitDalsi = nullptr;
  QAction *Act_DoPopredi = nullptr;
  QAction *Act_DoPozadi = nullptr;
  QAction *Act_Styly = nullptr;

  // The view: tool bars, the trees beside the design, rulers and guides.
  QToolBar *TB_Standard = nullptr;
  QToolBar *TB_Text = nullptr;
  QToolBar *TB_Ramecek = nullptr;
  QToolBar *TB_Zarovnani = nullptr;
  QTreeWidget *TV_Data = nullptr;
  QFontComboBox *CB_Pismo = nullptr;
  QComboBox *CB_Velikost = nullptr;
  QDoubleSpinBox *SE_TloustkaRamecku = nullptr;
  hx::tisk::TPravitkoNavrhu *PR_Vodorovne = nullptr;
  hx::tisk::TPravitkoNavrhu *PR_Svisle = nullptr;
  QAction *Act_Pravitka = nullptr;
  QAction *Act_Voditka = nullptr;
  QAction *Act_AutoVoditka = nullptr;
  QAction *Act_SmazatVodorovna = nullptr;
  QAction *Act_SmazatSvisla = nullptr;
  QAction *Act_Volby = nullptr;
  /// Guides in mm from the page's top (horizontal ones) and from its left edge (vertical ones).
  QList<double> VodorovnaVoditka, SvislaVoditka;
  hx::tisk::TVolbyNavrhu Volby;
  /// The selected objects lined up with the first of them.
  void Zarovnej(hx::tisk::TZarovnaniObjektu jak);
  /// A field or variable of the data tree: into the selected text, else as a new text of the band.
  void VlozPole(const QString &nazev);
  /// Where an object's left (x) or top (y) edge in mm from the page's corner lands when it is moved there.
  double PrichytX(double mm) const;
  double PrichytY(double mm) const;

  /// The designer's small questions; tests answer them. A text to search for or an object's content: false
  /// when cancelled.
  std::function<bool(const QString &titulek, QString &text, bool viceRadku)> zadejText;
  /// What to replace by what: false when cancelled.
  std::function<bool(QString &co, QString &cim)> zadejNahrazeni;

protected:
  bool FormCloseQuery() override;

private:
  void obnovStrom();
  void obnovStromDat();
  void obnovPaneluTextu();
  // The window's parts: the menus, the trees, the design with its rulers, the properties, the small questions.
  void vytvorMenuSablona();
  void vytvorMenuUprava();
  void vytvorMenuVlozit();
  void vytvorMenuReport();
  void vytvorStromy(QSplitter *delic);
  void vytvorNavrh(QSplitter *delic);
  void vytvorVlastnosti(QSplitter *delic);
  void vytvorDotazy();
  void vytvorPanely();
  void vytvorPanelTextu();
  void vytvorPanelRamecku();
  void vytvorPanelZarovnani();
  void vytvorZobrazit();
  void obnovVlastnosti();
  void obnovNahled();
  void zapisVlastnost(int radek);

  void zmenVybrane(const std::function<void(hx::tisk::TObjekt &)> &zmena);
  void Styly();

  QList<hx::tisk::TSablona> m_zpet, m_znovu;
  QString m_hledany;
  hx::tisk::TObjekt m_schranka;
  bool m_veSchrance = false;
  bool m_plneni = false;
  bool m_zmeneno = true;
};

HX_FORMULAR_DEKLARACE(THX_F_FastRep03, HX_F_FastRep03)
