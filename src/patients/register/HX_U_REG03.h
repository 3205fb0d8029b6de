// The patient detail "Identifikační údaje pacienta": showing, correcting and creating a patient with his card at
// the workplace, his current insurance and his registration, the checks before the save, and the save.
#pragma once

#include "patients/register/ciselniky_registru.h"
#include "patients/register/ovladace_detailu.h"
#include "patients/register/ulozeni.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "core/data/records_patients.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QPushButton;
class QTimer;
class TVkComboBox;

class THX_F_REG03 : public TVkForm, public hx::registr::TOvladaceDetailu {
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
  /// Asks before typed work is dropped; true when there is none or the user lets it go.
  bool zahoditZmeny();
  bool zamkni();
  void uvolniZamek();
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
