// The multimedia documentation window: one picture of the patient with its date and note, its edits,
// the acquisitions (clipboard, file, video, scanner), saving as JPEG into `MultimDok` and export.
#include "ui/multimedia/HX_U_IMG01.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_patients.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/multimedia/HX_U_IMG02.h"
#include "ui/multimedia/HX_U_Images.h"
#include "ui/richtext/HX_U_RichView.h"
#include "ui/infra/VkDateEdit.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/multimdok.h"
#include "ui/multimedia/multimedia.h"
#include "ui/multimedia/obrazek.h"
#include "ui/multimedia/skener.h"
#include "ui/infra/zprava.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace hx::ui {

// Without the opaque flag Qt clears the widget's background before each paint, so transparent
// pixels show the background and not leftovers of the last picture.
ObrazekView::ObrazekView(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent, false); }

// The widget resizes itself here because its scroll area does not (`setWidgetResizable(false)`);
// the scroll bars follow this size. A null image shrinks the view to 0 × 0.
void ObrazekView::setObrazek(const QImage &obrazek) {
  m_obrazek = obrazek;
  resize(sizeHint());
  update();
}

void ObrazekView::setMeritko(double meritko) {
  m_meritko = meritko;
  resize(sizeHint());
  update();
}

QSize ObrazekView::sizeHint() const {
  if (m_obrazek.isNull())
    return {0, 0};
  return QSize(int(m_obrazek.width() * m_meritko + 0.5), int(m_obrazek.height() * m_meritko + 0.5));
}

void ObrazekView::paintEvent(QPaintEvent *) {
  if (m_obrazek.isNull())
    return;
  // Nearest neighbour: an enlarged picture shows its pixels, as the doctor needs to see them.
  QPainter malir(this);
  malir.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // The whole picture is stretched to the scaled rectangle; `m_obrazek` itself stays at full
  // resolution, so changing the scale loses nothing.
  malir.drawImage(QRect(QPoint(0, 0), sizeHint()), m_obrazek);
}

// A hook shared by the whole program: the reference lets a module put its template selection in.
// It starts empty, and `NacistVzor` does nothing until it is set. The function put here receives a
// callback to run with the chosen template.
std::function<void(std::function<void(TRec_Vzory &)> vybran)> &vyberVzoru() {
  static std::function<void(std::function<void(TRec_Vzory &)>)> vyber;
  return vyber;
}

} // namespace hx::ui

namespace {

// Both the object name and the key under which the window's size, splitter height and scanner are
// remembered; changing it loses the stored settings.
const QString kOkno = QStringLiteral("HX_F_IMG01");
const QString kCaption = QStringLiteral("Multimediální dokumentace");
const QString kUlozeniObrazku = QStringLiteral("Uložení obrázku");
const QString kOknoVzoru = QStringLiteral("HX_F_DESK21");
// Used twice: as the minimum height of the upper panel and as the lower bound for the height read
// back from the settings.
constexpr int kMinVyskaTop = 85;

// Reads a picture or throws `EChybaObrazku` with a message naming the file; it does not return a
// null image for a file Qt cannot read. JPEG is recognised by its suffix in any letter case and
// goes through `dekodujJpeg`, as stored documents do; the rest is left to Qt's reader.
QImage nactiSoubor(const QString &soubor) {
  const QString pripona = QFileInfo(soubor).suffix().toLower();
  if (pripona == QLatin1String("jpg") || pripona == QLatin1String("jpeg")) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
      throw hx::ui::EChybaObrazku(QStringLiteral("Soubor „%1“ nelze otevřít: %2").arg(soubor, f.errorString()));
    return hx::ui::dekodujJpeg(f.readAll());
  }
  QImageReader cteni(soubor);
  const QImage obrazek = cteni.read();
  if (obrazek.isNull())
    throw hx::ui::EChybaObrazku(QStringLiteral("Soubor „%1“ nelze načíst jako obrázek: %2").arg(soubor, cteni.errorString()));
  return obrazek;
}

} // namespace

// Returns a reference to the stored function, so the dialog can be replaced by assignment. The
// replacement must keep the contract: no value when the user cancels, otherwise the chosen path.
std::function<std::optional<QString>(QWidget *, const QString &)> &THX_F_IMG01::dialogOtevreni() {
  static std::function<std::optional<QString>(QWidget *, const QString &)> dialog = [](QWidget *rodic,
                                                                                       const QString &filtr) -> std::optional<QString> {
    const QString soubor = QFileDialog::getOpenFileName(rodic, QString(), QString(), filtr);
    if (soubor.isEmpty())
      return std::nullopt;
    return soubor;
  };
  return dialog;
}

// Replaceable in the same way as `dialogOtevreni`. The result carries the path as typed and the
// index of the chosen filter; completing a missing suffix is left to `ExportovatObrazek`.
std::function<std::optional<THX_F_IMG01::VolbaSouboru>(QWidget *, const QString &)> &THX_F_IMG01::dialogUlozeni() {
  static std::function<std::optional<VolbaSouboru>(QWidget *, const QString &)> dialog =
      [](QWidget *rodic, const QString &nazev) -> std::optional<VolbaSouboru> {
    // The order matters: the index into this list picks the suffix from `kPripony` in
    // `ExportovatObrazek`, so both lists must change together.
    const QStringList filtry = {QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("JPEG Image File (*.jpg)"),
                                QStringLiteral("JPEG Image File (*.jpeg)")};
    QFileDialog dialog(rodic, QString(), nazev);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The loop of the caller asks about overwriting, in its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filtry);
    dialog.selectNameFilter(filtry.at(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return std::nullopt;
    // `indexOf` gives -1 when the dialog reports a filter not in the list; the caller's lookup
    // then falls back to `.jpg`.
    return VolbaSouboru{dialog.selectedFiles().first(), int(filtry.indexOf(dialog.selectedNameFilter()))};
  };
  return dialog;
}

// Creates the window and enters it in the register under a null id, as it shows no document yet.
// The window deletes itself on closing, so the caller must not delete it.
THX_F_IMG01 *VytvorImageForm() {
  auto *okno = new THX_F_IMG01();
  ImageRegistr()->PridejImageForm(okno, QUuid());
  return okno;
}

// The order of steps matters: controls first, then connections and stored settings, then the note
// editor, and last the scanner sources, whose selection already writes to the actions.
THX_F_IMG01::THX_F_IMG01(QWidget *parent) : TVkForm(parent) {
  setObjectName(kOkno);
  setAttribute(Qt::WA_DeleteOnClose);
  setFormStyle(fsMDIChild);
  setFormCaption(kCaption);
  resize(760, 560);
  // While this is set, date and note changes start no edit and resizing stores no size.
  // `DetailObrazek`, `ExtNactiObrazek` and `NovyObrazek` clear it once the window is shown.
  VytvareniOkna = true;
  vytvorOvladani();
  NastavVzhledMenu(this);
  // Two connections: the first serves short reads, the second carries the transaction that holds
  // the row lock for as long as the user edits.
  ADO_Spojeni = std::make_unique<THX_Spojeni>(QStringLiteral("img01"));
  ADO_SpojeniUpdate = std::make_unique<THX_Spojeni>(QStringLiteral("img01_update"));
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(*ADO_Spojeni);
      HX_F_DM->NastavSpojeniForm(*ADO_SpojeniUpdate);
    } catch (const EHX_Databaze &) {
      // Reading and saving report the missing connection when they need it.
    }
  }
  NactiVelikostOkna(this, kOkno, false);
  // A text that is no number turns into 0 and leaves the default height; a small number is raised,
  // so a stored 40 becomes 85.
  if (const std::optional<QString> vyska = hx::ui::nactiParametrOkna(kOkno, QStringLiteral("Top_Height")); vyska && vyska->toInt() > 0)
    m_vyskaTop = std::max(kMinVyskaTop, vyska->toInt());

  // The note frame goes into `P_RichView`, whose layout `vytvorOvladani` has already made.
  HX_FR_RichView = new THX_F_RichView(P_RichView);
  HX_FR_RichView->setObjectName(QStringLiteral("HX_FR_RichView"));
  P_RichView->layout()->addWidget(HX_FR_RichView);
  HX_FR_RichView->FrameCreate(this);
  HX_FR_RichView->CB_Ovladani->setVisible(true);
  HX_FR_RichView->SetProcedure_ParentObject_RichViewEditOnChange([this] { RichViewEditOnChange(); });
  HX_FR_RichView->show();
  HX_FR_RichView->FrameResize();

  VycistiObrazek();
  ZobrazObrazek();
  // The scanner object is shared by the image windows and is therefore given the application, not
  // this window. The destructor deletes it when no image window is left in the register.
  if (!HX_O_Twain)
    new THX_O_Twain(QCoreApplication::instance());
  NactiZdrojeTwain();
  // The source remembered from last time overrides the first one preselected by
  // `NactiZdrojeTwain`; a negative result means it was not found and the preselection stays.
  if (const qint32 ulozeny = hx::ui::ulozeneZarizeni(ACL_TwainDevices, kOkno, QStringLiteral("VybranyTwainZdroj")); ulozeny >= 0)
    VyberZdrojTwain(ulozeny);
  NastavVolbuTwainSekvencniSnimkovani();
  // Lets `FormCloseQuery` ask about unsaved work; the flag is cleared once the user has agreed to
  // close.
  KonecPrvniPruchod = true;
  NastavTitulek();
  NastavAkce();
}

