// The invoice editor window with its manual and automatic entries.
#include "billing/run/HX_F_FAK03.h"

#include "billing/run/HX_F_VYUC04.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"
#include "patients/register/ciselniky_registru.h"
#include "print/HX_U_REP114.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/rozmery.h"
#include "ui/infra/zprava.h"

#include <QtCore/QBuffer>
#include <QtGui/QAction>
#include <QtGui/QIntValidator>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

// Builds the invoice editor, fills it from a record, keeps the totals in step with what is typed
// and stores the result with its lines. It runs in two modes: NovaFaktura opens a window for
// typing and reports through a callback, while the two automatic methods open it modally with
// prepared amounts and return whether it succeeded. Both modes go through naplnOkno,
// NastavTypFaktury and UlozeniFaktury. AktTypFak decides which amount enters the total, and
// m_plneniPoli holds back the payer lookup and the summing while code fills the boxes. A
// fingerprint of the contents, m_otisk, tells whether closing would lose unsaved work.
HX_FORMULAR(THX_F_FAK03, HX_F_FAK03)

using namespace hx::billing;

namespace {

// Without a data module or loaded parameters an empty record is returned, so callers can read its
// fields with no null test of their own.
TRec_Parametry parametry() {
  return HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry : TRec_Parametry{};
}

// Spaces and no-break spaces between thousands are removed before parsing, so "1 500" is read as
// 1500. Empty or unreadable text counts as zero, which means that a half-typed amount does not
// stop the recalculation.
Currency castka(const QLineEdit *e) {
  QString t = e->text();
  t.remove(QLatin1Char(' ')).remove(QChar(0xa0));
  return Currency::parse(t).value_or(Currency());
}
void nastavCastku(QLineEdit *e, Currency c) { e->setText(c.toString(2)); }
/// A name longer than its box shows its beginning, as a user reads it, not its end where the cursor was put.
void ukazOdZacatku(QLineEdit *e, const QString &t) {
  e->setText(t);
  e->setCursorPosition(0);
}

// A length of 0 leaves the box without a limit of its own, as the amounts use it. The limit also
// cuts text set by code, so a stored value longer than the box would be read back shortened. The
// digits validator guards typing only and lets an empty box through.
QLineEdit *pole(QWidget *rodic, const char *nazev, int delka, bool cislice = false) {
  auto *e = new QLineEdit(rodic);
  e->setObjectName(QString::fromLatin1(nazev));
  if (delka > 0)
    e->setMaxLength(delka);
  if (cislice)
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
  return e;
}

QAction *akce(QWidget *okno, const char *nazev, const QString &text, const QString &napoveda, QKeySequence klavesa = {}) {
  return hx::ui::akceOkna(okno, nazev, text, napoveda, klavesa, hx::ui::VolbaAkce::KlavesaCelehoOkna);
}

} // namespace

THX_F_FAK03::THX_F_FAK03(QWidget *parent)
    : TVkForm(parent), m_ciselniky(std::make_unique<hx::registr::CiselnikyRegistru>()) {
  setObjectName(QStringLiteral("HX_F_FAK03"));
  // The codebooks must be loaded before vytvorOvladace, which fills the combo boxes from them.
  // After a database error the message is shown and the window is still built, with whatever the
  // codebooks hold by then.
  try {
    m_ciselniky->nacti(HX_F_DM->ADO_Spojeni());
    m_ciselniky->nactiSazby();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Faktury - detail"), e.zprava()});
  }
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(QStringLiteral("Faktury - detail"));
  setBorderStyle(bsSingle);
  setPosition(poScreenCenter);
  vytvorOvladace();
  NactiPoziciOkna(this, false);
}

THX_F_FAK03::~THX_F_FAK03() { UlozPoziciOkna(this, false); }

QSqlDatabase THX_F_FAK03::db() const { return HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase(); }

