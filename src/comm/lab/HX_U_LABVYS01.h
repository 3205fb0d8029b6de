// The lab results frame of the patient card's laboratory page: the method blocks of one report on the left,
// the five kinds of result as tabs with a read-only list each (numeric rows in their evaluation colours, the
// microbiology item with its agents), the copy of the chosen results into the daily note or the clipboard,
// and the print of the shown results.
#pragma once

#include "comm/lab/ramec_laboratore.h"
#include "comm/lab/vysledky_laboratore.h"
#include "core/data/HX_U_DM.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabBar;
class QToolBar;
class TVkDBGrid;

namespace hx::ui {
class RadioGroup;
}
namespace hx::lab {
class TModelVysledku;
}

class THX_F_LABVYS01 : public TRamecLaboratore {
  Q_OBJECT
public:
  explicit THX_F_LABVYS01(QWidget *parent = nullptr);
  ~THX_F_LABVYS01() override;

  /// `owner` is the desk window (grid layouts are kept under its name, the daily note is its page's).
  void FrameCreate(QWidget *owner);
  void FrameDestroy();
  void AktivaceLABVYS();
  bool DeaktivaceLABVYS();
  /// Shows the report's results; a header with the all-zero id stands for all the patient's reports of its
  /// sampling day, lab and requester.
  void NactiAktVysledky(TRec_LabHlav Rec_LabHlav);
  void UvolniAktVysledky();

  bool VysledkyAktivni = false;
  QString Akt_TypVysledku;
  TRec_LabHlav Akt_Rec_LabHlav;
  hx::lab::TRadekBloku Akt_Rec_CisLabBloky;
  QList<hx::lab::TRec_ExistujiciTypyVysledku> Akt_ExistujiciTypyVysledku;
  bool ProcesNastavovaniTypuVysledku = false;
  /// The connection the frame reads on; unset, its two connections of the data module.
  QSqlDatabase Spojeni;

  QToolBar *ToolBar = nullptr;
  QSplitter *SP_Det = nullptr;
  QSplitter *SP_DetLeft = nullptr;
  QWidget *P_Det_Left = nullptr;
  QWidget *P_Det_LeftTop = nullptr;
  TVkDBGrid *G_Bloky = nullptr;
  QTabBar *TB_TypyVysledku = nullptr;
  QWidget *P_Num = nullptr;
  QWidget *Pan_Mbio = nullptr;
  QWidget *P_Form = nullptr;
  QWidget *P_Sest = nullptr;
  QWidget *P_Pozn = nullptr;
  TVkDBGrid *G_Num = nullptr;
  TVkDBGrid *G_Form = nullptr;
  TVkDBGrid *G_Sest = nullptr;
  QPlainTextEdit *E_SestText = nullptr;
  TVkDBGrid *G_Pozn = nullptr;
  TVkDBGrid *G_Mbio = nullptr;
  QLabel *E_MbioSpecifikace = nullptr;
  QLabel *E_MbioMaterial = nullptr;
  QPlainTextEdit *E_MbioNalez = nullptr;
  TVkDBGrid *G_MbioAgens = nullptr;
  TVkDBGrid *G_MbioVlastnosti = nullptr;
  QPlainTextEdit *E_MbioHodnoceni = nullptr;
  QGroupBox *P_Prepis = nullptr;
  hx::ui::RadioGroup *RG_Prepis_Bloky = nullptr;
  QCheckBox *CB_Prepis_PoBlocich = nullptr;
  QGroupBox *GB_Prepis_Typy = nullptr;
  QCheckBox *CB_Prepis_Num = nullptr;
  QCheckBox *CB_Prepis_MBio = nullptr;
  QCheckBox *CB_Prepis_Form = nullptr;
  QCheckBox *CB_Prepis_Sest = nullptr;
  QCheckBox *CB_Prepis_Pozn = nullptr;
  QPushButton *B_PrepisDoDekursu = nullptr;
  QPushButton *B_PrepisDoSchranky = nullptr;

  QAction *Act_Tisk = nullptr;
  QAction *Act_Nastaveni_Bloky = nullptr;
  QAction *Act_Nastaveni_Num = nullptr;
  QAction *Act_Nastaveni_Sest = nullptr;
  QAction *Act_Nastaveni_Pozn = nullptr;
  QAction *Act_NastaveniHodnoceni_Num = nullptr;
  QAction *Act_PrepisDoDekursu = nullptr;
  QAction *Act_PrepisDoSchranky = nullptr;

  /// The text the copy actions would take now (empty: nothing chosen).
  QString SestavTextPrepisu();
  /// The print of the shown results: the report's rows of the current block, every kind, on the report engine.
  void TiskVysledku();
  /// The colour dialog, then the lists again in the new colours.
  void NastaveniHodnoceni();
  void PrepisDoDekursu();
  void PrepisDoSchranky();

private:
  void vytvorOvladani();
  void vytvorPanely(QWidget *prava);
  void vytvorPrepis(QWidget *leva);
  QSqlDatabase dbVysledky() const;
  QSqlDatabase dbTypy() const;
  QWidget *formularNastaveni() const;
  void nastavAkce(bool zapnout);
  void NaplnBloky();
  void ZmenaBloku();
  void NastavTypyVysledku();
  void ZobrazTypVysledku();
  void NactiSeznam();
  void naplnMbio();
  void zobrazAgens();
  void NastavVolbyPrepisu();
  void NastavAkcePrepisu();
  QSet<QString> vybraneTypy() const;
  QCheckBox *boxTypu(const QString &typ) const;
  void nactiVolby();
  void ulozVolby();
  void nastaveniPrehledu(TVkDBGrid *grid);
  bool zpracuj(const QString &titulek, const std::function<void()> &prace);

  hx::lab::TModelVysledku *m_bloky = nullptr;
  hx::lab::TModelVysledku *m_num = nullptr;
  hx::lab::TModelVysledku *m_form = nullptr;
  hx::lab::TModelVysledku *m_sest = nullptr;
  hx::lab::TModelVysledku *m_pozn = nullptr;
  hx::lab::TModelVysledku *m_mbio = nullptr;
  hx::lab::TModelVysledku *m_agens = nullptr;
  hx::lab::TModelVysledku *m_vlastnosti = nullptr;
  QList<hx::lab::TRadekBloku> m_radkyBloku;
  QList<hx::lab::TRadekSest> m_radkySest;
  QList<hx::lab::TRadekMbio> m_radkyMbio;
  THX_Spojeni ADO_Spojeni{QStringLiteral("LABVYS01")};
  THX_Spojeni ADO_SpojeniVysledky{QStringLiteral("LABVYS01_Vysledky")};
  bool m_plneniBloku = false;
};
