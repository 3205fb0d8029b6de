// The prescription form laid out like the paper prescription: the header, the two drug groups and the bottom strip
// with the guide sheet's channel; built, shown, read back and enabled here, wired by the prescriptions page.
#pragma once

#include "desk/prescriptions/recepty.h"

#include "core/data/HX_F_Ciselnik.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;
class TVkComboEdit;
class TVkDateEdit;

namespace hx::recepty {

/// The controls of one drug group ("Lék 1", "Lék 2").
struct TOvladaniLeku {
  QWidget *P_Lek = nullptr; ///< the group's panel, coloured by the positive list
  QComboBox *CB_TypKod = nullptr;
  QLineEdit *E_TypCis = nullptr;
  QLabel *L_Kod = nullptr, *L_Poc = nullptr;
  TVkComboEdit *E_Kod = nullptr;
  QToolButton *SB_Kod = nullptr;
  QSpinBox *E_Poc = nullptr;
  QComboBox *CB_Uhrada = nullptr;
  TVkComboEdit *E_Dia = nullptr;
  QCheckBox *CB_Nezamenovat = nullptr, *CB_ZvysenaUhrada = nullptr;
  QLineEdit *E_Naz = nullptr, *E_Lim = nullptr, *E_Ome = nullptr, *E_Max = nullptr, *E_Dop = nullptr, *E_DS = nullptr;
  QPushButton *B_Mag = nullptr, *BitBtn = nullptr;
  QMenu *PM_Kod = nullptr;
};

class TFormularReceptu {
public:
  // The header.
  QLineEdit *E_KodPoj = nullptr, *E_CisPojist = nullptr;
  TVkDateEdit *E_DatRecept = nullptr;
  TVkComboEdit *E_ICP = nullptr, *E_Stred = nullptr;
  QLabel *L_IdReceptu = nullptr, *L_eRpId = nullptr;
  // The lines.
  std::array<TOvladaniLeku, 2> Leky{};
  // The bottom strip.
  QSpinBox *E_PocetVydani = nullptr, *E_PlatiDnu = nullptr;
  QCheckBox *CB_Pohotovost = nullptr, *CB_NeodkladnaPece = nullptr;
  QComboBox *CB_ErpPruvodka = nullptr;
  QLabel *L_ErpPruvodka_MobTelefon = nullptr, *L_ErpPruvodka_Email = nullptr;
  QLineEdit *E_ErpPruvodka_MobTelefon = nullptr, *E_ErpPruvodka_Email = nullptr;

protected:
  /// The groups are laid out only; their signals are the page's.
  QWidget *postavHlavicku(QWidget *rodic);
  /// The drug types offered are the page's codebook `typy`.
  QWidget *postavLek(int slot, QWidget *rodic, const THX_F_Ciselnik &typy);
  QWidget *postavDolniPas(QWidget *rodic);

  /// The header and the bottom strip of a prescription; the fields' signals are quiet meanwhile.
  void ZobrazPoleReceptu(const TRec_Recepty &rec, const TRec_ReceptyCisla &cislo);
  void ZobrazPoleLeku(const TRec_ReceptyLeky &lek, int slot);
  /// The line as typed; its amounts are those of the line last shown (`ulozeny`).
  TRec_ReceptyLeky NactiPoleLeku(int slot, const TRec_ReceptyLeky &ulozeny) const;
  /// The header and the bottom strip read back (the patient's name and address are not the form's).
  void NactiPoleReceptu(TRec_Recepty &rec) const;
  /// The fields answer while a patient is open and are written only while editing.
  void PovolPole(bool pacient, bool edit);
  /// A previously prescribed drug put into the line: kind, name, payment (a share paid by the patient when none),
  /// count, dosage and code (seven digits on a prescription from 1.7.2006).
  void VlozDrivePredepsany(int slot, const TRec_ReceptyLeky &vybrany);
  /// Entering the doctor's field selects the zeros of a code the practice left to be completed.
  void VstupDoICP();
  /// The insurance at the prescription's date, written only where it differs.
  void ZobrazPojisteni(const QString &kodPoj, const QString &cisPojist);
  /// Shows the telephone or the e-mail field by the guide sheet's channel.
  void NastavPruvodku();

  static void nastavKombo(QComboBox *cb, const QString &kod);
  static QString kodKomba(const QComboBox *cb);

  bool PlneniPoli = false;
  bool PlneniPoli_Lek = false;
};

} // namespace hx::recepty