// Creates the controls from top to bottom and connects them at the end, once they all exist. The
// handlers capture `this` and use boxes of other panels, so a connection made earlier could reach
// a pointer that is still null.
void THX_F_FAK03::vytvorOvladace() {
  auto *hlavni = new QVBoxLayout(this);
  // Header.
  auto *hlava = new QGridLayout;
  auto *titul = new QLabel(QStringLiteral("FAKTURA"), this);
  QFont f = titul->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.4);
  titul->setFont(f);
  L_TypFaktury = new QLabel(this);
  L_TypFaktury->setObjectName(QStringLiteral("L_TypFaktury"));
  B_TypFaktury = new QToolButton(this);
  B_TypFaktury->setObjectName(QStringLiteral("B_TypFaktury"));
  B_TypFaktury->setText(QStringLiteral("Typ faktury"));
  B_TypFaktury->setPopupMode(QToolButton::InstantPopup);
  Act_FakturaZaDavky = akce(this, "Act_FakturaZaDavky", QStringLiteral("Faktura za dávky"), QStringLiteral("Faktura za dávky"));
  Act_FakturaZaObdobi = akce(this, "Act_FakturaZaObdobi", QStringLiteral("Faktura za období"),
                             QStringLiteral("Faktura za období"));
  auto *menu = new QMenu(B_TypFaktury);
  menu->addActions({Act_FakturaZaDavky, Act_FakturaZaObdobi});
  B_TypFaktury->setMenu(menu);
  E_Rok = pole(this, "E_Rok", 4, true);
  // The year is taken from the record and cannot be typed; nastavMesic relies on it when it works
  // out the tax date.
  E_Rok->setReadOnly(true);
  E_Rok->setMaximumWidth(60);
  E_Mesic = pole(this, "E_Mesic", 2, true);
  E_Mesic->setMaximumWidth(40);
  E_CisFak = pole(this, "E_CisFak", 12, true);
  E_VydFond = new TVkComboEdit(this);
  E_VydFond->setObjectName(QStringLiteral("E_VydFond"));
  E_VydFond->setMaxLength(3);
  L_VydFond = new QLabel(this);
  L_VydFond->setObjectName(QStringLiteral("L_VydFond"));
  E_DruhPece = new TVkComboEdit(this);
  E_DruhPece->setObjectName(QStringLiteral("E_DruhPece"));
  E_DruhPece->setMaxLength(2);
  L_DruhPece = new QLabel(this);
  L_DruhPece->setObjectName(QStringLiteral("L_DruhPece"));
  CB_DruhPojisteni = new QComboBox(this);
  CB_DruhPojisteni->setObjectName(QStringLiteral("CB_DruhPojisteni"));
  Napln_ComboBox(m_ciselniky->CisDruhPojisteni, CB_DruhPojisteni);
  hlava->setColumnStretch(4, 1);
  hlava->addWidget(titul, 0, 0);
  hlava->addWidget(L_TypFaktury, 0, 1);
  hlava->addWidget(B_TypFaktury, 0, 2);
  hlava->addWidget(new QLabel(QStringLiteral("Období zpracování:"), this), 1, 0);
  auto *obdobi = new QHBoxLayout;
  obdobi->addWidget(E_Rok);
  obdobi->addWidget(new QLabel(QStringLiteral("/"), this));
  obdobi->addWidget(E_Mesic);
  hlava->addLayout(obdobi, 1, 1);
  hlava->addWidget(new QLabel(QStringLiteral("Číslo faktury:"), this), 1, 2);
  hlava->addWidget(E_CisFak, 1, 3);
  auto *kody = new QHBoxLayout;
  kody->addWidget(new QLabel(QStringLiteral("Výd. fond:"), this));
  kody->addWidget(E_VydFond);
  kody->addWidget(L_VydFond, 1);
  kody->addWidget(new QLabel(QStringLiteral("Druh péče:"), this));
  kody->addWidget(E_DruhPece);
  kody->addWidget(L_DruhPece, 1);
  kody->addWidget(new QLabel(QStringLiteral("Druh poj.:"), this));
  kody->addWidget(CB_DruhPojisteni);
  E_VydFond->setFixedWidth(80);
  E_DruhPece->setFixedWidth(80);
  hlava->addLayout(kody, 2, 0, 1, 5);
  hlavni->addLayout(hlava);

  // Provider and payer side by side.
  auto *strany = new QHBoxLayout;
  auto *gp = new QGroupBox(QStringLiteral("Poskytovatel:"), this);
  auto *fp = new QGridLayout(gp);
  fp->setVerticalSpacing(2);
  E_PoskytIcz = pole(gp, "E_PoskytIcz", 8, true);
  E_PoskytIc = pole(gp, "E_PoskytIc", 8, true);
  E_PoskytPobocka = pole(gp, "E_PoskytPobocka", 2, true);
  E_PoskytDic = pole(gp, "E_PoskytDic", 11);
  E_PoskytDicSkupina = pole(gp, "E_PoskytDicSkupina", 10);
  E_PoskytNaz1 = pole(gp, "E_PoskytNaz1", 100);
  E_PoskytNaz2 = pole(gp, "E_PoskytNaz2", 100);
  E_PoskytUlice = pole(gp, "E_PoskytUlice", 50);
  E_PoskytPSC = pole(gp, "E_PoskytPSC", 10);
  E_PoskytObec = pole(gp, "E_PoskytObec", 50);
  E_PoskytRejstrik = pole(gp, "E_PoskytRejstrik", 250);
  E_PoskytPoznamka = pole(gp, "E_PoskytPoznamka", 255);
  E_PoskytBNazev = pole(gp, "E_PoskytBNazev", 50);
  E_PoskytBSidlo = pole(gp, "E_PoskytBSidlo", 50);
  E_PoskytBUcet = pole(gp, "E_PoskytBUcet", 30);
  E_PoskytBKod = pole(gp, "E_PoskytBKod", 10);
  for (auto [t, e] : std::initializer_list<std::pair<const char *, QLineEdit *>>{
           {"IČZ:", E_PoskytIcz}, {"IČO:", E_PoskytIc}, {"Pobočka:", E_PoskytPobocka}, {"DIČ:", E_PoskytDic},
           {"DIČ sk.:", E_PoskytDicSkupina}, {"Název:", E_PoskytNaz1}, {"Dop. název:", E_PoskytNaz2},
           {"Ulice:", E_PoskytUlice}, {"PSČ:", E_PoskytPSC}, {"Obec:", E_PoskytObec}, {"Zápis:", E_PoskytRejstrik},
           {"Pozn.:", E_PoskytPoznamka}, {"Peněžní ústav:", E_PoskytBNazev}, {"Sídlo:", E_PoskytBSidlo},
           {"Číslo účtu:", E_PoskytBUcet}, {"Kód peněžního ústavu:", E_PoskytBKod}}) {
    // Two columns of pairs, so that the window fits a small screen.
    const int i = fp->count() / 2;
    // The index comes from the number of items already in the grid, two for each pair, and wraps
    // after eight rows. The tenth pair has index 9, so its label goes to row 1, column 2 and its
    // box to column 3.
    fp->addWidget(new QLabel(QString::fromUtf8(t), gp), i % 8, (i / 8) * 2);
    fp->addWidget(e, i % 8, (i / 8) * 2 + 1);
    e->setMinimumWidth(160);
  }
  // The account number is read whole, prefix, number and bank code; the box is as wide as its field.
  const QFontMetrics fm = E_PoskytBUcet->fontMetrics();
  // The line edit's own size hint is made for 17 letters "x". That part is taken away and replaced
  // by the width of as many zeros as the box allows, here 30, so the frame and margins stay
  // counted in.
  E_PoskytBUcet->setMinimumWidth(E_PoskytBUcet->sizeHint().width() - fm.horizontalAdvance(QLatin1Char('x')) * 17 +
                                 fm.horizontalAdvance(QString(E_PoskytBUcet->maxLength(), QLatin1Char('0'))));
  // The names are read whole: a practice's or an insurer's name runs to some fifty letters.
  for (QLineEdit *e : {E_PoskytNaz1, E_PoskytNaz2})
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(52, QLatin1Char('a'))));
  auto *gz = new QGroupBox(QStringLiteral("Plátce"), this);
  auto *fz = new QFormLayout(gz);
  fz->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  fz->setVerticalSpacing(2);
  E_PlatceKodPoj = new TVkComboEdit(gz);
  E_PlatceKodPoj->setObjectName(QStringLiteral("E_PlatceKodPoj"));
  E_PlatceKodPoj->setMaxLength(3);
  E_PlatceIc = pole(gz, "E_PlatceIc", 8, true);
  E_PlatceDic = pole(gz, "E_PlatceDic", 11);
  E_PlatceDicSkupina = pole(gz, "E_PlatceDicSkupina", 11);
  E_PlatceNaz1 = pole(gz, "E_PlatceNaz1", 100);
  E_PlatceNaz2 = pole(gz, "E_PlatceNaz2", 100);
  E_PlatceUlice = pole(gz, "E_PlatceUlice", 50);
  E_PlatcePSC = pole(gz, "E_PlatcePSC", 10);
  E_PlatceObec = pole(gz, "E_PlatceObec", 50);
  for (QLineEdit *e : {E_PlatceNaz1, E_PlatceNaz2})
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('a'))));
  fz->addRow(QStringLiteral("Zdr. poj.:"), E_PlatceKodPoj);
  for (auto [t, e] : std::initializer_list<std::pair<const char *, QLineEdit *>>{
           {"IČO:", E_PlatceIc}, {"DIČ:", E_PlatceDic}, {"DIČ sk.:", E_PlatceDicSkupina}, {"Název:", E_PlatceNaz1},
           {"Dop. název:", E_PlatceNaz2}, {"Ulice:", E_PlatceUlice}, {"PSČ:", E_PlatcePSC}, {"Obec:", E_PlatceObec}})
    fz->addRow(QString::fromUtf8(t), e);
  E_DatVys = new TVkDateEdit(gz);
  E_DatVys->setObjectName(QStringLiteral("E_DatVys"));
  E_DatDan = new TVkDateEdit(gz);
  E_DatDan->setObjectName(QStringLiteral("E_DatDan"));
  E_DatSpl = new TVkDateEdit(gz);
  E_DatSpl->setObjectName(QStringLiteral("E_DatSpl"));
  fz->addRow(QStringLiteral("Datum vystavení:"), E_DatVys);
  fz->addRow(QStringLiteral("Datum dan. plnění:"), E_DatDan);
  fz->addRow(QStringLiteral("Datum splatnosti:"), E_DatSpl);
  strany->addWidget(gp);
  strany->addWidget(gz);
  hlavni->addLayout(strany);

  // Batches panel.
  P_Davky = new QGroupBox(QStringLiteral("Přehled fakturovaných dávek"), this);
  P_Davky->setObjectName(QStringLiteral("P_Davky"));
  auto *ld = new QVBoxLayout(P_Davky);
  // The 16 columns, their headings and the cells put together in nactiDavkyFaktury must keep the
  // same number and order.
  G_Davky = new QTableWidget(0, 16, P_Davky);
  G_Davky->setObjectName(QStringLiteral("G_Davky"));
  G_Davky->setHorizontalHeaderLabels({QStringLiteral("Rok"), QStringLiteral("Měsíc"), QStringLiteral("Dávka"),
                                      QStringLiteral("Druh.poj."), QStringLiteral("Char."), QStringLiteral("Typ"),
                                      QStringLiteral("IČZ"), QStringLiteral("Výd. fond"), QStringLiteral("Body"),
                                      QStringLiteral("Body kat."), QStringLiteral("P.mat."), QStringLiteral("ZÚM"),
                                      QStringLiteral("Pau"), QStringLiteral("Saz.bod."), QStringLiteral("Dat.vyt."),
                                      QStringLiteral("Poznámka")});
  G_Davky->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Davky->verticalHeader()->hide();
  G_Davky->setMaximumHeight(110);
  G_Davky->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  ld->addWidget(G_Davky);
  auto *kd = new QHBoxLayout;
  kd->addStretch();
  kd->addWidget(new QLabel(QStringLiteral("Kč za dávky:"), P_Davky));
  E_KcDavky = pole(P_Davky, "E_KcDavky", 0);
  E_KcDavky->setReadOnly(true);
  E_KcDavky->setMaximumWidth(140);
  kd->addWidget(E_KcDavky);
  ld->addLayout(kd);
  hlavni->addWidget(P_Davky);

  // Period and capitation panels.
  auto panel = [this, hlavni](QWidget *&p, const char *nazev, const QString &titulek, QLineEdit *&m, QLineEdit *&r,
                              QLineEdit *&kc, const char *nm, const char *nr, const char *nk) {
    // The pointers come in by reference, so the lambda fills the window's own members. It adds the
    // finished row to the main layout itself, which means the order of the calls is the order on
    // the screen.
    p = new QWidget(this);
    p->setObjectName(QString::fromLatin1(nazev));
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(titulek, p));
    m = pole(p, nm, 2, true);
    r = pole(p, nr, 4, true);
    kc = pole(p, nk, 0);
    m->setMaximumWidth(40);
    r->setMaximumWidth(60);
    kc->setMaximumWidth(120);
    l->addWidget(m);
    l->addWidget(new QLabel(QStringLiteral("Roku:"), p));
    l->addWidget(r);
    l->addWidget(new QLabel(QStringLiteral("Kč:"), p));
    l->addWidget(kc);
    l->addStretch();
    hlavni->addWidget(p);
    return l;
  };
  QHBoxLayout *lo = panel(P_Obdobi, "P_Obdobi", QStringLiteral("Fakturováno za období:"), E_ObdMesic, E_ObdRok, E_ObdKc,
                          "E_ObdMesic", "E_ObdRok", "E_ObdKc");
  // The returned row already ends with a stretch, so the kind of payment added here sits at its
  // right edge. The capitation panel has no such box and its result is not used.
  lo->addWidget(new QLabel(QStringLiteral("Dr. úhr.:"), P_Obdobi));
  CB_ObdDruhUhrady = new QComboBox(P_Obdobi);
  CB_ObdDruhUhrady->setObjectName(QStringLiteral("CB_ObdDruhUhrady"));
  Napln_ComboBox(m_ciselniky->CisDruhUhrady, CB_ObdDruhUhrady);
  lo->addWidget(CB_ObdDruhUhrady);
  panel(P_Kapitace, "P_Kapitace", QStringLiteral("Kapitace - fakturováno za období:"), E_KapMesic, E_KapRok, E_KapKc,
        "E_KapMesic", "E_KapRok", "E_KapKc");

  // Footer.
  P_Paticka = new QWidget(this);
  P_Paticka->setObjectName(QStringLiteral("P_Paticka"));
  auto *fo = new QGridLayout(P_Paticka);
  fo->setContentsMargins(0, 0, 0, 0);
  E_Celkem = pole(P_Paticka, "E_Celkem", 0);
  E_Celkem->setReadOnly(true);
  E_Srazky = pole(P_Paticka, "E_Srazky", 0);
  E_KUhrade = pole(P_Paticka, "E_KUhrade", 0);
  E_KUhrade->setReadOnly(true);
  E_Poznamka = pole(P_Paticka, "E_Poznamka", 255);
  for (QLineEdit *e : {E_Celkem, E_Srazky, E_KUhrade})
    e->setMaximumWidth(140);
  fo->setVerticalSpacing(2);
  fo->addWidget(new QLabel(QStringLiteral("Celkem Kč:"), P_Paticka), 0, 0);
  fo->addWidget(E_Celkem, 0, 1);
  fo->addWidget(new QLabel(QStringLiteral("Srážky (splátky, pohledávky):"), P_Paticka), 1, 0);
  fo->addWidget(E_Srazky, 1, 1);
  fo->addWidget(new QLabel(QStringLiteral("K úhradě celkem Kč:"), P_Paticka), 2, 0);
  fo->addWidget(E_KUhrade, 2, 1);
  fo->addWidget(new QLabel(QStringLiteral("Poznámka:"), P_Paticka), 3, 0);
  fo->addWidget(E_Poznamka, 3, 1, 1, 3);
  Act_Zavrit = akce(this, "Act_Zavrit", QStringLiteral("Zavřít"), QStringLiteral("Zavřít bez uložení, tisku"),
                    Qt::Key_Escape);
  Act_Ulozeni = akce(this, "Act_Ulozeni", QStringLiteral("Uložení"), QStringLiteral("Uložení faktury"), Qt::Key_F2);
  Act_UlozeniTisk = akce(this, "Act_UlozeniTisk", QStringLiteral("Uložení + tisk"), QStringLiteral("Uložení a tisk faktury"),
                         Qt::Key_F9);
  auto *tl = new QHBoxLayout;
  tl->addStretch();
  for (QAction *a : {Act_Zavrit, Act_Ulozeni, Act_UlozeniTisk}) {
    auto *b = new QPushButton(a->text(), P_Paticka);
    // Dropping the first four characters "Act_" names the button after its action: Act_Zavrit
    // gives B_Zavrit.
    b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
    b->setToolTip(a->toolTip());
    b->setAutoDefault(false);
    b->setDefault(a == Act_UlozeniTisk);
    // A click only triggers the action, so the button and the shortcut key share one path.
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    tl->addWidget(b);
  }
  fo->addLayout(tl, 4, 0, 1, 4);
  hlavni->addWidget(P_Paticka);
  hlavni->addStretch();

  connect(Act_FakturaZaDavky, &QAction::triggered, this, [this] { NastavTypFaktury(1); });
  connect(Act_FakturaZaObdobi, &QAction::triggered, this, [this] { NastavTypFaktury(2); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] {
    // Leaving without saving must clear the result, because dokonciAutomat returns it to the
    // caller.
    m_vysledek = false;
    Zavri();
  });
  connect(Act_Ulozeni, &QAction::triggered, this, [this] { UlozeniFaktury(false); });
  connect(Act_UlozeniTisk, &QAction::triggered, this, [this] { UlozeniFaktury(true); });
  connect(E_PlatceKodPoj, &TVkComboEdit::ButtonClick, this, [this] { hx::ciselniky::VyberKodCisPoj_ComboEdit(E_PlatceKodPoj); });
  connect(E_VydFond, &TVkComboEdit::ButtonClick, this, [this] { hx::ciselniky::VyberKodCisFON_ComboEdit(E_VydFond); });
  connect(E_DruhPece, &TVkComboEdit::ButtonClick, this, [this] { hx::ciselniky::VyberKodCisDPECE_ComboEdit(E_DruhPece); });
  connect(E_PlatceKodPoj, &QLineEdit::textChanged, this, [this](const QString &t) {
    // The payer is looked up once the code has its three characters. The flag stops this while
    // naplnOkno sets the code, otherwise the payer's details held in the record would be
    // overwritten from the codebook.
    if (t.size() == 3 && !m_plneniPoli)
      naplnPlatce();
  });
  connect(E_VydFond, &QLineEdit::textChanged, this, [this](const QString &t) {
    // This runs for typed and for filled text alike, so the name is also right after naplnOkno.
    // The code is looked up in capitals, in the form in which prectiOkno stores it.
    L_VydFond->setText(NazevVydavajicihoFondu(db(), t.toUpper()));
  });
  connect(E_DruhPece, &QLineEdit::textChanged, this, [this](const QString &t) {
    L_DruhPece->setText(NazevDruhuPece(db(), t.toUpper()));
  });
  // textEdited comes from the user's typing and not from setText, so nastavMesic can write into
  // the other two month boxes without the handlers calling each other in a circle.
  connect(E_Mesic, &QLineEdit::textEdited, this, [this](const QString &t) { nastavMesic(t, E_Mesic); });
  connect(E_ObdMesic, &QLineEdit::textEdited, this, [this](const QString &t) { nastavMesic(t, E_ObdMesic); });
  connect(E_KapMesic, &QLineEdit::textEdited, this, [this](const QString &t) { nastavMesic(t, E_KapMesic); });
  for (QLineEdit *e : {E_KcDavky, E_ObdKc, E_KapKc})
    connect(e, &QLineEdit::textChanged, this, [this] {
      if (m_plneniPoli)
        return;
      // An invoice for batches counts the batch sum, one for a period the period amount, and both
      // add the capitation. With 12 000 for batches and 3 000 of capitation, type 1 gives 15 000
      // even when the period box also holds 12 000.
      nastavCastku(E_Celkem, (AktTypFak == 1 ? castka(E_KcDavky) : AktTypFak == 2 ? castka(E_ObdKc) : Currency()) +
                                 castka(E_KapKc));
    });
  for (QLineEdit *e : {E_Celkem, E_Srazky})
    connect(e, &QLineEdit::textChanged, this, [this] { PrepocitejKUhrade(); });
}

