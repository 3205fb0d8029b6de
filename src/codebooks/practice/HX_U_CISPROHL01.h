// The periodic check codebook: the list "Číselník periodických prohlídek" with its name and workplace search
// and the invalidation of a definition that patients' checks use, and the detail with the record template.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_flow.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;
class THX_F_RichView;
class TVkComboBox;
class TVkComboEdit;
class TVkEdit;

class THX_F_CISPROHL01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_CISPROHL01(QWidget *parent = nullptr);

  bool VyberCiselnik(TRec_CisProhlidky &Rec);

  TRec_CisProhlidky Rec_CisProhlidky;
  QString FiltrPracoviste;
  bool VyberProhlidkyPracoviste = false;
  TVkComboEdit *E_VyberPracovisteNaz = nullptr;
  QAction *Act_CisProhlidky_Detail = nullptr;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  void vytvorHledani(QVBoxLayout *layout) override;
  QLineEdit *poleHledaniGridu() const override;
  void podminky(hx::ciselniky::Podminky &p) const override;
  void zmenaHledani(QLineEdit *pole) override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  void Oprava() override;
  void Zrus() override;

private:
  void Detail();
};

class THX_F_CISPROHL03 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_CISPROHL03(QWidget *parent = nullptr);
  ~THX_F_CISPROHL03() override;

  bool Detail(TRec_CisProhlidky &Rec);
  bool OpravaProhlidky(TRec_CisProhlidky &Rec);
  bool NovaProhlidka(TRec_CisProhlidky &Rec);

  TRec_CisProhlidky Rec_CisProhlidky;
  TRec_CisProhlidky Akt_Rec_CisProhlidky;
  TVkEdit *E_nazev = nullptr;
  TVkComboBox *CB_Typ = nullptr;
  TVkComboEdit *E_pracoviste = nullptr;
  QSpinBox *E_Roky = nullptr;
  QSpinBox *E_Mesice = nullptr;
  QSpinBox *E_Tydny = nullptr;
  QDoubleSpinBox *E_OdRoku = nullptr;
  QDoubleSpinBox *E_DoRoku = nullptr;
  QSpinBox *E_DobaOsetreni = nullptr;
  QCheckBox *CB_Aktivni = nullptr;
  QCheckBox *CB_Neplatna = nullptr;
  TVkComboBox *CB_TypFormulareProhlidky = nullptr;
  THX_F_RichView *HX_FR_RichView = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;
  void nastavRezim() override;

private:
  void napln();
};

HX_FORMULAR_DEKLARACE(THX_F_CISPROHL01, HX_F_CISPROHL01)
HX_FORMULAR_DEKLARACE(THX_F_CISPROHL03, HX_F_CISPROHL03)
