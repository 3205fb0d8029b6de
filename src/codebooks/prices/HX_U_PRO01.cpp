// The commission groups and levels: the two lists and their two MDI details.
#include "codebooks/prices/HX_U_PRO01.h"

#include "codebooks/prices/ovladace_cen.h"
#include "codebooks/prices/provize.h"
#include "core/common/HX_U_FCE_Text.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QItemSelectionModel>
#include <QtGui/QAction>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Keeps the commission groups and the levels of a group through two lists and two non-modal detail
// windows. A list opens a detail, which locks its row or begins a transaction on its own
// connection and holds it until the save or the close. A save runs the check, the write, the
// commit and then a refresh that moves the open lists to the saved row. The windows reach one
// another through the global form pointers, which are tested before use. A level belongs to its
// group by kod, and that key drives the filter, the save and the deletion of the levels.
HX_FORMULAR(THX_F_PRO01, HX_F_PRO01)
HX_FORMULAR(THX_F_PRO02, HX_F_PRO02)
HX_FORMULAR(THX_F_PRO03, HX_F_PRO03)
HX_FORMULAR(THX_F_PRO04, HX_F_PRO04)

using namespace hx::ciselniky;
using namespace hx::ceny;

namespace {

// The commission groups are part of the requesters' settings and are guarded by the requesters' right.
const QString kPravo = QStringLiteral("CISZAD");

// Describes the group list to the shared list base, which takes its texts, right, table and
// columns from this record.
TPopisSeznamu popisSkupin() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_PRO01");
  p.titulek = QStringLiteral("Číselník provizních skupin");
  p.pravo = kPravo;
  p.tabulka = QStringLiteral("CisProvize");
  p.slovo = QStringLiteral("CisProvize");
  p.menu = QStringLiteral("&Provizní skupiny");
  p.genitiv = QStringLiteral("provizních skupin");
  p.sloupecNazev = QStringLiteral("nazev");
  p.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód"), 90}, {QStringLiteral("nazev"), QStringLiteral("Název"), 260}};
  p.oprava = QStringLiteral("Oprava skupiny");
  p.novy = QStringLiteral("Nová provizní skupina");
  p.zrus = QStringLiteral("Zrušení provizní skupiny");
  p.titulekZruseni = QStringLiteral("Zrušení provizní skupiny");
  p.pouzitoZruseni = QStringLiteral("Vybranou provizní skupinu nelze zrušit z důvodu závislosti dalších záznamů!");
  p.popisHledani.clear();
  // The order is fixed by poradi(), so there is no chosen sorting to store.
  p.ulozitTrideni = false;
  return p;
}

// A level has no code or name of its own, so its columns are the two amounts and the percentage,
// shown with two decimals.
TPopisSeznamu popisStupnu() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_PRO03");
  p.titulek = QStringLiteral("Provizní stupně");
  p.pravo = kPravo;
  p.tabulka = QStringLiteral("CisProvizniStupne");
  p.slovo = QStringLiteral("CisProStup");
  p.menu = QStringLiteral("&Provizní stupně");
  p.genitiv = QStringLiteral("provizních stupňů");
  p.sloupce = {sloupecCisla(QStringLiteral("castkaOd"), QStringLiteral("Částka od"), 110, 2),
               sloupecCisla(QStringLiteral("castkaDo"), QStringLiteral("Částka do"), 110, 2),
               sloupecCisla(QStringLiteral("procenta"), QStringLiteral("Procenta"), 80, 2)};
  p.oprava = QStringLiteral("Oprava stupně");
  p.novy = QStringLiteral("Nový stupeň");
  p.zrus = QStringLiteral("Zrušení stupně");
  p.titulekZruseni = QStringLiteral("Zrušení provizního stupně");
  p.popisHledani.clear();
  p.ulozitTrideni = false;
  return p;
}

/// The menus of both lists: edit, new, delete, the list's own actions, the look settings and the exit.
void naplnMenuProvizi(QMenu *menu, const QList<QAction *> &polozky, const QList<QAction *> &dalsi, QAction *nastaveni,
                      QAction *konec) {
  menu->addActions(polozky);
  menu->addSeparator();
  // The level list passes no actions of its own; without this test its menu would get two
  // separators in a row.
  if (!dalsi.isEmpty()) {
    menu->addActions(dalsi);
    menu->addSeparator();
  }
  menu->addAction(nastaveni);
  menu->addSeparator();
  menu->addAction(konec);
}

} // namespace

