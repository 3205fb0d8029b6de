// The video capture window: the live picture of a video device, still frames singly or in a sequence
// collected as thumbnails, handed to the picture window as bitmaps.
#include "ui/multimedia/HX_U_IMG02.h"

#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "ui/multimedia/multimedia.h"
#include "ui/multimedia/video.h"
#include "ui/infra/zprava.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

// Lets the user watch a video device and take still frames from it, either one frame that closes
// the window or a sequence gathered as thumbnails. ZachytObrazkyZVidea runs the window modally and
// appends the result to the caller's list only if a capture or takeover set
// vysledekZachyceniObrazku. The device in SysDev draws into VideoWindow; a paused frame or chosen
// thumbnail is laid over it in Img_Fotka, with JePauza marking that state. Frames live in
// MD_Pictures, whose order the thumbnail rows mirror. The controls must exist before SysDev, and a
// method that changes the device, pause, frames or mode ends by refreshing the actions through
// NastavAkce.
HX_FORMULAR(THX_F_IMG02, HX_F_IMG02)

namespace {

const QString kOkno = QStringLiteral("HX_F_IMG02");
const QString kCaption = QStringLiteral("Zachycení obrázku z videa");
// Side of a square thumbnail cell in pixels. With the 8 pixel margin on both sides, 180 - 2 * 8
// leaves 164 pixels for the picture, the same limit ObnovNahledy scales to.
constexpr int kNahled = 180;
constexpr int kOkrajNahledu = 8;

// The thumbnails: a frame that shows hot and selected items, the picture scaled down inside it.
class KresleniNahledu : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {kNahled, kNahled}; }

  // Draws one cell from the image kept under Qt::UserRole. The painter is shared by all cells of
  // the view, so its pen and hints are saved first and restored at the end.
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    painter->save();
    // drawRect with a one pixel pen reaches one pixel past the rectangle's width and height, so
    // the rectangle is shortened to keep the right and bottom edges inside the cell.
    const QRect r = option.rect.adjusted(0, 0, -1, -1);
    const QPalette &pal = option.palette;
    const bool vybrany = option.state & QStyle::State_Selected;
    const bool horky = option.state & QStyle::State_MouseOver;
    if (vybrany)
      painter->fillRect(option.rect, pal.brush(QPalette::Highlight));
    if (vybrany || horky) {
      painter->setPen(QPen(pal.color(QPalette::Link), 2));
      painter->drawRect(r.adjusted(1, 1, -1, -1));
    } else {
      painter->setPen(QPen(pal.color(QPalette::Mid), 1));
      painter->drawRect(r);
    }
    // A missing or foreign value converts to a null image, and then only the frame is drawn.
    const QImage obrazek = index.data(Qt::UserRole).value<QImage>();
    if (!obrazek.isNull()) {
      const QRect vnitrek = option.rect.adjusted(kOkrajNahledu, kOkrajNahledu, -kOkrajNahledu, -kOkrajNahledu);
      // A picture is only ever scaled down: a 100x80 one keeps its size and is centred, while one
      // larger than the inner area in either direction is fitted to it with its aspect ratio kept.
      QSize velikost = obrazek.size();
      if (velikost.width() > vnitrek.width() || velikost.height() > vnitrek.height())
        velikost = velikost.scaled(vnitrek.size(), Qt::KeepAspectRatio);
      QRect cil(QPoint(0, 0), velikost);
      cil.moveCenter(vnitrek.center());
      painter->setRenderHint(QPainter::SmoothPixmapTransform);
      painter->drawImage(cil, obrazek);
    }
    painter->restore();
  }
};

} // namespace

// The longest wait for a frame, in milliseconds. It returns a reference to the static value, so an
// assignment through it changes the limit for every window; ZiskejSnimek reads it on each round.
int &THX_F_IMG02::CekaniNaSnimekMs() {
  static int cekani = 3000;
  return cekani;
}

