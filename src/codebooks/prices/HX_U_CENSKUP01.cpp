// The price groups: list and detail.
#include "codebooks/prices/HX_U_CENSKUP01.h"

#include "codebooks/prices/cenik.h"
#include "ui/infra/VkEdit.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

// Maintains the price groups through a list window and a detail window with a single field, both
// built on shared codebook base classes. The list supplies its description, menu, name search and
// order, and opens the detail through spustDetail for editing and adding. The detail takes a
// record by reference and changes it only when otevri succeeds. Inside it, kontroluj builds the
// edited record that zapis then stores, so the check has to run before the write.
HX_FORMULAR(THX_F_CENSKUP01, HX_F_CENSKUP01)
HX_FORMULAR(THX_F_CENSKUP03, HX_F_CENSKUP03)

using namespace hx::ciselniky;
using namespace hx::ceny;

namespace {

TPopisSeznamu popisSkupin() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_CENSKUP01");
  p.titulek = QStringLiteral("Číselník ceníkových skupin");
  p.pravo = QStringLiteral("CISCEN");
  p.tabulka = QStringLiteral("CenikoveSkupiny");
  p.slovo = QStringLiteral("CisCenSkup");
  p.menu = QStringLiteral("&Cen. skupiny");
  p.genitiv = QStringLiteral("ceníkových skupin");
  p.sloupecNazev = QStringLiteral("nazev");
  p.sloupce = {{QStringLiteral("nazev"), QStringLiteral("Název ceníkové skupiny"), 300}};
  p.oprava = QStringLiteral("Oprava ceníkové skupiny");
  p.novy = QStringLiteral("Nová ceníková skupina");
  p.zrus = QStringLiteral("Zrušení ceníkové skupiny");
  p.titulekZruseni = QStringLiteral("Zrušení ceníkové skupiny");
  // The name is the only order this list has, so there is no choice of sorting to remember.
  p.ulozitTrideni = false;
  return p;
}

} // namespace

THX_F_CENSKUP01::THX_F_CENSKUP01(QWidget *parent) : TSeznamCiselniku(popisSkupin(), parent) {
  // The base constructor has finished by now, so virtual calls reach the overrides of this class,
  // such as naplnMenu and vytvorHledani.
  sestav();
  resize(420, 420);
}

void THX_F_CENSKUP01::naplnMenu(QMenu *menu, bool) {
  menu->addAction(Act_Oprava);
  menu->addAction(Act_Novy);
  menu->addAction(Act_Zrus);
  menu->addSeparator();
  // The sorting submenu is shown but disabled, because poradi returns the same order every time.
  menu->addMenu(QStringLiteral("&Volba třídění"))->setEnabled(false);
  menu->addSeparator();
  menu->addAction(Act_Nastaveni);
  menu->addSeparator();
  menu->addAction(Act_Exit);
}

void THX_F_CENSKUP01::vytvorHledani(QVBoxLayout *layout) {
  panelHledani(layout, "P_VyberNazev", QStringLiteral("Název ceníkové skupiny:"), E_Vyber, QStringLiteral("E_VyberNazev"));
}

void THX_F_CENSKUP01::zmenaHledani(QLineEdit *pole) {
  // The groups are searched by name only.
  TypFiltr = TypFiltrNazev;
  FiltrNazev = pole->text();
  obnovADopln(pole, QStringLiteral("nazev"));
}

QString THX_F_CENSKUP01::poradi() const { return QStringLiteral("nazev"); }

// The row is copied into the member record, which the detail changes only on success. The key is
// handed back in both cases, so it names the edited row even after a cancel.
bool THX_F_CENSKUP01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CenikoveSkupiny(radek, Rec_CenikoveSkupiny);
  const bool ok = spustDetail(HX_F_CENSKUP03, &Vytvor_HX_F_CENSKUP03, &Uvolni_HX_F_CENSKUP03,
                              &THX_F_CENSKUP03::OpravaCenikoveSkupiny, Rec_CenikoveSkupiny);
  klic = Rec_CenikoveSkupiny.id;
  return ok;
}