// Keeps the three month boxes alike, whichever of them is typed into; the source is left out so
// that its cursor does not jump.
void THX_F_FAK03::nastavMesic(const QString &mesic, QLineEdit *zdroj) {
  for (QLineEdit *e : {E_Mesic, E_ObdMesic, E_KapMesic})
    if (e != zdroj)
      e->setText(mesic);
  const int m = mesic.toInt();
  // The tax date follows a valid month only. Typing "12" passes through "1", so the date is set
  // for January and then for December; an empty box, 0 or 13 leaves the date as it was.
  if (m >= 1 && m <= 12)
    E_DatDan->setDatum(PosledniDenMesice(E_Rok->text().toInt(), m));
}

// Copies the practice's details over those in the record. The IČZ, the branch and the provider's
// note are not touched and stay as the caller gave them.
void THX_F_FAK03::poskytovatelZParametru(TRec_Faktury &f) const {
  const TRec_Parametry p = parametry();
  f.poskytIc = p.ic;
  f.poskytDic = p.dic;
  f.poskytDicSkupina = p.dicSkupina;
  f.poskytNaz1 = p.nazev;
  f.poskytNaz2 = p.doplnujiciNazev;
  f.poskytUlice = p.ulice;
  f.poskytPSC = p.psc;
  f.poskytObec = p.obec;
  f.poskytRejstrik = p.rejstrik;
  f.poskytBNazev = p.banka.b_nazev;
  f.poskytBSidlo = p.banka.b_sidlo;
  f.poskytBUcet = p.banka.b_ucet;
  f.poskytBKod = p.banka.b_kod;
}