// Leaves the register first, because the count of remaining windows decides at the end whether the
// scanner object goes too. The lock must end before its connection is closed.
THX_F_IMG01::~THX_F_IMG01() {
  if (HX_O_Images)
    HX_O_Images->OdeberImageForm(this);
  TwainBitmaps.clear();
  qDeleteAll(ACL_TwainDevices);
  ACL_TwainDevices.clear();
  InBmp = QImage();
  HX_FR_RichView->FrameDestroy();
  UlozVelikostOkna(this, kOkno, false);
  // Only a splitter that has received its height in `showEvent` is stored; a window never shown
  // would otherwise overwrite the user's setting with a layout default.
  if (Splitter && m_vyskaTopPouzita)
    hx::ui::ulozParametrOkna(kOkno, QStringLiteral("Top_Height"), QString::number(Splitter->sizes().value(0)));
  // An edit left unsaved ends with its lock, rolled back, before its connection closes.
  m_zamek.reset();
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(*ADO_Spojeni);
    HX_F_DM->UkonciSpojeniForm(*ADO_SpojeniUpdate);
  }
  if ((!HX_O_Images || HX_O_Images->ImageFormsCount() == 0) && HX_O_Twain)
    delete HX_O_Twain;
}

// Builds the actions, menus, layout, timer and signal connections. It must run before anything
// else in the constructor that touches a control. The connections come last, so that setting the
// controls up triggers no handler.
void THX_F_IMG01::vytvorOvladani() {
  Act_NacistObrazekSoubor = hx::ui::akceOkna(this, "Act_NacistObrazekSoubor", QStringLiteral("Načtení ze souboru"));
  Act_NacistObrazekVideo = hx::ui::akceOkna(this, "Act_NacistObrazekVideo", QStringLiteral("Zachytit obrázek z videa"));
  Act_AktualizovatZarizeniTWAIN = hx::ui::akceOkna(this, "Act_AktualizovatZarizeniTWAIN", QStringLiteral("Aktualizovat"));
  Act_SekvencniSnimkovaniTWAIN = hx::ui::akceOkna(this, "Act_SekvencniSnimkovaniTWAIN", QStringLiteral("TWAIN - Sekvenční snímkování"));
  Act_SekvencniSnimkovaniTWAIN->setCheckable(true);
  Act_NacistObrazekTWAIN = hx::ui::akceOkna(this, "Act_NacistObrazekTWAIN", QStringLiteral("Načtení z..."));
  // Saving and leaving answer their keys anywhere in the top-level window; the clipboard keys (with undo and
  // redo) only while the focus is in this one, as they belong to the note while the user writes in it.
  Act_UlozitObrazek = hx::ui::akceOkna(this, "Act_UlozitObrazek", QStringLiteral("Uložení"), {}, QKeySequence(Qt::Key_F2),
                                       hx::ui::VolbaAkce::KlavesaCelehoOkna);
  Act_ExportovatObrazek = hx::ui::akceOkna(this, "Act_ExportovatObrazek", QStringLiteral("Export"));
  Act_Konec = hx::ui::akceOkna(this, "Act_Konec", QStringLiteral("Konec"), {}, QKeySequence(Qt::Key_Escape),
                               hx::ui::VolbaAkce::KlavesaCelehoOkna);
  Act_Zpet = hx::ui::akceOkna(this, "Act_Zpet", QStringLiteral("Zpět"), {}, QKeySequence(Qt::CTRL | Qt::Key_Z));
  Act_Vpred = hx::ui::akceOkna(this, "Act_Vpred", QStringLiteral("Obnovit \"zpět\""), {}, QKeySequence(Qt::CTRL | Qt::Key_Y));
  Act_Kopirovat = hx::ui::akceOkna(this, "Act_Kopirovat", QStringLiteral("Kopírovat"), {}, QKeySequence(Qt::CTRL | Qt::Key_C));
  Act_Vyjmout = hx::ui::akceOkna(this, "Act_Vyjmout", QStringLiteral("Vyjmout"), {}, QKeySequence(Qt::CTRL | Qt::Key_X));
  Act_NacistObrazekClipboard =
      hx::ui::akceOkna(this, "Act_NacistObrazekClipboard", QStringLiteral("Vložit"), {}, QKeySequence(Qt::CTRL | Qt::Key_V));
  Act_OtocitVlevo = hx::ui::akceOkna(this, "Act_OtocitVlevo", QStringLiteral("Otočit vlevo"));
  Act_OtocitVpravo = hx::ui::akceOkna(this, "Act_OtocitVpravo", QStringLiteral("Otočit vpravo"));
  Act_PreklopitHorizontalne = hx::ui::akceOkna(this, "Act_PreklopitHorizontalne", QStringLiteral("Převrátit okolo vodorovné osy"));
  Act_PreklopitVertikalne = hx::ui::akceOkna(this, "Act_PreklopitVertikalne", QStringLiteral("Převrátit okolo svislé osy"));
  Act_StupneSede = hx::ui::akceOkna(this, "Act_StupneSede", QStringLiteral("Konvertovat do odstínů šedi"));
  Act_Negativ = hx::ui::akceOkna(this, "Act_Negativ", QStringLiteral("Negativ"));
  Act_NavratKPuvodnimuObrazku = hx::ui::akceOkna(this, "Act_NavratKPuvodnimuObrazku", QStringLiteral("Návrat k původnímu obrázku"));
  Act_LupaPlus = hx::ui::akceOkna(this, "Act_LupaPlus", QStringLiteral("Zvětšit"));
  Act_LupaMinus = hx::ui::akceOkna(this, "Act_LupaMinus", QStringLiteral("Zmenšit"));
  Act_NacistVzor = hx::ui::akceOkna(this, "Act_NacistVzor", QStringLiteral("Načíst vzor"));

  MM_Hlavni = new QMenuBar(this);
  MM_Hlavni->setObjectName(QStringLiteral("MM_Hlavni"));
  MI_Obrazek = MM_Hlavni->addMenu(QStringLiteral("&Obrázek"));
  MI_Obrazek->setObjectName(QStringLiteral("MI_Obrazek"));
  MI_Obrazek->addAction(Act_NacistObrazekSoubor);
  MI_Obrazek->addAction(Act_NacistObrazekVideo);
  MI_Obrazek->addSeparator();
  // The refresh action is put in here; `NactiZdrojeTwain` fills the menu with the sources
  // themselves.
  MI_TwainZdroje = MI_Obrazek->addMenu(QStringLiteral("&TWAIN zdroje"));
  MI_TwainZdroje->setObjectName(QStringLiteral("MI_TwainZdroje"));
  MI_TwainZdroje->addAction(Act_AktualizovatZarizeniTWAIN);
  MI_Obrazek->addAction(Act_SekvencniSnimkovaniTWAIN);
  MI_Obrazek->addAction(Act_NacistObrazekTWAIN);
  MI_Obrazek->addSeparator();
  MI_Obrazek->addAction(Act_UlozitObrazek);
  MI_Obrazek->addAction(Act_ExportovatObrazek);
  MI_Obrazek->addSeparator();
  MI_Obrazek->addAction(Act_Konec);
  MI_Upravy = MM_Hlavni->addMenu(QStringLiteral("Ú&pravy"));
  MI_Upravy->setObjectName(QStringLiteral("MI_Upravy"));
  MI_Upravy->addAction(Act_Zpet);
  MI_Upravy->addAction(Act_Vpred);
  MI_Upravy->addSeparator();
  MI_Upravy->addAction(Act_Kopirovat);
  MI_Upravy->addAction(Act_Vyjmout);
  MI_Upravy->addAction(Act_NacistObrazekClipboard);
  MI_Upravy->addSeparator();
  MI_Upravy->addAction(Act_OtocitVlevo);
  MI_Upravy->addAction(Act_OtocitVpravo);
  MI_Upravy->addAction(Act_PreklopitHorizontalne);
  MI_Upravy->addAction(Act_PreklopitVertikalne);
  MI_Upravy->addSeparator();
  MI_Upravy->addAction(Act_StupneSede);
  MI_Upravy->addAction(Act_Negativ);
  MI_Upravy->addSeparator();
  MI_Upravy->addAction(Act_NavratKPuvodnimuObrazku);

  TB_Hlavni = new QToolBar(this);
  TB_Hlavni->setObjectName(QStringLiteral("TB_Hlavni"));
  TB_Hlavni->setToolButtonStyle(Qt::ToolButtonTextOnly);
  TB_Hlavni->addAction(Act_NacistObrazekSoubor);
  TB_Hlavni->addAction(Act_UlozitObrazek);
  TB_Hlavni->addAction(Act_LupaPlus);
  TB_Hlavni->addAction(Act_LupaMinus);

  P_Top = new QWidget(this);
  P_Top->setObjectName(QStringLiteral("P_Top"));
  P_Top->setMinimumHeight(kMinVyskaTop);
  E_Datum = new TVkDateEdit(P_Top);
  E_Datum->setObjectName(QStringLiteral("E_Datum"));
  P_RichView = new QWidget(P_Top);
  P_RichView->setObjectName(QStringLiteral("P_RichView"));
  auto *poznamka = new QVBoxLayout(P_RichView);
  poznamka->setContentsMargins(0, 0, 0, 0);
  B_NacistVzor = new QPushButton(Act_NacistVzor->text(), P_Top);
  B_NacistVzor->setObjectName(QStringLiteral("B_NacistVzor"));
  auto *radekData = new QHBoxLayout;
  auto *popisData = new QLabel(QStringLiteral("Datum:"), P_Top);
  popisData->setBuddy(E_Datum);
  radekData->addWidget(popisData);
  radekData->addWidget(E_Datum);
  radekData->addStretch(1);
  radekData->addWidget(B_NacistVzor);
  auto *horni = new QVBoxLayout(P_Top);
  horni->setContentsMargins(4, 4, 4, 4);
  horni->addLayout(radekData);
  horni->addWidget(new QLabel(QStringLiteral("Poznámka:"), P_Top));
  horni->addWidget(P_RichView, 1);

  IV_Obrazek = new hx::ui::ObrazekView;
  IV_Obrazek->setObjectName(QStringLiteral("IV_Obrazek"));
  SB_Obrazek = new QScrollArea(this);
  SB_Obrazek->setObjectName(QStringLiteral("SB_Obrazek"));
  // The scroll area takes ownership of the view, which is why the view is created without a
  // parent.
  SB_Obrazek->setWidget(IV_Obrazek);
  // The view keeps the size it gives itself from picture and zoom; with a resizable widget the
  // scroll area would stretch it to the viewport.
  SB_Obrazek->setWidgetResizable(false);
  SB_Obrazek->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Splitter = new QSplitter(Qt::Vertical, this);
  Splitter->setObjectName(QStringLiteral("Splitter"));
  Splitter->addWidget(P_Top);
  Splitter->addWidget(SB_Obrazek);
  Splitter->setChildrenCollapsible(false);
  // Extra height goes to the picture at index 1; the note panel at index 0 keeps its height when
  // the window grows.
  Splitter->setStretchFactor(1, 1);
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->setMenuBar(MM_Hlavni);
  hlavni->addWidget(TB_Hlavni);
  hlavni->addWidget(Splitter, 1);

  // Delays an acquisition asked for from outside, so that the window can be drawn before a file,
  // video or scanner dialog opens over it.
  TimerExtNacteni = new QTimer(this);
  TimerExtNacteni->setSingleShot(true);
  TimerExtNacteni->setInterval(100);
  // The kind of acquisition is read when the timer fires, not when it starts: of two requests
  // within 100 ms only the later one is carried out.
  connect(TimerExtNacteni, &QTimer::timeout, this, [this] {
    switch (HX_F_IMG01_TypExtNacteniObrazku) {
    case HX_F_IMG01_TypExtNacteniObrazkuClipboard: NacistObrazekClipboard(); break;
    case HX_F_IMG01_TypExtNacteniObrazkuSoubor: NacistObrazekSoubor(); break;
    case HX_F_IMG01_TypExtNacteniObrazkuVideo: NacistObrazekVideo(); break;
    case HX_F_IMG01_TypExtNacteniObrazkuTWAIN: NactiObrazekTwain(); break;
    }
  });

  connect(Act_NacistObrazekSoubor, &QAction::triggered, this, &THX_F_IMG01::NacistObrazekSoubor);
  connect(Act_NacistObrazekVideo, &QAction::triggered, this, &THX_F_IMG01::NacistObrazekVideo);
  connect(Act_AktualizovatZarizeniTWAIN, &QAction::triggered, this, &THX_F_IMG01::NactiZdrojeTwain);
  // The setting belongs to the register and not to one window; the check mark is taken from there
  // by `NastavVolbuTwainSekvencniSnimkovani`.
  connect(Act_SekvencniSnimkovaniTWAIN, &QAction::triggered, this, [] { ImageRegistr()->ZmenaTwainSekvencniSnimkovani(); });
  connect(Act_NacistObrazekTWAIN, &QAction::triggered, this, &THX_F_IMG01::NactiObrazekTwain);
  connect(Act_UlozitObrazek, &QAction::triggered, this, &THX_F_IMG01::UlozitObrazek);
  connect(Act_ExportovatObrazek, &QAction::triggered, this, &THX_F_IMG01::ExportovatObrazek);
  connect(Act_Konec, &QAction::triggered, this, [this] { Zavri(); });
  connect(Act_Kopirovat, &QAction::triggered, this, &THX_F_IMG01::Kopirovat);
  connect(Act_Vyjmout, &QAction::triggered, this, &THX_F_IMG01::Vyjmout);
  connect(Act_NacistObrazekClipboard, &QAction::triggered, this, &THX_F_IMG01::NacistObrazekClipboard);
  connect(Act_OtocitVlevo, &QAction::triggered, this, &THX_F_IMG01::OtocitVlevo);
  connect(Act_OtocitVpravo, &QAction::triggered, this, &THX_F_IMG01::OtocitVpravo);
  connect(Act_PreklopitHorizontalne, &QAction::triggered, this, &THX_F_IMG01::PreklopitHorizontalne);
  connect(Act_PreklopitVertikalne, &QAction::triggered, this, &THX_F_IMG01::PreklopitVertikalne);
  connect(Act_StupneSede, &QAction::triggered, this, &THX_F_IMG01::StupneSede);
  connect(Act_Negativ, &QAction::triggered, this, &THX_F_IMG01::Negativ);
  connect(Act_NavratKPuvodnimuObrazku, &QAction::triggered, this, &THX_F_IMG01::NavratKPuvodnimuObrazku);
  connect(Act_LupaPlus, &QAction::triggered, this, &THX_F_IMG01::LupaPlus);
  connect(Act_LupaMinus, &QAction::triggered, this, &THX_F_IMG01::LupaMinus);
  connect(Act_NacistVzor, &QAction::triggered, this, &THX_F_IMG01::NacistVzor);
  connect(B_NacistVzor, &QPushButton::clicked, Act_NacistVzor, &QAction::trigger);
  connect(E_Datum, &QDateEdit::dateChanged, this, [this] { ZmenaData(); });
}

