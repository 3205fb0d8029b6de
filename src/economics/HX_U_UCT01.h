// The accounts overview "Přehled účtů, přímých úhrad": all patients' accounts and price plans with their receipts
// under the user's selection and data rights, searching, the account detail, a new account, printing, cancelling
// and invalidating; its selection dialog; and the account detail window that hosts the accounts frame.
#pragma once

#include "economics/prehled_uctu.h"

#include "core/data/HX_U_DM.h"
#include "ui/filtry/HX_F_UCT_Filtr.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTimer;
class TVkDBGrid;
class THX_F_UCTY01;

class THX_F_UCT01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_UCT01(QWidget *parent = nullptr);
  ~THX_F_UCT01() override;

  void ZobrazPrehled();
  void AutoCreateForm() { ZobrazPrehled(); }
  /// Reloads the list and stands on the account (the first row of it), or on the first row.
  void NactiPrehledUctu(const QUuid &ucet);
  void ZobrazDetailUctu();
  void ZalozNovyUcet();
  void VytiskniVybranyUcet();
  void ZrusVybranyUcet();
  void ZneplatniVybranyUcet();
  void NastavTrideni(hx::ucty::TTrideniPrehledu t);
  /// The searches of the three panels; false when nothing matched.
  bool NastavUcet();
  bool NastavCispojist();
  bool NastavPacient();

  THX_F_UCT_Filtr HX_F_UCT01_Filtr;
  QString L_PrehledUctuCaption;
  hx::ucty::TTrideniPrehledu Trideni = hx::ucty::TrideniUcet;
  TVkDBGrid *G_Ucty = nullptr;
  hx::ucty::TModelPrehleduUctu *Q_Ucty = nullptr;
  QWidget *P_NastavUcet = nullptr, *P_NastavCispojist = nullptr, *P_NastavPacient = nullptr;
  QLineEdit *E_NastavUcet = nullptr, *E_Rok_NastavUcet = nullptr, *E_NastavCisPojist = nullptr, *E_NastavPacient = nullptr;
  QAction *Act_Ucty_DetailUctu = nullptr, *Act_Ucty_NovyUcet = nullptr, *Act_Ucty_ZruseniUctu = nullptr,
          *Act_Ucty_ZneplatneniUctu = nullptr, *Act_Ucty_TiskUctu = nullptr, *Act_Ucty_TriUcet = nullptr,
          *Act_Ucty_TriCispojist = nullptr, *Act_Ucty_TriPacient = nullptr, *Act_Ucty_Aktualizovat = nullptr,
          *Act_Ucty_Nastaveni = nullptr, *Act_Ucty_Filtr = nullptr, *Act_Ucty_Konec = nullptr;

protected:
  /// The keyboard between the search panels and the grid.
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  /// The search edit of the current order.
  QLineEdit *editTrideni() const;
  TRec_Ucty aktualniUcet() const;
  void stanNaRadek(int radek);
  bool najdi(const std::function<bool(const hx::ucty::TRadekPrehleduUctu &)> &shoda, QLineEdit *edit);
  void nastavPanely();
  void pujcTlacitka(bool pujcit);
  TPodminka podminka() const;

  bool m_tlacitkaPujcena = false;
  THX_Spojeni ADO_Spojeni{QStringLiteral("uct01")};
  THX_Spojeni ADO_Spojeni_Akt{QStringLiteral("uct01_akt")};
  THX_Spojeni ADO_Spojeni_Update{QStringLiteral("uct01_update")};
};
HX_FORMULAR_DEKLARACE(THX_F_UCT01, HX_F_UCT01)

/// "Přehled účtů, přímých úhrad - výběr".
class THX_F_UCT02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_UCT02(QWidget *parent = nullptr);
  ~THX_F_UCT02() override;
  bool FiltrUcty(THX_F_UCT_Filtr &filtr);

  QCheckBox *CB_AktualniRok = nullptr, *CB_OmezenyPocetVet = nullptr;
  QLineEdit *E_Roky = nullptr, *E_Mesice = nullptr, *E_Pracoviste = nullptr, *E_Lekari = nullptr, *E_Strediska = nullptr;
  QRadioButton *RB_Platnost1 = nullptr, *RB_Platnost2 = nullptr;
  QSpinBox *E_PocetVet = nullptr;
  bool vysledekNastaveniFiltru = false;

protected:
  /// "OK" with a year or month list that is not numbers and ranges says so and keeps the dialog open.
  bool FormCloseQuery() override;
};

/// "Individuální doklad pro zdravotní pojišťovnu": one account outside the desk.
class THX_F_UCT03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_UCT03(QWidget *parent = nullptr);
  ~THX_F_UCT03() override;
  /// Shows the account; on return the header as stored in the window, else as given.
  void DetailUctu(TRec_Ucty &zahlavi);
  /// A new account; true with the stored header.
  bool NovyUcet(TRec_Ucty &zahlavi);

  enum TRezim { RezimDetailUctu, RezimNovyUcet };
  THX_F_UCTY01 *HX_FR_UCTY01 = nullptr;
  TRezim AktRezim = RezimDetailUctu;
  TRec_Ucty Akt_Rec_Ucty;
  bool VysledekNovyUcet = false;

protected:
  bool FormCloseQuery() override;
};
