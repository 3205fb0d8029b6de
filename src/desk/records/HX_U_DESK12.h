// The desk's page "Dekurs": the patient's daily notes at the workplace, the view of the previous notes, the editor
// of one note with its times, doctor and diagnoses, and the note's digital signature.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/odpoved_predem.h"
#include "core/data/records_clinical.h"
#include "desk/records/dekursy.h"
#include "desk/records/model_zaznamu.h"
#include "desk/records/nastaveni_tisku.h"
#include "desk/records/predchozi_dekursy.h"
#include "desk/records/strana_zaznamu.h"
#include "desk/sluzby_desky.h"
#include "ui/filtry/HX_F_DESK12_Filtr.h"

#include <QtCore/QList>

class QAction;
class QLabel;
class QSplitter;
class QToolBar;
class THX_F_RichView;
class TVkComboEdit;
class TVkDateEdit;
class TVkDBGrid;
class TVkMaskEdit;

class THX_F_DESK12 : public TStranaZaznamu, public hx::desk::IStranaDekursu, public hx::desk::IPredcteniStrany {
  Q_OBJECT
public:
  explicit THX_F_DESK12(QWidget *parent = nullptr);
  ~THX_F_DESK12() override;

  void AktualizaceKarty() override;
  /// The list goes to the server as the desk opens the patient.
  void PredctiPacienta(qint32 pacId) override;
  void ZmenaPracoviste() override;
  QMenu *MenuStrany() const override { return PABar_Dekursy; }

  void AktivaceDekurs() { Aktivace(); }
  bool DeaktivaceDekurs() { return Deaktivace(); }

  // The services the desk forwards.
  bool JeRozepsanyDekurs() override { return JeRozepsano(); }
  bool PrepisOckovaniDoDekursu(const TRec_Ockovani &Rec_Ockovani) override;
  bool PrepisProhlidkyDoDekursu(const TRec_Prohlidky &Rec_Prohlidky) override;
  void VlozTextDoDekursu(const QString &Text, bool VlozitNaKonec) override;
  void VlozPlainTextDoDekursu(const QString &Text, bool VlozitNaKonec) override;
  bool NactiTextDekursu(TDateTime DenDekursu, QString &TextDekursu, bool &PlainText) override;
  bool NactiDiaDekursu(TDateTime DenDekursu, QString &DiaDekursu) override;

  // The operations of the actions.
  void NovyDekurs();
  void OpravaDekursu();
  void ZruseniDekursu();
  bool UlozeniDekursu();
  bool ZpetDekurs() { return zpetBezUlozeni(); }
  bool PodpisDekursu();
  /// Prints the current note with the user's print defaults; false, with the box, when it fails.
  bool TiskDekursu(bool hlavicka);
  /// The templates and phrases are stored from the editor or the view, whichever has the focus.
  void NastavAkceVzory() override;
  /// "Nastavení výběru": the filter dialog, and the list reloaded after OK.
  void NastaveniVyberu();

  /// The list's rows as shown, oldest first.
  const QList<hx::desk::dekursy::TRadekDekursu> &Radky() const { return m_radky; }

  QAction *Act_Dekursy_Oprava = nullptr;
  QAction *Act_Dekursy_Novy = nullptr;
  QAction *Act_Dekursy_Zrus = nullptr;
  QAction *Act_Dekursy_Ulozeni = nullptr;
  QAction *Act_Dekursy_Zpet = nullptr;
  QAction *Act_Dekursy_DigitalnePodepsat = nullptr;
  QAction *Act_Dekursy_Tisk_NoHeader = nullptr;
  QAction *Act_Dekursy_Tisk_Header = nullptr;
  QAction *Act_Dekursy_NacistFrazi = nullptr;
  QAction *Act_Dekursy_UlozitFrazi = nullptr;
  QAction *Act_Dekursy_NacistVzor = nullptr;
  QAction *Act_Dekursy_UlozitVzor = nullptr;
  QAction *Act_Dekursy_UlozitVychozi = nullptr;
  QAction *Act_Dekursy_Nastaveni = nullptr;
  QAction *Act_Dekursy_Filtr = nullptr;

  QLabel *L_PrehledDekursu = nullptr;
  TVkDBGrid *G_Dekursy = nullptr;
  QLabel *L_PredchoziVysetreni = nullptr;
  QWidget *P_MainBottom = nullptr;
  TVkComboEdit *E_ICP = nullptr;
  TVkDateEdit *E_DatDekurs = nullptr;
  TVkMaskEdit *E_CasDekurs = nullptr;
  QLabel *L_CasDekursDo = nullptr;
  TVkMaskEdit *E_CasDekursDo = nullptr;
  TVkComboEdit *E_Dia1 = nullptr;
  TVkComboEdit *E_Dia2 = nullptr;
  THX_F_RichView *HX_FR_RichViewPredchozi = nullptr;
  QMenu *PABar_Dekursy = nullptr;

protected:
  void NastavRezimPrvku() override;
  bool maZaznam() const override { return !m_radky.isEmpty(); }
  void zobrazSeznam(qint32 idNaKterem) override { ZobrazDekursy(idNaKterem); }
  qint32 idZaznamu() const override { return Akt_Rec_Dekursy.id; }
  void vycisti() override { VycistiDekurs(); }
  void nactiNastaveni() override;
  void ulozNastaveni() override;
  QList<THX_F_RichView *> editory() const override { return {HX_FR_RichView, HX_FR_RichViewPredchozi}; }
  THX_F_RichView *editorVzoru() const override;

private:
  void vytvorOvladani();
  void ZobrazDekursy(qint32 idNaKterem);
  /// The list's conditions for the patient, joined, their values, and whether the user's filter is among them.
  QString podminkySeznamu(qint32 pacId, QVariantList &hodnoty, bool &filtrovano);
  void zobrazRadek(int radek);
  void NaplnEditor(const TRec_Dekursy &rec);
  /// The current note put into the editor when the list's row left it waiting.
  void doplnEditor();
  TRec_Dekursy PrevezmiEditor() const;
  void VycistiDekurs();
  void NastavCasDo();
  void NastavCasyDleVykazuJizd();
  void prepisDoDekursu(const QString &nadpis, const QString &radek);
  int aktualniRadek() const;
  qint32 pacId() const { return Pacient().id; }

  hx::desk::zaznamy::TModelZaznamu<hx::desk::dekursy::TRadekDekursu> *M_Dekursy = nullptr;
  QSplitter *S_Main = nullptr;
  QList<hx::desk::dekursy::TRadekDekursu> m_radky;
  hx::desk::dekursy::TPredchoziDekursy m_predchozi{m_radky};
  hx::data::OdpovedPredem m_predem;
  /// The editor does not yet hold the current note of the list.
  bool m_editorCeka = false;
  TRec_Dekursy Akt_Rec_Dekursy;
  bool ProcesNacteniDekursu = false;
  double Dekurs_HeightProc = 40;
  /// The last print run's choices, kept while the page lives.
  THX_F_DESK122_Nastaveni Rec_NastaveniTiskuDekursu;
  QString L_PrehledDekursuCaption;
  THX_F_DESK12_Filtr HX_F_DESK12_Filtr;
};