// An empty function is allowed: the callback is tested before it is called after a save.
void THX_F_IMG01::SetFunction_ParentObject_DESK20_Refresh(TParentObject_DESK20_Refresh procProm) {
  ParentObject_DESK20_Refresh = std::move(procProm);
}

// An empty function is allowed here too; sequential scanning then ends with the current scan.
void THX_F_IMG01::SetFunction_ParentObject_DESK20_DalsiGrafikaTwain(TParentObject_DESK20_DalsiGrafikaTwain procProm) {
  ParentObject_DESK20_DalsiGrafikaTwain = std::move(procProm);
}

// Brings the window to the front whether it lives in an MDI area or on its own. It can be called
// repeatedly: a window already in the area is only shown and activated.
void THX_F_IMG01::Zobraz() {
  if (!mdiSubWindow() && MdiArea())
    ZobrazMDI();
  else
    show();
  // Asked anew, because `ZobrazMDI` above may just have put the window into a subwindow.
  if (QMdiSubWindow *sub = mdiSubWindow()) {
    sub->show();
    if (QMdiArea *area = sub->mdiArea())
      area->setActiveSubWindow(sub);
  } else {
    raise();
    activateWindow();
  }
}

// Opens a stored document. Only the id of the given record matters for the loading: `NactiObrazek`
// reads the row afresh and replaces the record with it.
void THX_F_IMG01::DetailObrazek(const TRec_MultimDok &Rec_MultimDok) {
  Akt_Rec_MultimDok = Rec_MultimDok;
  Zobraz();
  // Cleared only after showing, so the size changes made by the showing itself are not stored as
  // the user's choice.
  VytvareniOkna = false;
  NactiObrazek();
}

