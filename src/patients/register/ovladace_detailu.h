// The controls of the patient detail: the identity, insurance and registration boxes, the pages of addresses and
// other data and the workplace card, laid out here and read out into the records the save works with.
#pragma once

#include "patients/register/ciselniky_registru.h"
#include "patients/register/ulozeni.h"

class QCheckBox;
class QGroupBox;
class QObject;
class QPushButton;
class QTabWidget;
class QWidget;
class TVkComboBox;
class TVkComboEdit;
class TVkDateEdit;
class TVkEdit;
class TVkMaskEdit;
class TVkMemo;

namespace hx::ui {
class RadioGroup;
}

namespace hx::registr {

/// The detail window's data controls, named as the stored form names them; the window wires them.
struct TOvladaceDetailu {
  // "Identifikace".
  QGroupBox *GB_Identifikace = nullptr;
  TVkMaskEdit *E_RodCis = nullptr;
  TVkEdit *E_Jmeno = nullptr;
  TVkEdit *E_Prijmeni = nullptr;
  TVkEdit *E_Titul = nullptr;
  TVkEdit *E_TitulZa = nullptr;
  TVkDateEdit *E_DatNar = nullptr;
  TVkEdit *E_Rozeny = nullptr;
  TVkEdit *E_CisOP = nullptr;
  TVkEdit *E_CsszEcp = nullptr;
  TVkComboBox *CB_Pohlavi = nullptr;
  TVkComboBox *CB_Stav = nullptr;
  TVkComboBox *CB_Narodnost = nullptr;
  TVkComboBox *CB_StPrislusnost = nullptr;
  TVkDateEdit *E_DatUmrt = nullptr;
  QCheckBox *CB_Izip = nullptr;
  QCheckBox *CB_Archiv = nullptr;

  // "Pojištění".
  QGroupBox *GB_Pojisteni = nullptr;
  TVkMaskEdit *E_CisPojist = nullptr;
  TVkComboEdit *E_KodPoj = nullptr;
  QPushButton *B_HistoriePoj = nullptr;
  TVkComboBox *CB_DruhPojisteni = nullptr;
  TVkDateEdit *E_PojistenOd = nullptr;

  // "Registrace".
  QGroupBox *GB_Registrace = nullptr;
  TVkComboBox *CB_Registratori = nullptr;
  QCheckBox *CB_Zaregistrovan = nullptr;
  TVkDateEdit *E_RegDat = nullptr;
  QPushButton *B_HistorieReg = nullptr;
  TVkComboEdit *E_RegICL = nullptr;
  QPushButton *B_KontrolaReg = nullptr;
  TVkComboBox *CB_RegStav = nullptr;

  // The pages.
  QTabWidget *PC_Udaje = nullptr;
  TVkEdit *E_TUlice = nullptr;
  TVkComboEdit *E_TPSC = nullptr;
  TVkComboEdit *E_TObec = nullptr;
  TVkEdit *E_TTelefon = nullptr;
  TVkEdit *E_TMobTelefon = nullptr;
  TVkEdit *E_TEmail = nullptr;
  TVkComboBox *CB_ErpPruvodka = nullptr;
  TVkEdit *E_PUlice = nullptr;
  TVkComboEdit *E_PPSC = nullptr;
  TVkComboEdit *E_PObec = nullptr;
  TVkEdit *E_PTelefon = nullptr;
  TVkEdit *E_MatkaPriJm = nullptr;
  TVkEdit *E_MatkaRokNar = nullptr;
  TVkEdit *E_MatkaPovolani = nullptr;
  TVkEdit *E_OtecPriJm = nullptr;
  TVkEdit *E_OtecRokNar = nullptr;
  TVkEdit *E_OtecPovolani = nullptr;
  TVkEdit *E_Skola = nullptr;
  TVkEdit *E_Trida = nullptr;
  TVkComboBox *CB_Zamestnani = nullptr;
  TVkEdit *E_ZFirma = nullptr;
  TVkEdit *E_ZPovolani = nullptr;
  TVkEdit *E_ZStredisko = nullptr;
  TVkEdit *E_ZUlice = nullptr;
  TVkComboEdit *E_ZPSC = nullptr;
  TVkComboEdit *E_ZObec = nullptr;
  TVkEdit *E_ZTelefon = nullptr;
  TVkEdit *E_KomHeslo = nullptr;
  TVkMemo *E_InterniPoznamka = nullptr;

  // The card at the current workplace.
  QGroupBox *GB_Karta = nullptr;
  QCheckBox *CB_PacientVPeci = nullptr;
  hx::ui::RadioGroup *RG_Pece = nullptr;
  TVkDateEdit *E_ZalKar = nullptr;
  TVkEdit *E_Kontakt = nullptr;
  TVkComboEdit *E_OsLekarICL = nullptr;
  TVkEdit *E_OsLekar = nullptr;
  TVkComboEdit *E_Dia = nullptr;
  TVkMemo *E_Poznamka = nullptr;
  TVkComboEdit *E_Skupina = nullptr;

  /// Lays the boxes out in `okno`: the first name and surname in the order `prijmeniPrvni` gives, the town
  /// before the postcode where `mestoPrvni`.
  QWidget *vytvorIdentifikaci(QWidget *okno, bool prijmeniPrvni);
  QWidget *vytvorPojisteni(QWidget *okno);
  QWidget *vytvorRegistraci(QWidget *okno);
  QWidget *vytvorStranky(QWidget *okno, bool mestoPrvni);
  /// The pages of the parents and of the confidential data.
  void vytvorRodice(QWidget *stranka);
  void vytvorDuverne(QWidget *stranka);
  QWidget *vytvorKartu(QWidget *okno);

  /// The lists from the register's codebooks; Delete clears the choice of a list (a filter owned by `okno`).
  void naplnSeznamy(const CiselnikyRegistru &c, QObject *okno);
  /// The pick buttons of the codes and the municipalities, their handlers owned by `okno`.
  void pripojVybery(QObject *okno);

  /// The birth number and the insured number as their digits.
  QString rodneCislo() const;
  QString cisloPojistence() const;
  /// The patient's own data as the controls hold them; the addresses only where `adresy`.
  void ctiPacienta(TRec_Kartoteka &p, const CiselnikyRegistru &c, bool adresy) const;
  /// The workplace card as the controls hold it.
  void ctiKartu(TRec_KartotekaEvidence &karta, const CiselnikyRegistru &c) const;
  /// The insurance the form gives: whole with an insured number, only its start while one is stored.
  void ctiPojisteni(TRec_KartotekaPojisteni &poj, const CiselnikyRegistru &c, bool stavPojisteni) const;
  /// The registration as the controls hold it, for the insured number `cislo`.
  void ctiRegistraci(TRec_KartotekaRegistrace &reg, const CiselnikyRegistru &c, const QString &cislo) const;
};

/// The stored addresses and telephones of `ulozeny` into `p`: the checks then see them as the save leaves them.
void PrevezmiAdresy(TRec_Kartoteka &p, const TRec_Kartoteka &ulozeny);

} // namespace hx::registr
