// The desk's page "Zprávy, nálezy": the patient's findings for the treating doctor and nursing documentation at
// the workplace, with their headers, the nursing activities, the text and the digital signature.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/odpoved_predem.h"
#include "desk/sluzby_desky.h"
#include "desk/records/model_zaznamu.h"
#include "desk/records/nalezy.h"
#include "desk/records/strana_zaznamu.h"
#include "ui/filtry/HX_F_DESK10_Filtr.h"

class QAction;
class QLabel;
class QListWidget;
class QSplitter;
class THX_F_RichView;
class TVkComboEdit;
class TVkDateEdit;
class TVkDBGrid;
class TVkEdit;
class TVkMaskEdit;


/// The fields of one header; the nursing header has the extra ones.
struct THlavickaNalezu {
  QWidget *panel = nullptr;
  TVkComboEdit *OsLekarICL = nullptr;
  TVkEdit *OsLekar = nullptr;
  TVkComboEdit *ICP = nullptr;
  TVkDateEdit *DatVysetreni = nullptr;
  TVkMaskEdit *CasVysetreni = nullptr;
  TVkEdit *Diagnoza = nullptr;
  TVkEdit *Vysetreni = nullptr;
  TVkDateEdit *DatIndikace = nullptr;
  TVkEdit *CasovyRozvrhPece = nullptr;
  TVkEdit *OsetrovatelskyPlan = nullptr;
  QList<TVkComboEdit *> Dia;
};

class THX_F_DESK10 : public TStranaZaznamu, public hx::desk::IPredcteniStrany {
  Q_OBJECT
public:
  explicit THX_F_DESK10(QWidget *parent = nullptr);
  ~THX_F_DESK10() override;

  void AktualizaceKarty() override;
  /// The list goes to the server as the desk opens the patient.
  void PredctiPacienta(qint32 pacId) override;
  QMenu *MenuStrany() const override { return PABar_Nalezy; }

  void NovyNalez();
  void OpravaNalezu();
  void ZruseniNalezu();
  bool UlozeniNalezu();
  /// Prints the shown document with the user's print defaults and the default template of its kind.
  bool TiskNalezu(bool hlavicka);
  bool ZpetNalez() { return zpetBezUlozeni(); }
  bool PodpisNalezu();
  /// "Načíst dekurs": the text of the daily note of the document's day at the end of the text.
  void NactiDekurs();
  void NactiAnamnezu();
  /// "Odeslat": the current document to its requester through the electronic messaging.
  void OdeslaniNalezu();
  void OdesliNalez(const TRec_Nalezy &rec);
  /// "Nastavení výběru": the filter dialog, and the list reloaded after OK.
  void NastaveniVyberu();

  const QList<hx::desk::nalezy::TRadekNalezu> &Radky() const { return m_radky; }
  QString TypDokumentace() const { return Akt_TypDokumentace; }

  QAction *Act_Nalezy_Oprava = nullptr, *Act_Nalezy_Novy = nullptr, *Act_Nalezy_Zrus = nullptr;
  QAction *Act_Nalezy_Ulozeni = nullptr, *Act_Nalezy_Zpet = nullptr, *Act_Nalezy_DigitalnePodepsat = nullptr;
  QAction *Act_Nalezy_Tisk = nullptr, *Act_Nalezy_TiskHeader = nullptr, *Act_Nalezy_Odeslat = nullptr;
  QAction *Act_Nalezy_NacistFrazi = nullptr, *Act_Nalezy_UlozitFrazi = nullptr, *Act_Nalezy_NacistVzor = nullptr;
  QAction *Act_Nalezy_UlozitVzor = nullptr, *Act_Nalezy_UlozitVychozi = nullptr;
  QAction *Act_Nalezy_NacistAnamnezu = nullptr, *Act_Nalezy_NacistDekurs = nullptr;
  QAction *Act_Nalezy_Nastaveni = nullptr, *Act_Nalezy_Filtr = nullptr;
  QAction *Act_Nalezy_Typ_Nalez = nullptr, *Act_Nalezy_Typ_OsDokum = nullptr;

  QLabel *L_PrehledNalezu = nullptr;
  TVkDBGrid *G_Nalezy = nullptr;
  THlavickaNalezu Nalez, OsDokum;
  QWidget *P_Ukony = nullptr;
  QListWidget *LV_OsDokum_Ukony = nullptr;
  hx::desk::zaznamy::TPanelyPodpisu *PanelyPodpisu = nullptr;
  QMenu *PABar_Nalezy = nullptr;

protected:
  /// Sending also needs the user's electronic messaging.
  void NastavAkce() override;
  void NastavRezimPrvku() override;
  bool maZaznam() const override { return aktualniRadek() >= 0; }
  void zobrazSeznam(qint32 idNaKterem) override { ZobrazNalezy(idNaKterem); }
  qint32 idZaznamu() const override { return Akt_Nalez.rec.id; }
  void vycisti() override { VycistiNalez(); }
  void nactiNastaveni() override;
  void ulozNastaveni() override;
  /// In an edit the header of the edited kind shows again.
  void obnovPoAktivaci() override;
  /// A template is stored under the document's examination.
  QString nazevVzoru(bool vychozi) const override;
  /// A picked template also names an examination not filled yet.
  void vlozVzor(const TRec_Vzory &v) override;

private:
  void vytvorOvladani();
  THlavickaNalezu vytvorHlavicku(bool osDokum);
  void ZobrazNalezy(qint32 idNaKterem);
  /// The list's conditions, joined, and their values.
  QString podminkySeznamu(qint32 pacId, QVariantList &hodnoty);
  void ZobrazAktNalez(int radek);
  void ZobrazZahlavi(const QString &typ);
  const THlavickaNalezu &hlavicka() const;
  void NaplnEditor(const hx::desk::nalezy::TNalez &n);
  hx::desk::nalezy::TNalez PrevezmiEditor() const;
  void VycistiNalez();
  void hledejZadatele(TVkComboEdit *e);
  /// The text the desk reads of the document's day (its daily note or anamnesis) at the end of the text.
  void vlozTextDne(bool (hx::desk::TRozhraniDesky::*nacti)(TDateTime, QString &, bool &));
  int aktualniRadek() const;

  /// Open only while a printout runs.
  THX_Spojeni ADO_SpojeniTisk{QStringLiteral("nalezy_tisk")};
  hx::desk::zaznamy::TModelZaznamu<hx::desk::nalezy::TRadekNalezu> *M_Nalezy = nullptr;
  QList<hx::desk::nalezy::TRadekNalezu> m_radky;
  hx::data::OdpovedPredem m_predem;
  hx::desk::nalezy::PodrizenePredem m_podrizene;
  QList<hx::desk::nalezy::TUkon> m_ukony;
  hx::desk::nalezy::TNalez Akt_Nalez;
  bool ProcesNacteni = false;
  QString Akt_TypDokumentace = hx::desk::nalezy::kTypNalez;
  QString Akt_TypNalez = hx::desk::nalezy::kTypNalez;
  THX_F_DESK10_Filtr HX_F_DESK10_Filtr;
};