// Fills the payer by its insurer code. For an unknown code the record and `dnySplatnosti` stay
// unchanged, so the caller must give the latter a starting value.
void THX_F_FAK03::platceZCiselniku(TRec_Faktury &f, bool splatnost, int *dnySplatnosti) const {
  TRec_CisPoj p;
  if (!PojistovnaPlatce(db(), f.platceKodPoj, p))
    return;
  f.platceIc = p.ico;
  f.platceDic = p.dic;
  f.platceDicSkupina = p.dicSkupina;
  // An insurer entered without its addressee line (the codebooks a new practice loads have none) is named by its
  // name, as the insurer's editor proposes the line.
  f.platceNaz1 = p.adr1.trimmed().isEmpty() ? p.nazev : p.adr1;
  f.platceNaz2 = p.adr2;
  f.platceUlice = p.ulice;
  f.platcePSC = p.psc;
  f.platceObec = p.mesto;
  const TRec_Parametry par = parametry();
  // An insurer with an account of its own puts it in place of the practice's.
  if (!p.b_ucet.isEmpty()) {
    f.poskytBNazev = p.b_nazev;
    f.poskytBSidlo = p.b_sidlo;
    f.poskytBUcet = p.b_ucet;
    f.poskytBKod = p.b_kod;
  } else if (splatnost) {
    f.poskytBNazev = par.banka.b_nazev;
    f.poskytBSidlo = par.banka.b_sidlo;
    f.poskytBUcet = par.banka.b_ucet;
    f.poskytBKod = par.banka.b_kod;
  }
  if (dnySplatnosti)
    *dnySplatnosti = p.b_dnysp;
  if (splatnost) {
    // The insurer's days win over the practice's. With 0 for the insurer and 14 for the practice,
    // an invoice issued on 1 March is due on 15 March; if neither is above zero, the due date
    // stays as it is.
    const int dny = p.b_dnysp > 0 ? p.b_dnysp : par.banka.b_dnysp;
    if (dny > 0 && !f.datVys.isNull())
      f.datSpl = TDateTime::fromDateTime(f.datVys.toDateTime().addDays(dny));
  }
}