// Builds the controls first, because the device's view needs P_Video as parent and Img_Fotka as
// the sibling above it. The device list follows, then the saved mode and device. Nothing starts
// playing here, since VyberZarizeni starts the video only in a visible window; showEvent does it
// later.
THX_F_IMG02::THX_F_IMG02(QWidget *parent) : TVkForm(parent) {
  setObjectName(kOkno);
  setFormCaption(kCaption);
  setPosition(poScreenCenter);
  // Enter captures a frame here.
  EnterAsTab = false;
  resize(900, 600);
  vytvorOvladani();
  NastavVzhledMenu(this);
  NactiPoziciOkna(this, false);
  SysDev = hx::ui::tovarnaZdrojeVidea()();
  VideoWindow = SysDev->vytvorZobrazeni(P_Video);
  VideoWindow->setObjectName(QStringLiteral("VideoWindow"));
  // Keeps the live view below the still, so showing Img_Fotka is enough to cover the running
  // video.
  VideoWindow->stackUnder(Img_Fotka);
  // The device reports its picture size by signal, possibly well after the start; until then
  // UmistiVideo fills the whole area.
  connect(SysDev.get(), &hx::ui::ZdrojVidea::velikostVidea, this, [this](const QSize &velikost) {
    VelikostVidea_Width = velikost.width();
    VelikostVidea_Height = velikost.height();
    UmistiVideo();
  });
  connect(SysDev.get(), &hx::ui::ZdrojVidea::chybaZarizeni, this, [this](const QString &zprava) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kCaption,
                                QStringLiteral("Video zařízení ohlásilo chybu:\n%1").arg(zprava)});
  });
  // Selects the first device found, which stays chosen unless a saved one is matched below.
  AktualizovatZarizeni();
  // Sequential mode is the default, both when nothing was saved and when the saved text does not
  // read as a logical value.
  RezimSekvencnihoSnimkovaniAktivni = true;
  if (const std::optional<QString> ulozeno = hx::ui::nactiParametrOkna(kOkno, QStringLiteral("RezimSekvencnihoSnimkovani")))
    RezimSekvencnihoSnimkovaniAktivni = PrevedTextNaLogickou(*ulozeno).value_or(true);
  NastavRezim();
  if (const qint32 ulozene = hx::ui::ulozeneZarizeni(ACL_Devices, kOkno, QStringLiteral("ZvoleneVideoZarizeni")); ulozene >= 0)
    VyberZarizeni(ulozene);
  NastavAkce();
}

// Stops the device and stores the mode, the chosen device and the window position for the next
// opening. The device is stored by name, because its index can change when other devices come or
// go.
THX_F_IMG02::~THX_F_IMG02() {
  ZastavVideo();
  hx::ui::ulozParametrOkna(kOkno, QStringLiteral("RezimSekvencnihoSnimkovani"),
                           RezimSekvencnihoSnimkovaniAktivni ? QStringLiteral("True") : QStringLiteral("False"));
  if (!ACL_Devices.isEmpty() && SelectedDevice >= 0 && SelectedDevice < m_nazvyZarizeni.size())
    hx::ui::ulozParametrOkna(kOkno, QStringLiteral("ZvoleneVideoZarizeni"), m_nazvyZarizeni.at(SelectedDevice));
  UlozPoziciOkna(this, false);
}

