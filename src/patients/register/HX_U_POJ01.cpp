// The insurers codebook list: columns, sorts, deletion with the rates, the pick and the rates window.
#include "patients/register/HX_U_POJ01.h"

#include "patients/register/HX_U_POJ02.h"
#include "patients/register/HX_U_POJ03.h"
#include "patients/register/pojistovny.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QItemSelectionModel>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

// Shows the insurers codebook on top of the generic list TSeznamCiselniku, which is configured by
// a description and refined by overrides. Corrections and new insurers go through the detail
// window, which is created for each use and freed straight after it. The rates window instead
// stays open beside the list, and predejSazbam feeds it the current row whenever the row or the
// model changes. Rec_CisPoj holds the insurer last edited, picked or passed in, and the first
// filling of the list uses its id to find the row to stand on.
HX_FORMULAR(THX_F_POJ01, HX_F_POJ01)

using namespace hx::ciselniky;

namespace {

// Builds the description that the base constructor needs. It is a free function because it runs
// before any member of the window exists.
TPopisSeznamu popisPojistoven() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_POJ01");
  p.titulek = QStringLiteral("Číselník zdravotních pojišťoven");
  p.pravo = QStringLiteral("CISPOJ");
  p.tabulka = QStringLiteral("CisPojistovny");
  p.slovo = QStringLiteral("CisPoj");
  p.menu = QStringLiteral("&Zdravotní pojišťovny");
  p.genitiv = QStringLiteral("zdravotních pojišťoven");
  p.sloupecKod = QStringLiteral("kodpoj");
  p.sloupecNazev = QStringLiteral("nazev");
  // Turns the flag into the name of the identification number in use: 1 shows IČO, while 0 or an
  // empty value shows IČZ, since toInt gives 0 for both.
  const auto icz = [](const RadkySeznamu &r, int radek) {
    return r.hodnota(radek, QStringLiteral("iczico")).toInt() != 0 ? QStringLiteral("IČO") : QStringLiteral("IČZ");
  };
  p.sloupce = {{QStringLiteral("kodpoj"), QStringLiteral("Kód"), 45},
               {QStringLiteral("nazev"), QStringLiteral("Název"), 260},
               {QStringLiteral("kodpob"), QStringLiteral("Pobočka"), 60},
               {QStringLiteral("ico"), QStringLiteral("IČO"), 70},
               {QStringLiteral("iczico"), QStringLiteral("Id.číslo"), 60, false, TSloupecSeznamu::Text, icz},
               {QStringLiteral("adr1"), QStringLiteral("Adresa - 1. část"), 180},
               {QStringLiteral("adr2"), QStringLiteral("Adresa - 2. část"), 140},
               {QStringLiteral("ulice"), QStringLiteral("Ulice"), 140},
               {QStringLiteral("psc"), QStringLiteral("PSČ"), 55, false, TSloupecSeznamu::Psc},
               {QStringLiteral("mesto"), QStringLiteral("Město"), 120},
               {QStringLiteral("kontakt"), QStringLiteral("Kontakt"), 120},
               {QStringLiteral("tel"), QStringLiteral("Telefon"), 100},
               {QStringLiteral("b_kod"), QStringLiteral("Banka - kód"), 80},
               {QStringLiteral("b_nazev"), QStringLiteral("Banka - název"), 140},
               {QStringLiteral("b_sidlo"), QStringLiteral("Banka - sídlo"), 100},
               {QStringLiteral("b_ucet"), QStringLiteral("Banka - účet"), 120},
               {QStringLiteral("b_ksym"), QStringLiteral("Banka - K.Sym."), 90}};
  p.oprava = QStringLiteral("Oprava pojišťovny");
  p.novy = QStringLiteral("Nová pojišťovna");
  p.zrus = QStringLiteral("Zrušení pojišťovny");
  p.vyber = QStringLiteral("Výběr pojišťovny");
  p.titulekZruseni = QStringLiteral("Zrušení pojišťovny");
  p.pouzitoZruseni = QStringLiteral("Vybranou pojišťovnu nelze zrušit z důvodu závislosti dalších záznamů!");
  p.dvePole = TDvePoleHledani{QStringLiteral("Kód:"), QStringLiteral("Název:")};
  p.dvePole->doplnovat = false;
  p.vychoziTrideni = TSeznamCiselniku::TrideniNazev;
  return p;
}

} // namespace

