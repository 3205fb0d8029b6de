// The desk's multimedia documentation page: the thumbnails, the picture windows it opens and their callbacks.
#include "desk/HX_U_DESK20.h"

#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/multimdok.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/VkForm.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"
#include "ui/multimedia/HX_U_IMG01.h"
#include "ui/multimedia/HX_U_Images.h"

#include <QtCore/QDir>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryFile>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace hx::desk {

namespace {
// The same 180 stands as a literal in KresleniNahledu and in the list's icon, grid and item sizes,
// so a change of cell size has to reach all of them.
constexpr int Bunka = 180;
}

// The patient condition is added whatever podminka holds, so the text after "where" is not left
// empty for a user without restrictions. The select also brings the binary objekt, which the
// thumbnails are made from.
QList<TRec_MultimDok> NactiSeznamMultimDok(const QSqlDatabase &db, qint32 pacId, const TPodminka &podminka) {
  TPodminky vse;
  vse.pridej(podminka);
  vse.pridej(QStringLiteral("(pacId = ?)"), {pacId});
  const TPodminka p = vse.spoj();
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from MultimDok where ") + p.sql + QStringLiteral(" order by datum"),
                                p.hodnoty);
  return hx::data::nactiRadky<TRec_MultimDok>(q);
}

// The picture is drawn on the first call and kept in a static; later calls return the same image.
// NahledMultimDok then enlarges its 64 x 80 pixels to 144 x 180.
QImage IkonaPdf() {
  static const QImage ikona = [] {
    QImage i(64, 80, QImage::Format_RGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    p.setPen(QPen(QColor(0xb0, 0x10, 0x10), 3));
    p.drawRect(2, 2, 59, 75);
    p.fillRect(2, 46, 60, 20, QColor(0xb0, 0x10, 0x10));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(16);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(2, 46, 60, 20), Qt::AlignCenter, QStringLiteral("PDF"));
    return i;
  }();
  return ikona;
}

// An empty type counts as a picture. An unknown type or data that cannot be decoded gives a null
// image; ZobrazGrafiku still adds a cell for it, with only the frame and background drawn.
QImage NahledMultimDok(const TRec_MultimDok &rec) {
  const QString typ = rec.typObjektu.trimmed().toUpper();
  QImage obrazek;
  if (typ.isEmpty() || typ == QStringLiteral("IMG"))
    obrazek = QImage::fromData(rec.objekt, "JPEG");
  else if (typ == QStringLiteral("PDF"))
    obrazek = IkonaPdf();
  // This exit must stay before the scaling: a null image has zero size, so k would be 0 and the
  // divisions below would be by zero.
  if (obrazek.isNull())
    return {};
  // The longer side fills the cell: smaller pictures are enlarged too.
  const double k = std::max(obrazek.height() / double(Bunka), obrazek.width() / double(Bunka));
  // A 1200 x 800 picture gives k = 6.67 and becomes 180 x 120; a 90 x 45 one gives k = 0.5 and
  // grows to 180 x 90. The lower bound of 1 keeps very narrow pictures alive: 2000 x 3 would round
  // to a height of 0, and scaling to that yields a null image. The ratio is already in k, so Qt is
  // told to ignore it.
  return obrazek.scaled(std::max(1, int(std::lround(obrazek.width() / k))),
                        std::max(1, int(std::lround(obrazek.height() / k))), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

// Returns a reference to one shared function, so assigning to the result replaces the opener for
// every later PDF. The function returns false when the document could not be opened, and
// OtevriObjekt then shows a message.
std::function<bool(const QUrl &)> &otevreniVProhlizeci() {
  static std::function<bool(const QUrl &)> f = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
  return f;
}

void RegistrujStranuMultimedii() {
  tovarnyStran().insert(QStringLiteral("THX_F_DESK20"), [](QWidget *p) { return new THX_F_DESK20(p); });
}

} // namespace hx::desk

namespace {

/// Draws a thumbnail's cell: the frame tells the hot and the selected cell, the picture sits 8 pixels inside,
/// shrunk with its ratio kept when it does not fit and never enlarged here.
class KresleniNahledu : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The hot and the selected cell get the same light two-pixel frame; only the filled background
  // tells the selected one. The painter's state is saved and restored because the view uses the
  // same painter for the other cells.
  void paint(QPainter *p, const QStyleOptionViewItem &volby, const QModelIndex &index) const override {
    const QRect bunka = volby.rect;
    const QPalette &paleta = volby.palette;
    const bool vybrana = volby.state & QStyle::State_Selected;
    const bool horka = volby.state & QStyle::State_MouseOver;
    p->save();
    p->fillRect(bunka, vybrana ? paleta.highlight() : paleta.window());
    const QColor zvyrazneni = paleta.color(QPalette::Highlight).lighter(130);
    if (vybrana || horka)
      p->setPen(QPen(zvyrazneni, 2));
    else
      p->setPen(QPen(paleta.color(QPalette::Inactive, QPalette::Mid), 1));
    // The frame is moved one pixel inwards so that the two-pixel pen stays within the cell and
    // does not paint over its neighbours.
    p->drawRect(bunka.adjusted(1, 1, -1, -1));
    const QPixmap obraz = index.data(Qt::DecorationRole).value<QIcon>().pixmap(QSize(180, 180));
    const QRect misto = bunka.adjusted(8, 8, -8, -8);
    if (!obraz.isNull() && misto.isValid()) {
      // The logical size is used because on a high-density screen the pixmap can hold more pixels
      // than the area it should cover.
      QSize velikost = obraz.deviceIndependentSize().toSize();
      // A 180-pixel cell leaves 164 x 164 for the picture, so a 180 x 120 thumbnail is drawn as
      // 164 x 109.
      if (velikost.width() > misto.width() || velikost.height() > misto.height())
        velikost = velikost.scaled(misto.size(), Qt::KeepAspectRatio);
      QRect cil(QPoint(), velikost);
      cil.moveCenter(misto.center());
      p->drawPixmap(cil, obraz);
    }
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {180, 180}; }
};

// Must agree with the picture branch of NahledMultimDok, otherwise a cell could show a thumbnail
// that a double click does not open.
bool jeObrazek(const QString &typ) {
  const QString t = typ.trimmed().toUpper();
  return t.isEmpty() || t == QStringLiteral("IMG");
}
} // namespace