// This one table pairs the text boxes with the record's fields for both naplnOkno and prectiOkno,
// so a box added here is filled and read back without further code. The fund and the kind of care
// are handled apart, because they are also turned into capitals.
QList<std::pair<QLineEdit *, QString TRec_Faktury::*>> THX_F_FAK03::textovaPole() const {
  return {{E_PoskytIcz, &TRec_Faktury::poskytIcz},       {E_PoskytIc, &TRec_Faktury::poskytIc},
          {E_PoskytPobocka, &TRec_Faktury::poskytPobocka}, {E_PoskytDic, &TRec_Faktury::poskytDic},
          {E_PoskytDicSkupina, &TRec_Faktury::poskytDicSkupina}, {E_PoskytNaz1, &TRec_Faktury::poskytNaz1},
          {E_PoskytNaz2, &TRec_Faktury::poskytNaz2},     {E_PoskytUlice, &TRec_Faktury::poskytUlice},
          {E_PoskytPSC, &TRec_Faktury::poskytPSC},       {E_PoskytObec, &TRec_Faktury::poskytObec},
          {E_PoskytRejstrik, &TRec_Faktury::poskytRejstrik}, {E_PoskytPoznamka, &TRec_Faktury::poskytPoznamka},
          {E_PoskytBNazev, &TRec_Faktury::poskytBNazev}, {E_PoskytBSidlo, &TRec_Faktury::poskytBSidlo},
          {E_PoskytBUcet, &TRec_Faktury::poskytBUcet},   {E_PoskytBKod, &TRec_Faktury::poskytBKod},
          {E_PlatceKodPoj, &TRec_Faktury::platceKodPoj}, {E_PlatceIc, &TRec_Faktury::platceIc},
          {E_PlatceDic, &TRec_Faktury::platceDic},       {E_PlatceDicSkupina, &TRec_Faktury::platceDicSkupina},
          {E_PlatceNaz1, &TRec_Faktury::platceNaz1},     {E_PlatceNaz2, &TRec_Faktury::platceNaz2},
          {E_PlatceUlice, &TRec_Faktury::platceUlice},   {E_PlatcePSC, &TRec_Faktury::platcePSC},
          {E_PlatceObec, &TRec_Faktury::platceObec},     {E_Poznamka, &TRec_Faktury::poznamka}};
}

void THX_F_FAK03::naplnOkno(const TRec_Faktury &f) {
  // Until the flag is cleared at the end, setting the insurer code does not start a payer lookup
  // and setting the amounts does not sum them.
  m_plneniPoli = true;
  E_Rok->setText(f.rok ? QString::number(f.rok) : QString());
  // Month 3 is shown as "03", while 0 means no month and leaves the box empty.
  const QString mesic = f.mesic ? QString::number(f.mesic).rightJustified(2, QLatin1Char('0')) : QString();
  E_Mesic->setText(mesic);
  E_CisFak->setText(QString::number(f.cisFak));
  E_VydFond->setText(f.vydFond);
  E_DruhPece->setText(f.druhPece);
  NastavKod_ComboBox(m_ciselniky->CisDruhPojisteni, CB_DruhPojisteni, f.druhPojisteni);
  for (const auto &[e, m] : textovaPole())
    ukazOdZacatku(e, f.*m);
  E_DatVys->setDatum(f.datVys);
  E_DatDan->setDatum(f.datDan);
  E_DatSpl->setDatum(f.datSpl);
  nastavCastku(E_Celkem, f.celkem);
  nastavCastku(E_Srazky, f.srazky);
  // Set after the total and the deductions, since a change of either recalculates this box and
  // would replace the record's amount.
  nastavCastku(E_KUhrade, f.celkemKUhrade);
  E_ObdRok->setText(E_Rok->text());
  E_ObdMesic->setText(mesic);
  nastavCastku(E_ObdKc, {});
  E_KapRok->clear();
  E_KapMesic->clear();
  nastavCastku(E_KapKc, {});
  // The period, capitation and batch amounts start at zero; the automatic methods put theirs in
  // after this method, so they have to call it first.
  nastavCastku(E_KcDavky, {});
  m_plneniPoli = false;
}

TRec_Faktury THX_F_FAK03::prectiOkno() const {
  // Starting from the current record keeps the values that have no box in the window, its `id`
  // among them.
  TRec_Faktury f = Akt_Rec_Faktury;
  f.typFak = qint16(AktTypFak);
  // The box takes at most four digits, so the year fits into 16 bits; an empty box gives 0.
  f.rok = qint16(E_Rok->text().toInt());
  f.mesic = qint16(E_Mesic->text().toInt());
  f.cisFak = E_CisFak->text().toLongLong();
  f.vydFond = E_VydFond->text().trimmed().toUpper();
  f.druhPece = E_DruhPece->text().trimmed().toUpper();
  f.druhPojisteni = ZjistiKod_ComboBox(m_ciselniky->CisDruhPojisteni, CB_DruhPojisteni);
  for (const auto &[e, m] : textovaPole())
    f.*m = e->text().trimmed();
  f.datVys = E_DatVys->Datum();
  f.datDan = E_DatDan->Datum();
  f.datSpl = E_DatSpl->Datum();
  f.celkem = castka(E_Celkem);
  f.srazky = castka(E_Srazky);
  f.celkemKUhrade = castka(E_KUhrade);
  // The invoice carries the user who is logged in at the moment of reading, with the signature
  // from the same record.
  if (HX_F_DM) {
    f.UserName = HX_F_DM->Rec_Akt_Uzivatel.UserName;
    f.vystavil = HX_F_DM->Rec_Akt_Uzivatel.podpis;
  }
  return f;
}

// Shows the panels that belong to the kind of invoice and recalculates the total. Choosing the
// current kind again does nothing, so typed deductions survive; callers that need the full setup
// put AktTypFak to 0 first.
void THX_F_FAK03::NastavTypFaktury(int typ) {
  if (typ == AktTypFak)
    return;
  P_Paticka->hide();
  if (typ == 1) {
    L_TypFaktury->setText(QStringLiteral("za dávky"));
    P_Obdobi->hide();
    P_Davky->show();
  } else {
    L_TypFaktury->setText(QStringLiteral("za období"));
    P_Obdobi->setVisible(castka(E_ObdKc) > Currency());
    P_Davky->hide();
  }
  // The capitation row depends on its amount and not on the kind of invoice, so it is hidden at
  // zero in both kinds.
  P_Kapitace->setVisible(castka(E_KapKc) > Currency());
  // The footer is shown again here also for an invoice that was opened with no kind, where
  // dokonciAutomat had hidden it.
  P_Paticka->show();
  // Must be set before the recalculation below, which picks the amount by it.
  AktTypFak = typ;
  PrepocitejCelkem();
  prizpusobVelikost();
}