// Creates the actions, menus, panels and connections. It runs once from the constructor, before
// SysDev and VideoWindow exist, so nothing in it may touch the device.
void THX_F_IMG02::vytvorOvladani() {
  // The capture window's keys answer anywhere in its top-level window.
  const auto akce = [this](const char *nazev, const QString &text, const QKeySequence &klavesa = {}) {
    return hx::ui::akceOkna(this, nazev, text, {}, klavesa, hx::ui::VolbaAkce::KlavesaCelehoOkna);
  };
  Act_AktualizovatZarizeni = akce("Act_AktualizovatZarizeni", QStringLiteral("Aktualizovat"));
  Act_SekvencniSnimkovani = akce("Act_SekvencniSnimkovani", QStringLiteral("Režim sekvenčního snímkování"));
  Act_SekvencniSnimkovani->setCheckable(true);
  Act_Fotka = akce("Act_Fotka", QStringLiteral("Zachycení snímku"), QKeySequence(Qt::Key_Return));
  // Replaces the single key given above with both Return of the main keyboard and Enter of the
  // numeric keypad, which Qt treats as different keys.
  Act_Fotka->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  Act_PrevzitSnimky = akce("Act_PrevzitSnimky", QStringLiteral("Převzít snímky"));
  Act_SmazatSnimek = akce("Act_SmazatSnimek", QStringLiteral("Smazat snímek"), QKeySequence(Qt::Key_Delete));
  Act_SmazatVsechnySnimky = akce("Act_SmazatVsechnySnimky", QStringLiteral("Smazat zachycené snímky"));
  Act_Konec = akce("Act_Konec", QStringLiteral("Konec"), QKeySequence(Qt::Key_Escape));
  // Play and Pause share Space; only the one that applies is enabled, so the key reaches it.
  Act_Play = akce("Act_Play", QStringLiteral("Pokračovat"), QKeySequence(Qt::Key_Space));
  Act_Pause = akce("Act_Pause", QStringLiteral("Pozastavit"), QKeySequence(Qt::Key_Space));

  MM_Hlavni = new QMenuBar(this);
  MM_Hlavni->setObjectName(QStringLiteral("MM_Hlavni"));
  MI_Video = MM_Hlavni->addMenu(QStringLiteral("&Video"));
  MI_Video->setObjectName(QStringLiteral("MI_Video"));
  MI_Zarizeni = MI_Video->addMenu(QStringLiteral("&Zařízení"));
  MI_Zarizeni->setObjectName(QStringLiteral("MI_Zarizeni"));
  MI_Zarizeni->addAction(Act_AktualizovatZarizeni);
  MI_Video->addSeparator();
  MI_Video->addAction(Act_SekvencniSnimkovani);
  MI_Video->addSeparator();
  MI_Video->addAction(Act_Fotka);
  MI_Video->addSeparator();
  MI_Video->addAction(Act_PrevzitSnimky);
  MI_Video->addAction(Act_SmazatSnimek);
  MI_Video->addAction(Act_SmazatVsechnySnimky);
  MI_Video->addSeparator();
  MI_Video->addAction(Act_Konec);

  ChB_SekvencniSnimkovani = new QCheckBox(Act_SekvencniSnimkovani->text(), this);
  ChB_SekvencniSnimkovani->setObjectName(QStringLiteral("ChB_SekvencniSnimkovani"));

  P_VideoArea = new QWidget(this);
  P_VideoArea->setObjectName(QStringLiteral("P_VideoArea"));
  P_VideoArea->setMinimumSize(160, 120);
  P_VideoArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // The video panel is placed by hand, not by a layout, so eventFilter has to watch this area for
  // size changes.
  P_VideoArea->installEventFilter(this);
  P_Video = new QFrame(P_VideoArea);
  P_Video->setObjectName(QStringLiteral("P_Video"));
  P_Video->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  P_Video->setLineWidth(2);
  P_Video->setAutoFillBackground(true);
  QPalette cerna = P_Video->palette();
  cerna.setColor(QPalette::Window, Qt::black);
  P_Video->setPalette(cerna);
  Img_Fotka = new QLabel(P_Video);
  Img_Fotka->setObjectName(QStringLiteral("Img_Fotka"));
  Img_Fotka->setAlignment(Qt::AlignCenter);
  // The still is stretched to the label, which UmistiVideo keeps at the live view's geometry, so
  // the two cover the same rectangle.
  Img_Fotka->setScaledContents(true);
  Img_Fotka->hide();
  L_BezZarizeni = new QLabel(QStringLiteral("Nebylo nalezeno žádné video zařízení."), P_VideoArea);
  L_BezZarizeni->setObjectName(QStringLiteral("L_BezZarizeni"));
  L_BezZarizeni->setAlignment(Qt::AlignCenter);
  L_BezZarizeni->hide();

  TB_Video = new QToolBar(this);
  TB_Video->setObjectName(QStringLiteral("TB_Video"));
  TB_Video->setToolButtonStyle(Qt::ToolButtonTextOnly);
  TB_Video->addAction(Act_Play);
  TB_Video->addAction(Act_Pause);
  TB_Video->addSeparator();
  TB_Video->addAction(Act_Fotka);

  P_Pictures = new QWidget(this);
  P_Pictures->setObjectName(QStringLiteral("P_Pictures"));
  V_Pictures = new QListWidget(P_Pictures);
  V_Pictures->setObjectName(QStringLiteral("V_Pictures"));
  V_Pictures->setViewMode(QListView::IconMode);
  V_Pictures->setMovement(QListView::Static);
  V_Pictures->setResizeMode(QListView::Adjust);
  V_Pictures->setSpacing(5);
  V_Pictures->setSelectionMode(QAbstractItemView::SingleSelection);
  V_Pictures->setMouseTracking(true);
  V_Pictures->setItemDelegate(new KresleniNahledu(V_Pictures));
  V_Pictures->setMinimumWidth(kNahled + 40);
  V_Pictures->setContextMenuPolicy(Qt::CustomContextMenu);
  PM_Pictures = new QMenu(this);
  PM_Pictures->setObjectName(QStringLiteral("PM_Pictures"));
  PM_Pictures->addAction(Act_PrevzitSnimky);
  PM_Pictures->addAction(Act_SmazatSnimek);
  PM_Pictures->addAction(Act_SmazatVsechnySnimky);
  TB_Pictures = new QToolBar(P_Pictures);
  TB_Pictures->setObjectName(QStringLiteral("TB_Pictures"));
  TB_Pictures->setToolButtonStyle(Qt::ToolButtonTextOnly);
  TB_Pictures->addAction(Act_SmazatSnimek);
  TB_Pictures->addAction(Act_PrevzitSnimky);
  auto *nahledy = new QVBoxLayout(P_Pictures);
  nahledy->setContentsMargins(0, 0, 0, 0);
  nahledy->addWidget(V_Pictures);
  nahledy->addWidget(TB_Pictures);

  auto *levy = new QWidget(this);
  auto *video = new QVBoxLayout(levy);
  video->setContentsMargins(0, 0, 0, 0);
  video->addWidget(ChB_SekvencniSnimkovani);
  video->addWidget(P_VideoArea, 1);
  video->addWidget(TB_Video);
  auto *delic = new QSplitter(Qt::Horizontal, this);
  delic->addWidget(levy);
  delic->addWidget(P_Pictures);
  delic->setStretchFactor(0, 1);
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setMenuBar(MM_Hlavni);
  hlavni->addWidget(delic);

  // Delays the reaction to a thumbnail by one millisecond and merges signals: a click that changes
  // the selection emits both itemSelectionChanged and itemClicked, each start restarts the timer,
  // and ZmenaVyberuNahledu runs once.
  m_casovacVyberu = new QTimer(this);
  m_casovacVyberu->setSingleShot(true);
  m_casovacVyberu->setInterval(1);

  connect(Act_AktualizovatZarizeni, &QAction::triggered, this, &THX_F_IMG02::AktualizovatZarizeni);
  connect(Act_SekvencniSnimkovani, &QAction::triggered, this, &THX_F_IMG02::ZmenaSekvencnihoSnimkovani);
  // clicked, like triggered on the action, comes from the user and not from setChecked, so
  // NastavRezim can set both check marks without calling the handler again.
  connect(ChB_SekvencniSnimkovani, &QCheckBox::clicked, this, &THX_F_IMG02::ZmenaSekvencnihoSnimkovani);
  connect(Act_Fotka, &QAction::triggered, this, &THX_F_IMG02::Fotka);
  connect(Act_PrevzitSnimky, &QAction::triggered, this, &THX_F_IMG02::PrevzitSnimky);
  connect(Act_SmazatSnimek, &QAction::triggered, this, &THX_F_IMG02::SmazatSnimek);
  connect(Act_SmazatVsechnySnimky, &QAction::triggered, this, &THX_F_IMG02::SmazatVsechnySnimky);
  connect(Act_Konec, &QAction::triggered, this, [this] { Zavri(); });
  connect(Act_Play, &QAction::triggered, this, &THX_F_IMG02::Pokracovat);
  connect(Act_Pause, &QAction::triggered, this, &THX_F_IMG02::Pauza);
  connect(V_Pictures, &QListWidget::itemSelectionChanged, m_casovacVyberu, qOverload<>(&QTimer::start));
  // A click on a thumbnail that is already selected changes no selection, so it is reported
  // through this signal alone.
  connect(V_Pictures, &QListWidget::itemClicked, m_casovacVyberu, qOverload<>(&QTimer::start));
  connect(m_casovacVyberu, &QTimer::timeout, this, &THX_F_IMG02::ZmenaVyberuNahledu);
  connect(V_Pictures, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &bod) { PM_Pictures->popup(V_Pictures->viewport()->mapToGlobal(bod)); });
}