THX_F_DESK20::THX_F_DESK20(QWidget *parent) : TStranaDesky(parent) {
  setObjectName(QStringLiteral("HX_FR_DESK20"));
  NastavTitulek(QStringLiteral("Multimediální dokum."));
  const auto akce = [this](const char *nazev, const QString &text, const QString &napoveda,
                           const QKeySequence &klavesa = {}) {
    return hx::ui::akceOkna(this, nazev, text, napoveda, klavesa);
  };
  Act_MultimDok_NacistObrazekSoubor = akce("Act_MultimDok_NacistObrazekSoubor", QStringLiteral("Nový obrázek ze souboru"),
                                           QStringLiteral("Načtení nového obrázku ze souboru"));
  Act_MultimDok_NacistObrazekClipboard =
      akce("Act_MultimDok_NacistObrazekClipboard", QStringLiteral("Nový obrázek ze schránky"),
           QStringLiteral("Načtení nového obrázku ze schránky"));
  Act_MultimDok_NacistObrazekVideo = akce("Act_MultimDok_NacistObrazekVideo", QStringLiteral("Nový obrázek z videa"),
                                          QStringLiteral("Načtení nového obrázku z videa"));
  Act_MultimDok_NacistObrazekTWAIN = akce("Act_MultimDok_NacistObrazekTWAIN", QStringLiteral("Nový obrázek z TWAIN"),
                                          QStringLiteral("Načtení nového obrázku z TWAIN zdroje"));
  Act_MultimDok_Zrus = akce("Act_MultimDok_Zrus", QStringLiteral("Zrušení obrázku"),
                            QStringLiteral("Zrušení aktuálního obrázku"), Qt::Key_F5);
  Act_MultimDok_Aktualizace = akce("Act_MultimDok_Aktualizace", QStringLiteral("Aktualizovat"),
                                   QStringLiteral("Aktualizovat přehled obrázků"));
  // The numbers are cast to THX_F_IMG01_TypExtNacteniObrazku in NovyObrazek, so they must match
  // the order of that enumeration. Only 0, the clipboard, is also tested by the page itself.
  connect(Act_MultimDok_NacistObrazekClipboard, &QAction::triggered, this, [this] { NovyObrazek(0); });
  connect(Act_MultimDok_NacistObrazekSoubor, &QAction::triggered, this, [this] { NovyObrazek(1); });
  connect(Act_MultimDok_NacistObrazekVideo, &QAction::triggered, this, [this] { NovyObrazek(2); });
  connect(Act_MultimDok_NacistObrazekTWAIN, &QAction::triggered, this, [this] { NovyObrazek(3); });
  connect(Act_MultimDok_Zrus, &QAction::triggered, this, &THX_F_DESK20::ZrusObjekt);
  connect(Act_MultimDok_Aktualizace, &QAction::triggered, this, [this] {
    if (PacientOtevren())
      ZobrazGrafiku(Akt_Rec_MultimDok);
  });

  auto *hlavni = new QVBoxLayout(this);
  auto *lista = new QToolBar(this);
  lista->setObjectName(QStringLiteral("TB_MultimDok"));
  lista->setToolButtonStyle(Qt::ToolButtonTextOnly);
  const QList<QAction *> vsechny{Act_MultimDok_NacistObrazekSoubor, Act_MultimDok_NacistObrazekClipboard,
                                 Act_MultimDok_NacistObrazekVideo,  Act_MultimDok_NacistObrazekTWAIN,
                                 Act_MultimDok_Zrus,                Act_MultimDok_Aktualizace};
  lista->addActions(vsechny);
  hlavni->addWidget(lista);
  L_PrehledMultimDok = new QLabel(QStringLiteral("Přehled multimediálních objektů"), this);
  L_PrehledMultimDok->setObjectName(QStringLiteral("L_PrehledMultimDok"));
  hlavni->addWidget(L_PrehledMultimDok);
  V_MultimDok = new QListWidget(this);
  V_MultimDok->setObjectName(QStringLiteral("V_MultimDok"));
  V_MultimDok->setViewMode(QListView::IconMode);
  V_MultimDok->setIconSize(QSize(180, 180));
  V_MultimDok->setGridSize(QSize(180 + 5, 180 + 5));
  V_MultimDok->setSpacing(0);
  V_MultimDok->setResizeMode(QListView::Adjust);
  V_MultimDok->setMovement(QListView::Static);
  V_MultimDok->setSelectionMode(QAbstractItemView::SingleSelection);
  V_MultimDok->setMouseTracking(true);
  // The context menu is built from the actions added to the list, so it offers the same commands
  // as the toolbar and shares their enabled state.
  V_MultimDok->setContextMenuPolicy(Qt::ActionsContextMenu);
  V_MultimDok->addActions(vsechny);
  // The view does not take ownership of a delegate; the list is passed as its parent so that it is
  // deleted with the list.
  V_MultimDok->setItemDelegate(new KresleniNahledu(V_MultimDok));
  hlavni->addWidget(V_MultimDok, 1);
  connect(V_MultimDok, &QListWidget::itemSelectionChanged, this, &THX_F_DESK20::vyberZmenen);
  connect(V_MultimDok, &QListWidget::itemDoubleClicked, this, [this] { OtevriObjekt(); });

  T_DalsiGrafikaTwain = new QTimer(this);
  T_DalsiGrafikaTwain->setObjectName(QStringLiteral("T_DalsiGrafikaTwain"));
  T_DalsiGrafikaTwain->setSingleShot(true);
  T_DalsiGrafikaTwain->setInterval(100);
  // The next scan starts from the timer, not from the callback, so the picture window that asked
  // for it can finish its own call first. The timer is single-shot, and a repeated start within
  // 100 ms only begins the wait again, giving one new window.
  connect(T_DalsiGrafikaTwain, &QTimer::timeout, this, [this] {
    QCoreApplication::processEvents();
    NovyObrazek(3);
  });
  L_PrehledMultimDokCaption = L_PrehledMultimDok->text();
  NastavStavAkci();
}

