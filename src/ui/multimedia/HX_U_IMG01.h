// The multimedia documentation window: one picture of the patient with its date and note, its edits,
// the acquisitions (clipboard, file, video, scanner), saving as JPEG into `MultimDok` and export.
#pragma once

#include "core/data/HX_U_FCE_CallBack.h"
#include "core/data/records_clinical.h"
#include "core/data/records_patients.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTimer;
class QToolBar;
class THX_F_RichView;
class THX_Spojeni;
class TVkDateEdit;

namespace hx::data {
class ZamekRadku;
}

namespace hx::ui {

/// The picture view: the picture drawn at a scale without smoothing, inside a scroll area.
class ObrazekView : public QWidget {
  Q_OBJECT
public:
  explicit ObrazekView(QWidget *parent = nullptr);
  void setObrazek(const QImage &obrazek);
  QImage obrazek() const { return m_obrazek; }
  void setMeritko(double meritko);
  double meritko() const { return m_meritko; }
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QImage m_obrazek;
  double m_meritko = 1.0;
};

} // namespace hx::ui

enum THX_F_IMG01_TypExtNacteniObrazku {
  HX_F_IMG01_TypExtNacteniObrazkuClipboard,
  HX_F_IMG01_TypExtNacteniObrazkuSoubor,
  HX_F_IMG01_TypExtNacteniObrazkuVideo,
  HX_F_IMG01_TypExtNacteniObrazkuTWAIN
};

class THX_F_IMG01 : public TVkForm {
  Q_OBJECT
public:
  enum TAktRezim { RezimProhlizeniObrazku, RezimUpravaObrazku };

  explicit THX_F_IMG01(QWidget *parent = nullptr);
  ~THX_F_IMG01() override;

  /// The patient the opening page was handed: a new picture is saved to him. The page closes its pictures'
  /// windows before its patient is closed, so a window never outlives him.
  void SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec) { Akt_Rec_Kartoteka = rec; }
  void SetFunction_ParentObject_DESK20_Refresh(TParentObject_DESK20_Refresh procProm);
  void SetFunction_ParentObject_DESK20_DalsiGrafikaTwain(TParentObject_DESK20_DalsiGrafikaTwain procProm);

  /// Shows a stored document.
  void DetailObrazek(const TRec_MultimDok &Rec_MultimDok);
  /// Shows the window and, 100 ms later, starts the acquisition of that kind.
  void ExtNactiObrazek(THX_F_IMG01_TypExtNacteniObrazku TypExtNacteniObrazku);
  /// Takes the picture as a new document.
  void NovyObrazek(const QImage &Bitmap);
  /// The check mark of "TWAIN - Sekvenční snímkování" follows the register's option.
  void NastavVolbuTwainSekvencniSnimkovani();
  /// The chosen text template replaces the note.
  void VzorVybran(TRec_Vzory &Rec_Vzory);
  void RichViewEditOnChange();

  /// Shows the window in the MDI area (or as a window of its own) and brings it forward.
  void Zobraz();

  /// The scanner sources and the choice among them.
  void NactiZdrojeTwain();
  void VyberZdrojTwain(qint32 index);
  void NactiObrazekTwain();

  // The edits and actions as the menu runs them.
  void NacistObrazekClipboard();
  void NacistObrazekSoubor();
  void NacistObrazekVideo();
  void OtocitVlevo();
  void OtocitVpravo();
  void PreklopitHorizontalne();
  void PreklopitVertikalne();
  void StupneSede();
  void Negativ();
  void NavratKPuvodnimuObrazku();
  void Kopirovat();
  void Vyjmout();
  void LupaPlus();
  void LupaMinus();
  void UlozitObrazek();
  void ExportovatObrazek();
  void NacistVzor();

  // State, as the window keeps it.
  TRec_MultimDok Akt_Rec_MultimDok;
  TAktRezim AktRezim = RezimProhlizeniObrazku;
  TTypOperace TypOperace = OperaceDetail;
  bool JeObrazek = false;
  QImage InBmp;
  qint32 InVelikost = 0;
  bool PlneniPoli = false;
  bool VytvareniOkna = true;
  bool KonecPrvniPruchod = true;
  THX_F_IMG01_TypExtNacteniObrazku HX_F_IMG01_TypExtNacteniObrazku = HX_F_IMG01_TypExtNacteniObrazkuClipboard;
  bool HX_F_DESK21_ZrusitForm = false;
  qint32 SelectedTwainDevice = -1;
  QList<QAction *> ACL_TwainDevices;
  QList<QImage> TwainBitmaps;
  bool ImageAcquired = false;
  bool TwainAcquireCancelled = false;

  // Controls and actions.
  QMenuBar *MM_Hlavni = nullptr;
  QMenu *MI_Obrazek = nullptr;
  QMenu *MI_TwainZdroje = nullptr;
  QMenu *MI_Upravy = nullptr;
  QToolBar *TB_Hlavni = nullptr;
  QWidget *P_Top = nullptr;
  TVkDateEdit *E_Datum = nullptr;
  QWidget *P_RichView = nullptr;
  THX_F_RichView *HX_FR_RichView = nullptr;
  QPushButton *B_NacistVzor = nullptr;
  QSplitter *Splitter = nullptr;
  QScrollArea *SB_Obrazek = nullptr;
  hx::ui::ObrazekView *IV_Obrazek = nullptr;

  QAction *Act_NacistObrazekSoubor = nullptr;
  QAction *Act_NacistObrazekVideo = nullptr;
  QAction *Act_AktualizovatZarizeniTWAIN = nullptr;
  QAction *Act_SekvencniSnimkovaniTWAIN = nullptr;
  QAction *Act_NacistObrazekTWAIN = nullptr;
  QAction *Act_UlozitObrazek = nullptr;
  QAction *Act_ExportovatObrazek = nullptr;
  QAction *Act_Konec = nullptr;
  QAction *Act_Zpet = nullptr;
  QAction *Act_Vpred = nullptr;
  QAction *Act_Kopirovat = nullptr;
  QAction *Act_Vyjmout = nullptr;
  QAction *Act_NacistObrazekClipboard = nullptr;
  QAction *Act_OtocitVlevo = nullptr;
  QAction *Act_OtocitVpravo = nullptr;
  QAction *Act_PreklopitHorizontalne = nullptr;
  QAction *Act_PreklopitVertikalne = nullptr;
  QAction *Act_StupneSede = nullptr;
  QAction *Act_Negativ = nullptr;
  QAction *Act_NavratKPuvodnimuObrazku = nullptr;
  QAction *Act_LupaPlus = nullptr;
  QAction *Act_LupaMinus = nullptr;
  QAction *Act_NacistVzor = nullptr;

  /// The file dialogs; tests install their own answers. The open dialog gives the chosen file or
  /// nothing; the save dialog gives the name typed and the index of the chosen filter (0 BMP, 1 JPG,
  /// 2 JPEG), or nothing when cancelled.
  struct VolbaSouboru {
    QString soubor;
    int filtr = 1;
  };
  static std::function<std::optional<QString>(QWidget *rodic, const QString &filtr)> &dialogOtevreni();
  static std::function<std::optional<VolbaSouboru>(QWidget *rodic, const QString &nazev)> &dialogUlozeni();