// Shows the window and returns at once; the acquisition runs later from `TimerExtNacteni`, so the
// caller cannot learn its result here.
void THX_F_IMG01::ExtNactiObrazek(THX_F_IMG01_TypExtNacteniObrazku TypExtNacteniObrazku) {
  HX_F_IMG01_TypExtNacteniObrazku = TypExtNacteniObrazku;
  Zobraz();
  VytvareniOkna = false;
  TimerExtNacteni->start();
}

// Takes a picture already acquired as a new, unsaved document. No lock is taken here;
// `UlozitObrazek` opens the transaction when it finds none.
void THX_F_IMG01::NovyObrazek(const QImage &Bitmap) {
  Akt_Rec_MultimDok = VratPrazdnyRec_MultimDok();
  Zobraz();
  VytvareniOkna = false;
  NovyObrazekZiskan(Bitmap);
}

// One window holds one document, so each further picture gets its own. The new window inherits the
// patient and both callbacks, and its save therefore belongs to the same patient and refreshes the
// same desk.
void THX_F_IMG01::VytvorDalsiOkno(const QImage &Bitmap) {
  THX_F_IMG01 *okno = VytvorImageForm();
  okno->SetAkt_Rec_Kartoteka(Akt_Rec_Kartoteka);
  okno->SetFunction_ParentObject_DESK20_Refresh(ParentObject_DESK20_Refresh);
  okno->SetFunction_ParentObject_DESK20_DalsiGrafikaTwain(ParentObject_DESK20_DalsiGrafikaTwain);
  okno->NovyObrazek(Bitmap);
}

// Runs the work and turns its exceptions into messages. Since nothing tells the caller of a
// failure, callers who need to know set a captured flag as the last step of their work and test it
// afterwards.
void THX_F_IMG01::proved(const QString &operace, const std::function<void()> &prace) {
  try {
    prace();
  } catch (const EHX_Databaze &e) {
    // A lock held elsewhere is an ordinary situation and gets the common notice, not an error
    // message with the database's text.
    if (e.jeZamceno() && HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    else
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, operace, e.zprava()});
  } catch (const hx::ui::EChybaObrazku &e) {
    // Must stand before the `std::exception` branch, from which `EChybaObrazku` derives; the other
    // way round its own message text would be lost.
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, operace, e.zprava()});
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, operace, QString::fromLocal8Bit(e.what())});
  }
}

// The caption is constant; what changes is the edit mark, derived from `AktRezim`. Call it after
// each change of that mode.
void THX_F_IMG01::NastavTitulek() {
  setFormCaption(kCaption);
  NastavRezimEditace(AktRezim == RezimUpravaObrazku);
}

// Clears the record, the picture and the zoom, but neither the date and note controls nor the
// mode. The view is not repainted: callers that stay open follow with `ZobrazObrazek` and, as
// needed, `NastavAkce`.
void THX_F_IMG01::VycistiObrazek() {
  Akt_Rec_MultimDok = VratPrazdnyRec_MultimDok();
  InBmp = QImage();
  InVelikost = 0;
  JeObrazek = false;
}

void THX_F_IMG01::ZobrazObrazek() {
  if (!JeObrazek) {
    IV_Obrazek->setObrazek(QImage());
    return;
  }
  // `InVelikost` counts zoom steps around 0 = original size: 2 gives 3×, -1 gives 1/2 and -3 gives
  // 1/4. The divisor is at least 2 in the negative branch, so it cannot reach zero.
  IV_Obrazek->setMeritko(InVelikost >= 0 ? double(InVelikost + 1) : 1.0 / double(1 - InVelikost));
  IV_Obrazek->setObrazek(InBmp);
}

// Copies the record into the controls. `PlneniPoli` keeps their change signals from being taken
// for the user's edits, which would lock the row on mere viewing.
void THX_F_IMG01::NaplnPole() {
  PlneniPoli = true;
  E_Datum->setDatum(Akt_Rec_MultimDok.datum);
  // Read back from the control, so a refused edit returns to exactly what the control showed.
  m_posledniDatum = E_Datum->Datum();
  // The formatted note has priority; the plain text serves records that have no RTF.
  if (!Akt_Rec_MultimDok.poznamkaRTF.isEmpty())
    HX_FR_RichView->SetContent(Akt_Rec_MultimDok.poznamkaRTF);
  else
    HX_FR_RichView->SetContentPlainText(Akt_Rec_MultimDok.poznamka);
  HX_FR_RichView->RichViewEdit->setEnabled(true);
  PlneniPoli = false;
}