// Covers a page destroyed without FrameDestroy, which otherwise has already cleared m_registr. The
// registry is deleted only while the global pointer still refers to the one this page created.
THX_F_DESK20::~THX_F_DESK20() {
  if (m_registr && HX_O_Images == m_registr)
    delete m_registr;
}

void THX_F_DESK20::FrameCreate(QWidget *Form) {
  TStranaDesky::FrameCreate(Form);
  if (HX_F_DM) {
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
  }
  // The page creates, and so owns, the registry of picture windows only when none exists yet. With
  // an existing one m_registr stays null and the page leaves it alone on closing.
  if (!HX_O_Images)
    m_registr = new THX_O_Images;
}

// The timer is stopped first so that a waiting scan cannot open a window while the page is being
// taken down. The registry goes before the database connections, and m_registr is cleared so that
// the destructor does not delete it again.
void THX_F_DESK20::FrameDestroy() {
  T_DalsiGrafikaTwain->stop();
  if (m_registr && HX_O_Images == m_registr)
    delete m_registr;
  m_registr = nullptr;
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
  TStranaDesky::FrameDestroy();
}

// The list is enabled before ZobrazGrafiku, which gives it the focus only when it is enabled.
// ObnovAktivniPrvek comes after it, since the reload may have moved the focus. The borrowed button
// is handed back in Deaktivace.
void THX_F_DESK20::Aktivace() {
  m_aktivni = true;
  hx::desk::PujcTlacitka(ParentForm, {.zruseni = Act_MultimDok_Zrus});
  V_MultimDok->setEnabled(PacientOtevren());
  ZobrazGrafiku(Akt_Rec_MultimDok);
  ObnovAktivniPrvek();
  NastavStavAkci();
}

