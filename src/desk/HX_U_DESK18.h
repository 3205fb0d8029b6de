// The desk's dispensary care page "Dispenzarizace": the patient's periods of dispensary care at the workplace,
// their detail, new records, corrections and deletion, and the validity filter dialog.
#pragma once

#include "desk/strany.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_clinical.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "ui/filtry/HX_F_DESK18_Filtr.h"
#include "ui/infra/VkForm.h"

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QStandardItemModel;
namespace hx::ui {
class RadioGroup;
}
class TVkComboEdit;
class TVkDBGrid;
class TVkDateEdit;
class TVkEdit;

enum TAktRezimDispenzarizace { RezimProhlizeniDispenzarizace, RezimUpravaDispenzarizace };

class THX_F_DESK18 : public TStranaDesky {
  Q_OBJECT
public:
  explicit THX_F_DESK18(QWidget *parent = nullptr);
  ~THX_F_DESK18() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override;
  bool Deaktivace() override;
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override;
  QMenu *MenuStrany() const override { return PABar_Dispenzarizace; }

  /// Rebuilds the list and stands on the record (the first row for an empty id).
  void ZobrazDispenzarizace(const TRec_Dispenzarizace &rec);
  void OpravaDispenzarizace();
  void NovaDispenzarizace();
  void ZruseniDispenzarizace();
  bool UlozeniDispenzarizace();
  /// Leaves the edit; with typed changes the user is asked first. True when the edit ended.
  bool ZpetDispenzarizace();
  void AktualizacePrehleduDispenzarizace();
  void NastaveniVyberu();
  /// The overview-look dialog over the list: column order and widths.
  void NastaveniPrehledu();
  /// Fills the detail from a chosen dispensary group as the group button does.
  void PouzijDispenzarniSkupinu(const TRec_CisDispSkup &skupina);

  TAktRezimDispenzarizace AktRezim = RezimProhlizeniDispenzarizace;
  TTypOperace TypOperace = OperaceOprava;
  TRec_Dispenzarizace Akt_Rec_Dispenzarizace;
  TRec_Dispenzarizace Rec_Dispenzarizace;
  THX_F_DESK18_Filtr HX_F_DESK18_Filtr;

  QLabel *L_PrehledDispenzarizaci = nullptr;
  TVkDBGrid *G_Dispenzarizace = nullptr;
  TVkComboEdit *E_DisSkup = nullptr;
  TVkComboEdit *E_Dia = nullptr;
  TVkEdit *E_Naz = nullptr;
  hx::ui::RadioGroup *RG_TypDispenzarizace = nullptr;
  TVkEdit *E_Perioda = nullptr;
  TVkDateEdit *E_Datz = nullptr;
  TVkDateEdit *E_Datu = nullptr;
  QPlainTextEdit *E_Poznamka = nullptr;
  QAction *Act_Dispenzarizace_Oprava = nullptr;
  QAction *Act_Dispenzarizace_Novy = nullptr;
  QAction *Act_Dispenzarizace_Zrus = nullptr;
  QAction *Act_Dispenzarizace_Ulozeni = nullptr;
  QAction *Act_Dispenzarizace_Zpet = nullptr;
  QAction *Act_Dispenzarizace_Aktualizace = nullptr;
  QAction *Act_Dispenzarizace_Nastaveni = nullptr;
  QAction *Act_Dispenzarizace_Filtr = nullptr;
  QWidget *P_Left = nullptr;
  QMenu *PABar_Dispenzarizace = nullptr;

private:
  hx::desk::TPujcenaTlacitka pujcenaTlacitka() const;
  void NastavStavPoliDispenzarizace();
  void NastavStavAkciDispenzarizace();
  void zobrazDetail(const TRec_Dispenzarizace &rec);
  TRec_Dispenzarizace cteniDetailu() const;
  void radekZmenen();
  TRec_Dispenzarizace aktualniRadek() const;
  bool rozepsano() const;
  void ukonciUpravu();
  void showEvent(QShowEvent *e) override;
  QWidget *pole(const QString &nazev) const;

  QList<TRec_Dispenzarizace> m_radky;
  QStandardItemModel *m_model = nullptr;
  QString L_PrehledDispenzarizaciCaption;
  bool PlneniPoli = false;
  bool datoveZmeny = false;
  bool m_aktivni = false;
  int m_sirkaPrehledu = 0; ///< the stored list width, until the page is first shown
  TRec_Dispenzarizace m_puvodni;
  THX_Spojeni ADO_Spojeni{QStringLiteral("desk18")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("desk18_update")};
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
};

/// The validity filter of the dispensary list.
class THX_F_DESK181 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK181(QWidget *parent = nullptr);
  ~THX_F_DESK181() override;
  bool FiltrVysledky(THX_F_DESK18_Filtr &filtr);

  QRadioButton *RB_Platnosti1 = nullptr;
  QRadioButton *RB_Platnosti2 = nullptr;
  QCheckBox *CB_Dnes = nullptr;
  TVkDateEdit *E_Platnost = nullptr;
};

namespace hx::desk {
/// Enters the page's factory for the desk.
void RegistrujStranuDispenzarizace();
} // namespace hx::desk