// --- the detail pattern ----------------------------------------------------------------------------

namespace hx::ceny {

// Builds what both details share: the frame, an empty form layout, the actions and the connection
// with its lock. The derived constructors add their fields through formular(). stav() is still
// pure virtual while this runs and must not be called here, so the loaded state is taken at the
// opening instead.
TDetailMDI::TDetailMDI(const QString &nazev, const QString &titulek, const QString &tabulka, const QString &titulekUlozeni,
                       QWidget *parent)
    : TVkForm(parent), ADO_Spojeni(nazev), m_tabulka(tabulka), m_titulekUlozeni(titulekUlozeni) {
  setObjectName(nazev);
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(titulek);
  setFormStyle(fsMDIChild);
  setBorderStyle(bsSingle);
  setMinMaxIkony(false);
  auto *hlavni = new QVBoxLayout(this);
  m_formular = new QFormLayout;
  m_formular->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  hlavni->addLayout(m_formular);
  Act_Ulozit = hx::ui::akceOkna(this, "Act_Ulozit", QStringLiteral("Uložit"), {}, Qt::Key_F2);
  Act_Zavrit = hx::ui::akceOkna(this, "Act_Zavrit", QStringLiteral("Zavřít"), {}, Qt::Key_Escape);
  connect(Act_Ulozit, &QAction::triggered, this, [this] { Ulozit(); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  B_Ulozit = new QPushButton(QStringLiteral("Uložit"), this);
  B_Ulozit->setObjectName(QStringLiteral("B_Ulozit"));
  B_Ulozit->setDefault(true);
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  // The buttons only trigger the actions, so a click and the key take the same path: F2 to Ulozit,
  // Escape to Zavri.
  connect(B_Ulozit, &QPushButton::clicked, Act_Ulozit, &QAction::trigger);
  connect(B_Zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  tlacitka->addWidget(B_Ulozit);
  tlacitka->addWidget(B_Zavrit);
  hlavni->addStretch();
  hlavni->addLayout(tlacitka);
  TlacitkoZrusit = B_Zavrit;
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
    } catch (const EHX_Databaze &) {
      // The opening then cannot hold the row and closes with the locked-row message.
    }
  }
  // The lock works on this window's connection, so it is made only after the connection has been
  // set up.
  m_zamek = std::make_unique<ZamekRadku>(ADO_Spojeni.db());
  NactiPoziciOkna(this, false);
}

TDetailMDI::~TDetailMDI() {
  UlozPoziciOkna(this, false);
  // The lock was made on ADO_Spojeni.db(), so it has to go before that connection is ended.
  m_zamek.reset();
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

// Takes hold of the work without reading the row: an edit locks the row of m_klic, a new record
// only begins a transaction, as there is no row to lock yet. A database error at the beginning of
// the transaction counts as not held. Ulozit calls this again after a failed save.
bool TDetailMDI::drz() {
  if (!ADO_Spojeni.jePripojeno())
    return false;
  if (TypOperace != OperaceOprava) {
    try {
      m_zamek->zahaj();
      return true;
    } catch (const EHX_Databaze &) {
      return false;
    }
  }
  return m_zamek->zamkni(m_tabulka, m_klic);
}

bool TDetailMDI::otevri(TTypOperace operace, const QVariant &klic, QSqlRecord *radek) {
  // The operation and the key are stored first, because drz() reads them both here and after a
  // failed save.
  TypOperace = operace;
  m_klic = klic;
  ZobrazMDI();
  bool drzen = false;
  if (operace == OperaceOprava) {
    // The window is already visible, so it takes no input while the row is being locked; anything
    // typed now would be overwritten when the locked row is filled in.
    setEnabled(false);
    drzen = ADO_Spojeni.jePripojeno() && m_zamek->zamkni(m_tabulka, klic, radek);
    setEnabled(true);
  } else {
    drzen = drz();
  }
  if (!drzen) {
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    // The values on screen are declared the loaded state, so that the close that follows does not
    // ask about dropping them.
    m_stav = stav();
    Zavri();
  }
  return drzen;
}

// The state is taken twice. The first call makes whatever the fields hold count as nothing typed,
// so a close during the opening asks no question; the second, after the fill, makes the locked row
// the base for later comparison. When the row cannot be held, `napln` is not called and the window
// is already closing.
bool TDetailMDI::otevriOpravu(const QVariant &klic, const std::function<void(const QSqlRecord &)> &napln) {
  zapamatujStav();
  QSqlRecord radek;
  if (!otevri(OperaceOprava, klic, &radek))
    return false;
  napln(radek);
  zapamatujStav();
  return true;
}

// The caller fills the fields before this call, since their values at this moment become the
// loaded state. Values prefilled later would count as typed work.
bool TDetailMDI::otevriNovy() {
  zapamatujStav();
  return otevri(OperaceNovy, QVariant(), nullptr);
}

// Compares the values themselves and not a changed flag. With a loaded state of "A1" and "Basic",
// typing "Basic2" makes the question appear, and typing "Basic" back makes it go away.
bool TDetailMDI::lzeZahodit() {
  if (stav() == m_stav)
    return true;
  return ZahoditZadane(this);
}

bool TDetailMDI::FormCloseQuery() { return lzeZahodit(); }

// Lets the row go at the close itself; a window with WA_DeleteOnClose is destroyed only later, and
// the row would stay locked for others until then.
void TDetailMDI::FormClose() { m_zamek->zrus(); }

// Saves in steps that may each stop it: an active lock, the check of the input, then the write. A
// failed check leaves the lock and the typed values as they are, so the user can correct them and
// save again.
void TDetailMDI::Ulozit() {
  if (!m_zamek->aktivni())
    return;
  ChybaZadani ch;
  try {
    ch = kontroluj();
  } catch (const EHX_Databaze &e) {
    // A database failure during the check is passed on as an input error, so both kinds are shown
    // in the same way and no exception leaves the slot.
    ch = {e.zprava(), QString()};
  }
  if (!hx::session::ZobrazChybuZadani(this, ch))
    return;
  try {
    // The order matters: zapis() writes inside the transaction that holds the row, potvrd()
    // commits it, and poUlozeni() comes last so that the lists are refreshed from committed data.
    const QSqlRecord r = zapis(ADO_Spojeni.db());
    m_zamek->potvrd();
    // Without this the close below would still see the saved values as typed work and ask about
    // them.
    m_stav = stav();
    poUlozeni(r);
    Zavri();
  } catch (const EHX_Databaze &e) {
    // Nothing of the save stays; the window keeps the typed values under its row held again.
    m_zamek->zrus();
    hx::session::Zprava(this, QMessageBox::Critical, m_titulekUlozeni, e.zprava());
    // The rollback also gave up the lock, so it is taken again. Another user may have got the row
    // in the meantime, and then the window cannot stay open over it.
    if (!drz()) {
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      m_stav = stav();
      Zavri();
    }
  }
}

} // namespace hx::ceny

// --- the group list --------------------------------------------------------------------------------

THX_F_PRO01::THX_F_PRO01(QWidget *parent) : TSeznamCiselniku(popisSkupin(), parent) {
  // The action is made before sestav(), because naplnMenu() hands it to the menu and must not get
  // a null pointer.
  Act_CisProvize_Hodnoty = akce(QStringLiteral("Act_CisProvize_Hodnoty"), QStringLiteral("Provizní stupně"),
                                QStringLiteral("Provizní stupně provizní skupiny"));
  connect(Act_CisProvize_Hodnoty, &QAction::triggered, this, &THX_F_PRO01::Hodnoty);
  sestav();
  // The signal belongs to the grid's present selection model. Qt gives a view a new one with each
  // setModel(), so the connection has to follow the building of the grid.
  connect(G_Ciselnik->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { sledujSkupinu(); });
}

void THX_F_PRO01::naplnMenu(QMenu *menu, bool) {
  naplnMenuProvizi(menu, {Act_Oprava, Act_Novy, Act_Zrus}, {Act_CisProvize_Hodnoty}, Act_Nastaveni, Act_Exit);
}

QString THX_F_PRO01::poradi() const { return QStringLiteral("nazev"); }

void THX_F_PRO01::prvniNaplneni(bool) { Obnov(Rec_CisProvize.id); }

// Without a row under the cursor the record keeps id 0, which the callers test as the sign of an
// empty list.
TRec_CisProvize THX_F_PRO01::AktualniSkupina() const {
  TRec_CisProvize r;
  NaplnRec_CisProvize(AktualniRadek(), r);
  return r;
}

// The level window is brought into line explicitly, since the refresh may leave the same row
// current and then no row change is signalled.
void THX_F_PRO01::CisProvizeShow(const TRec_CisProvize &rec) {
  Obnov(rec.id);
  sledujSkupinu();
}

void THX_F_PRO01::sledujSkupinu() {
  // An open level window always shows the group under the cursor.
  if (HX_F_PRO03 && JeOtevrenyFormular(QStringLiteral("HX_F_PRO03"))) {
    const TRec_CisProvize g = AktualniSkupina();
    // Reloads only for another group. With the level window on id 3, moving the cursor to id 5
    // loads the levels of 5; a further signal for 5 does nothing, and id 0 leaves the window as it
    // is.
    if (g.id != 0 && g.id != HX_F_PRO03->Akt_Rec_CisProvize.id)
      HX_F_PRO03->ProvizniStupne(g);
  }
}

// Replaces the edit of the list base: the detail is non-modal, so the call returns while it is
// still open and the detail itself refreshes the list after a save. The group is read before the
// right is checked, so an empty list gives its own message.
void THX_F_PRO01::Oprava() {
  const TRec_CisProvize g = AktualniSkupina();
  if (g.id == 0) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Oprava položky číselníku provizních skupin"),
                        QStringLiteral("Číselník provizních skupin je prázdný."));
    return;
  }
  if (!hx::session::MaPravo(kPravo, OpravneniAktualizace, FormCaption()))
    return;
  Vytvor_HX_F_PRO02();
  if (HX_F_PRO02)
    HX_F_PRO02->OpravaSkupiny(g);
}