protected:
  bool FormCloseQuery() override;
  void FormClose() override;
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool event(QEvent *event) override;

private:
  void vytvorOvladani();
  void VytvorDalsiOkno(const QImage &Bitmap);
  bool ZahajUpravu();
  void NactiObrazek();
  void NaplnPole();
  TRec_MultimDok SestavRec_MultimDok();
  void ZobrazObrazek();
  void VycistiObrazek();
  void NastavAkce();
  void NastavTitulek();
  void NovyObrazekZiskan(const QImage &obrazek);
  void RozdelObrazkyTwain();
  void ZmenaData();
  /// The edit's lock over the picture's row (a new picture only opens its transaction); false when the
  /// row is gone or another user holds it.
  bool zamkniObrazek();
  /// Runs an action's work and shows what it throws with the operation's caption.
  void proved(const QString &operace, const std::function<void()> &prace);
  /// The picture edits share the lock and the redraw.
  void upravObrazek(const std::function<QImage(const QImage &)> &uprava);
  void ulozeniTwainZdroje();

  TRec_Kartoteka Akt_Rec_Kartoteka;
  TParentObject_DESK20_Refresh ParentObject_DESK20_Refresh;
  TParentObject_DESK20_DalsiGrafikaTwain ParentObject_DESK20_DalsiGrafikaTwain;

  std::unique_ptr<THX_Spojeni> ADO_Spojeni;
  std::unique_ptr<THX_Spojeni> ADO_SpojeniUpdate;
  /// Held from the start of an edit until its save or the close, in the update connection.
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
  QTimer *TimerExtNacteni = nullptr;
  TDateTime m_posledniDatum;
  struct ZdrojTwain {
    QByteArray nazev;
    QString produkt;
  };
  QList<ZdrojTwain> m_zdrojeTwain;
  int m_vyskaTop = 0;
  bool m_vyskaTopPouzita = false;
  bool m_vraceniPoznamky = false;
};

/// A new picture window, registered with the all-zero image id.
THX_F_IMG01 *VytvorImageForm();

namespace hx::ui {

/// The template window's pick (`THX_F_DESK21.VyberVzor`): the desk module installs it when it
/// registers its windows. It shows the template window in pick mode and calls `vybran` once the user
/// picks a template.
std::function<void(std::function<void(TRec_Vzory &)> vybran)> &vyberVzoru();

} // namespace hx::ui