// Returns true when frames were taken over. The flag is cleared before the window opens, so
// leaving with Escape returns false and leaves VideoBitmaps as it was. Frames are appended, not
// substituted: a list with one picture and three captured frames comes back with four.
bool THX_F_IMG02::ZachytObrazkyZVidea(QList<QImage> &VideoBitmaps) {
  vysledekZachyceniObrazku = false;
  ShowModal();
  // The device is released as soon as the window closes, not only when the object is destroyed.
  ZastavVideo();
  if (vysledekZachyceniObrazku) {
    // Sequential mode hands over the whole collection, single mode the one frame Fotka left in
    // BitmapFotka.
    if (RezimSekvencnihoSnimkovaniAktivni)
      VideoBitmaps.append(MD_Pictures);
    else
      VideoBitmaps.append(BitmapFotka);
  }
  return vysledekZachyceniObrazku;
}

// Starts the device chosen while the window was still hidden; -1 means there is none.
void THX_F_IMG02::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (SelectedDevice != -1)
    SpustVideo();
}

// Places the video again when its area changes size, then passes the event on so the area still
// handles it.
bool THX_F_IMG02::eventFilter(QObject *watched, QEvent *event) {
  if (watched == P_VideoArea && event->type() == QEvent::Resize)
    UmistiVideo();
  return TVkForm::eventFilter(watched, event);
}