void THX_F_PRO01::Novy() {
  if (!hx::session::MaPravo(kPravo, OpravneniNovy, FormCaption()))
    return;
  Vytvor_HX_F_PRO02();
  if (HX_F_PRO02)
    HX_F_PRO02->NovaSkupina(TRec_CisProvize{});
}

// Opens the levels of the current group, or moves an open level window to it. No right is checked
// here; the level list checks it when a level is edited or added.
void THX_F_PRO01::Hodnoty() {
  const TRec_CisProvize g = AktualniSkupina();
  if (g.id == 0) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Údržba provizních hodnot provizní skupiny."),
                        QStringLiteral("Číselník provizních skupin je prázdný."));
    return;
  }
  Vytvor_HX_F_PRO03();
  if (HX_F_PRO03)
    HX_F_PRO03->ProvizniStupne(g);
}

QStringList THX_F_PRO01::zavislosti(const QSqlDatabase &db, const QSqlRecord &radek) {
  return ZavislostiProvizniSkupiny(db, radek.value(QStringLiteral("kod")).toString());
}

// The question has its own wording because the levels go with the group. No is the default button,
// so a plain Enter deletes nothing.
bool THX_F_PRO01::potvrdZruseni(const QSqlRecord &radek) {
  return hx::session::Zprava(this, QMessageBox::Warning, Popis().titulekZruseni,
                             QStringLiteral("Při zrušení provizní skupiny dojde také ke zrušení příslušných provizních "
                                            "stupňů!\n\nOpravdu si přejete zrušit provizní skupinu:\n") +
                                 kodANazev(radek) + QLatin1Char('?'),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// The levels are tied to the group by kod and not by id. Any left behind would appear under a
// group created later with the same kod, because the level list filters by that value.
void THX_F_PRO01::smazDalsi(const QSqlDatabase &db, const QSqlRecord &radek) {
  hx::data::spust(db, QStringLiteral("delete from CisProvizniStupne where kod = ?"), {radek.value(QStringLiteral("kod"))});
}

// The group detail and the level window work from this list, so they are released when it closes.
void THX_F_PRO01::FormClose() {
  TSeznamCiselniku::FormClose();
  Uvolni_HX_F_PRO02();
  Uvolni_HX_F_PRO03();
}

// --- the group detail ------------------------------------------------------------------------------

THX_F_PRO02::THX_F_PRO02(QWidget *parent)
    : TDetailMDI(QStringLiteral("HX_F_PRO02"), QStringLiteral("Číselník provizních skupin - detail"),
                 QStringLiteral("CisProvize"), QStringLiteral("Uložení provizní skupiny"), parent) {
  E_Kod = new TVkEdit(this);
  E_Kod->setObjectName(QStringLiteral("E_Kod"));
  E_Kod->setMaxLength(10);
  E_Kod->setFixedWidth(120);
  E_Nazev = new TVkEdit(this);
  E_Nazev->setObjectName(QStringLiteral("E_Nazev"));
  E_Nazev->setMaxLength(30);
  E_Nazev->setMinimumWidth(280);
  formular()->addRow(QStringLiteral("Kód provizní skupiny:"), E_Kod);
  formular()->addRow(QStringLiteral("Název provizní skupiny:"), E_Nazev);
  resize(480, 150);
}

// The fields are filled before otevriNovy(), which takes them as the loaded state.
void THX_F_PRO02::NovaSkupina(const TRec_CisProvize &Rec) {
  if (!lzeOtevrit())
    return;
  Akt_Rec_CisProvize = Rec;
  E_Kod->setText(Rec.kod);
  E_Nazev->setText(Rec.nazev);
  if (otevriNovy())
    E_Kod->setFocus();
}

// Only the id is used from Rec. The fields are filled from the row read under the lock, so a
// change made by someone else since the list was loaded is shown and not overwritten with old
// values.
void THX_F_PRO02::OpravaSkupiny(const TRec_CisProvize &Rec) {
  if (!lzeOtevrit())
    return;
  if (otevriOpravu(Rec.id, [this](const QSqlRecord &radek) {
        NaplnRec_CisProvize(radek, Akt_Rec_CisProvize);
        E_Kod->setText(Akt_Rec_CisProvize.kod);
        E_Nazev->setText(Akt_Rec_CisProvize.nazev);
      }))
    E_Nazev->setFocus();
}

QStringList THX_F_PRO02::stav() const { return {E_Kod->text(), E_Nazev->text()}; }

// Starts from the loaded record, so what the window does not show, such as the id, is carried into
// the save. Only the code is trimmed: " A1 " is checked and saved as "A1", while the name stays as
// typed.
ChybaZadani THX_F_PRO02::kontroluj() {
  Rec_CisProvize = Akt_Rec_CisProvize;
  Rec_CisProvize.kod = E_Kod->text().trimmed();
  Rec_CisProvize.nazev = E_Nazev->text();
  return KontrolaProvizniSkupiny(ADO_Spojeni.db(), Rec_CisProvize);
}

QSqlRecord THX_F_PRO02::zapis(const QSqlDatabase &db) { return UlozProvizniSkupinu(db, Rec_CisProvize, !jeOprava()); }

// The record is taken from the row that the save returned, so that after an insert the list can
// look for the new id.
void THX_F_PRO02::poUlozeni(const QSqlRecord &radek) {
  NaplnRec_CisProvize(radek, Akt_Rec_CisProvize);
  if (HX_F_PRO01 && JeOtevrenyFormular(QStringLiteral("HX_F_PRO01")))
    HX_F_PRO01->CisProvizeShow(Akt_Rec_CisProvize);
}

// --- the level list --------------------------------------------------------------------------------

THX_F_PRO03::THX_F_PRO03(QWidget *parent) : TSeznamCiselniku(popisStupnu(), parent) {
  sestav();
  L_NazSkup = new QLabel(this);
  L_NazSkup->setObjectName(QStringLiteral("L_NazSkup"));
  L_NazSkup->setContentsMargins(6, 4, 6, 4);
  QFont f = L_NazSkup->font();
  f.setBold(true);
  L_NazSkup->setFont(f);
  // Inserting at the grid's own index pushes the grid down and puts the group name right above it.
  // Were the grid not a direct item of the layout, indexOf() would give -1 and the label would go
  // to the end.
  if (auto *l = qobject_cast<QVBoxLayout *>(layout()))
    l->insertWidget(l->indexOf(G_Ciselnik), L_NazSkup);
  resize(420, 360);
}

void THX_F_PRO03::naplnMenu(QMenu *menu, bool) {
  naplnMenuProvizi(menu, {Act_Oprava, Act_Novy, Act_Zrus}, {}, Act_Nastaveni, Act_Exit);
}

// Limits the list to one group, so Akt_Rec_CisProvize must be set before any filling.
void THX_F_PRO03::podminky(Podminky &p) const { p << Podminka::rovno(QStringLiteral("kod"), Akt_Rec_CisProvize.kod); }

QString THX_F_PRO03::poradi() const { return QStringLiteral("castkaOd"); }

void THX_F_PRO03::prvniNaplneni(bool) { Obnov(Rec_CisProvizniStupne.id); }

// Reads the group again by its id, as the caller's copy may be out of date. A lost connection and
// a database error end like a missing group. A hidden window is shown as a whole, while a visible
// one is only refilled.
void THX_F_PRO03::ProvizniStupne(const TRec_CisProvize &Rec) {
  TRec_CisProvize g;
  bool nalezeno = false;
  try {
    nalezeno = ADO_Spojeni.jePripojeno() && nactiRadek(db(), Rec.id, g);
  } catch (const EHX_Databaze &) {
  }
  if (!nalezeno) {
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    Zavri();
    return;
  }
  // Set before the showing and the refresh below, since podminky() takes the kod from here.
  Akt_Rec_CisProvize = g;
  L_NazSkup->setText(g.nazev);
  if (!isVisible()) {
    ZobrazCiselnik();
    return;
  }
  Obnov(Rec_CisProvizniStupne.id);
}

// The level is remembered as well as shown, because ProvizniStupne() and the first filling use its
// id to place the cursor.
void THX_F_PRO03::CisProvizniStupneShow(const TRec_CisProvizniStupne &Rec) {
  Rec_CisProvizniStupne = Rec;
  Obnov(Rec.id);
}

void THX_F_PRO03::Oprava() {
  TRec_CisProvizniStupne s;
  NaplnRec_CisProvizniStupne(AktualniRadek(), s);
  if (s.id == 0) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Oprava položky přehledu provizních stupňů"),
                        QStringLiteral("Přehled provizních stupňů je prázdný."));
    return;
  }
  if (!hx::session::MaPravo(kPravo, OpravneniAktualizace, FormCaption()))
    return;
  Vytvor_HX_F_PRO04();
  if (HX_F_PRO04)
    HX_F_PRO04->OpravaStupne(s, Akt_Rec_CisProvize);
}

