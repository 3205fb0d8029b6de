// The patient detail "Identifikační údaje pacienta": showing, correcting and creating a patient with his card at
// the workplace, his current insurance and his registration, the checks before the save, and the save.
#pragma once

#include "patients/register/ciselniky_registru.h"
#include "patients/register/ulozeni.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "core/data/records_patients.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class TVkComboBox;
class TVkComboEdit;
class TVkDateEdit;
class TVkEdit;
class TVkMaskEdit;
class TVkMemo;

namespace hx::ui {
class RadioGroup;
}

class THX_F_REG03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_REG03(QWidget *parent = nullptr);
  ~THX_F_REG03() override;

  /// Shows the patient of `Rec_Kartoteka.id` modally (view right on "REG"); the record then holds the row as last
  /// read or saved.
  void DetailPacienta(TRec_Kartoteka &Rec_Kartoteka);
  /// Corrects the patient (update right); true when saved, the record then holds the saved row.
  bool OpravaPacienta(TRec_Kartoteka &Rec_Kartoteka);
  /// A new patient (new right), whatever the record holds; true when saved, the record then holds the new row.
  bool NovyPacient(TRec_Kartoteka &Rec_Kartoteka);
  /// The insurance history opened from this window changed the current insurer: it is written into the patient
  /// row this window holds locked, committed, and the row locked again.
  void AktualizacePojisteni(const QString &KodPoj);

  /// The load that the show started has finished (tests wait for it).
  bool JeNacteno() const { return m_nacteno; }

Q_SIGNALS:
  /// A load of the window's mode has finished.
  void Nacteno();

public:
  TTypOperace TypOperace = OperaceDetail;
  bool RezimDetailPacienta = false;
  bool VysledekFormular = false;
  TRec_Kartoteka Akt_Rec_Kartoteka;
  TRec_KartotekaEvidence Rec_KartotekaEvidence;
  TRec_KartotekaPojisteni Akt_Rec_KartotekaPojisteni;
  bool StavPojisteni = false;
  TRec_KartotekaRegistrace Akt_Rec_KartotekaRegistrace;
  bool StavRegistrace = false;
  bool NovyStavRegistrace = false;
  QString RodCis_PredEditaci;
  hx::registr::CiselnikyRegistru Ciselniky;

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

  QAction *Act_Oprava = nullptr;
  QAction *Act_Uloz = nullptr;
  QAction *Act_Zavrit = nullptr;
  QAction *Act_Zpet = nullptr;
  QPushButton *B_Oprava = nullptr;
  QPushButton *B_Uloz = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QPushButton *B_Zpet = nullptr;
  QTimer *TimerOnShow = nullptr;
  QTimer *Timer_OsLekarICL = nullptr;

protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  bool FormCloseQuery() override;
  void FormClose() override;

private:
  void vytvorOvladace();
  QWidget *vytvorIdentifikaci();
  QWidget *vytvorPojisteni();
  QWidget *vytvorRegistraci();
  QWidget *vytvorStranky();
  QWidget *vytvorKartu();
  void naplnSeznamy();
  void propojChovani();
  void nastavPoradi();

  bool otevri(TRec_Kartoteka &rec, TTypOperace operace, TTypOpravneni pravo);
  void TimerOnShowTimer();
  void Nacti();
  void NactiDetail();
  bool NactiOpravu();
  void NactiNovy();
  bool nactiPacienta();
  void nactiKartu();
  void NactiPojisteni();
  void NactiRegistraci();
  void PresetRegistratoru();
  void ZobrazPacienta(const TRec_Kartoteka &p);
  void ZobrazKartu();
  void NastavRezim();
  void NastavPovoleni();
  void NastavPovoleniKarty();
  void nastavCteni(bool cteni);

  void ZmenaRodCis();
  void VstupDatNar();
  void VstupRozeny();
  void ZmenaPojistenOd();
  void KlikZaregistrovan();
  void ZmenaRegistratora();
  void VstupOsLekar();
  bool EnterOsLekarICL();
  void HistoriePojisteni();
  void HistorieRegistraci();
  void KontrolaRegistrace();
  void Oprava();
  void Zpet();
  void Uloz();

  hx::registr::FormularDetailu CtiFormular();
  hx::registr::StavDetailu stavDetailu() const;
  static QStringList otisk(const hx::registr::FormularDetailu &f);
  /// The checks before the save in their order; false with the message shown and the field focused.
  bool KontrolaUdaju(const hx::registr::FormularDetailu &f);
  bool chyba(const QString &text, QWidget *pole, const QString &titulek = {});
  bool otazka(const QString &titulek, const QString &text, bool vychoziNe = true);
  bool zamkni();
  void uvolniZamek();
  QString rodneCislo() const;
  QString cisloPojistence() const;
  QString kodZ(const THX_F_Ciselnik &cis, const TVkComboBox *box) const;
  QSqlDatabase db() const { return ADO_SpojeniUpdate.db(); }

  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("pacient_detail")};
  bool m_nacteno = false;
  /// The birth number was typed while the window was still opening, before its load.
  bool m_psanoPredNactenim = false;
  /// Check 11 had a requester created: the save runs anew from its first check.
  bool m_znovuUlozit = false;
  /// The form as loaded, to tell typed work at closing.
  QStringList m_otisk;
  bool m_plneni = false;
  bool m_zamceno = false;
  bool m_zobrazitAdresy = true;
  bool m_zmenaAdres = true;
  bool m_prijmeniPrvni = true;
  bool m_mestoPrvni = false;
};

HX_FORMULAR_DEKLARACE(THX_F_REG03, HX_F_REG03)