bool THX_F_DESK20::Deaktivace() {
  ZapamatujAktivniPrvek();
  hx::desk::VratTlacitka(ParentForm, {.zruseni = Act_MultimDok_Zrus});
  m_aktivni = false;
  return true;
}

// Brings the open picture windows forward, lets them paint, and then asks them to close. Returns
// false when some window is still open afterwards, for example because it refused to close.
bool THX_F_DESK20::UzavreniPacienta() {
  THX_O_Images *r = HX_O_Images;
  if (r && r->ImageFormsCount() > 0) {
    r->ZobrazFormulare();
    QCoreApplication::processEvents();
    r->UzavriFormulare();
  }
  V_MultimDok->setEnabled(PacientOtevren());
  NastavStavAkci();
  return !r || r->ImageFormsCount() == 0;
}

void THX_F_DESK20::AktualizaceKarty() {
  V_MultimDok->setEnabled(PacientOtevren());
  if (!PacientOtevren())
    Akt_Rec_MultimDok = {};
  ZobrazGrafiku(Akt_Rec_MultimDok);
}

// Reloads the list and selects the record whose id equals rec.id; with a null id or no match
// nothing is selected. Without an open patient the list is just emptied.
void THX_F_DESK20::ZobrazGrafiku(const TRec_MultimDok &rec) {
  QList<TRec_MultimDok> radky;
  if (PacientOtevren()) {
    TPodminka podminka;
    if (HX_F_DMOPR && HX_F_DM) {
      const QString u = HX_F_DM->Rec_Akt_Uzivatel.UserName;
      // A user who may view the data of all workplaces gets no extra condition; for others the
      // list is limited through the pracoviste column.
      if (!HX_F_DMOPR->OpravneniDataVse(u, QStringLiteral("OPRPRAC"), OpravneniProhlizeni))
        podminka = HX_F_DMOPR->OpravneniDataListSQLPodminka(u, QStringLiteral("OPRPRAC"), OpravneniProhlizeni,
                                                            QStringLiteral("pracoviste"));
    }
    radky = hx::desk::NactiSeznamMultimDok(ADO_Spojeni.db(), Pacient().id, podminka);
    L_PrehledMultimDok->setText(L_PrehledMultimDokCaption);
  }
  // Callers pass Akt_Rec_MultimDok itself as rec. Without the blocker, clearing a list with a
  // selection would run vyberZmenen, which empties that record, and the id to be selected again
  // would be lost.
  const QSignalBlocker blok(V_MultimDok);
  MD_MultimDok.clear();
  V_MultimDok->clear();
  for (const TRec_MultimDok &r : radky) {
    // Rows without data get neither a cell nor an entry in MD_MultimDok. Both are filled together,
    // so a list row is also the index there: if the first of three records is empty, the second
    // has index 0 and the third 1.
    if (r.objekt.isEmpty())
      continue;
    hx::desk::RadekMultimDok m{r.id, r.pacId, r.pracoviste, r.datum, r.typObjektu, r.poznamka, qint32(MD_MultimDok.size())};
    MD_MultimDok << m;
    auto *polozka = new QListWidgetItem(QIcon(QPixmap::fromImage(hx::desk::NahledMultimDok(r))), QString(), V_MultimDok);
    polozka->setToolTip(r.poznamka);
    polozka->setSizeHint(QSize(180, 180));
    if (!rec.id.isNull() && r.id == rec.id)
      polozka->setSelected(true);
  }
  // The signals are blocked, so the selection is taken over by hand. This may overwrite the record
  // rec refers to, so rec must not be read after this call.
  vyberZmenen();
  if (V_MultimDok->isVisible() && V_MultimDok->isEnabled())
    V_MultimDok->setFocus();
}