// Without a loaded group a level would have no kod to belong to, so nothing is opened.
void THX_F_PRO03::Novy() {
  if (Akt_Rec_CisProvize.id == 0 || !hx::session::MaPravo(kPravo, OpravneniNovy, FormCaption()))
    return;
  Vytvor_HX_F_PRO04();
  if (HX_F_PRO04)
    HX_F_PRO04->NovyStupen(TRec_CisProvizniStupne{}, Akt_Rec_CisProvize);
}

bool THX_F_PRO03::potvrdZruseni(const QSqlRecord &) {
  return hx::session::Zprava(this, QMessageBox::Warning, Popis().titulekZruseni,
                             QStringLiteral("Opravdu si přejete zrušit vybraný provizní stupeň?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void THX_F_PRO03::FormClose() {
  TSeznamCiselniku::FormClose();
  Uvolni_HX_F_PRO04();
}

// --- the level detail ------------------------------------------------------------------------------

THX_F_PRO04::THX_F_PRO04(QWidget *parent)
    : TDetailMDI(QStringLiteral("HX_F_PRO04"), QStringLiteral("Provizní stupně - detail"), QStringLiteral("CisProvizniStupne"),
                 QStringLiteral("Uložení provizního stupně"), parent) {
  E_CastkaOd = poleCisla(this, "E_CastkaOd", 2, 999999999.99, 12);
  E_CastkaDo = poleCisla(this, "E_CastkaDo", 2, 999999999.99, 12);
  E_Procento = poleCisla(this, "E_Procento", 3, 100, 5);
  formular()->addRow(QStringLiteral("Částka od:"), E_CastkaOd);
  formular()->addRow(QStringLiteral("Částka do:"), E_CastkaDo);
  formular()->addRow(QStringLiteral("Procento provizí:"), E_Procento);
  resize(360, 180);
}

void THX_F_PRO04::napln(const TRec_CisProvizniStupne &rec) {
  E_CastkaOd->setValue(rec.castkaOd.toDouble());
  E_CastkaDo->setValue(rec.castkaDo.toDouble());
  E_Procento->setValue(rec.procenta);
}

// The group is kept as it was at the opening. The cursor in the group list may move on while this
// window stays open, and the level must still be saved under its own group.
void THX_F_PRO04::OpravaStupne(const TRec_CisProvizniStupne &Rec, const TRec_CisProvize &Skupina) {
  if (!lzeOtevrit())
    return;
  Akt_Rec_CisProvize = Skupina;
  if (otevriOpravu(Rec.id, [this](const QSqlRecord &radek) {
        NaplnRec_CisProvizniStupne(radek, Akt_Rec_CisProvizniStupne);
        napln(Akt_Rec_CisProvizniStupne);
      }))
    E_CastkaOd->setFocus();
}

void THX_F_PRO04::NovyStupen(const TRec_CisProvizniStupne &Rec, const TRec_CisProvize &Skupina) {
  if (!lzeOtevrit())
    return;
  Akt_Rec_CisProvize = Skupina;
  Akt_Rec_CisProvizniStupne = Rec;
  // The fields start from an empty record whatever Rec holds; Rec only becomes the base that
  // kontroluj() copies.
  napln(TRec_CisProvizniStupne{});
  if (otevriNovy())
    E_CastkaOd->setFocus();
}

QStringList THX_F_PRO04::stav() const { return {E_CastkaOd->text(), E_CastkaDo->text(), E_Procento->text()}; }

// The kod comes from the group given at the opening and not from a field. An amount that cannot be
// turned into Currency becomes zero and goes into the check as such.
ChybaZadani THX_F_PRO04::kontroluj() {
  Rec_CisProvizniStupne = Akt_Rec_CisProvizniStupne;
  Rec_CisProvizniStupne.kod = Akt_Rec_CisProvize.kod;
  Rec_CisProvizniStupne.castkaOd = Currency::fromDouble(E_CastkaOd->value()).value_or(Currency());
  Rec_CisProvizniStupne.castkaDo = Currency::fromDouble(E_CastkaDo->value()).value_or(Currency());
  Rec_CisProvizniStupne.procenta = E_Procento->value();
  return KontrolaProviznihoStupne(ADO_Spojeni.db(), Rec_CisProvizniStupne);
}

QSqlRecord THX_F_PRO04::zapis(const QSqlDatabase &db) { return UlozProviznistupen(db, Rec_CisProvizniStupne, !jeOprava()); }

// The group list goes first. Suppose a level of group 3 is saved while the cursor stands on group
// 5: CisProvizeShow() returns to 3 and switches the level window to it, and only then can the
// saved level be found there. In the opposite order it would be looked for among the levels of
// group 5.
void THX_F_PRO04::poUlozeni(const QSqlRecord &radek) {
  NaplnRec_CisProvizniStupne(radek, Akt_Rec_CisProvizniStupne);
  if (HX_F_PRO01 && JeOtevrenyFormular(QStringLiteral("HX_F_PRO01")))
    HX_F_PRO01->CisProvizeShow(Akt_Rec_CisProvize);
  if (HX_F_PRO03 && JeOtevrenyFormular(QStringLiteral("HX_F_PRO03")))
    HX_F_PRO03->CisProvizniStupneShow(Akt_Rec_CisProvizniStupne);
}