void THX_F_FAK03::prizpusobVelikost() {
  // The window takes the size of what is shown. Once it scrolls inside (a room lower than the invoice), the scroll
  // area's own hint says nothing of the content: the window then takes the content's size within the room.
  const auto *oblast = findChild<QScrollArea *>(QStringLiteral("SB_Obsah"), Qt::FindDirectChildrenOnly);
  if (oblast && oblast->widget()) {
    // The margin is what the window takes up around the viewport, plus the width of a scroll bar.
    // Without that extra width a vertical bar would cover part of the content and bring up a
    // horizontal one.
    const QSize okraj = Okno()->size() - oblast->viewport()->size() +
                        QSize(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), 0);
    NastavVelikost((oblast->widget()->sizeHint() + okraj)
                       .boundedTo(hx::ui::DostupnaPlocha(this, MdiArea()) + (Okno()->size() - size())));
  } else if (layout()) {
    // Without a scroll area the layout's own hint is used, but the minimum is held to 1340 by 720.
    // A hint of 1500 by 600 thus gives 1340 by 600.
    setMinimumSize(layout()->sizeHint().boundedTo(QSize(1340, 720)));
    NastavVelikost(minimumSize());
  }
}

void THX_F_FAK03::PrepocitejCelkem() {
  // The earlier value of the flag is put back afterwards, so that a call made during filling does
  // not end the filling too soon.
  const bool plneni = m_plneniPoli;
  m_plneniPoli = true;
  nastavCastku(E_Celkem, (AktTypFak == 1 ? castka(E_KcDavky) : AktTypFak == 2 ? castka(E_ObdKc) : Currency()) +
                             castka(E_KapKc));
  // The deductions are cleared, as they belonged to the previous total.
  nastavCastku(E_Srazky, {});
  m_plneniPoli = plneni;
  // Called directly, because a box that is set to the text it already has sends no textChanged and
  // the amount to pay could stay old.
  PrepocitejKUhrade();
}

void THX_F_FAK03::PrepocitejKUhrade() {
  nastavCastku(E_KUhrade, ZaokrouhliKUhrade(castka(E_Celkem), castka(E_Srazky), parametry().fakturace.fakZaokrouhlovani,
                                            castka(E_KUhrade)));
}

// Takes over the payer's details after its code is typed or picked. An unknown code leaves the
// record as read from the window, so the boxes get their own text back, only trimmed.
void THX_F_FAK03::naplnPlatce() {
  TRec_Faktury f = prectiOkno();
  f.platceKodPoj = E_PlatceKodPoj->text().trimmed();
  platceZCiselniku(f, true);
  m_plneniPoli = true;
  for (auto [e, t] : std::initializer_list<std::pair<QLineEdit *, QString>>{
           {E_PlatceIc, f.platceIc}, {E_PlatceDic, f.platceDic}, {E_PlatceDicSkupina, f.platceDicSkupina},
           {E_PlatceNaz1, f.platceNaz1}, {E_PlatceNaz2, f.platceNaz2}, {E_PlatceUlice, f.platceUlice},
           {E_PlatcePSC, f.platcePSC}, {E_PlatceObec, f.platceObec}, {E_PoskytBNazev, f.poskytBNazev},
           {E_PoskytBSidlo, f.poskytBSidlo}, {E_PoskytBUcet, f.poskytBUcet}, {E_PoskytBKod, f.poskytBKod}})
    ukazOdZacatku(e, t);
  E_DatSpl->setDatum(f.datSpl);
  m_plneniPoli = false;
}

// Reloads the batches from the database, shows them and sums them. With an empty list or a failed
// query m_davkyNacteny stays false, and UlozeniFaktury then makes no batch lines.
void THX_F_FAK03::nactiDavkyFaktury() {
  G_Davky->setRowCount(0);
  m_davkyNacteny = false;
  nastavCastku(E_KcDavky, {});
  // With no batch the condition would be an empty pair of brackets, which is not valid SQL.
  if (Akt_DavkyProFakturu.isEmpty())
    return;
  QStringList c;
  QVariantList h;
  for (const TRec_PojDavky &b : Akt_DavkyProFakturu) {
    // A batch is found by its year and number together. Two batches give "(rok = ? and davka = ?)
    // or (rok = ? and davka = ?)" with four values, which must be added in the same order.
    c << QStringLiteral("(rok = ? and davka = ?)");
    h << b.rok << b.davka;
  }
  QList<TRec_PojDavky> davky;
  try {
    QSqlQuery q = hx::data::spust(db(), QStringLiteral("select * from PojDavky where (") +
                                            c.join(QStringLiteral(" or ")) + QStringLiteral(") order by rok, davka"),
                                  h);
    davky = hx::data::nactiRadky<TRec_PojDavky>(q);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(), e.zprava()});
    return;
  }
  m_davkyNacteny = true;
  // The caller's list is replaced by the stored rows, sorted by year and number. What is shown,
  // summed and saved therefore comes from the same reading, and a batch no longer in the table
  // drops out.
  Akt_DavkyProFakturu = davky;
  Currency celkem;
  G_Davky->setRowCount(int(davky.size()));
  for (int i = 0; i < davky.size(); ++i) {
    const TRec_PojDavky &b = davky[i];
    const QStringList bunky{QString::number(b.rok), QString::number(b.mesic), QString::number(b.davka), b.druhpoj,
                            b.charakter, b.typ, b.icz, b.vydFond, FormatujCislo(b.body, 2, FormatCZ),
                            FormatujCislo(b.katb, 2, FormatCZ), b.pma.toString(2), b.zum.toString(2), b.pau.toString(2),
                            b.sazbod.toString(2),
                            b.datvyt.isNull() ? QString() : b.datvyt.toDateTime().date().toString(QStringLiteral("d.M.yyyy")),
                            b.pozn};
    for (int k = 0; k < bunky.size(); ++k)
      G_Davky->setItem(i, k, new QTableWidgetItem(bunky[k]));
    celkem += CastkaDavky(b);
  }
  m_plneniPoli = true;
  nastavCastku(E_KcDavky, celkem);
  // The period amount starts with the same sum, so that switching the invoice to one for a period
  // keeps its value. The total itself is worked out later, in NastavTypFaktury.
  nastavCastku(E_ObdKc, celkem);
  m_plneniPoli = false;
}

// Opens an empty invoice for typing, on top of the values passed in. The year and month come from
// the current period, and `UkonceniCallBack` is called after a successful save.
void THX_F_FAK03::NovaFaktura(const TRec_Faktury &Rec_Faktury, THX_F_FAK03_UkonceniCallBack UkonceniCallBack) {
  PrepniNaMDI(this, m_modalni);
  m_callback = std::move(UkonceniCallBack);
  RezimAutomat = false;
  // The same window may have served the automatic mode before, which locks these boxes, so they
  // are opened again here.
  for (QLineEdit *e : {static_cast<QLineEdit *>(E_VydFond), static_cast<QLineEdit *>(E_DruhPece),
                       static_cast<QLineEdit *>(E_PlatceKodPoj)})
    e->setReadOnly(false);
  CB_DruhPojisteni->setEnabled(true);
  TRec_Faktury f = Rec_Faktury;
  if (HX_F_DM) {
    f.rok = HX_F_DM->Rec_Akt_Obdobi.rok;
    f.mesic = HX_F_DM->Rec_Akt_Obdobi.mesic;
  }
  poskytovatelZParametru(f);
  f.typFak = 1;
  f.datVys = TDateTime::today();
  f.datDan = PosledniDenMesice(f.rok, f.mesic);
  f.datSpl = TDateTime::fromDateTime(f.datVys.toDateTime().addDays(parametry().banka.b_dnysp));
  f.poznamka = PoznamkaFaktury();
  f.celkem = f.srazky = f.celkemKUhrade = {};
  try {
    f.cisFak = ZjistiDalsiCisloFaktury(db(), parametry().fakturace, f.rok, f.platceKodPoj);
  } catch (const EHX_Databaze &) {
    // A failed proposal does not stop the window from opening; the number shows as 0 and can be
    // typed.
    f.cisFak = 0;
  }
  // The proposed number is kept beside the box, because UlozFakturu gets both the number in the
  // window and the one that was offered.
  m_navrzeneCislo = f.cisFak;
  Akt_Rec_Faktury = f;
  Akt_DavkyProFakturu.clear();
  m_davkyNacteny = false;
  G_Davky->setRowCount(0);
  naplnOkno(f);
  // Zero differs from type 1, so the next call does the whole setup of panels and totals instead
  // of returning at once.
  AktTypFak = 0;
  NastavTypFaktury(1);
  // Taken after the last filling, so that the prepared values do not count as the user's changes
  // when the window closes.
  m_otisk = otisk();
  ZobrazMDI();
  E_PlatceKodPoj->setFocus();
}