// A local record is used so that a cancel leaves Rec_CenikoveSkupiny as it was. After a cancel
// klic holds the id of an untouched default record, not that of a row.
bool THX_F_CENSKUP01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  TRec_CenikoveSkupiny rec;
  const bool ok = spustDetail(HX_F_CENSKUP03, &Vytvor_HX_F_CENSKUP03, &Uvolni_HX_F_CENSKUP03,
                              &THX_F_CENSKUP03::NovaCenikovaSkupina, rec);
  if (ok)
    Rec_CenikoveSkupiny = rec;
  klic = rec.id;
  return ok;
}

bool THX_F_CENSKUP01::potvrdZruseni(const QSqlRecord &radek) {
  // No is the default button, so pressing Enter does not delete, and any answer other than Yes
  // counts as a refusal.
  return hx::session::Zprava(this, QMessageBox::Warning, Popis().titulekZruseni,
                             QStringLiteral("Opravdu si přejete zrušit ceníkovou skupinu?\n") +
                                 radek.value(QStringLiteral("nazev")).toString(),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void THX_F_CENSKUP01::smazDalsi(const QSqlDatabase &db, const QSqlRecord &radek) {
  // The items stay in the price list; only their membership in the group goes.
  SmazZarazeniSkupiny(db, radek.value(QStringLiteral("id")).toUuid());
}

// A double click chooses the group and closes the window instead of opening the detail. With no
// current row the key is empty and the click does nothing.
void THX_F_CENSKUP01::dvojklik() {
  if (!jePrazdnyKlic(AktualniKlic())) {
    Vybrano = true;
    Zavri();
  }
}

THX_F_CENSKUP03::THX_F_CENSKUP03(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_CENSKUP03"), QStringLiteral("Číselník ceníkových skupin - detail"),
                        QStringLiteral("CISCEN"), QStringLiteral("CenikoveSkupiny"), QStringLiteral("ceníkové skupiny"),
                        QStringLiteral("Ceníková skupina nebyla uložena!"), QStringLiteral("Uložení ceníkové skupiny")},
                       parent) {
  E_Nazev = pridej(QStringLiteral("Název ceníkové skupiny:"), textovePole(50), "E_Nazev");
  vaz(E_Nazev, QStringLiteral("nazev"));
  // A group has no separate code, so the name field stands in for both the code field and the name
  // field of the base.
  m_poleKodu = E_Nazev;
  m_poleNazvu = E_Nazev;
}

// The work is done on a copy, so the caller's Rec keeps its values when otevri returns false.
bool THX_F_CENSKUP03::OpravaCenikoveSkupiny(TRec_CenikoveSkupiny &Rec) {
  Akt_Rec_CenikoveSkupiny = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = Akt_Rec_CenikoveSkupiny;
  return true;
}

bool THX_F_CENSKUP03::NovaCenikovaSkupina(TRec_CenikoveSkupiny &Rec) {
  Akt_Rec_CenikoveSkupiny = TRec_CenikoveSkupiny{};
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CenikoveSkupiny;
  return true;
}

void THX_F_CENSKUP03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CenikoveSkupiny(radek, Akt_Rec_CenikoveSkupiny);
  naplnOvladace(Akt_Rec_CenikoveSkupiny);
}

void THX_F_CENSKUP03::naplnNovy() { naplnOvladace(Akt_Rec_CenikoveSkupiny); }

ChybaZadani THX_F_CENSKUP03::kontroluj() {
  // Starting from the loaded record keeps the values that have no control, such as the id. Only
  // the name is then overwritten from the window, and a failed check leaves
  // Akt_Rec_CenikoveSkupiny untouched.
  Rec_CenikoveSkupiny = Akt_Rec_CenikoveSkupiny;
  ctiOvladace(Rec_CenikoveSkupiny);
  return KontrolaCenikoveSkupiny(Rec_CenikoveSkupiny);
}

QSqlRecord THX_F_CENSKUP03::zapis(const QSqlDatabase &db) {
  return UlozCenikovouSkupinu(db, Rec_CenikoveSkupiny, !jeOprava());
}

// Refreshes the record from the stored row, so the opening methods return what was saved rather
// than what was typed.
void THX_F_CENSKUP03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CenikoveSkupiny(radek, Akt_Rec_CenikoveSkupiny); }
