// The dialog "Nastavení parametrů importu výsledků vyšetření": the user's lab-import options, the common archive
// folder and the ordered list of import folders, each with its archive folder and file type.
#pragma once

#include "comm/lab/seznam_slozek.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;
class TParametryImpXML;
class TVkDirectoryEdit;

class THX_F_LABI03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_LABI03(QWidget *parent = nullptr);

  /// Edits the given settings; confirmed, they are stored in the user's settings document and true returned.
  bool NastaveniParametruImportu(TParametryImpXML *parametry);
  /// The same on settings read from the user's settings document first.
  bool NastaveniParametruImportu();

  bool vysledekNastaveni = false;
  TParametryImpXML *ParametryImpXML = nullptr;
  bool SlozkaZmenena = false;
  bool PlneniPoli = false;

  QCheckBox *CB_VzdyVybiratSlozku = nullptr;
  QCheckBox *CB_PredImportemZobrazitSoubory = nullptr;
  QCheckBox *CB_VynechatDuplicitniSoubory = nullptr;
  QCheckBox *CB_ArchivovatZdrojoveSoubory = nullptr;
  QCheckBox *CB_MazatZdrojoveSoubory = nullptr;
  QCheckBox *CB_VynechatNeznamePacienty = nullptr;
  TVkDirectoryEdit *E_SlozkaProArchivaci = nullptr;
  QTableWidget *G_Slozky = nullptr;
  TVkDirectoryEdit *E_ImpSlozka = nullptr;
  TVkDirectoryEdit *E_BakSlozka = nullptr;
  QComboBox *CB_TypSouboru = nullptr;
  QPushButton *B_Nahoru = nullptr;
  QPushButton *B_Dolu = nullptr;
  QPushButton *B_Upravit = nullptr;
  QPushButton *B_Pridat = nullptr;
  QPushButton *B_Odstranit = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zavrit = nullptr;

  const hx::lab::TSeznamSlozek &Slozky() const { return m_slozky; }

private:
  void naplnMrizku(int aktualni);
  void zobrazRadek();
  void stavTlacitek();
  bool kontrola(bool oprava);
  void Pridat();
  void Upravit();
  void Odstranit();
  void Posun(bool nahoru);
  void Ulozit();

  hx::lab::TSeznamSlozek m_slozky;
};

HX_FORMULAR_DEKLARACE(THX_F_LABI03, HX_F_LABI03)