// Reads the devices again and keeps the choice by name. With A and B listed and B chosen at index
// 1, removing A leaves B at index 0, and that index is selected. If the name is gone or nothing
// was chosen, the first device is taken; with no device the notice replaces the video panel.
void THX_F_IMG02::AktualizovatZarizeni() {
  // The name must be read before m_nazvyZarizeni is overwritten, since the old index means nothing
  // in the new list.
  QString zapamatovane;
  if (SelectedDevice >= 0 && SelectedDevice < m_nazvyZarizeni.size())
    zapamatovane = m_nazvyZarizeni.at(SelectedDevice);
  if (SelectedDevice >= 0)
    ZastavVideo();
  // With the choice cleared, VyberZarizeni below does not stop the device a second time.
  SelectedDevice = -1;
  m_nazvyZarizeni = SysDev->zarizeni();
  hx::ui::naplnNabidkuZarizeni(MI_Zarizeni, ACL_Devices, m_nazvyZarizeni, this, QStringLiteral("Act_Zarizeni"),
                               [this](qint32 i) { VyberZarizeni(i); });
  L_BezZarizeni->setVisible(ACL_Devices.isEmpty());
  P_Video->setVisible(!ACL_Devices.isEmpty());
  if (L_BezZarizeni->isVisible())
    L_BezZarizeni->setGeometry(P_VideoArea->rect());
  const qsizetype nalezene = zapamatovane.isEmpty() ? -1 : m_nazvyZarizeni.indexOf(zapamatovane);
  if (nalezene >= 0)
    VyberZarizeni(qint32(nalezene));
  else if (!ACL_Devices.isEmpty())
    VyberZarizeni(0);
  NastavAkce();
}