// Prepares the window and the record for both automatic methods. It changes `f` but does not show
// it; the caller adds the tax date, calls naplnOkno and ends with dokonciAutomat.
void THX_F_FAK03::otevriAutomat(TRec_Faktury &f, const THX_F_FAK03_Nastaveni &n) {
  PrepniNaModalni(this, m_modalni);
  m_nastaveni = n;
  m_stream.clear();
  RezimAutomat = true;
  m_vysledek = false;
  // The fund, the kind of care, the insurer and the kind of insurance are given by the caller, so
  // they cannot be changed by hand in this mode.
  for (QLineEdit *e : {static_cast<QLineEdit *>(E_VydFond), static_cast<QLineEdit *>(E_DruhPece),
                       static_cast<QLineEdit *>(E_PlatceKodPoj)})
    e->setReadOnly(true);
  CB_DruhPojisteni->setEnabled(false);
  // The practice's details go first, because the payer's step may put the insurer's account over
  // the practice's one.
  poskytovatelZParametru(f);
  int dnyPojistovny = 0;
  platceZCiselniku(f, false, &dnyPojistovny);
  // The issue date must be filled before returning, as the invoice for batches works out its tax
  // date from it.
  if (f.datVys.isNull())
    f.datVys = TDateTime::today();
  // The insurer's days to the due date hold for its invoices, the practice's only when it has none: the same rule
  // as when the payer is typed.
  f.datSpl = TDateTime::fromDateTime(
      TDateTime::today().toDateTime().addDays(dnyPojistovny > 0 ? dnyPojistovny : parametry().banka.b_dnysp));
  f.poznamka = PoznamkaFaktury();
  f.srazky = {};
  try {
    f.cisFak = ZjistiDalsiCisloFaktury(db(), parametry().fakturace, f.rok, f.platceKodPoj);
  } catch (const EHX_Databaze &) {
    f.cisFak = 0;
  }
  m_navrzeneCislo = f.cisFak;
}

// Sets up the kind of invoice, shows the window and waits. The caller's record and stream are
// written only after a successful result, so a cancelled window leaves them as they were.
bool THX_F_FAK03::dokonciAutomat(TRec_Faktury &f, QByteArray &stream) {
  // For type 1 or 2 the zero forces a full setup. For type 0 the next call returns at once, which
  // is why the panels are hidden by hand below.
  AktTypFak = 0;
  NastavTypFaktury(Akt_Rec_Faktury.typFak);
  if (Akt_Rec_Faktury.typFak != 1 && Akt_Rec_Faktury.typFak != 2) {
    // An invoice of no kind shows its header only until a kind is picked: no panel, no footer.
    for (QWidget *w : {P_Davky, P_Obdobi, P_Kapitace, P_Paticka})
      w->hide();
    prizpusobVelikost();
  }
  m_otisk = otisk();
  ShowModal();
  if (m_vysledek) {
    f = Akt_Rec_Faktury;
    // The file is handed over only when the caller asked for a stream and something was written;
    // otherwise its own byte array keeps its content.
    if (m_nastaveni.TypVystupuSouboru == VystupSouboruStream && !m_stream.isEmpty())
      stream = m_stream;
  }
  m_stream.clear();
  return m_vysledek;
}

bool THX_F_FAK03::NovaAutomatickaFakturaDavky(TRec_Faktury &Rec_Faktury, const QList<TRec_PojDavky> &DavkyProFakturu,
                                              const TRec_FakturyPolozky &Kap_Rec_FakturyPolozky,
                                              const THX_F_FAK03_Nastaveni &Nastaveni, QByteArray &FakturyStream) {
  TRec_Faktury f = Rec_Faktury;
  otevriAutomat(f, Nastaveni);
  f.datDan = DatumDanovehoPlneni(f.rok, f.mesic, f.datVys, false);
  Akt_Rec_Faktury = f;
  naplnOkno(f);
  // The batches come after naplnOkno, which resets the batch and period amounts to zero.
  Akt_DavkyProFakturu = DavkyProFakturu;
  nactiDavkyFaktury();
  m_plneniPoli = true;
  // A year of 0 marks a capitation line that was not given; its boxes then stay empty and the
  // amount zero.
  if (Kap_Rec_FakturyPolozky.rok != 0) {
    E_KapRok->setText(QString::number(Kap_Rec_FakturyPolozky.rok));
    E_KapMesic->setText(QString::number(Kap_Rec_FakturyPolozky.mesic).rightJustified(2, QLatin1Char('0')));
    nastavCastku(E_KapKc, Kap_Rec_FakturyPolozky.kcBDph);
  }
  // A total given by the caller replaces the batch sum as the period amount. With batches of 12
  // 000 and a total of 11 500, the invoice for batches shows 12 000 and, switched to a period, 11
  // 500.
  if (!f.celkem.isZero())
    nastavCastku(E_ObdKc, f.celkem);
  // The kind of payment is taken from the first batch, which after the reload is the one with the
  // lowest year and number.
  if (!Akt_DavkyProFakturu.isEmpty())
    NastavKod_ComboBox(m_ciselniky->CisDruhUhrady, CB_ObdDruhUhrady, Akt_DavkyProFakturu.first().druhUhrady);
  m_plneniPoli = false;
  // With batches and a capitation line the invoice stays one for batches.
  Act_FakturaZaObdobi->setEnabled(!(!Akt_DavkyProFakturu.isEmpty() && Kap_Rec_FakturyPolozky.rok > 0));
  return dokonciAutomat(Rec_Faktury, FakturyStream);
}