// Loads the document by the id in `Akt_Rec_MultimDok`. The viewing mode is set before the read, so
// a failed load does not leave the window in edit mode with saving enabled.
void THX_F_IMG01::NactiObrazek() {
  AktRezim = RezimProhlizeniObrazku;
  TypOperace = OperaceDetail;
  NastavTitulek();
  NastavAkce();
  proved(QStringLiteral("Načtení obrázku"), [this] {
    if (!ADO_Spojeni->jePripojeno())
      throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
    hx::data::Transakce cteni(ADO_Spojeni->db());
    TRec_MultimDok rec;
    const QUuid id = Akt_Rec_MultimDok.id;
    // The row is read into a local record, and the current one is replaced only when the row was
    // found.
    if (hx::ui::nactiMultimDok(ADO_Spojeni->db(), id, rec)) {
      Akt_Rec_MultimDok = rec;
      NaplnPole();
      InBmp = hx::ui::dekodujJpeg(rec.objekt);
      // Set after the decoding: if that throws in a freshly opened window, the date and note are
      // filled but no picture is claimed.
      JeObrazek = true;
    } else {
      VycistiObrazek();
    }
    cteni.commit();
  });
  // Outside `proved`, so the view and the actions match the state after a failure as well.
  ZobrazObrazek();
  NastavTitulek();
  NastavAkce();
}

// The gate before changes to a document: it returns true when the edit already runs or has just
// been started with the row locked. On false the caller must leave the document as it is; the user
// has then been told why where a message could be shown.
bool THX_F_IMG01::ZahajUpravu() {
  if (AktRezim == RezimUpravaObrazku)
    return true;
  // Two flags tell the outcomes apart: a refused lock still needs its notice below, whereas after
  // an exception both stay false because `proved` has already reported it.
  bool zamceno = false;
  bool povoleno = false;
  proved(QStringLiteral("Zahájení úprav obrázku"), [this, &zamceno, &povoleno] {
    if (!ADO_SpojeniUpdate->jePripojeno())
      throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate->db());
    // A row deleted meanwhile or held by another user: the edit is not started.
    if (!zamkniObrazek()) {
      zamceno = true;
      return;
    }
    povoleno = true;
  });
  if (zamceno && HX_F_DM)
    HX_F_DM->ZobrazInfZamceno();
  if (!povoleno)
    return false;
  // Changed only after the lock succeeded, because `zamkniObrazek` decides by the previous
  // `TypOperace` whether there is a row to lock.
  AktRezim = RezimUpravaObrazku;
  TypOperace = OperaceOprava;
  NastavTitulek();
  NastavAkce();
  return true;
}

// Starts the lock's transaction and, for a stored document, locks its row. `m_zamek` must exist
// already. Also used after a failed save to take the row again.
bool THX_F_IMG01::zamkniObrazek() {
  // A picture not stored yet has no row to hold; its insert runs in the lock's transaction alone.
  if (TypOperace == OperaceNovy || Akt_Rec_MultimDok.id.isNull()) {
    m_zamek->zahaj();
    return true;
  }
  const QSqlDatabase db = ADO_SpojeniUpdate->db();
  const QUuid id = Akt_Rec_MultimDok.id;
  TRec_MultimDok zamceny;
  // The locking read runs on the update connection, the same one the later save writes through; a
  // lock taken by another connection would block that save.
  return m_zamek->zamkni([&] { return hx::ui::zamkniMultimDok(db, id, zamceny); });
}

// A changed date starts the edit. When that is refused, the last accepted date returns: a stored 1
// March changed to 5 March goes back to 1 March.
void THX_F_IMG01::ZmenaData() {
  if (PlneniPoli || VytvareniOkna)
    return;
  if (!ZahajUpravu()) {
    // Setting the date emits `dateChanged` again; without the flag the handler would call itself
    // and ask for the lock once more.
    PlneniPoli = true;
    E_Datum->setDatum(m_posledniDatum);
    PlneniPoli = false;
    return;
  }
  m_posledniDatum = E_Datum->Datum();
}

// Called at each change of the note. During a running edit `ZahajUpravu` returns at once, so only
// the first change costs a lock.
void THX_F_IMG01::RichViewEditOnChange() {
  if (VytvareniOkna || PlneniPoli || m_vraceniPoznamky)
    return;
  if (ZahajUpravu())
    return;
  // Undone once the editor has finished the change it is reporting.
  m_vraceniPoznamky = true;
  // The flag falls only after `undo`, which itself reports a change and would otherwise start
  // another attempt. Bound to `this`, the call is dropped if the window is gone by then.
  QTimer::singleShot(0, this, [this] {
    HX_FR_RichView->RichViewEdit->undo();
    m_vraceniPoznamky = false;
  });
}

// The common end of all acquisitions: the picture becomes a new document with an empty record, so
// saving inserts a row and does not overwrite the one shown before. The date and note already in
// the controls stay and are saved with it.
void THX_F_IMG01::NovyObrazekZiskan(const QImage &obrazek) {
  VycistiObrazek();
  // One pixel format for pictures from every source, so the later edits start from the same
  // layout.
  InBmp = obrazek.convertToFormat(QImage::Format_ARGB32);
  JeObrazek = true;
  ZobrazObrazek();
  AktRezim = RezimUpravaObrazku;
  TypOperace = OperaceNovy;
  NastavTitulek();
  NastavAkce();
}

// The clipboard is checked before the edit starts, so pasting without a picture does not lock the
// document.
void THX_F_IMG01::NacistObrazekClipboard() {
  const QMimeData *data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasImage()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba dat ve schránce"),
                                QStringLiteral("Schránka neobsahuje vhodná data pro načtení obrázku!")});
    return;
  }
  if (!ZahajUpravu())
    return;
  const QImage obrazek = qvariant_cast<QImage>(data->imageData());
  // Content announced as an image may still fail to convert; the picture in the window then stays,
  // with the edit already started.
  if (obrazek.isNull()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba dat ve schránce"),
                                QStringLiteral("Schránka neobsahuje vhodná data pro načtení obrázku!")});
    return;
  }
  NovyObrazekZiskan(obrazek);
}

// The edit is started before the dialog opens, so a locked document is reported before the user
// has looked for a file. Cancelling the dialog keeps the present picture.
void THX_F_IMG01::NacistObrazekSoubor() {
  if (!ZahajUpravu())
    return;
  const std::optional<QString> soubor = dialogOtevreni()(
      this, QStringLiteral("All (*.bmp *.jpg *.jpeg);;Bitmaps (*.bmp);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"));
  if (!soubor)
    return;
  proved(QStringLiteral("Načtení ze souboru"), [this, &soubor] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QImage obrazek;
    try {
      obrazek = nactiSoubor(*soubor);
    } catch (...) {
      // The wait cursor is an application-wide stack; it is taken off before the exception goes
      // on, so the error message does not appear under it.
      QApplication::restoreOverrideCursor();
      throw;
    }
    QApplication::restoreOverrideCursor();
    NovyObrazekZiskan(obrazek);
    // Until it is saved, the picture is no document the desk could look for.
    ImageRegistr()->SetImageId(this, QUuid::createUuid());
  });
}

