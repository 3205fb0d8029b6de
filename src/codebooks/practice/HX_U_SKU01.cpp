// The patient groups codebook: list with its workplace search and restricted pick, and the detail.
#include "codebooks/practice/HX_U_SKU01.h"

#include "codebooks/practice/kontroly.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

// Shows patient groups by workplace and edits one group at a time. The list has two search panels,
// one for each sort order, and each has its own workplace field; the two fields are kept equal
// through FiltrPracoviste. A change in a search field updates the Filtr members, from which
// podminky() builds the conditions for the refreshed list. In the detail, Akt_Rec_CisSkupPac is
// the accepted state and Rec_CisSkupPac the candidate that kontroluj() fills and zapis() stores.
HX_FORMULAR(THX_F_SKU01, HX_F_SKU01)
HX_FORMULAR(THX_F_SKU03, HX_F_SKU03)

using namespace hx::ciselniky;

namespace {

TPopisSeznamu popisSkupinPacientu() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_SKU01");
  p.titulek = QStringLiteral("Číselník skupin pacientů");
  p.pravo = QStringLiteral("CISSKU");
  p.tabulka = QStringLiteral("CisSkupinyPacientu");
  p.slovo = QStringLiteral("CisSkupPac");
  p.menu = QStringLiteral("&Skupiny pacientů");
  p.genitiv = QStringLiteral("skupin pacientů");
  p.sloupce = {{QStringLiteral("pracoviste"), QStringLiteral("Pracoviště"), 90},
               {QStringLiteral("kod"), QStringLiteral("Kód skup."), 120},
               {QStringLiteral("naz"), QStringLiteral("Název skup."), 260}};
  p.oprava = QStringLiteral("Oprava skupiny pacientů");
  p.novy = QStringLiteral("Nová skupina pacientů");
  p.zrus = QStringLiteral("Zrušení skupiny pacientů");
  p.vyber = QStringLiteral("Výběr skupiny");
  p.triKod = QStringLiteral("Pracoviště, kód skupiny");
  p.triNazev = QStringLiteral("Pracoviště, název skupiny");
  p.titulekZruseni = QStringLiteral("Zrušení skupiny pacientů");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit skupinu pacientů:");
  // Both orders begin with pracoviste, so the groups of one workplace stay together whichever sort
  // is chosen.
  p.poradiTrideni = {QStringLiteral("pracoviste, kod"), QStringLiteral("pracoviste, naz")};
  return p;
}

} // namespace

THX_F_SKU01::THX_F_SKU01(QWidget *parent) : TSeznamCiselniku(popisSkupinPacientu(), parent) { sestav(); }

void THX_F_SKU01::vytvorHledani(QVBoxLayout *layout) {
  // Builds one panel and is called twice. The field pointers are taken by reference so that the
  // same code can set the members of either panel.
  const auto panel = [this, layout](const char *nazev, TVkComboEdit *&prac, const char *nazevPrac, const QString &popis,
                                    TVkEdit *&pole, const char *nazevPole) {
    auto *p = new QWidget(this);
    p->setObjectName(QString::fromLatin1(nazev));
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(6, 4, 6, 4);
    l->addWidget(new QLabel(QStringLiteral("Prac.:"), p));
    prac = new TVkComboEdit(p);
    prac->setObjectName(QString::fromLatin1(nazevPrac));
    prac->setMaxLength(10);
    prac->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z]*")), prac));
    prac->setFixedWidth(130);
    connect(prac, &hx::ui::VkEditSTlacitkem::ButtonClick, this, &THX_F_SKU01::vyberPracoviste);
    l->addWidget(prac);
    l->addSpacing(12);
    l->addWidget(new QLabel(popis, p));
    pole = new TVkEdit(p);
    pole->setObjectName(QString::fromLatin1(nazevPole));
    pole->setMinimumWidth(220);
    l->addWidget(pole);
    l->addStretch();
    layout->addWidget(p);
    // Both fields are registered, and zmenaHledani() later tells them apart by comparing pointers.
    registrujPoleHledani(prac);
    registrujPoleHledani(pole);
    return p;
  };
  P_FiltrKod = panel("P_FiltrKod", E_VyberPracovisteKod, "E_VyberPracovisteKod", QStringLiteral("Kód skup.:"), E_VyberKod,
                     "E_VyberKod");
  P_FiltrNazev = panel("P_FiltrNazev", E_VyberPracovisteNaz, "E_VyberPracovisteNaz", QStringLiteral("Název skup.:"),
                       E_VyberNazev, "E_VyberNaz");
  E_VyberKod->setMaxLength(10);
}

