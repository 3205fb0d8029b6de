// The desk's page "Anamnéza": the patient's anamnesis at the workplace with its history, vitals and BMI, the
// four codebook choices, ten diagnoses, the text and its digital signature, and the reads other pages use.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/Obj_Anamneza.h"
#include "desk/sluzby_desky.h"
#include "desk/strany.h"

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class THX_F_RichView;
class TVkComboEdit;
class TVkDateEdit;
class TVkEdit;

namespace hx::desk::zaznamy {
class TPanelyPodpisu;
}

enum TAktRezimAnamnezy { RezimProhlizeniAnamnezy, RezimUpravaAnamnezy };

class THX_F_DESK11 : public TStranaDesky, public hx::desk::IStranaAnamnezy {
  Q_OBJECT
public:
  explicit THX_F_DESK11(QWidget *parent = nullptr);
  ~THX_F_DESK11() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override;
  bool Deaktivace() override;
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override;
  QMenu *MenuStrany() const override { return PABar_Anamneza; }

  bool NactiAnamnezu(TDateTime DenAnamnezy, TObj_Anamneza *Obj_Anamneza) override;
  bool NactiPosledniAnamnezu(TObj_Anamneza *Obj_Anamneza) override;
  bool NactiTextAnamnezy(TDateTime DenAnamnezy, QString &TextAnamnezy, bool &PlainText) override;

  /// "Nová/Změna anamnézy": an unsigned anamnesis of today is corrected, anything else starts a new row.
  void UpravaAnamnezy();
  void ZruseniAnamnezy();
  bool UlozeniAnamnezy();
  bool ZpetAnamneza();
  bool PodpisAnamnezy();
  /// Prints the shown anamnesis with the user's defaults; false, with the box, when it fails.
  bool TiskAnamnezy(bool hlavicka);
  /// The text templates and phrases of the text-template window.
  void NactiVzor();
  void NactiFrazi();
  void UlozVzor();
  void UlozFrazi();
  void UlozVychoziVzor();
  void NastavAkceVzoru();

  bool JeRozepsano() const { return AktRezim == RezimUpravaAnamnezy; }
  const QList<TRec_Anamnezy> &Radky() const { return m_radky; }

  QAction *Act_Anamneza_Uprava = nullptr, *Act_Anamneza_Zrus = nullptr, *Act_Anamneza_Ulozeni = nullptr;
  QAction *Act_Anamneza_Zpet = nullptr, *Act_Anamneza_DigitalnePodepsat = nullptr;
  QAction *Act_Anamneza_Tisk_NoHeader = nullptr, *Act_Anamneza_Tisk_Header = nullptr;
  QAction *Act_Anamneza_NacistFrazi = nullptr, *Act_Anamneza_UlozitFrazi = nullptr, *Act_Anamneza_NacistVzor = nullptr;
  QAction *Act_Anamneza_UlozitVzor = nullptr, *Act_Anamneza_UlozitVychozi = nullptr;

  QComboBox *CB_Anamnezy = nullptr;
  QLabel *L_Neplatna = nullptr;
  TVkComboEdit *E_ICP = nullptr;
  TVkEdit *E_DatAnamneza = nullptr;
  TVkEdit *E_Vyska = nullptr, *E_Vaha = nullptr, *E_BMI = nullptr, *E_Tlak1 = nullptr, *E_Tlak2 = nullptr;
  QComboBox *CB_KrevSkup = nullptr, *CB_Prukaz = nullptr, *CB_Duchod = nullptr, *CB_Bezmocnost = nullptr;
  TVkDateEdit *E_PrukazDne = nullptr;
  QList<TVkComboEdit *> E_Dia;
  THX_F_RichView *HX_FR_RichView = nullptr;
  hx::desk::zaznamy::TPanelyPodpisu *PanelyPodpisu = nullptr;
  QMenu *PABar_Anamneza = nullptr;

private:
  void vytvorOvladani();
  void NaplnCiselniky();
  void ZobrazAnamnezy(qint32 idNaKterem);
  void zobrazRadek(int radek);
  void NaplnEditor(const TRec_Anamnezy &rec, const QStringList &sloty);
  TRec_Anamnezy PrevezmiEditor(QStringList &sloty) const;
  QStringList diagnozy(qint32 id) const;
  void NastavAkce();
  void NastavRezimPrvku();
  void VycistiAnamnezu();
  void OpravaAnamnezy();
  void NovaAnamneza();
  void ukonciUpravu();
  void prepocitejBMI();
  int aktualniRadek() const { return m_radek; }
  QString pracoviste() const;

  THX_Spojeni ADO_Spojeni{QStringLiteral("anamnezy")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("anamnezy_zmeny")};
  THX_Spojeni ADO_SpojeniNacteni{QStringLiteral("anamnezy_nacteni")};
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
  QList<TRec_Anamnezy> m_radky;
  QStringList m_podpisy;
  int m_radek = -1;
  TRec_Anamnezy Akt_Rec_Anamnezy;
  TAktRezimAnamnezy AktRezim = RezimProhlizeniAnamnezy;
  bool m_novy = false;
  bool NacteniAnamnez_InProgress = false;
};