// Takes frames from the video window, which is created for this one capture and released after it.
// The first frame stays here; with three frames two more windows open.
void THX_F_IMG01::NacistObrazekVideo() {
  if (!ZahajUpravu())
    return;
  QList<QImage> snimky;
  bool prevzato = false;
  proved(QStringLiteral("Zachycení obrázku z videa"), [&snimky, &prevzato] {
    Vytvor_HX_F_IMG02();
    if (!HX_F_IMG02)
      return;
    prevzato = HX_F_IMG02->ZachytObrazkyZVidea(snimky);
    Uvolni_HX_F_IMG02();
  });
  // False covers both a dialog left without confirming and an exception already reported by
  // `proved`.
  if (!prevzato || snimky.isEmpty())
    return;
  NovyObrazekZiskan(snimky.first());
  for (qsizetype i = 1; i < snimky.size(); ++i)
    VytvorDalsiOkno(snimky.at(i));
}

// The common path of the picture edits: lock first, then replace `InBmp` with the function's
// result. It works on the full-resolution picture, not on the zoomed view, and nothing reaches the
// database before `UlozitObrazek`.
void THX_F_IMG01::upravObrazek(const std::function<QImage(const QImage &)> &uprava) {
  if (!JeObrazek || !ZahajUpravu())
    return;
  InBmp = uprava(InBmp);
  ZobrazObrazek();
}

// The angle counts clockwise, so a quarter turn to the left is 270.
void THX_F_IMG01::OtocitVlevo() { upravObrazek([](const QImage &o) { return hx::ui::otocObrazek(o, 270); }); }
void THX_F_IMG01::OtocitVpravo() { upravObrazek([](const QImage &o) { return hx::ui::otocObrazek(o, 90); }); }
void THX_F_IMG01::PreklopitHorizontalne() { upravObrazek(hx::ui::preklopOkoloVodorovneOsy); }
void THX_F_IMG01::PreklopitVertikalne() { upravObrazek(hx::ui::preklopOkoloSvisleOsy); }
void THX_F_IMG01::StupneSede() { upravObrazek(hx::ui::odstinySedi); }
void THX_F_IMG01::Negativ() { upravObrazek(hx::ui::negativ); }

// Puts back the first version kept in the record. This is an edit like the others: it needs the
// lock and takes effect in the database only after saving.
void THX_F_IMG01::NavratKPuvodnimuObrazku() {
  // A new picture has no stored first version.
  if (TypOperace == OperaceNovy || !JeObrazek || Akt_Rec_MultimDok.puvodniObjekt.isEmpty())
    return;
  proved(QStringLiteral("Návrat k původnímu obrázku"), [this] {
    // Decoded before `upravObrazek` asks for the lock, so an unreadable first version does not
    // start an edit.
    const QImage puvodni = hx::ui::dekodujJpeg(Akt_Rec_MultimDok.puvodniObjekt);
    upravObrazek([&puvodni](const QImage &) { return puvodni; });
  });
}

// Copies the picture as edited, at full size regardless of the zoom. Nothing changes, so no lock
// is needed.
void THX_F_IMG01::Kopirovat() {
  if (JeObrazek)
    QGuiApplication::clipboard()->setImage(InBmp);
}

// Empties the window but leaves the stored row alone: with `JeObrazek` false `UlozitObrazek` does
// nothing. A picture acquired afterwards is a new document.
void THX_F_IMG01::Vyjmout() {
  if (!JeObrazek || !ZahajUpravu())
    return;
  QGuiApplication::clipboard()->setImage(InBmp);
  VycistiObrazek();
  ZobrazObrazek();
  NastavAkce();
}

// Zooming changes only the view, so it neither starts an edit nor needs a lock.
void THX_F_IMG01::LupaPlus() {
  if (!JeObrazek)
    return;
  ++InVelikost;
  ZobrazObrazek();
}

// Below the original size each step enlarges the divisor: 1/2, 1/3, 1/4.
void THX_F_IMG01::LupaMinus() {
  if (!JeObrazek)
    return;
  --InVelikost;
  ZobrazObrazek();
}

// Builds the record to save from the current one, so the id and the fields not shown here are
// carried over, and takes the picture, date and note from the window.
TRec_MultimDok THX_F_IMG01::SestavRec_MultimDok() {
  TRec_MultimDok rec = Akt_Rec_MultimDok;
  const QByteArray jpeg = hx::ui::zakodujJpeg(InBmp, 100);
  rec.datum = E_Datum->Datum();
  // The note is kept in one form only. `NaplnPole` prefers the RTF, and an old plain text left
  // beside it would no longer match.
  rec.poznamka.clear();
  rec.poznamkaRTF = HX_FR_RichView->GetContent();
  rec.objekt = jpeg;
  // For a new document the picture being saved is itself the first version, so both fields hold
  // the same bytes.
  rec.puvodniObjekt = jpeg;
  return rec;
}

// Writes the document in the lock's transaction, reads it back and commits. After a failure the
// window stays in edit mode with the user's work, so the save can be tried again.
void THX_F_IMG01::UlozitObrazek() {
  if (!JeObrazek || AktRezim != RezimUpravaObrazku)
    return;
  bool ulozeno = false;
  proved(kUlozeniObrazku, [this, &ulozeno] {
    if (!ADO_SpojeniUpdate->jePripojeno())
      throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
    TRec_MultimDok rec = SestavRec_MultimDok();
    const QSqlDatabase db = ADO_SpojeniUpdate->db();
    // A picture handed over by `NovyObrazek` comes here without `ZahajUpravu`, so there may be no
    // lock and no open transaction yet.
    if (!m_zamek)
      m_zamek = std::make_unique<hx::data::ZamekRadku>(db);
    if (!m_zamek->aktivni())
      m_zamek->zahaj();
    try {
      m_zamek->obnov();
      if (TypOperace == OperaceOprava) {
        // False means that no row was there to update; throwing leads to the rollback below.
        if (!hx::ui::opravObrazekMultimDok(db, rec))
          throw EHX_Databaze(QStringLiteral("Obrázek mezitím někdo smazal, změny nelze uložit."));
      } else {
        // The identity, patient and workplace are given at the insert only; an update keeps those
        // from the loaded record.
        rec.id = VytvorGuid();
        rec.pacId = Akt_Rec_Kartoteka.id;
        rec.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
        hx::ui::vlozObrazekMultimDok(db, rec);
      }
      TRec_MultimDok ulozeny;
      // Read back before the commit and on the same connection: if the row cannot be read, the
      // whole save is still undone. The window then continues with the values the database really
      // holds.
      if (!hx::ui::nactiMultimDok(db, rec.id, ulozeny))
        throw EHX_Databaze(QStringLiteral("Uložený obrázek nelze znovu načíst."));
      m_zamek->potvrd();
      // Taken over only after the commit succeeded, so after a failure the record still describes
      // the last stored state.
      Akt_Rec_MultimDok = ulozeny;
      ulozeno = true;
    } catch (...) {
      // The failed save is undone whole; the edit goes on under a new lock that holds the row again.
      m_zamek->uvolni();
      try {
        zamkniObrazek();
      } catch (const EHX_Databaze &) {
        // A failure to lock again is swallowed here, so the user is told the original reason of
        // the failed save, passed on by `throw` below.
        m_zamek->uvolni();
      }
      throw;
    }
  });
  if (!ulozeno)
    return;
  // The register learns the real id, replacing the null or temporary one under which a new picture
  // was entered; the desk is refreshed after that.
  ImageRegistr()->SetImageId(this, Akt_Rec_MultimDok.id);
  if (ParentObject_DESK20_Refresh)
    ParentObject_DESK20_Refresh(Akt_Rec_MultimDok);
  AktRezim = RezimProhlizeniObrazku;
  TypOperace = OperaceDetail;
  NastavTitulek();
  NastavAkce();
}

