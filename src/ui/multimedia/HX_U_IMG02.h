// The video capture window: the live picture of a video device, still frames singly or in a sequence
// collected as thumbnails, handed to the picture window as bitmaps.
#pragma once

#include "ui/katalog/katalog_oken.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QList>
#include <QtGui/QImage>

#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;

namespace hx::ui {
class ZdrojVidea;
}

class THX_F_IMG02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_IMG02(QWidget *parent = nullptr);
  ~THX_F_IMG02() override;

  /// Shows the window modally; when the user took frames over, appends them in capture order (one in
  /// single mode) and returns true.
  bool ZachytObrazkyZVidea(QList<QImage> &VideoBitmaps);

  /// Builds the device list again and starts the remembered (or the first) device.
  void AktualizovatZarizeni();
  void VyberZarizeni(qint32 index);

  // State, as the window keeps it.
  qint32 SelectedDevice = -1;
  bool JePauza = false;
  QImage BitmapFotka;
  bool vysledekZachyceniObrazku = false;
  qint32 VelikostVidea_Width = 0;
  qint32 VelikostVidea_Height = 0;
  bool RezimSekvencnihoSnimkovaniAktivni = true;
  qint32 IndexDetailObrazku = -1;
  /// The frames of sequential mode, in capture order.
  QList<QImage> MD_Pictures;

  // Controls and actions.
  QMenuBar *MM_Hlavni = nullptr;
  QMenu *MI_Video = nullptr;
  QMenu *MI_Zarizeni = nullptr;
  QCheckBox *ChB_SekvencniSnimkovani = nullptr;
  QWidget *P_VideoArea = nullptr;
  QFrame *P_Video = nullptr;
  QWidget *VideoWindow = nullptr;
  QLabel *Img_Fotka = nullptr;
  QLabel *L_BezZarizeni = nullptr;
  QToolBar *TB_Video = nullptr;
  QWidget *P_Pictures = nullptr;
  QListWidget *V_Pictures = nullptr;
  QToolBar *TB_Pictures = nullptr;
  QMenu *PM_Pictures = nullptr;
  QList<QAction *> ACL_Devices;

  QAction *Act_AktualizovatZarizeni = nullptr;
  QAction *Act_SekvencniSnimkovani = nullptr;
  QAction *Act_Fotka = nullptr;
  QAction *Act_PrevzitSnimky = nullptr;
  QAction *Act_SmazatSnimek = nullptr;
  QAction *Act_SmazatVsechnySnimky = nullptr;
  QAction *Act_Konec = nullptr;
  QAction *Act_Play = nullptr;
  QAction *Act_Pause = nullptr;

  /// How long a capture waits for the device's first frame.
  static int &CekaniNaSnimekMs();

protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void vytvorOvladani();
  void SpustVideo();
  void ZastavVideo();
  /// The current frame; false (with the message shown) when the device delivers none in time.
  bool ZiskejSnimek(QImage &snimek);
  void Fotka();
  void Pauza();
  void Pokracovat();
  void PrevzitSnimky();
  void SmazatSnimek();
  void SmazatVsechnySnimky();
  void ZmenaSekvencnihoSnimkovani();
  void ZmenaVyberuNahledu();
  void ObnovNahledy();
  void UmistiVideo();
  void NastavAkce();
  void NastavRezim();

  std::unique_ptr<hx::ui::ZdrojVidea> SysDev;
  QStringList m_nazvyZarizeni;
  QTimer *m_casovacVyberu = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_IMG02, HX_F_IMG02)
