// The surgeries codebook: list with the cost calculation, detail with the account series; the GUID-keyed frame variant.
#include "codebooks/practice/HX_U_ORD01.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkSpinEdit.h"

#include <QtGui/QAction>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

// Lists the surgeries, edits one with its number series of patient accounts, and provides a
// reusable detail of code, name and description. TDetailKodNazevPopis moves the three basic fields
// between the controls and its records; THX_F_ORD03 adds the account settings, which it loads by
// the surgery's code and saves together with the record. In both classes m_akt is the loaded or
// saved state and m_rec the entry to be written, so ctiZaznam has to run before zapis. THX_F_ORD01
// opens the detail, guards deletion and starts the cost calculation through an optional service.
HX_FORMULAR(THX_F_ORD01, HX_F_ORD01)
HX_FORMULAR(THX_F_ORD03, HX_F_ORD03)

using namespace hx::ciselniky;

namespace hx::ciselniky {

// Fills in just the shared behaviour. The caller still has to add the name, right, table, columns
// and texts, as popisOrdinaci does.
TPopisSeznamu popisSeznamuGuid() {
  TPopisSeznamu p;
  p.sloupecNazev = QStringLiteral("nazev");
  p.enterVybira = true;
  p.escZavira = true;
  p.nazevKonec = QStringLiteral("Konec");
  p.poradiTrideni = {QStringLiteral("kod, nazev"), QStringLiteral("nazev, kod")};
  return p;
}

// The record type is TRec_CisOrd for whatever codebook derives from this, so its rows must suit
// NaplnRec_CisOrd.
TDetailKodNazevPopis::TDetailKodNazevPopis(TPopisDetailu popis, QWidget *parent) : TDetailCiselniku(std::move(popis), parent) {
  E_Kod = pridej(QStringLiteral("Kód:"), kodovePole(10, ZnakyKodu::Alfanumericke), "E_Kod");
  E_Naz = pridej(QStringLiteral("Název:"), textovePole(50), "E_Naz");
  E_Popis = pridej(QStringLiteral("Popis:"), textovePole(100), "E_Popis");
  vaz(E_Kod, QStringLiteral("kod"), true);
  vaz(E_Naz, QStringLiteral("nazev"));
  vaz(E_Popis, QStringLiteral("popis"));
  m_poleKodu = E_Kod;
  m_poleNazvu = E_Naz;
}

void TDetailKodNazevPopis::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisOrd(radek, m_akt);
  naplnOvladace(m_akt);
}

// Shows m_akt as it stands, so the opening method has to prepare it beforehand.
void TDetailKodNazevPopis::naplnNovy() { naplnOvladace(m_akt); }

void TDetailKodNazevPopis::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisOrd(radek, m_akt); }

// Takes m_akt as the base so that values without a control, such as the id, survive, then lays the
// user's input over it.
void TDetailKodNazevPopis::ctiZaznam() {
  m_rec = m_akt;
  ctiOvladace(m_rec);
}

} // namespace hx::ciselniky

namespace {

TPopisSeznamu popisOrdinaci() {
  TPopisSeznamu p = popisSeznamuGuid();
  p.nazev = QStringLiteral("HX_F_ORD01");
  p.titulek = QStringLiteral("Číselník ordinací");
  p.pravo = QStringLiteral("CISORD");
  p.tabulka = QStringLiteral("CisOrdinace");
  p.slovo = QStringLiteral("CisOrd");
  p.menu = QStringLiteral("&Ordinace");
  p.genitiv = QStringLiteral("ordinací");
  p.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód"), 80},
               {QStringLiteral("nazev"), QStringLiteral("Název ordinace"), 260},
               {QStringLiteral("popis"), QStringLiteral("Popis ordinace"), 300}};
  p.oprava = QStringLiteral("Oprava ordinace");
  p.novy = QStringLiteral("Nová ordinace");
  p.zrus = QStringLiteral("Zrušení ordinace");
  p.vyber = QStringLiteral("Výběr ordinace");
  p.titulekZruseni = QStringLiteral("Zrušení ordinace");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit ordinaci:");
  return p;
}

} // namespace

THX_F_ORD01::THX_F_ORD01(QWidget *parent) : TSeznamCiselniku(popisOrdinaci(), parent) {
  // naplnMenu passes this action on, so it is created before sestav().
  Act_CisOrd_Kalkulace = akce(QStringLiteral("Act_CisOrd_Kalkulace"), QStringLiteral("Minutová nákladová kalkulace"),
                              QStringLiteral("Minutová nákladová kalkulace"), QKeySequence(QStringLiteral("Ctrl+K")));
  // The service is looked up once, when the window is built; without it the action is disabled.
  Act_CisOrd_Kalkulace->setEnabled(bool(sluzbyCiselniku().zobrazKalkulaci));
  connect(Act_CisOrd_Kalkulace, &QAction::triggered, this, &THX_F_ORD01::Kalkulace);
  sestav();
}