// Writes the picture to a file of the user's choice. The document is not changed, so no lock is
// taken. The loop returns to the dialog after a refused name and ends on cancelling or after one
// attempt to write.
void THX_F_IMG01::ExportovatObrazek() {
  if (!JeObrazek)
    return;
  // A copy made at the start: the dialogs below run an event loop, and the exported picture must
  // not change under them.
  const QImage obrazek = InBmp;
  static const QStringList kPripony = {QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".jpeg")};
  QString nazev = QStringLiteral("Image");
  for (;;) {
    const std::optional<VolbaSouboru> volba = dialogUlozeni()(this, nazev);
    if (!volba || volba->soubor.isEmpty())
      return;
    QString soubor = volba->soubor;
    // The name goes back as the default of the next round, so after a refusal the user corrects it
    // instead of typing it again.
    nazev = soubor;
    // A name without a suffix gets the one of the chosen filter: `snimek` with filter 0 becomes
    // `snimek.bmp`. An index outside the list gives `.jpg`. A suffix the user typed is kept,
    // whatever the filter.
    if (QFileInfo(soubor).suffix().isEmpty())
      soubor += kPripony.value(volba->filtr, kPripony.at(1));
    const hx::ui::FormatExportu format = hx::ui::formatExportuPodleJmena(soubor);
    // A name whose format cannot be written is refused here, not left unwritten after "saving".
    if (format == hx::ui::FormatExportu::Nepodporovany) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kUlozeniObrazku,
                                  QStringLiteral("Obrázek lze uložit jen jako JPEG (.jpg, .jpeg), bitmapu (.bmp) nebo PNG "
                                                 "(.png).\nZadejte jméno souboru s jednou z těchto přípon.")});
      continue;
    }
    if (QFileInfo::exists(soubor)) {
      if (!hx::ui::dotaz(this, kUlozeniObrazku, QStringLiteral("Zadaný soubor existuje.\n\nPřejete si jej přepsat?"), true))
        continue;
    } else {
      // Tries whether the file can be created at all, which reveals a bad name or directory while
      // the user can still choose again. The empty file is removed, so a failed encoding does not
      // leave it behind.
      QFile zkouska(soubor);
      if (!zkouska.open(QIODevice::WriteOnly)) {
        hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kUlozeniObrazku, QStringLiteral("Chybně zadané jméno souboru!")});
        continue;
      }
      zkouska.close();
      zkouska.remove();
    }
    QString chyba;
    if (!hx::ui::ulozObrazekDoSouboru(obrazek, soubor, format, &chyba))
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kUlozeniObrazku,
                                  QStringLiteral("Obrázek se nepodařilo uložit do souboru „%1“.\n%2").arg(soubor, chyba)});
    return;
  }
}

// Opens the template window if needed and passes a callback to the hook; the choice is handled in
// `VzorVybran`.
void THX_F_IMG01::NacistVzor() {
  const std::function<void(std::function<void(TRec_Vzory &)>)> &vyber = hx::ui::vyberVzoru();
  if (!vyber)
    return;
  hx::session::TOknoKatalogu *radek = hx::session::KatalogOken::instance().najdi(kOknoVzoru);
  // Remembers whether the template window is opened just for this choice. One that was already
  // open belongs to the user and `VzorVybran` leaves it open.
  HX_F_DESK21_ZrusitForm = !JeOtevrenyFormular(kOknoVzoru);
  if (HX_F_DESK21_ZrusitForm && radek && radek->vytvor)
    radek->vytvor();
  // The user may close this window before choosing; the guarded pointer then turns null and the
  // choice is ignored.
  const QPointer<THX_F_IMG01> ja(this);
  vyber([ja](TRec_Vzory &vzor) {
    if (ja)
      ja->VzorVybran(vzor);
  });
}

// Replaces the note by the chosen template, after releasing the template window if it was opened
// for this choice.
void THX_F_IMG01::VzorVybran(TRec_Vzory &Rec_Vzory) {
  if (HX_F_DESK21_ZrusitForm) {
    if (const hx::session::TOknoKatalogu *radek = hx::session::KatalogOken::instance().najdi(kOknoVzoru); radek && radek->uvolni)
      radek->uvolni();
    HX_F_DESK21_ZrusitForm = false;
  }
  // Lets the events of the released window be handled before this one is brought forward and given
  // the focus.
  QCoreApplication::processEvents();
  Zobraz();
  HX_FR_RichView->RichViewEdit->setFocus();
  // The template changes the note as typing would: a stored document is taken for editing first.
  if (!VytvareniOkna && !ZahajUpravu())
    return;
  // The edit has been started above, so the change signals of the new content need not go through
  // `RichViewEditOnChange`.
  PlneniPoli = true;
  if (!Rec_Vzory.textVzorRTF.isEmpty())
    HX_FR_RichView->SetContent(Rec_Vzory.textVzorRTF);
  else
    HX_FR_RichView->SetContentPlainText(Rec_Vzory.textVzor);
  PlneniPoli = false;
}

void THX_F_IMG01::NastavVolbuTwainSekvencniSnimkovani() {
  Act_SekvencniSnimkovaniTWAIN->setChecked(ImageRegistr()->TwainSekvencniSnimkovani);
}

// Refreshes the list of sources and keeps the selection by product name, since positions can
// shift: with B selected in A, B, a new list C, A, B selects index 2. If B is gone, the first
// source is taken; with no source the selection is -1.
void THX_F_IMG01::NactiZdrojeTwain() {
  const QString zapamatovany = SelectedTwainDevice >= 0 ? m_zdrojeTwain.value(SelectedTwainDevice).produkt : QString();
  SelectedTwainDevice = -1;
  m_zdrojeTwain.clear();
  QStringList nazvy;
  if (HX_O_Twain && HX_O_Twain->Twain)
    for (const hx::ui::ZdrojSkeneru &z : HX_O_Twain->Twain->zdroje()) {
      // Two names per source: `nazev` opens the device, `produkt` is shown to the user and
      // remembered in the settings.
      m_zdrojeTwain << ZdrojTwain{z.nazev, z.produkt};
      nazvy << z.produkt;
    }
  hx::ui::naplnNabidkuZarizeni(MI_TwainZdroje, ACL_TwainDevices, nazvy, this, QStringLiteral("Act_TwainZdroj"),
                               [this](qint32 i) { VyberZdrojTwain(i); });
  qint32 vybrany = ACL_TwainDevices.isEmpty() ? -1 : 0;
  for (qsizetype i = 0; i < m_zdrojeTwain.size(); ++i)
    if (!zapamatovany.isEmpty() && m_zdrojeTwain.at(i).produkt == zapamatovany)
      vybrany = qint32(i);
  VyberZdrojTwain(vybrany);
  NastavAkce();
}

// Keeps the rule that `SelectedTwainDevice` is either -1 or a valid index into `m_zdrojeTwain`;
// `NactiObrazekTwain` relies on it when it uses `at`. Any index out of range counts as no
// selection.
void THX_F_IMG01::VyberZdrojTwain(qint32 index) {
  hx::ui::zaskrtniZarizeni(ACL_TwainDevices, index);
  SelectedTwainDevice = index >= 0 && index < m_zdrojeTwain.size() ? index : -1;
  Act_NacistObrazekTWAIN->setText(SelectedTwainDevice >= 0
                                      ? QStringLiteral("Načtení z ") + m_zdrojeTwain.at(SelectedTwainDevice).produkt
                                      : QStringLiteral("Načtení z..."));
  NastavAkce();
}

