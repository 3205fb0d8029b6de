// The desk's statistics page "Statistika": the patient's statistical records at the workplace, their detail,
// manual and automatic new records, corrections, cancelling or invalidating, and the groups of the workplace.
#pragma once

#include "desk/strany.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_flow.h"
#include "core/data/records_practice.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "ui/filtry/HX_F_DESK15_Filtr.h"
#include "ui/infra/VkForm.h"

#include <memory>

class QAction;
class QLabel;
class QRadioButton;
class QSpinBox;
class QSplitter;
namespace hx::ui {
class RadioGroup;
}
class QStandardItemModel;
class QTreeWidget;
class TVkComboEdit;
class TVkDBGrid;
class TVkDateEdit;
class TVkEdit;

enum TAktRezimStatistiky { RezimProhlizeniStatistiky, RezimUpravaStatistiky };

class THX_F_DESK15 : public TStranaDesky {
  Q_OBJECT
public:
  explicit THX_F_DESK15(QWidget *parent = nullptr);
  ~THX_F_DESK15() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override;
  bool Deaktivace() override;
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override;
  void ZmenaPracoviste() override;
  QMenu *MenuStrany() const override { return PABar_Statistika; }

  void ZobrazStatistiku(const TRec_Statistika &rec);
  void OpravaStatistiky();
  void NovaStatistika();
  /// The record of the group selected in the group list, for today, saved at once when complete.
  void NovaAutStatistika();
  void ZruseniStatistiky();
  bool UlozeniStatistiky();
  bool ZpetStatistika();
  /// The overview-look dialog over the list: column order and widths.
  void NastaveniPrehledu();
  /// The filter dialog; when confirmed the list is shown again on its current row.
  void NastaveniVyberu();
  /// The doctor of the ICP field valid on the record's day gives the cost centre and the auxiliary symbol, where
  /// they are empty or the practice always takes the doctor's.
  void DoplnStrediskoPSymbolLekare();

  TAktRezimStatistiky AktRezim = RezimProhlizeniStatistiky;
  TTypOperace TypOperace = OperaceOprava;
  TRec_Statistika Akt_Rec_Statistika;
  TRec_Statistika Pre_Rec_Statistika;
  bool NovaStatistika_InProgress = false;
  THX_F_DESK15_Filtr HX_F_DESK15_Filtr;

  QLabel *L_PrehledStatistiky = nullptr;
  TVkDBGrid *G_Statistika = nullptr;
  QTreeWidget *LV_StatSkupiny = nullptr;
  TVkEdit *E_Pracoviste = nullptr;
  TVkComboEdit *E_Ordinace = nullptr;
  TVkComboEdit *E_ICP = nullptr;
  TVkComboEdit *E_Stred = nullptr;
  TVkComboEdit *E_PSymbol = nullptr;
  TVkDateEdit *E_DatStat = nullptr;
  TVkComboEdit *E_StatSkup = nullptr;
  TVkEdit *E_PopisStatSkup = nullptr;
  QAction *Act_Statistika_Oprava = nullptr;
  QAction *Act_Statistika_Novy = nullptr;
  QAction *Act_Statistika_Zrus = nullptr;
  QAction *Act_Statistika_Ulozeni = nullptr;
  QAction *Act_Statistika_Zpet = nullptr;
  QAction *Act_Statistika_Nastaveni = nullptr;
  QAction *Act_Statistika_Filtr = nullptr;
  QMenu *PABar_Statistika = nullptr;
  QSplitter *P_Left = nullptr; ///< the list above, the group list below
  QWidget *P_Prehled = nullptr; ///< the list with its caption

private:
  void NastavStavPoliStatistiky();
  void NastavStavAkciStatistiky();
  void NaplnStatistickeSkupiny();
  hx::desk::TPujcenaTlacitka pujcenaTlacitka() const;
  void zobrazDetail(const TRec_Statistika &rec);
  TRec_Statistika cteniDetailu() const;
  TRec_Statistika aktualniRadek() const;
  void radekZmenen();
  void zahajNovy(const TRec_Statistika &rec);
  void ukonciUpravu();
  bool maPravo(char uroven, const QString &titulek) const;
  QWidget *pole(const QString &nazev) const;
  void showEvent(QShowEvent *e) override;
  bool eventFilter(QObject *o, QEvent *e) override;
  /// The selection or fill-in of a detail field the user enters.
  void vstupDoPole(QObject *o);

  QList<TRec_Statistika> m_radky;
  QStandardItemModel *m_model = nullptr;
  QString L_PrehledStatistikyCaption;
  bool PlneniPoli = false;
  bool NacitaniPrehleduStatistiky = false;
  int m_sirkaPrehledu = 0, m_vyskaPrehledu = 0; ///< stored panel sizes, until the page is first shown
  THX_Spojeni ADO_Spojeni{QStringLiteral("desk15")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("desk15_update")};
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
};

/// The statistics list's filter: the age of the records and their validity.
class THX_F_DESK151 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK151(QWidget *parent = nullptr);
  ~THX_F_DESK151() override;
  /// Shows the filter, and writes the controls back into it when confirmed with "OK".
  bool FiltrStatistika(THX_F_DESK15_Filtr &filtr);

  QRadioButton *RB_StariVsechny = nullptr;
  QRadioButton *RB_StariVybrane = nullptr;
  QSpinBox *E_StariDni = nullptr;
  hx::ui::RadioGroup *RG_Platnost = nullptr;
};

namespace hx::desk {
void RegistrujStranuStatistiky();
} // namespace hx::desk