void THX_F_ORD01::naplnMenu(QMenu *menu, bool) { naplnMenuSNastavenim(menu, Act_CisOrd_Kalkulace); }

// A modal picker begins with the search step, while an ordinary window loads the rows by the id of
// the last surgery used.
void THX_F_ORD01::prvniNaplneni(bool modalni) {
  if (modalni)
    KrokHledani();
  else
    Obnov(Rec_CisOrd.id);
}

bool THX_F_ORD01::VyberCiselnikModal(TRec_CisOrd &Rec) {
  QSqlRecord r;
  const bool v = vyberModal(r);
  if (!vyberDoZaznamu(v, r, Rec_CisOrd))
    return false;
  Rec = Rec_CisOrd;
  return true;
}

bool THX_F_ORD01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisOrd(radek, Rec_CisOrd);
  const bool ok = spustDetail(HX_F_ORD03, &Vytvor_HX_F_ORD03, &Uvolni_HX_F_ORD03, &THX_F_ORD03::OpravaOrdinace, Rec_CisOrd);
  klic = Rec_CisOrd.id;
  return ok;
}

bool THX_F_ORD01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  TRec_CisOrd rec;
  const bool ok = spustDetail(HX_F_ORD03, &Vytvor_HX_F_ORD03, &Uvolni_HX_F_ORD03, &THX_F_ORD03::NovaOrdinace, rec);
  // A cancelled entry must not replace Rec_CisOrd, since prvniNaplneni uses its id.
  if (ok)
    Rec_CisOrd = rec;
  klic = rec.id;
  return ok;
}

// Calculations refer to a surgery by its code, not its GUID. For the code "A1", one row of
// Kalkulace with kodOrd "A1" is enough to report the table; an empty list means no such row was
// found.
QStringList THX_F_ORD01::zavislosti(const QSqlDatabase &db, const QSqlRecord &radek) {
  if (existujeJinyRadek(db, QStringLiteral("Kalkulace"), {Podminka::rovno(QStringLiteral("kodOrd"), radek.value("kod"))}, {}))
    return {QStringLiteral("Kalkulace")};
  return {};
}

// The list of tables is ignored, because Kalkulace is the one table zavislosti can report.
QString THX_F_ORD01::zpravaPouziti(const QStringList &) const {
  return QStringLiteral("Ordinace nelze zrušit z důvodu existence záznamu min. kalkulace!");
}

// The settings are found by code, the same key that naplnZeZaznamu uses to load them.
void THX_F_ORD01::smazDalsi(const QSqlDatabase &db, const QSqlRecord &radek) {
  // The surgery's account series go with it, so that a new surgery of the same code starts clean.
  SmazNastaveniPolozky(db, QStringLiteral("CisOrdinace"), radek.value("kod").toString());
}

void THX_F_ORD01::Kalkulace() {
  // A local record is used, so starting the calculation leaves Rec_CisOrd alone. If the service is
  // not set, nothing happens.
  TRec_CisOrd rec;
  NaplnRec_CisOrd(AktualniRadek(), rec);
  if (const auto &f = sluzbyCiselniku().zobrazKalkulaci)
    f(rec);
}