QLineEdit *THX_F_SKU01::poleHledaniGridu() const { return Trideni() == TrideniKod ? E_VyberKod : E_VyberNazev; }

// The workplace condition applies in both sort orders, but the search text counts only for the
// active one. With FiltrPracoviste "01", FiltrKod "AB" and FiltrNazev "Dia" under TrideniKod, the
// conditions cover pracoviste with "01" and kod with "AB", and "Dia" is ignored. Empty filters add
// no condition.
void THX_F_SKU01::podminky(Podminky &p) const {
  if (!FiltrPracoviste.isEmpty())
    p << zacinaNa(QStringLiteral("pracoviste"), FiltrPracoviste);
  if (Trideni() == TrideniKod && !FiltrKod.isEmpty())
    p << zacinaNa(QStringLiteral("kod"), FiltrKod);
  else if (Trideni() != TrideniKod && !FiltrNazev.isEmpty())
    p << zacinaNa(QStringLiteral("naz"), FiltrNazev);
}

void THX_F_SKU01::nastavPracoviste(const QString &kod) {
  FiltrPracoviste = kod;
  // Raised while the code itself changes the fields, since setText() emits change signals just as
  // typing does.
  RefreshProgress = true;
  for (TVkComboEdit *e : {E_VyberPracovisteKod, E_VyberPracovisteNaz})
    if (e && e->text() != kod)
      e->setText(kod);
  RefreshProgress = false;
}

void THX_F_SKU01::zmenaHledani(QLineEdit *pole) {
  QLineEdit *jako = pole;
  if (jako == E_VyberPracovisteKod || jako == E_VyberPracovisteNaz)
    nastavPracoviste(jako->text());
  // The code is searched in upper case, so typing "ab1" gives the filter "AB1" while the field
  // keeps what was typed. The name is used as entered.
  FiltrKod = E_VyberKod->text().toUpper();
  FiltrNazev = E_VyberNazev->text();
  TypFiltr = Trideni() == TrideniKod ? TypFiltrKod : TypFiltrNazev;
  // A workplace change refreshes the list without a key to return to. Other changes also pass the
  // active field and its column to obnovADopln().
  if (jako == E_VyberPracovisteKod || jako == E_VyberPracovisteNaz)
    Obnov(QVariant());
  else
    obnovADopln(poleHledaniGridu(), Trideni() == TrideniKod ? QStringLiteral("kod") : QStringLiteral("naz"));
}

void THX_F_SKU01::zmenaTrideni() {
  // The sort can be reported before vytvorHledani() has built the panels, and then there is
  // nothing to switch.
  if (!P_FiltrKod)
    return;
  P_FiltrKod->setVisible(Trideni() == TrideniKod);
  P_FiltrNazev->setVisible(Trideni() != TrideniKod);
  nastavPracoviste(FiltrPracoviste);
}

void THX_F_SKU01::vyberPracoviste() {
  TRec_CisPrac p;
  if (!VyberCisPrac(p))
    return;
  // The code goes into the field of the visible panel. FiltrPracoviste is not set here; it follows
  // when zmenaHledani() handles the changed field.
  TVkComboEdit *pole = Trideni() == TrideniKod ? E_VyberPracovisteKod : E_VyberPracovisteNaz;
  pole->setText(p.kod);
  // With the text selected, the next key typed replaces the picked code.
  pole->selectAll();
  pole->setFocus();
}

bool THX_F_SKU01::VyberCiselnikModal(TRec_CisSkupPac &Rec, const QString &pracoviste) {
  // A non-empty pracoviste restricts the pick: "01" fills both workplace fields and disables them,
  // so that switching the sort order offers no way round it. An empty one clears the filter and
  // enables the fields again, undoing an earlier restricted pick.
  VyberSkupinyPracoviste = !pracoviste.isEmpty();
  nastavPracoviste(pracoviste);
  E_VyberPracovisteKod->setEnabled(!VyberSkupinyPracoviste);
  E_VyberPracovisteNaz->setEnabled(!VyberSkupinyPracoviste);
  QSqlRecord r;
  const bool v = vyberModal(r);
  if (!vyberDoZaznamu(v, r, Rec_CisSkupPac))
    return false;
  Rec = Rec_CisSkupPac;
  return true;
}