// Copies the selected row to Akt_Rec_MultimDok without its type and data; whoever needs those
// reads the whole record through NactiVybranyObjekt. With no selection the record is emptied,
// which also disables the deletion.
void THX_F_DESK20::vyberZmenen() {
  const QList<QListWidgetItem *> vybrane = V_MultimDok->selectedItems();
  const int i = vybrane.isEmpty() ? -1 : V_MultimDok->row(vybrane.first());
  if (i < 0 || i >= MD_MultimDok.size()) {
    Akt_Rec_MultimDok = {};
  } else {
    const hx::desk::RadekMultimDok &m = MD_MultimDok.at(i);
    Akt_Rec_MultimDok = {};
    Akt_Rec_MultimDok.id = m.id;
    Akt_Rec_MultimDok.pacId = m.pacId;
    Akt_Rec_MultimDok.pracoviste = m.pracoviste;
    Akt_Rec_MultimDok.datum = m.datum;
    Akt_Rec_MultimDok.poznamka = m.poznamka;
  }
  NastavStavAkci();
}

void THX_F_DESK20::NastavStavAkci() {
  const bool otevren = PacientOtevren();
  for (QAction *a : {Act_MultimDok_NacistObrazekSoubor, Act_MultimDok_NacistObrazekClipboard,
                     Act_MultimDok_NacistObrazekVideo, Act_MultimDok_NacistObrazekTWAIN, Act_MultimDok_Aktualizace})
    a->setEnabled(otevren);
  Act_MultimDok_Zrus->setEnabled(otevren && !Akt_Rec_MultimDok.id.isNull());
}

// Reads the record afresh by id, including its data. An empty record is returned both when nothing
// is selected and when the reading fails, so callers test only the id.
TRec_MultimDok THX_F_DESK20::NactiVybranyObjekt() {
  TRec_MultimDok rec;
  if (!Akt_Rec_MultimDok.id.isNull() && !hx::ui::nactiMultimDok(ADO_Spojeni.db(), Akt_Rec_MultimDok.id, rec))
    rec = {};
  return rec;
}

THX_F_IMG01 *THX_F_DESK20::oknoObrazku() {
  THX_F_IMG01 *okno = VytvorImageForm();
  okno->SetAkt_Rec_Kartoteka(Pacient());
  // The picture window may outlive the page. The guarded pointer turns null when the page is
  // destroyed, and the callbacks then do nothing.
  QPointer<THX_F_DESK20> ja(this);
  okno->SetFunction_ParentObject_DESK20_Refresh([ja](TRec_MultimDok &rec) {
    if (ja)
      ja->DESK20_Refresh(rec);
  });
  okno->SetFunction_ParentObject_DESK20_DalsiGrafikaTwain([ja] {
    if (ja)
      ja->DalsiGrafikaTwain();
  });
  return okno;
}