// Scans with the selected source. It handles exceptions itself and not through `proved`, because
// its message names the source.
void THX_F_IMG01::NactiObrazekTwain() {
  if (SelectedTwainDevice < 0 || !ZahajUpravu())
    return;
  // A copy, as the list of sources can be rebuilt while the scanning dialog runs its event loop.
  const ZdrojTwain zdroj = m_zdrojeTwain.at(SelectedTwainDevice);
  TwainBitmaps.clear();
  TwainAcquireCancelled = false;
  ImageAcquired = false;
  // The window can be closed and deleted during the dialog; after it, members are touched only
  // when this pointer is still set.
  const QPointer<THX_F_IMG01> ja(this);
  try {
    QString chyba;
    std::unique_ptr<hx::ui::ZarizeniSkeneru> zarizeni =
        HX_O_Twain && HX_O_Twain->Twain ? HX_O_Twain->Twain->otevri(zdroj.nazev, &chyba) : nullptr;
    if (!zarizeni)
      throw hx::ui::EChybaObrazku(chyba);
    hx::ui::KonecSkenu konec = hx::ui::KonecSkenu::Zruseno;
    {
      hx::ui::DialogSkeneru dialog(*zarizeni, zdroj.produkt, this);
      // Pictures are only collected while the scan runs; they are shown after the dialog has
      // ended, so no new windows open in the middle of it.
      dialog.priObrazku = [this](const QImage &obrazek) {
        TwainBitmaps << obrazek;
        ImageAcquired = true;
      };
      dialog.exec();
      konec = dialog.konec();
      chyba = dialog.chyba();
    }
    if (!ja)
      return;
    // A cancelled scan keeps the pictures received before the cancelling; the flag only stops the
    // sequence and may close the window below.
    if (konec == hx::ui::KonecSkenu::Zruseno)
      TwainAcquireCancelled = true;
    // The source is done: its pictures go to this window and, beyond the first, to new windows.
    RozdelObrazkyTwain();
    // The device is released before the error is reported or the desk asks for the next scan,
    // which may need the same source.
    zarizeni.reset();
    // Thrown only after the pictures were distributed, so an error on the third page does not lose
    // the first two.
    if (konec == hx::ui::KonecSkenu::Chyba)
      throw hx::ui::EChybaObrazku(chyba);
    if (!TwainAcquireCancelled && ImageAcquired && ImageRegistr()->TwainSekvencniSnimkovani &&
        ParentObject_DESK20_DalsiGrafikaTwain)
      ParentObject_DESK20_DalsiGrafikaTwain();
  } catch (const std::exception &e) {
    const QString text = dynamic_cast<const hx::ui::EChybaObrazku *>(&e)
                             ? static_cast<const hx::ui::EChybaObrazku &>(e).zprava()
                             : QString::fromLocal8Bit(e.what());
    if (ja)
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba při načtení z TWAIN zdroje"),
                                  QStringLiteral("Při pokusu o načtení obrázku z %1 došlo k chybě!\n%2").arg(zdroj.produkt, text)});
  }
  // After cancelling the window closes only if other image windows remain; the last one stays open
  // for another acquisition.
  if (ja && TwainAcquireCancelled && ImageRegistr()->ImageFormsCount() > 1)
    Zavri();
}

// The list is taken over and cleared first, so no picture is distributed twice. Of three pictures
// the first stays here and two windows open.
void THX_F_IMG01::RozdelObrazkyTwain() {
  const QList<QImage> obrazky = TwainBitmaps;
  TwainBitmaps.clear();
  if (obrazky.isEmpty())
    return;
  NovyObrazekZiskan(obrazky.first());
  for (qsizetype i = 1; i < obrazky.size(); ++i)
    VytvorDalsiOkno(obrazky.at(i));
}

// Derives the enabled state from `JeObrazek`, `AktRezim` and `SelectedTwainDevice`; it must be
// called after a change of any of them. Saving needs both a picture and a running edit.
void THX_F_IMG01::NastavAkce() {
  if (!Act_NacistObrazekTWAIN)
    return;
  Act_NacistObrazekTWAIN->setEnabled(SelectedTwainDevice >= 0);
  Act_UlozitObrazek->setEnabled(JeObrazek && AktRezim == RezimUpravaObrazku);
  for (QAction *a : {Act_OtocitVlevo, Act_OtocitVpravo, Act_PreklopitHorizontalne, Act_PreklopitVertikalne, Act_StupneSede,
                     Act_Negativ, Act_ExportovatObrazek, Act_Kopirovat, Act_Vyjmout, Act_NavratKPuvodnimuObrazku})
    a->setEnabled(JeObrazek);
  // A disabled action does not answer its shortcut, so Ctrl+Z and Ctrl+Y are not taken away from
  // the note editor.
  Act_Zpet->setEnabled(false);
  Act_Vpred->setEnabled(false);
}

// Asks only when a picture is being edited; a viewed or empty window closes without a question.
// False stops the closing.
bool THX_F_IMG01::FormCloseQuery() {
  if (!(JeObrazek && AktRezim == RezimUpravaObrazku && KonecPrvniPruchod))
    return true;
  // Brings the window up, so with several pictures open the user sees which one the question is
  // about.
  Zobraz();
  hx::ui::Zprava zprava{QMessageBox::Warning, QStringLiteral("Uzavření multimediální dokumentace pacienta"),
                        QStringLiteral("Opravdu si přejete uzavřít rozpracovaný obrázek bez uložení?"),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
  if (hx::ui::zobrazZpravu(this, zprava) != QMessageBox::Yes)
    return false;
  // The user has agreed; a repeated query during the same closing must not ask again.
  KonecPrvniPruchod = false;
  return true;
}

// Leaves the register at once and does not wait for the destructor, so the count is right while
// the deletion is still pending. The destructor repeats the removal for windows destroyed without
// being closed.
void THX_F_IMG01::FormClose() {
  VycistiObrazek();
  ulozeniTwainZdroje();
  if (HX_O_Images)
    HX_O_Images->OdeberImageForm(this);
}

// Stores the product name, not the index, as the order of the sources can differ next time. An
// empty text means that none was selected.
void THX_F_IMG01::ulozeniTwainZdroje() {
  hx::ui::ulozParametrOkna(kOkno, QStringLiteral("VybranyTwainZdroj"),
                           SelectedTwainDevice >= 0 ? m_zdrojeTwain.value(SelectedTwainDevice).produkt : QString());
}

void THX_F_IMG01::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  HX_FR_RichView->RichViewEdit->setEnabled(true);
  // The remembered height is applied at the first showing only; later ones must not undo what the
  // user has set with the splitter.
  if (!m_vyskaTopPouzita) {
    m_vyskaTopPouzita = true;
    if (m_vyskaTop > 0) {
      // The total is at least one more than the upper part, so the picture gets a positive height:
      // 500 with a top of 120 gives 120 and 380, while a splitter only 60 high gives 120 and 1.
      const int celkem = std::max(Splitter->height(), m_vyskaTop + 1);
      Splitter->setSizes({m_vyskaTop, std::max(1, celkem - m_vyskaTop)});
    }
  }
}

// The size is stored as the user changes it, but not while the window is being built and first
// shown.
void THX_F_IMG01::resizeEvent(QResizeEvent *event) {
  TVkForm::resizeEvent(event);
  if (JeObrazek)
    ZobrazObrazek();
  if (!VytvareniOkna)
    UlozVelikostOkna(this, kOkno, false);
}

// Tells the note editor when the window gains or loses activation. The frame is tested because
// events can arrive before it exists; the base class gets the event in either case.
bool THX_F_IMG01::event(QEvent *event) {
  if (event->type() == QEvent::WindowActivate && HX_FR_RichView)
    HX_FR_RichView->AktivaceRichView();
  else if (event->type() == QEvent::WindowDeactivate && HX_FR_RichView)
    HX_FR_RichView->DeaktivaceRichView();
  return TVkForm::event(event);
}