THX_F_ORD03::THX_F_ORD03(QWidget *parent)
    : TDetailKodNazevPopis({QStringLiteral("HX_F_ORD03"), QStringLiteral("Číselník ordinací - detail"), QStringLiteral("CISORD"),
                            QStringLiteral("CisOrdinace"), QStringLiteral("ordinace"), QStringLiteral("Ordinace nebyla uložena!"),
                            QStringLiteral("Uložení ordinace")},
                           parent) {
  PC_Nastaveni = new QTabWidget(this);
  PC_Nastaveni->setObjectName(QStringLiteral("PC_Nastaveni"));
  TS_Ucty = new QWidget(PC_Nastaveni);
  TS_Ucty->setObjectName(QStringLiteral("TS_Ucty"));
  auto *l = new QVBoxLayout(TS_Ucty);
  CB_SamostatnaRadaUctu =
      new QCheckBox(QStringLiteral("Ordinace vystavuje účty za ošetření pacienta v samostatné číselné řadě"), TS_Ucty);
  CB_SamostatnaRadaUctu->setObjectName(QStringLiteral("CB_SamostatnaRadaUctu"));
  l->addWidget(CB_SamostatnaRadaUctu);
  auto *skupina = new QGroupBox(QStringLiteral("Účty za ošetření"), TS_Ucty);
  auto *f = new QFormLayout(skupina);
  // Both bounds of the series share one range, 1 to 9999999, so zero cannot be entered.
  const auto spin = [skupina](const char *nazev) {
    auto *e = new TVkSpinEdit(skupina);
    e->setObjectName(QString::fromLatin1(nazev));
    e->setRange(1, 9999999);
    e->setFixedWidth(110);
    return e;
  };
  E_Ucty_Od = spin("E_Ucty_Od");
  E_Ucty_Do = spin("E_Ucty_Do");
  f->addRow(QStringLiteral("Od:"), E_Ucty_Od);
  f->addRow(QStringLiteral("Do:"), E_Ucty_Do);
  l->addWidget(skupina);
  CB_BezhotovostniDoklady = new QCheckBox(QStringLiteral("Ordinace vystavuje bezhotovostní účty za ošetření"), TS_Ucty);
  CB_BezhotovostniDoklady->setObjectName(QStringLiteral("CB_BezhotovostniDoklady"));
  l->addWidget(CB_BezhotovostniDoklady);
  l->addStretch();
  PC_Nastaveni->addTab(TS_Ucty, QStringLiteral("Účty za ošetření"));
  obsah()->addWidget(PC_Nastaveni);
  // The bounds can be edited only while the surgery has a series of its own.
  const auto povol = [this] {
    E_Ucty_Od->setEnabled(CB_SamostatnaRadaUctu->isChecked());
    E_Ucty_Do->setEnabled(CB_SamostatnaRadaUctu->isChecked());
  };
  connect(CB_SamostatnaRadaUctu, &QCheckBox::clicked, this, povol);
  connect(CB_BezhotovostniDoklady, &QCheckBox::clicked, this, povol);
  // clicked reports the user alone; toggled also covers changes made by code.
  connect(CB_SamostatnaRadaUctu, &QCheckBox::toggled, this, povol);
}

bool THX_F_ORD03::OpravaOrdinace(TRec_CisOrd &Rec) {
  m_akt = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = m_akt;
  return true;
}

bool THX_F_ORD03::NovaOrdinace(TRec_CisOrd &Rec) {
  // Rec is taken over rather than reset, so values the caller puts in it appear as presets.
  // otevriNovy passes an empty record.
  m_akt = Rec;
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = m_akt;
  return true;
}

// The bounds are enabled here explicitly, because setChecked emits toggled only when the state
// really changes, and a box already in the right state would leave them as they were. The
// underscore in do_ avoids the C++ keyword.
void THX_F_ORD03::nastavUcty(const TUctyOrdinace &u) {
  CB_SamostatnaRadaUctu->setChecked(u.samostatnaRada);
  E_Ucty_Od->setValue(u.od);
  E_Ucty_Do->setValue(u.do_);
  CB_BezhotovostniDoklady->setChecked(u.bezhotovostni);
  E_Ucty_Od->setEnabled(u.samostatnaRada);
  E_Ucty_Do->setEnabled(u.samostatnaRada);
}

void THX_F_ORD03::naplnZeZaznamu(const QSqlRecord &radek) {
  TDetailKodNazevPopis::naplnZeZaznamu(radek);
  // The base call must come first: it fills m_akt.kod, by which the account settings are found.
  nastavUcty(NactiUctyOrdinace(dbZapisu(), m_akt.kod));
}

// A new surgery starts with its own series ticked; the other settings are the defaults of
// TUctyOrdinace.
void THX_F_ORD03::naplnNovy() {
  TDetailKodNazevPopis::naplnNovy();
  TUctyOrdinace u;
  u.samostatnaRada = true;
  nastavUcty(u);
}

// Gathers the record and the account settings, so that they are checked together and zapis can
// write the very same values. The bounds are read even while they are disabled.
ChybaZadani THX_F_ORD03::kontroluj() {
  ctiZaznam();
  m_ucty.samostatnaRada = CB_SamostatnaRadaUctu->isChecked();
  m_ucty.od = E_Ucty_Od->value();
  m_ucty.do_ = E_Ucty_Do->value();
  m_ucty.bezhotovostni = CB_BezhotovostniDoklady->isChecked();
  return KontrolaOrdinace(dbZapisu(), m_rec, m_ucty);
}

QSqlRecord THX_F_ORD03::zapis(const QSqlDatabase &db) { return UlozOrdinaci(db, m_rec, m_ucty, !jeOprava()); }
