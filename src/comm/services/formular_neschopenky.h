// The controls of one sick-leave certificate in the groups of the paper form (the surgery, A. the insured person,
// B. the address during the incapacity, C. the employer, D. the incapacity with its ending, E. the outings): built,
// filled from the record, read back into it, opened for writing as far as the edit under way allows, and filled
// from the register or from the administration's answers.
#pragma once

#include "core/data/records_flow.h"
#include "core/data/records_patients.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <utility>

class QAction;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QToolButton;
class QVBoxLayout;
class THX_F_Ciselnik;
class TVkComboBox;
class TVkDateEdit;
class TVkEdit;

namespace hx::eneschop {
struct TRec_eNeschop_AdresaUplna;
struct TRec_eNeschop_ZamestnaniZamestnavatelem;
} // namespace hx::eneschop

namespace hx::neschopenky {
/// The controls of the page by their control names.
TVkEdit *PoleFormulare(QWidget *rodic, const char *jmeno, int delka = 0, const QString &maska = {});
TVkDateEdit *DatumFormulare(QWidget *rodic, const char *jmeno);
TVkComboBox *SeznamFormulare(QWidget *rodic, const char *jmeno, const THX_F_Ciselnik &cis);
QToolButton *TlacitkoFormulare(QWidget *rodic, QAction *a, const char *jmeno);
} // namespace hx::neschopenky

class TFormularNeschopenky : public QWidget {
  Q_OBJECT
public:
  /// The page's actions whose buttons sit in the address and employer groups.
  struct TTlacitka {
    QAction *tBydliste = nullptr, *pBydliste = nullptr, *bydlisteCSSZ = nullptr, *zamestnaniCSSZ = nullptr;
  };
  /// What an edit opens for writing: nothing, the four fields of the ending, or all but the identity.
  enum class TZapis { Zadny, Ukonceni, Cely };

  TFormularNeschopenky(QWidget *parent, const TTlacitka &tlacitka);

  void Napln(const TRec_Neschopenky &r);
  /// The record of the controls; what the form does not show (ids, registration, submission state) comes from
  /// `a`, the day number of the decision too (the page works it out for a new certificate).
  TRec_Neschopenky Nacti(const TRec_Neschopenky &a) const;
  void NastavZapis(TZapis rozsah);
  void ZobrazUkonceni(bool zobrazit);
  /// The address from the register: the permanent one with the phone, or the temporary one.
  void NaplnPobytZKartoteky(const TRec_Kartoteka &k, bool trvale);
  void NaplnPobyt(const hx::eneschop::TRec_eNeschop_AdresaUplna &a);
  void NaplnZamestnani(const hx::eneschop::TRec_eNeschop_ZamestnaniZamestnavatelem &z);

  TVkEdit *E_ICP = nullptr, *E_Ordinace = nullptr, *E_Pracoviste = nullptr, *E_CisloRozhodnuti = nullptr;
  TVkComboBox *CB_SpravcePojisteni = nullptr;
  TVkEdit *E_PojistenecPrijmeni = nullptr, *E_PojistenecJmeno = nullptr, *E_PojistenecTitul = nullptr,
          *E_PojistenecRodneCislo = nullptr, *E_PojistenecCsszEcp = nullptr;
  TVkDateEdit *E_PojistenecDatumNarozeni = nullptr;
  TVkEdit *E_PobytUlice = nullptr, *E_PobytCisloPopisne = nullptr, *E_PobytCisloOrientacni = nullptr,
          *E_PobytPSC = nullptr, *E_PobytObec = nullptr, *E_PobytDodatek = nullptr, *E_PojistenecTelefon = nullptr;
  TVkComboBox *CB_PobytKodStatu = nullptr;
  TVkEdit *E_ZamestnaniNazevZamestnavatele = nullptr, *E_ZamestnaniProfese = nullptr, *E_ZamestnaniAdresaUlice = nullptr,
          *E_ZamestnaniAdresaCisloPopisne = nullptr, *E_ZamestnaniAdresaCisloOrientacni = nullptr,
          *E_ZamestnaniAdresaPSC = nullptr, *E_ZamestnaniAdresaObec = nullptr, *E_ZamestnaniVariabilniSymbol = nullptr,
          *E_ZamestnaniId = nullptr;
  TVkComboBox *CB_ZamestnaniAdresaKodStatu = nullptr;
  TVkDateEdit *E_DpnDatumVystaveni = nullptr, *E_DpnDatumNeschopenOd = nullptr, *E_DpnDalsiKontrola = nullptr;
  TVkEdit *E_DpnKodDiagnozy = nullptr, *E_DpnVystavilJmenoLekare = nullptr;
  QCheckBox *CHB_DpnUraz = nullptr, *CHB_DpnPracovniUraz = nullptr, *CHB_DpnUrazJinaOsoba = nullptr,
            *CHB_DpnAlkoholOmamneLatky = nullptr;
  QGroupBox *GB_Ukonceni = nullptr;
  TVkDateEdit *E_DpnDatumNeschopenDo = nullptr, *E_DpnDatumVystaveniUkonceni = nullptr;
  TVkEdit *E_DpnKodKonecneDiagnozy = nullptr, *E_DpnRozhodlJmenoLekare = nullptr;
  TVkDateEdit *E_VychazkyDatumOd = nullptr, *E_VychazkyDatumDo = nullptr;
  TVkEdit *E_VychazkyOd[6] = {}, *E_VychazkyDo[6] = {};

protected:
  bool eventFilter(QObject *o, QEvent *e) override;

private:
  std::pair<QGroupBox *, QGridLayout *> skupina(const QString &titulek, const char *jmeno);
  void vytvorHlavicku();
  void vytvorPojistence();
  void vytvorPobyt(const TTlacitka &tlacitka);
  void vytvorZamestnavatele(const TTlacitka &tlacitka);
  void vytvorDpn();
  void vytvorVychazky();
  QList<QWidget *> ovladace() const;
  /// An empty surgery or workplace entered takes the doctor's from the doctors' codebook.
  void DoplnOrdinaciPracoviste(TVkEdit *edit);

  QVBoxLayout *m_rozvrzeni = nullptr;
};