// Switches to the device at this index and ignores an index outside the list. Choosing the current
// device again stops and restarts it while the window is visible.
void THX_F_IMG02::VyberZarizeni(qint32 index) {
  if (index < 0 || index >= ACL_Devices.size())
    return;
  // The old device is stopped before SelectedDevice changes, so two devices are not run by this
  // window at once.
  if (SelectedDevice >= 0)
    ZastavVideo();
  hx::ui::zaskrtniZarizeni(ACL_Devices, index);
  SelectedDevice = index;
  // The video runs while the window is shown; showing it starts the chosen device.
  if (isVisible())
    SpustVideo();
  NastavAkce();
}

// Starts the chosen device and returns the window to the live picture, dropping any pause.
void THX_F_IMG02::SpustVideo() {
  if (SelectedDevice < 0)
    return;
  // The old size is cleared before the start, so a size signalled during spust is not overwritten,
  // and the previous device's size is not used for the new one.
  VelikostVidea_Width = VelikostVidea_Height = 0;
  if (!SysDev->spust(SelectedDevice))
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kCaption,
                                QStringLiteral("Video zařízení „%1“ nelze spustit.").arg(m_nazvyZarizeni.value(SelectedDevice))});
  JePauza = false;
  Img_Fotka->hide();
  VideoWindow->show();
  UmistiVideo();
  NastavAkce();
}

// Can be reached repeatedly, for example after the modal run and again from the destructor, so
// zastav has to accept a call with nothing running.
void THX_F_IMG02::ZastavVideo() {
  SysDev->zastav();
  NastavAkce();
}

// Polls the device until it gives a frame, the limit passes or the window is left. True means
// snimek holds a picture; false means the caller must change nothing. Only the time limit shows a
// message.
bool THX_F_IMG02::ZiskejSnimek(QImage &snimek) {
  // A device that stopped delivering frames must not hold the window for ever.
  QElapsedTimer cas;
  cas.start();
  // Leaving can be noticed only if the window was visible at the start; otherwise the wait runs
  // until a frame or the limit.
  const bool zobrazeno = Okno()->isVisible();
  for (;;) {
    snimek = SysDev->snimek();
    if (!snimek.isNull())
      return true;
    if (cas.elapsed() >= CekaniNaSnimekMs())
      break;
    // Events are handled during the wait so that the window can repaint and be closed; user
    // actions may therefore run before this method returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The user left the window while it waited: a frame arriving now is taken by nobody.
    if (zobrazeno && !Okno()->isVisible()) {
      snimek = QImage();
      return false;
    }
    QThread::msleep(5);
  }
  hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kCaption,
                              QStringLiteral("Video zařízení neposlalo žádný snímek. Zkontrolujte jeho připojení.")});
  return false;
}

// Freezes the view by laying a captured frame over it; the device itself keeps running underneath.
// Without a frame the live picture stays and JePauza is not set.
void THX_F_IMG02::Pauza() {
  QImage snimek;
  if (!ZiskejSnimek(snimek))
    return;
  Img_Fotka->setPixmap(QPixmap::fromImage(snimek));
  JePauza = true;
  Img_Fotka->show();
  Img_Fotka->raise();
  NastavAkce();
}

// Uncovers the live video. No restart is needed, because pausing never stopped the device.
void THX_F_IMG02::Pokracovat() {
  if (RezimSekvencnihoSnimkovaniAktivni && IndexDetailObrazku >= 0) {
    // Clearing the selection would otherwise start the timer and bring ZmenaVyberuNahledu in for a
    // change made here.
    const QSignalBlocker blok(V_Pictures);
    V_Pictures->clearSelection();
    IndexDetailObrazku = -1;
  }
  JePauza = false;
  Img_Fotka->hide();
  VideoWindow->show();
  NastavAkce();
}

