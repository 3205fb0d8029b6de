// The desk's page "Anamnéza": the patient's anamnesis at the workplace with its history, vitals and BMI, the
// four codebook choices, ten diagnoses, the text and its digital signature, and the reads other pages use.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/Obj_Anamneza.h"
#include "desk/records/strana_zaznamu.h"
#include "desk/sluzby_desky.h"

class QAction;
class QComboBox;
class QLabel;
class QSqlRecord;
class THX_F_RichView;
class TVkComboEdit;
class TVkDateEdit;
class TVkEdit;

namespace hx::desk::zaznamy {
class TPanelyPodpisu;
}

class THX_F_DESK11 : public TStranaZaznamu, public hx::desk::IStranaAnamnezy {
  Q_OBJECT
public:
  explicit THX_F_DESK11(QWidget *parent = nullptr);
  ~THX_F_DESK11() override;

  void AktualizaceKarty() override;
  QMenu *MenuStrany() const override { return PABar_Anamneza; }

  bool NactiAnamnezu(TDateTime DenAnamnezy, TObj_Anamneza *Obj_Anamneza) override;
  bool NactiPosledniAnamnezu(TObj_Anamneza *Obj_Anamneza) override;
  bool NactiTextAnamnezy(TDateTime DenAnamnezy, QString &TextAnamnezy, bool &PlainText) override;

  /// "Nová/Změna anamnézy": an unsigned anamnesis of today is corrected, anything else starts a new row.
  void UpravaAnamnezy();
  void ZruseniAnamnezy();
  bool UlozeniAnamnezy();
  bool ZpetAnamneza() { return zpetBezUlozeni(); }
  bool PodpisAnamnezy();
  /// Prints the shown anamnesis with the user's defaults; false, with the box, when it fails.
  bool TiskAnamnezy(bool hlavicka);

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
  hx::desk::zaznamy::TPanelyPodpisu *PanelyPodpisu = nullptr;
  QMenu *PABar_Anamneza = nullptr;

protected:
  void NastavRezimPrvku() override;
  bool maZaznam() const override { return m_radek >= 0; }
  void zobrazSeznam(qint32 idNaKterem) override { ZobrazAnamnezy(idNaKterem); }
  qint32 idZaznamu() const override { return Akt_Rec_Anamnezy.id; }
  void vycisti() override { VycistiAnamnezu(); }
  void nactiNastaveni() override { NaplnCiselniky(); }

private:
  void vytvorOvladani();
  void NaplnCiselniky();
  void ZobrazAnamnezy(qint32 idNaKterem);
  void zobrazRadek(int radek);
  void NaplnEditor(const TRec_Anamnezy &rec, const QStringList &sloty);
  TRec_Anamnezy PrevezmiEditor(QStringList &sloty) const;
  QStringList diagnozy(qint32 id) const;
  void VycistiAnamnezu();
  void OpravaAnamnezy();
  void NovaAnamneza();
  void prepocitejBMI();
  /// The anamnesis row `id` locked under `zamek`.
  static bool zamkniAnamnezu(hx::data::ZamekRadku &zamek, const QSqlDatabase &db, qint32 id, QSqlRecord &radek);

  QList<TRec_Anamnezy> m_radky;
  QStringList m_podpisy;
  int m_radek = -1;
  TRec_Anamnezy Akt_Rec_Anamnezy;
  bool NacteniAnamnez_InProgress = false;
};
