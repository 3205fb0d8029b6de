// The insurer detail "Číselník zdravotních pojišťoven - detail": one insurer corrected under its row lock or created,
// with the six checks of the codebook and the rates moved along with a changed code.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "core/data/records_practice.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
namespace hx::ui {
class RadioGroup;
}
class TVkComboEdit;
class TVkEdit;
class TVkMaskEdit;

class THX_F_POJ02 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_POJ02(QWidget *parent = nullptr);

  /// Corrects the insurer with `Rec_CisPoj.id`; true and the row as stored after a save.
  bool OpravaPojistovny(TRec_CisPoj &Rec_CisPoj);
  /// A new insurer with the given initial values; true and the row as stored after a save.
  bool NovaPojistovna(TRec_CisPoj &Rec_CisPoj);

  TRec_CisPoj Rec_CisPoj;     ///< the values being saved
  TRec_CisPoj Akt_Rec_CisPoj; ///< the row as read for a correction, the initial values of a new one

  /// The preset gateway addresses: the gateways of insurers 111, 201, 205, 207, 209, 213 and 211 and the pilot
  /// gateway, each from its host name in the installation's settings (those without a host are left out).
  static QStringList AdresyBran();

  TVkMaskEdit *E_KodPoj = nullptr;
  TVkMaskEdit *E_KodPob = nullptr;
  TVkEdit *E_Nazev = nullptr;
  hx::ui::RadioGroup *RG_IczIco = nullptr;
  TVkMaskEdit *E_ICO = nullptr;
  TVkMaskEdit *E_Dic = nullptr;
  TVkMaskEdit *E_DicSkupina = nullptr;
  TVkEdit *E_Adr1 = nullptr;
  TVkEdit *E_Adr2 = nullptr;
  TVkEdit *E_Ulice = nullptr;
  TVkComboEdit *E_Mesto = nullptr;
  TVkComboEdit *E_Psc = nullptr;
  TVkEdit *E_Kontakt = nullptr;
  TVkEdit *E_Tel = nullptr;
  TVkMaskEdit *E_B_Kod = nullptr;
  TVkEdit *E_B_Nazev = nullptr;
  TVkEdit *E_B_Ucet = nullptr;
  TVkEdit *E_B_Sidlo = nullptr;
  TVkMaskEdit *E_B_KSym = nullptr;
  QSpinBox *E_B_DnySp = nullptr;
  TVkMaskEdit *E_ExportKodPoj = nullptr;
  QCheckBox *CB_ZumVPlneVysi = nullptr;
  QCheckBox *CB_NevyzadujeStomRegistrace = nullptr;
  TVkMaskEdit *E_AdresnyBox = nullptr;
  TVkMaskEdit *E_CisloAdresy = nullptr;
  TVkComboEdit *E_VychoziKodDop = nullptr;
  QCheckBox *CB_ElektronickePodani = nullptr;
  QComboBox *E_TypPortalu = nullptr;
  TVkEdit *E_ZkratkaPoj = nullptr;
  QComboBox *E_AdresaBrany = nullptr;
  QCheckBox *CB_VychoziPojistovna = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void napln();
  void cti(TRec_CisPoj &rec) const;
};

HX_FORMULAR_DEKLARACE(THX_F_POJ02, HX_F_POJ02)