THX_F_POJ01::THX_F_POJ01(QWidget *parent) : TSeznamCiselniku(popisPojistoven(), parent) {
  // naplnMenu puts this action into the menu, so it has to exist before any menu is filled.
  Act_CisPoj_Sazby = akce(QStringLiteral("Act_CisPoj_Sazby"), QStringLiteral("Nastavení zpracování, bodové a kapitační hodnoty"),
                          QStringLiteral("Nastavení zpracování, bodové a kapitační hodnoty"));
  connect(Act_CisPoj_Sazby, &QAction::triggered, this, [this] { Sazby(); });
  sestav();
  // The captioned button of the rates beside correction, new and delete.
  TB_Nastroje->addSeparator();
  TB_Nastroje->addAction(Act_CisPoj_Sazby);
  // The button belongs to the toolbar and exists only after the action was added; the cast gives
  // null if the toolbar used another kind of widget.
  if (auto *b = qobject_cast<QToolButton *>(TB_Nastroje->widgetForAction(Act_CisPoj_Sazby)))
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  connect(G_Ciselnik->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { predejSazbam(); });
  // A model reset drops the current index without emitting currentRowChanged, so a rebuilt list
  // has to be reported separately.
  connect(model(), &QAbstractItemModel::modelReset, this, [this] { predejSazbam(); });
}

// The menu bar and the popup share this content, except that the pick is offered only outside the
// popup.
void THX_F_POJ01::naplnMenu(QMenu *menu, bool popup) {
  menu->addAction(Act_Oprava);
  menu->addAction(Act_Novy);
  menu->addAction(Act_Zrus);
  menu->addSeparator();
  menu->addAction(Act_CisPoj_Sazby);
  menu->addSeparator();
  QMenu *t = menu->addMenu(QStringLiteral("Volba &Třídění"));
  t->addAction(Act_TriKod);
  t->addAction(Act_TriNazev);
  menu->addAction(Act_Nastaveni);
  if (!popup)
    menu->addAction(Act_Vyber);
  menu->addSeparator();
  menu->addAction(Act_Exit);
}

void THX_F_POJ01::prvniNaplneni(bool) { Obnov(Rec_CisPoj.id); }

QString THX_F_POJ01::poradi() const {
  // Names may repeat, so the code is the second key and keeps equal names in a fixed order.
  return Trideni() == TrideniKod ? QStringLiteral("kodpoj") : QStringLiteral("nazev, kodpoj");
}

// The caller's record is only read until the pick succeeds, so a cancelled pick leaves it as it
// was. With an empty code the filter is not touched.
bool THX_F_POJ01::VyberCiselnikModal(TRec_CisPoj &Rec) {
  if (!Rec.kodpoj.isEmpty()) {
    // The code brought in is the first search of the pick.
    TypFiltr = TypFiltrKod;
    FiltrKod = Rec.kodpoj;
  }
  QSqlRecord r;
  if (!vyberModal(r) || !hx::data::NaplnRec(r, Rec_CisPoj))
    return false;
  Rec = Rec_CisPoj;
  return true;
}

void THX_F_POJ01::CisPojShow(const TRec_CisPoj &Rec) {
  Rec_CisPoj = Rec;
  // A record without an id keeps the list on the row where it stands.
  Obnov(Rec.id != 0 ? QVariant(Rec.id) : AktualniKlic());
  // Forced, because the id may be the same while the insurer's data have just changed; the
  // comparison by id would skip that update.
  predejSazbam(true);
}

