// The price list "Ceník": the list of items with its side panel of price groups that selects the items by
// their groups, its selection settings of validity, and the entries into the item, the assignment to
// groups, the price groups and the printout.
#pragma once

#include "codebooks/practice/nastaveni_vyberu.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/records_contract.h"
#include "ui/filtry/HX_F_CEN_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QSplitter;
class QWidget;
class TVkListView;

class THX_F_CEN01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_CEN01(QWidget *parent = nullptr);
  ~THX_F_CEN01() override;

  void ZobrazCenik() { ZobrazCiselnik(); }
  /// The pick: true and the chosen item.
  bool VyberCenikModal(TRec_Cenik &Rec);
  /// Reloads the side panel's groups, all unchecked; the filter keeps its groups until the panel changes.
  void NactiCenikoveSkupiny();

  TRec_Cenik Rec_Cenik;
  THX_F_CEN_Filtr *HX_F_CEN01_Filtr = nullptr;
  THX_F_Ciselnik CenikoveSkupiny;
  bool NacitaniCenikovychSkupinInProgress = false;

  QSplitter *SP_Cenik = nullptr;
  QWidget *P_CenikoveSkupiny = nullptr;
  TVkListView *LV_CenikoveSkupiny = nullptr;
  QCheckBox *CB_VyberVsechCenikovychPolozek = nullptr;
  QAction *Act_Cenik_ZarazeniDoSkupin = nullptr;
  QAction *Act_Cenik_CenikoveSkupiny = nullptr;
  QAction *Act_Cenik_Tisk = nullptr;
  QAction *Act_Cenik_RefreshCenSkup = nullptr;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  void podminky(hx::ciselniky::Podminky &p) const override;
  QString poradi() const override;
  void Oprava() override;
  void Zrus() override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  void smazDalsi(const QSqlDatabase &db, const QSqlRecord &radek) override;
  bool otevriNastaveniVyberu() override;
  void FormClose() override;

private:
  void zmenaPanelu();
  void ZarazeniDoSkupin();
  void Tisk();
  bool jePrazdny(const QString &titulek);
};

class THX_F_CEN02 : public hx::ciselniky::TNastaveniVyberu {
  Q_OBJECT
public:
  explicit THX_F_CEN02(QWidget *parent = nullptr);
  bool FiltrCenik(THX_F_CEN_Filtr &Filtr) { return FiltrCiselnik(Filtr); }
};

HX_FORMULAR_DEKLARACE(THX_F_CEN01, HX_F_CEN01)
HX_FORMULAR_DEKLARACE(THX_F_CEN02, HX_F_CEN02)