THX_F_IMG01 *THX_F_DESK20::NovyObrazek(int druh) {
  if (!PacientOtevren())
    return nullptr;
  // The clipboard is checked before the window is created, so a failed attempt leaves no empty
  // window behind.
  if (druh == 0) {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage()) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba dat ve schránce"),
                                  QStringLiteral("Schránka neobsahuje vhodná data pro načtení obrázku!")});
      return nullptr;
    }
  }
  THX_F_IMG01 *okno = oknoObrazku();
  okno->ExtNactiObrazek(THX_F_IMG01_TypExtNacteniObrazku(druh));
  return okno;
}

void THX_F_DESK20::OtevriObjekt() {
  const TRec_MultimDok rec = NactiVybranyObjekt();
  if (rec.id.isNull())
    return;
  if (rec.typObjektu.trimmed().toUpper() == QStringLiteral("PDF")) {
    QTemporaryFile soubor(QDir::tempPath() + QStringLiteral("/MultimDok_XXXXXX.pdf"));
    // The viewer is a separate program and may read the file only after this function has
    // returned; automatic removal would delete it too early.
    soubor.setAutoRemove(false);
    // The flush is part of the test because a write can end in the buffer; a full disk then shows
    // here and not as a damaged document in the viewer.
    if (!soubor.open() || soubor.write(rec.objekt) != rec.objekt.size() || !soubor.flush()) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Otevření dokumentu PDF"),
                                  QStringLiteral("Dokument nelze zapsat do dočasného souboru: ") + soubor.errorString()});
      return;
    }
    const QString cesta = soubor.fileName();
    soubor.close();
    if (!hx::desk::otevreniVProhlizeci()(QUrl::fromLocalFile(cesta)))
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Otevření dokumentu PDF"),
                                  QStringLiteral("Pro dokumenty PDF není nastaven žádný prohlížeč.")});
    return;
  }
  if (!jeObrazek(rec.typObjektu))
    return;
  THX_O_Images *r = ImageRegistr();
  const qint32 i = r->NajdiImageFormImageId(rec.id);
  // A negative index means that no window shows this record. A window already open is brought
  // forward, so the same picture is not opened twice.
  if (THX_F_IMG01 *otevrene = i >= 0 ? r->PodejImageForm(i) : nullptr) {
    otevrene->Zobraz();
    otevrene->activateWindow();
    otevrene->setFocus();
    return;
  }
  THX_F_IMG01 *okno = oknoObrazku();
  // The window is entered under the record's id so that the search above finds it at the next
  // double click.
  r->SetImageId(okno, rec.id);
  okno->DetailObrazek(rec);
}

// The row is locked before the question is asked, so the user decides about a record that is
// already held. The inner block ends the lock's life before the list is read again.
void THX_F_DESK20::ZrusObjekt() {
  const TRec_MultimDok rec = NactiVybranyObjekt();
  if (rec.id.isNull() || !HX_F_DM)
    return;
  {
    hx::data::ZamekRadku zamek(ADO_SpojeniUpdate.db());
    TRec_MultimDok zamceny;
    if (!zamek.zamkni([&] { return hx::ui::zamkniMultimDok(ADO_SpojeniUpdate.db(), rec.id, zamceny); })) {
      HX_F_DM->ZobrazInfZamceno();
    } else if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Zrušení multimediální dokumentace"),
                                           QStringLiteral("Opravdu si přejete zrušit vybraný objekt multimediální "
                                                          "dokumentace?"),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
      hx::data::spust(ADO_SpojeniUpdate.db(), QStringLiteral("delete from MultimDok where id = ?"),
                      {rec.id.toString(QUuid::WithoutBraces)});
      // Reached only after the delete; an answer of No leaves the block without confirming
      // anything.
      zamek.potvrd();
    }
  }
  // Runs after a refusal or a locked record too, which refreshes the list. After a deletion the id
  // matches no row, so the selection ends up empty.
  ZobrazGrafiku(Akt_Rec_MultimDok);
}

// Called back by a picture window with its record, which becomes the selected one if the reloaded
// list contains it.
void THX_F_DESK20::DESK20_Refresh(TRec_MultimDok &rec) {
  Akt_Rec_MultimDok = rec;
  ZobrazGrafiku(rec);
}

void THX_F_DESK20::DalsiGrafikaTwain() { T_DalsiGrafikaTwain->start(); }
