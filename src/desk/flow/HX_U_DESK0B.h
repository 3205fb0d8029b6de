// The prosthetic labels frame "Přehled protetických štítků": the desk patient's labels, the current label's header
// and items edited in memory and stored whole, deletion and printing.
#pragma once

#include "desk/flow/HX_U_FCE_PROTSTITKY.h"
#include "desk/flow/uprava_protstitku.h"
#include "desk/flow/ramec_prehledu.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_contract.h"
#include "ui/filtry/HX_F_DESK0B_Filtr.h"

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QSplitter;
class QStandardItemModel;
class QWidget;
class TVkComboEdit;
class TVkDBGrid;
class TVkDateEdit;
class TVkEdit;

class THX_F_DESK0B : public TRamecPrehledu {
  Q_OBJECT
public:
  explicit THX_F_DESK0B(QWidget *parent = nullptr);
  ~THX_F_DESK0B() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override { AktivaceProtStitky(); }
  bool Deaktivace() override { return DeaktivaceProtStitky(); }
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override { ZobrazProtStitky(TRec_ProtetickeStitky{}); }

  void AktivaceProtStitky();
  bool DeaktivaceProtStitky();
  /// Reads the list and stands on the label (the last one for an empty id).
  void ZobrazProtStitky(const TRec_ProtetickeStitky &Rec_ProtetickeStitky);
  void NastavAktRezim();
  void UmozniZakazFunkce();
  void NastaveniPrehledu();
  void NastaveniVyberu();
  /// Opens a change of the current label: its row is locked until it is stored or discarded.
  bool Nastav_ZmenaProtStitku_InProgress();

  void NovyProtStitek();
  void OpravaZahlavi();
  void UlozeniZahlavi();
  void ZpetZahlavi();
  /// `poUlozeni`: started after an accepted new item.
  void NovyRadek(bool poUlozeni = false);
  void OpravaRadku();
  void UlozeniRadku();
  void ZpetRadek();
  void ZruseniRadku();
  /// True when the change is closed.
  bool UlozeniProtStitku();
  /// True when the change was discarded.
  bool ZpetProtStitek(bool bezDotazu = false);
  void ZruseniProtStitku();
  void TiskProtStitku();

  TRec_ProtetickeStitky Akt_Rec_ProtetickeStitky;
  TRec_ProtetickeStitky Pre_Rec_ProtetickeStitky;
  TRec_Cenik Akt_Rec_Cenik;
  TAktRezimProtStitku AktRezim = RezimProhlizeniProtStitku;
  TTypOperace TypOperace = OperaceOprava;
  bool ZmenaProtStitku_InProgress = false;
  bool NovyProtStitek_InProgress = false;
  bool RuseniProtStitku_InProgress = false;
  bool NacitaniPrehleduProtStitku = false;
  bool PlneniPoliPolozka = false;
  THX_F_DESK0B_Filtr HX_F_DESK0B_Filtr;
  QList<TRadekProtetiky> MD_Protetika;

  QLabel *L_PrehledProtStitku = nullptr;
  TVkDBGrid *G_ProtStitky = nullptr;
  TVkDBGrid *G_Protetika = nullptr;
  TVkEdit *E_CisloStitku = nullptr;
  TVkComboEdit *E_ICP = nullptr;
  TVkComboEdit *E_Pracoviste = nullptr;
  TVkComboEdit *E_Ordinace = nullptr;
  TVkComboEdit *E_Laborator = nullptr;
  TVkDateEdit *E_DatObj = nullptr;
  TVkDateEdit *E_DatNas = nullptr;
  TVkDateEdit *E_DatZk[5] = {};
  TVkEdit *E_Barva = nullptr;
  TVkEdit *E_Slitina = nullptr;
  TVkEdit *E_Popis = nullptr;
  QComboBox *CB_RTyp = nullptr;
  TVkComboEdit *E_RKod = nullptr;
  TVkEdit *E_RVarianta = nullptr;
  TVkEdit *E_RZuby = nullptr;
  TVkEdit *E_RMnoz = nullptr;
  TVkEdit *E_RMjd = nullptr;
  TVkEdit *E_RPopis = nullptr;
  QWidget *P_Prehled = nullptr;
  QWidget *P_Zahlavi = nullptr;
  QWidget *P_Polozka = nullptr;
  QMenu *PABar_ProtStitky = nullptr;

  QAction *Act_ProtStitky_NovyStitek = nullptr;
  QAction *Act_ProtStitky_OpravaZahlavi = nullptr;
  QAction *Act_ProtStitky_ZruseniStitku = nullptr;
  QAction *Act_ProtStitky_UlozeniStitku = nullptr;
  QAction *Act_ProtStitky_ZpetStitek = nullptr;
  QAction *Act_ProtStitky_TiskStitku = nullptr;
  QAction *Act_ProtStitky_Aktualizace = nullptr;
  QAction *Act_ProtStitky_Nastaveni = nullptr;
  QAction *Act_ProtStitky_Filtr = nullptr;
  QAction *Act_ProtStitky_UlozeniZahlavi = nullptr;
  QAction *Act_ProtStitky_ZpetZahlavi = nullptr;
  QAction *Act_ProtStitky_OpravaRadku = nullptr;
  QAction *Act_ProtStitky_NovyRadek = nullptr;
  QAction *Act_ProtStitky_ZruseniRadku = nullptr;
  QAction *Act_ProtStitky_UlozeniRadku = nullptr;
  QAction *Act_ProtStitky_ZpetRadek = nullptr;

private:
  void vytvorAkce();
  void vytvorSeznam(QSplitter *delic);
  QWidget *vytvorZahlavi(QWidget *pravy);
  QWidget *vytvorPolozky(QWidget *pravy);
  void propojVyberyKodu();
  bool eventFilter(QObject *o, QEvent *e) override;
  void radekSeznamuZmenen();
  void nactiStitek(const QUuid &id);
  void zobrazZahlavi(const TRec_ProtetickeStitky &rec);
  TRec_ProtetickeStitky cteniZahlavi() const;
  void zobrazPolozku(const TRec_ProtetickeStitkyProtetika &rec);
  TRec_ProtetickeStitkyProtetika cteniPolozky() const;
  void obnovPolozky(int aktualni);
  int aktualniPolozka() const;
  void zobrazAktualniPolozku();
  /// The change of a stored label opened under its lock, with the right to update it.
  bool otevriZmenu();
  void vycistiStitek();
  void ukonciZmenu();
  /// A store that failed leaves the change open; false.
  bool ponechZmenu(bool novy);
  void opustNovyStitek();
  bool smazUlozeny();
  void hledejCenik();

  QList<TRec_ProtetickeStitky> m_stitky;
  QStandardItemModel *m_modelStitku = nullptr;
  QStandardItemModel *m_modelPolozek = nullptr;
  QString L_PrehledProtStitkuCaption;
};