// The outcome is taken before the detail is freed, and the edited record has by then been copied
// back into Rec_CisPoj. The key is filled in even after a cancel, so it still names the row that
// was opened.
bool THX_F_POJ01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  hx::data::NaplnRec(radek, Rec_CisPoj);
  Vytvor_HX_F_POJ02();
  const bool ok = HX_F_POJ02 && HX_F_POJ02->OpravaPojistovny(Rec_CisPoj);
  Uvolni_HX_F_POJ02();
  klic = Rec_CisPoj.id;
  return ok;
}

bool THX_F_POJ01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  // A local record, so that a cancelled entry leaves Rec_CisPoj on the insurer it held before.
  TRec_CisPoj rec;
  // A new insurer starts with 10 days of maturity, which the user can change in the detail.
  rec.b_dnysp = 10;
  Vytvor_HX_F_POJ02();
  const bool ok = HX_F_POJ02 && HX_F_POJ02->NovaPojistovna(rec);
  Uvolni_HX_F_POJ02();
  if (ok)
    Rec_CisPoj = rec;
  klic = rec.id;
  return ok;
}

QStringList THX_F_POJ01::zavislosti(const QSqlDatabase &db, const QSqlRecord &radek) {
  // Patients, histories and documents keep the code: deleting the insurer would leave it dangling.
  return hx::registr::ZavislostiPojistovny(db, radek.value(QStringLiteral("kodpoj")).toString());
}

bool THX_F_POJ01::potvrdZruseni(const QSqlRecord &radek) {
  // No is the default button and only Yes confirms, so a stray Enter does not delete the insurer
  // with its rates.
  return hx::session::Zprava(this, QMessageBox::Warning, QStringLiteral("Zrušení pojišťovny"),
                             QStringLiteral("Při zrušení pojišťovny dojde také ke zrušení příslušných bodových a kapitačních "
                                            "sazeb!\n\nOpravdu si přejete zrušit pojišťovnu:\n") +
                                 kodANazev(radek) + QLatin1Char('?'),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void THX_F_POJ01::smazDalsi(const QSqlDatabase &db, const QSqlRecord &radek) {
  // The rates refer to the insurer by code, not by id: deleting 111 removes every CisSazby row
  // whose kod_poj is 111. The connection given by the caller is used, not one of its own.
  hx::data::spust(db, QStringLiteral("delete from CisSazby where kod_poj = ?"), {radek.value(QStringLiteral("kodpoj")).toString()});
}

void THX_F_POJ01::Sazby() {
  TRec_CisPoj r;
  // An empty list gives either no record or one with id 0; both end in the message.
  if (!hx::data::NaplnRec(AktualniRadek(), r) || r.id == 0) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Údržba sazeb zdravotní pojišťovny."),
                        QStringLiteral("Číselník pojišťoven je prázdný."));
    return;
  }
  // The window is not freed after the call, unlike the detail. It stays open, follows the list
  // through predejSazbam and is released in FormClose.
  Vytvor_HX_F_POJ03();
  if (HX_F_POJ03)
    HX_F_POJ03->SazbyPoj(r);
}

void THX_F_POJ01::predejSazbam(bool vzdy) {
  // The object may exist while its window is closed, so both are checked; moving through the list
  // must not reopen it.
  if (!HX_F_POJ03 || !JeOtevrenyFormular(QStringLiteral("HX_F_POJ03")))
    return;
  TRec_CisPoj r;
  // Without `vzdy` the same insurer is not loaded again, for instance when a new sort rebuilds the
  // list but keeps the row current.
  if (hx::data::NaplnRec(AktualniRadek(), r) && r.id != 0 && (vzdy || r.id != HX_F_POJ03->Akt_Rec_CisPoj.id))
    HX_F_POJ03->SazbyPoj(r);
}

void THX_F_POJ01::FormClose() {
  TSeznamCiselniku::FormClose();
  // The detail and the rates window are released with the list, as both were opened from it.
  Uvolni_HX_F_POJ02();
  Uvolni_HX_F_POJ03();
}