// Takes the current frame. Sequential mode adds it to the collection and stays open; single mode
// marks success and closes the window.
void THX_F_IMG02::Fotka() {
  if (!Act_Fotka->isEnabled())
    return;
  QImage snimek;
  if (JePauza) {
    // While paused, the picture on show is taken, so the user gets what he sees and not a newer
    // frame from the device.
    snimek = Img_Fotka->pixmap().toImage();
  } else if (!ZiskejSnimek(snimek)) {
    return;
  }
  BitmapFotka = snimek;
  if (RezimSekvencnihoSnimkovaniAktivni) {
    MD_Pictures << snimek;
    ObnovNahledy();
    NastavAkce();
    return;
  }
  vysledekZachyceniObrazku = true;
  Zavri();
}

// Ends a sequence with success. Without sequential mode or with no frames it does nothing, so an
// empty result is never reported as a capture.
void THX_F_IMG02::PrevzitSnimky() {
  if (!RezimSekvencnihoSnimkovaniAktivni || MD_Pictures.isEmpty())
    return;
  vysledekZachyceniObrazku = true;
  Zavri();
}

// Removes the chosen frame. Deleting the middle of three moves the last one to its index, which is
// why the index is reset and not kept.
void THX_F_IMG02::SmazatSnimek() {
  if (IndexDetailObrazku < 0 || IndexDetailObrazku >= MD_Pictures.size())
    return;
  MD_Pictures.removeAt(IndexDetailObrazku);
  // The rebuilt thumbnails hold no selection: the frame now at this place was never chosen.
  IndexDetailObrazku = -1;
  ObnovNahledy();
  NastavAkce();
  // ObnovNahledy blocks the list's signals, so the timer is started by hand; ZmenaVyberuNahledu
  // then finds no selection and returns to the live picture.
  m_casovacVyberu->start();
}

void THX_F_IMG02::SmazatVsechnySnimky() {
  MD_Pictures.clear();
  ObnovNahledy();
  NastavAkce();
  // The same manual start as after a single deletion: it resets IndexDetailObrazku and uncovers
  // the video if a still was on show.
  m_casovacVyberu->start();
}

// Rebuilds the thumbnails from MD_Pictures in the same order, so a row number is also the frame's
// index. The selection is lost without a signal.
void THX_F_IMG02::ObnovNahledy() {
  const QSignalBlocker blok(V_Pictures);
  V_Pictures->clear();
  const QSize nejvic(kNahled - 2 * kOkrajNahledu, kNahled - 2 * kOkrajNahledu);
  for (const QImage &snimek : std::as_const(MD_Pictures)) {
    // The constructor given the list both inserts the item at its end and makes the list its
    // owner.
    auto *polozka = new QListWidgetItem(V_Pictures);
    const bool vetsi = snimek.width() > nejvic.width() || snimek.height() > nejvic.height();
    // Only the thumbnail is reduced, the frame in MD_Pictures keeps its full size: 1920x1080
    // becomes 164x92 here. A frame that fits is stored as it is.
    polozka->setData(Qt::UserRole, vetsi ? snimek.scaled(nejvic, Qt::KeepAspectRatio, Qt::SmoothTransformation) : snimek);
    polozka->setSizeHint(QSize(kNahled, kNahled));
  }
}

// Shows the selected frame at full size over the video, which counts as a pause. With no selection
// it resumes the live picture, but only if a still was covering it.
void THX_F_IMG02::ZmenaVyberuNahledu() {
  const QList<QListWidgetItem *> vybrane = V_Pictures->selectedItems();
  IndexDetailObrazku = vybrane.isEmpty() ? -1 : V_Pictures->row(vybrane.first());
  if (IndexDetailObrazku >= 0 && IndexDetailObrazku < MD_Pictures.size()) {
    Img_Fotka->setPixmap(QPixmap::fromImage(MD_Pictures.at(IndexDetailObrazku)));
    JePauza = true;
    Img_Fotka->show();
    Img_Fotka->raise();
  } else if (JePauza) {
    Pokracovat();
  }
  NastavAkce();
}