bool THX_F_FAK03::NovaAutomatickaFakturaObdobi(TRec_Faktury &Rec_Faktury, const TRec_FakturyPolozky &Kap_Rec_FakturyPolozky,
                                               const TRec_FakturyPolozky &Obd_Rec_FakturyPolozky,
                                               const THX_F_FAK03_Nastaveni &Nastaveni, QByteArray &FakturyStream) {
  TRec_Faktury f = Rec_Faktury;
  otevriAutomat(f, Nastaveni);
  f.datDan = PosledniDenMesice(f.rok, f.mesic);
  Akt_Rec_Faktury = f;
  naplnOkno(f);
  // Batches of an earlier invoice in the same window must not reach the saving of this one.
  Akt_DavkyProFakturu.clear();
  m_davkyNacteny = false;
  G_Davky->setRowCount(0);
  m_plneniPoli = true;
  // As with the capitation, a year of 0 means that no period line was given, and the period from
  // the invoice's header stays in the boxes.
  if (Obd_Rec_FakturyPolozky.rok != 0) {
    E_ObdRok->setText(QString::number(Obd_Rec_FakturyPolozky.rok));
    E_ObdMesic->setText(QString::number(Obd_Rec_FakturyPolozky.mesic).rightJustified(2, QLatin1Char('0')));
    nastavCastku(E_ObdKc, Obd_Rec_FakturyPolozky.kcBDph);
    NastavKod_ComboBox(m_ciselniky->CisDruhUhrady, CB_ObdDruhUhrady, Obd_Rec_FakturyPolozky.druhUhrady);
  }
  if (Kap_Rec_FakturyPolozky.rok != 0) {
    E_KapRok->setText(QString::number(Kap_Rec_FakturyPolozky.rok));
    E_KapMesic->setText(QString::number(Kap_Rec_FakturyPolozky.mesic).rightJustified(2, QLatin1Char('0')));
    nastavCastku(E_KapKc, Kap_Rec_FakturyPolozky.kcBDph);
  }
  m_plneniPoli = false;
  // Allowed again, since an earlier invoice with batches and capitation may have switched the
  // choice off.
  Act_FakturaZaObdobi->setEnabled(true);
  return dokonciAutomat(Rec_Faktury, FakturyStream);
}

// Saves the window as an invoice with its lines, then exports, prints and reports it, and closes
// the window. It returns false when nothing was stored; the window then stays open with the typed
// values.
bool THX_F_FAK03::UlozeniFaktury(bool tisk) {
  TRec_Faktury f = prectiOkno();
  TRec_FakturyPolozky obdobi, kapitace;
  obdobi.rok = qint16(E_ObdRok->text().toInt());
  obdobi.mesic = qint16(E_ObdMesic->text().toInt());
  obdobi.kcBDph = castka(E_ObdKc);
  obdobi.druhUhrady = ZjistiKod_ComboBox(m_ciselniky->CisDruhUhrady, CB_ObdDruhUhrady);
  kapitace.rok = qint16(E_KapRok->text().toInt());
  kapitace.mesic = qint16(E_KapMesic->text().toInt());
  kapitace.kcBDph = castka(E_KapKc);
  // A batch list never loaded (a manual invoice) gives no batch lines.
  const QList<TRec_PojDavky> davky = m_davkyNacteny ? Akt_DavkyProFakturu : QList<TRec_PojDavky>{};
  const QList<TRec_FakturyPolozky> polozky = SestavPolozkyFaktury(f.typFak, davky, obdobi, kapitace);
  // The number is remembered because saving may store the invoice under another one, which the
  // user is then told.
  const qint64 zadaneCislo = f.cisFak;
  // The batches are passed on in the automatic mode only; a manual invoice gives an empty list
  // here.
  const TUlozeniFaktury u = UlozFakturu(db(), parametry().fakturace, f, polozky,
                                        RezimAutomat ? davky : QList<TRec_PojDavky>{}, m_navrzeneCislo);
  if (!u.ulozeno) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, u.titulek, u.zprava});
    if (u.chybaCisla)
      E_CisFak->setFocus();
    return false;
  }
  // The stored record replaces the current one, so that the export, the print and the caller work
  // with its final id and number.
  Akt_Rec_Faktury = f;
  E_CisFak->setText(QString::number(f.cisFak));
  if (f.cisFak != zadaneCislo)
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Uložení faktury"),
                                ZpravaJinehoCislaFaktury(zadaneCislo, f.cisFak)});
  // The invoice is stored from here on: a failed file or printout is said so, never as an unsaved invoice.
  bool exportovano = true;
  if (RezimAutomat && m_nastaveni.AutomatickyExportovatFaktury) {
    THX_F_VYUC07_Nastaveni n;
    n.ExportovaneFaktury = {f};
    n.CilFaktur = m_nastaveni.CilDavekFaktur;
    n.TypVystupuSouboru = m_nastaveni.TypVystupuSouboru;
    n.CisloExportu = m_nastaveni.CisloExportu;
    n.AutomatickyCislovat = m_nastaveni.AutomatickyCislovat;
    // The export writes into m_stream through this buffer, and dokonciAutomat hands the bytes over
    // after the window closes.
    QBuffer b(&m_stream);
    b.open(QIODevice::WriteOnly);
    Vytvor_HX_F_VYUC07();
    // An export window that could not be created counts as a failed export.
    exportovano = HX_F_VYUC07 && HX_F_VYUC07->ExportFaktur(n, &b);
    Uvolni_HX_F_VYUC07();
    if (!exportovano)
      hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Uložení faktury"),
                                  ZpravaPoUlozeniFaktury(f, QStringLiteral("export souboru faktury"))});
  }
  // Printing does not depend on the export: it is tried after a failed one too, and its own
  // failure gives a message without changing the result.
  if (tisk && !hx::tisk::TiskFaktury(f.id, true))
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Uložení faktury"),
                                ZpravaPoUlozeniFaktury(f, QStringLiteral("tisk faktury"))});
  if (RezimAutomat) {
    // The automatic result follows the export. With no export asked for it is true; after a failed
    // one dokonciAutomat returns false, although the invoice is already stored.
    m_vysledek = exportovano;
  } else if (m_callback) {
    try {
      // An exception from the receiver is stopped here, so that the window still closes after the
      // invoice was stored.
      m_callback(f);
    } catch (...) {
    }
  }
  // The saved state becomes the new reference, otherwise FormCloseQuery would ask about unsaved
  // changes during the closing that follows.
  m_otisk = otisk();
  Zavri();
  return true;
}

// Joins the kind of invoice, the texts, the chosen combo items and the three dates into one string
// for comparing. Read-only boxes count as well, so a change of a total is noticed. The batch table
// is left out, as it cannot be edited.
QString THX_F_FAK03::otisk() const {
  QStringList t{QString::number(AktTypFak)};
  for (const QLineEdit *e : findChildren<QLineEdit *>())
    t << e->text();
  for (const QComboBox *c : findChildren<QComboBox *>())
    t << QString::number(c->currentIndex());
  for (const TVkDateEdit *d : {E_DatVys, E_DatDan, E_DatSpl})
    t << QString::number(d->Datum().days());
  // The control character keeps neighbouring values apart: "1" and "23" must not look the same as
  // "12" and "3".
  return t.join(QChar(0x1F));
}

bool THX_F_FAK03::FormCloseQuery() {
  // An invoice typed and not saved is not thrown away unasked.
  if (otisk() == m_otisk)
    return true;
  // No is the default, so Enter or a dismissed question keeps the window and the typed invoice.
  return hx::ui::zobrazZpravu(this, {QMessageBox::Question, FormCaption(),
                                     QStringLiteral("Faktura nebyla uložena.\n\nPřejete si okno přesto zavřít?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
}
