// The desk's page "Zprávy, nálezy": the patient's findings for the treating doctor and nursing documentation at
// the workplace, with their headers, the nursing activities, the text and the digital signature.
#pragma once

#include "core/data/HX_U_DM.h"
#include "desk/records/nalezy.h"
#include "desk/strany.h"
#include "ui/filtry/HX_F_DESK10_Filtr.h"

#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QSplitter;
class QStandardItemModel;
class THX_F_RichView;
class TVkComboEdit;
class TVkDateEdit;
class TVkDBGrid;
class TVkEdit;
class TVkMaskEdit;

namespace hx::desk::zaznamy {
class TPanelyPodpisu;
struct TPujcenaTlacitka;
}

enum TAktRezimNalezu { RezimProhlizeniNalezu, RezimUpravaNalezu };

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

class THX_F_DESK10 : public TStranaDesky {
  Q_OBJECT
public:
  explicit THX_F_DESK10(QWidget *parent = nullptr);
  ~THX_F_DESK10() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override;
  bool Deaktivace() override;
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override;
  QMenu *MenuStrany() const override { return PABar_Nalezy; }

  void NovyNalez();
  void OpravaNalezu();
  void ZruseniNalezu();
  bool UlozeniNalezu();
  /// Prints the shown document with the user's print defaults and the default template of its kind.
  bool TiskNalezu(bool hlavicka);
  /// The text templates and phrases of the text-template window.
  void NactiVzor();
  void NactiFrazi();
  void UlozVzor();
  void UlozFrazi();
  void UlozVychoziVzor();
  void NastavAkceVzory();
  bool ZpetNalez();
  bool PodpisNalezu();
  /// "Načíst dekurs": the text of the daily note of the document's day at the end of the text.
  void NactiDekurs();
  void NactiAnamnezu();
  /// "Odeslat": the current document to its requester through the electronic messaging.
  void OdeslaniNalezu();
  void OdesliNalez(const TRec_Nalezy &rec);
  /// "Nastavení výběru": the filter dialog, and the list reloaded after OK.
  void NastaveniVyberu();
  /// "Nastavení přehledu": the columns' order and widths.
  void NastaveniPrehledu();

  bool JeRozepsano() const { return AktRezim == RezimUpravaNalezu; }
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
  THX_F_RichView *HX_FR_RichView = nullptr;
  hx::desk::zaznamy::TPanelyPodpisu *PanelyPodpisu = nullptr;
  QMenu *PABar_Nalezy = nullptr;
  QSplitter *S_Prehled = nullptr;

private:
  void vytvorOvladani();
  hx::desk::zaznamy::TPujcenaTlacitka pujcenaTlacitka() const;
  THlavickaNalezu vytvorHlavicku(bool osDokum);
  void ZobrazNalezy(qint32 idNaKterem);
  void ZobrazAktNalez(int radek);
  void ZobrazZahlavi(const QString &typ);
  const THlavickaNalezu &hlavicka() const;
  void NaplnEditor(const hx::desk::nalezy::TNalez &n);
  hx::desk::nalezy::TNalez PrevezmiEditor() const;
  void NastavAkce();
  void NastavRezimPrvku();
  void VycistiNalez();
  void ukonciUpravu();
  void hledejZadatele(TVkComboEdit *e);
  int aktualniRadek() const;
  QString pracoviste() const;

  THX_Spojeni ADO_Spojeni{QStringLiteral("nalezy")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("nalezy_zmeny")};
  /// Open only while a printout runs.
  THX_Spojeni ADO_SpojeniTisk{QStringLiteral("nalezy_tisk")};
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
  QStandardItemModel *M_Nalezy = nullptr;
  QList<hx::desk::nalezy::TRadekNalezu> m_radky;
  QList<hx::desk::nalezy::TUkon> m_ukony;
  hx::desk::nalezy::TNalez Akt_Nalez;
  TAktRezimNalezu AktRezim = RezimProhlizeniNalezu;
  bool m_novy = false;
  bool ProcesNacteni = false;
  QString Akt_TypDokumentace = hx::desk::nalezy::kTypNalez;
  QString Akt_TypNalez = hx::desk::nalezy::kTypNalez;
  THX_F_DESK10_Filtr HX_F_DESK10_Filtr;
};