// Handles both the menu action and the check box. With frames held the mode stays on; with none it
// turns off, and from off it turns on.
void THX_F_IMG02::ZmenaSekvencnihoSnimkovani() {
  // Frames held keep sequential mode on until they are deleted.
  if (!RezimSekvencnihoSnimkovaniAktivni || MD_Pictures.isEmpty())
    RezimSekvencnihoSnimkovaniAktivni = !RezimSekvencnihoSnimkovaniAktivni;
  // The click has already flipped the control's own check mark, so the marks are set again even
  // when the mode was kept.
  NastavRezim();
  NastavAkce();
}

void THX_F_IMG02::NastavRezim() {
  Act_SekvencniSnimkovani->setChecked(RezimSekvencnihoSnimkovaniAktivni);
  ChB_SekvencniSnimkovani->setChecked(RezimSekvencnihoSnimkovaniAktivni);
  P_Pictures->setVisible(RezimSekvencnihoSnimkovaniAktivni);
}

// Centres the video panel in its area at the video's own size, without scaling. With a frame of 2,
// a 640x480 video in an 800x500 area gives a 644x484 panel at 78, 8.
void THX_F_IMG02::UmistiVideo() {
  // A resize can arrive through eventFilter before the constructor has created the device's view.
  if (!P_Video || !VideoWindow)
    return;
  const int okraj = P_Video->frameWidth();
  const QSize plocha = P_VideoArea->size();
  // Until the device reports its size, the video takes the area less the frame: 796x496 in an
  // 800x500 area.
  QSize video(VelikostVidea_Width, VelikostVidea_Height);
  if (video.width() <= 0 || video.height() <= 0)
    video = QSize(std::max(0, plocha.width() - 2 * okraj), std::max(0, plocha.height() - 2 * okraj));
  VideoWindow->setGeometry(okraj, okraj, video.width(), video.height());
  Img_Fotka->setGeometry(okraj, okraj, video.width(), video.height());
  const QSize panel(video.width() + 2 * okraj, video.height() + 2 * okraj);
  // A panel larger than the area would get a negative offset; it is held at 0, so its top left
  // corner stays visible and the rest is cut off.
  P_Video->setGeometry(std::max(0, (plocha.width() - panel.width()) / 2), std::max(0, (plocha.height() - panel.height()) / 2),
                       panel.width(), panel.height());
  L_BezZarizeni->setGeometry(P_VideoArea->rect());
}

// Derives the enabled state of the actions from the device, the pause, the mode and the held
// frames. It has to follow a change to any of these, as Fotka also relies on its action's state.
void THX_F_IMG02::NastavAkce() {
  if (!Act_Play)
    return;
  const bool zarizeni = !ACL_Devices.isEmpty() && SelectedDevice >= 0;
  Act_Fotka->setEnabled(zarizeni);
  // The conditions for Play and Pause exclude each other, and without a device both are off.
  Act_Play->setEnabled(zarizeni && JePauza);
  Act_Pause->setEnabled(zarizeni && !JePauza);
  const bool drzene = !MD_Pictures.isEmpty();
  // Frames are collected only in sequential mode, so locking the switch while some are held keeps
  // them from being left behind in single mode.
  Act_SekvencniSnimkovani->setEnabled(!(RezimSekvencnihoSnimkovaniAktivni && drzene));
  ChB_SekvencniSnimkovani->setEnabled(Act_SekvencniSnimkovani->isEnabled());
  Act_PrevzitSnimky->setEnabled(RezimSekvencnihoSnimkovaniAktivni && drzene);
  Act_SmazatSnimek->setEnabled(RezimSekvencnihoSnimkovaniAktivni && drzene && IndexDetailObrazku >= 0);
}