bool THX_F_SKU01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisSkupPac(radek, Rec_CisSkupPac);
  // The form pointer, its create and release functions and the method to run are all passed on, so
  // the form's lifetime is handled inside spustDetail().
  const bool ok = spustDetail(HX_F_SKU03, &Vytvor_HX_F_SKU03, &Uvolni_HX_F_SKU03, &THX_F_SKU03::OpravaSkupinyPac, Rec_CisSkupPac);
  klic = Rec_CisSkupPac.id;
  return ok;
}

bool THX_F_SKU01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  // The new group is kept in a local record, so Rec_CisSkupPac still holds the group last picked
  // or edited.
  TRec_CisSkupPac rec;
  const bool ok = spustDetail(HX_F_SKU03, &Vytvor_HX_F_SKU03, &Uvolni_HX_F_SKU03, &THX_F_SKU03::NovaSkupinaPac, rec);
  klic = rec.id;
  return ok;
}

THX_F_SKU03::THX_F_SKU03(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_SKU03"), QStringLiteral("Číselník skupin pacientů - detail"), QStringLiteral("CISSKU"),
                        QStringLiteral("CisSkupinyPacientu"), QStringLiteral("skupiny pacientů"),
                        QStringLiteral("Skupina pacientů nebyla uložena!"), QStringLiteral("Uložení skupiny pacientů")},
                       parent) {
  E_Pracoviste = pridej(QStringLiteral("Pracoviště:"),
                        kodovePoleSTlacitkem(10, ZnakyKodu::Alfanumericke, [](QLineEdit *e) { VyberKodCisPrac_ComboEdit(e); }),
                        "E_Pracoviste");
  E_Kod = pridej(QStringLiteral("Skupina:"), textovePole(20), "E_Kod");
  E_Naz = pridej(QStringLiteral("Název:"), textovePole(30), "E_Naz");
  vaz(E_Pracoviste, QStringLiteral("pracoviste"), true);
  vaz(E_Kod, QStringLiteral("kod"), true);
  vaz(E_Naz, QStringLiteral("naz"));
  m_poleKodu = E_Kod;
  m_poleNazvu = E_Naz;
  m_kodEditovatelny = true;
}

bool THX_F_SKU03::OpravaSkupinyPac(TRec_CisSkupPac &Rec) {
  Akt_Rec_CisSkupPac = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = Akt_Rec_CisSkupPac;
  return true;
}

bool THX_F_SKU03::NovaSkupinaPac(TRec_CisSkupPac &Rec) {
  // The incoming record is ignored and the state reset, so values from an earlier edit cannot
  // appear in a new group. Rec is written only on success.
  Akt_Rec_CisSkupPac = TRec_CisSkupPac{};
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CisSkupPac;
  return true;
}

void THX_F_SKU03::naplnZeZaznamu(const QSqlRecord &radek) {
  // The row replaces the copy made in OpravaSkupinyPac(), so the controls show the data of the row
  // that was passed in.
  NaplnRec_CisSkupPac(radek, Akt_Rec_CisSkupPac);
  naplnOvladace(Akt_Rec_CisSkupPac);
}

void THX_F_SKU03::naplnNovy() { naplnOvladace(Akt_Rec_CisSkupPac); }

ChybaZadani THX_F_SKU03::kontroluj() {
  // Copying first preserves fields that have no control, such as the id that identifies the group.
  // A failed check leaves Akt_Rec_CisSkupPac as it was.
  Rec_CisSkupPac = Akt_Rec_CisSkupPac;
  ctiOvladace(Rec_CisSkupPac);
  return KontrolaSkupinyPacientu(dbZapisu(), Rec_CisSkupPac);
}

// Stores the candidate read by kontroluj(), so the check must run first; without it an outdated
// record would be written. The last argument is true for a new group.
QSqlRecord THX_F_SKU03::zapis(const QSqlDatabase &db) { return UlozSkupinuPacientu(db, Rec_CisSkupPac, !jeOprava()); }

// The stored row becomes the accepted state, which OpravaSkupinyPac() and NovaSkupinaPac() then
// copy to the caller. This is how the id of a new group reaches klic in otevriNovy().
void THX_F_SKU03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisSkupPac(radek, Akt_Rec_CisSkupPac); }
