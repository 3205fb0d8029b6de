// The care requesters codebook: list with the contract check, selection settings, detail.
#include "codebooks/practice/HX_U_ZAD01.h"

#include "codebooks/practice/kontroly.h"
#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/radiogroup.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

// Lists care requesters, searches them by code or name, and edits one in a detail with commission
// and electronic communication settings. The list passes a record to the detail by reference and
// gets the stored row back after a save. In the detail most fields travel through the bindings
// made in the constructor, while the commission table and the interface are moved by hand in napln
// and kontroluj. A save first passes the checks of the record, then possibly the contract check,
// and only then is Rec_CisZad written.
HX_FORMULAR(THX_F_ZAD01, HX_F_ZAD01)
HX_FORMULAR(THX_F_ZAD02, HX_F_ZAD02)
HX_FORMULAR(THX_F_ZAD03, HX_F_ZAD03)

using namespace hx::ciselniky;

namespace {

TPopisSeznamu popisZadatelu() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_ZAD01");
  p.titulek = QStringLiteral("Číselník žadatelů péče");
  p.pravo = QStringLiteral("CISZAD");
  p.tabulka = QStringLiteral("CisZadatele");
  p.slovo = QStringLiteral("CisZad");
  p.menu = QStringLiteral("Ž&adatelé");
  p.genitiv = QStringLiteral("žadatelů péče");
  // The code column of this table is kod_icl, so it has to be named; the lists of cost centres and
  // statistical groups, which use kod, do not set it.
  p.sloupecKod = QStringLiteral("kod_icl");
  p.popisHledani = QStringLiteral("Zadejte název nebo IČL/IČP:");
  p.sloupce = {{QStringLiteral("kod_icl"), QStringLiteral("IČL/IČP"), 70},
               {QStringLiteral("kod_var"), QStringLiteral("Var. sym."), 60},
               {QStringLiteral("datz"), QStringLiteral("Platnost od"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("datu"), QStringLiteral("Platnost do"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("naz"), QStringLiteral("Jméno lékaře/Název pracoviště žadatele"), 260},
               {QStringLiteral("kod_odb"), QStringLiteral("Odbornost"), 60},
               {QStringLiteral("telefon"), QStringLiteral("Telefon"), 100},
               {QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 200}};
  p.oprava = QStringLiteral("Oprava žadatele");
  p.novy = QStringLiteral("Nový žadatel");
  p.zrus = QStringLiteral("Zrušení žadatele");
  p.vyber = QStringLiteral("Výběr žadatele");
  p.triKod = QStringLiteral("IČL/IČP, Var. sym.");
  p.titulekZruseni = QStringLiteral("Zrušení žadatele péče");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit žadatele péče:");
  p.filtr = true;
  p.filtrObnovaJenPoOK = true;
  return p;
}

const QString kKontrola = QStringLiteral("VZP B2B - Kontrola stavu smlouvy s VZP");

} // namespace

THX_F_ZAD01::THX_F_ZAD01(QWidget *parent) : TSeznamCiselniku(popisZadatelu(), parent) {
  // naplnMenu adds this action, so it is created before sestav puts the window together.
  Act_CisZad_KontrolaStavuSmlouvy = akce(QStringLiteral("Act_CisZad_KontrolaStavuSmlouvy"), QStringLiteral("Kontrola stavu smlouvy s VZP"),
                                         QStringLiteral("Kontrola stavu smlouvy s VZP"));
  connect(Act_CisZad_KontrolaStavuSmlouvy, &QAction::triggered, this, &THX_F_ZAD01::KontrolaStavuSmlouvy);
  HX_F_ZAD01_Filtr = new THX_F_ZAD_Filtr;
  sestav(HX_F_ZAD01_Filtr);
}

// Builds the main menu and the popup from the same actions; only the main menu gets the exit at
// its end.
void THX_F_ZAD01::naplnMenu(QMenu *menu, bool popup) {
  menu->addAction(Act_Oprava);
  menu->addAction(Act_Novy);
  menu->addAction(Act_Zrus);
  menu->addSeparator();
  QMenu *t = menu->addMenu(QStringLiteral("&Volba Třídění"));
  t->addAction(Act_TriKod);
  t->addAction(Act_TriNazev);
  menu->addSeparator();
  menu->addAction(Act_CisZad_KontrolaStavuSmlouvy);
  menu->addSeparator();
  menu->addAction(Act_Filtr);
  menu->addAction(Act_Nastaveni);
  if (!popup) {
    menu->addSeparator();
    menu->addAction(Act_Exit);
  }
}

// The validity filter comes first, and at most one search condition follows it; an empty search
// text adds none. With the code 123 a requester 12345678 is found and 91230000 is not.
void THX_F_ZAD01::podminky(Podminky &p) const {
  p << textPodminky(Filtr()->SestavFiltrSQL());
  // The name is found anywhere in it, a code at its start.
  if (TypFiltr == TypFiltrKod && !FiltrKod.isEmpty())
    p << zacinaNa(QStringLiteral("kod_icl"), FiltrKod);
  else if (TypFiltr == TypFiltrNazev && !FiltrNazev.isEmpty())
    p << obsahuje(QStringLiteral("naz"), FiltrNazev);
}

void THX_F_ZAD01::prvniNaplneni(bool modalni) {
  KrokHledani();
  if (modalni && !TextVyber.isEmpty()) {
    E_Vyber->setFocus();
    // The flag is raised before the text is written, because setText emits textChanged before it
    // returns and what reacts to it must already see the flag.
    RefreshCiselnik = true;
    E_Vyber->setText(TextVyber);
  }
}

bool THX_F_ZAD01::VyberCiselnikModal(TRec_CisZad &Rec, const QString &text) {
  // Stored on each call before the list opens, since prvniNaplneni reads it; an empty text thus
  // also wipes the one left by an earlier pick.
  TextVyber = text;
  QSqlRecord r;
  const bool v = vyberModal(r);
  if (!vyberDoZaznamu(v, r, Rec_CisZad))
    return false;
  Rec = Rec_CisZad;
  return true;
}

bool THX_F_ZAD01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisZad(radek, Rec_CisZad);
  const bool ok = spustDetail(HX_F_ZAD03, &Vytvor_HX_F_ZAD03, &Uvolni_HX_F_ZAD03, &THX_F_ZAD03::OpravaZadatele, Rec_CisZad);
  // After a cancel this is still the id of the opened row, because OpravaZadatele writes its
  // argument only on success.
  klic = Rec_CisZad.id;
  return ok;
}

bool THX_F_ZAD01::otevriNovy(const QSqlRecord &radek, QVariant &klic) {
  // A requester whose validity was closed is entered again as a copy of its row; otherwise a new one.
  TRec_CisZad rec;
  NaplnRec_CisZad(radek, rec);
  // An id of 0 stands for no usable row. A row with id 57 and a closed validity is kept with its
  // dates and other fields, whereas one with an open end gives way to a blank record valid from
  // today.
  if (rec.id == 0 || rec.datu.isOpenEnd()) {
    rec = TRec_CisZad{};
    rec.datz = TDateTime::today();
    rec.datu = TDateTime::openEnd();
  }
  // The copy must not carry the key of the row it was taken from; 57 becomes 0 here.
  rec.id = 0;
  const bool ok = spustDetail(HX_F_ZAD03, &Vytvor_HX_F_ZAD03, &Uvolni_HX_F_ZAD03, &THX_F_ZAD03::NovyZadatel, rec);
  if (ok)
    Rec_CisZad = rec;
  // Set on a cancel too, and is then 0, as NovyZadatel leaves the record alone.
  klic = rec.id;
  return ok;
}

bool THX_F_ZAD01::otevriNastaveniVyberu() {
  return SpustNastaveniVyberu(HX_F_ZAD02, &Vytvor_HX_F_ZAD02, &Uvolni_HX_F_ZAD02, *HX_F_ZAD01_Filtr);
}

// The question names the requester by kod_icl, or by kod_var when that is empty: with no kod_icl,
// kod_var 123 and the name Interna the second line reads "123 - Interna?". No is the default
// button, so pressing Enter does not delete.
bool THX_F_ZAD01::potvrdZruseni(const QSqlRecord &radek) {
  const QString kod = radek.value("kod_icl").toString().isEmpty() ? radek.value("kod_var").toString() : radek.value("kod_icl").toString();
  return hx::session::Zprava(this, QMessageBox::Warning, Popis().titulekZruseni,
                             Popis().otazkaZruseni + QLatin1Char('\n') + kod + QStringLiteral(" - ") +
                                 radek.value("naz").toString() + QLatin1Char('?'),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Checks the current row as of today. Only OK is offered, so the answer is not examined, and this
// method adds its own message only when the check succeeds.
void THX_F_ZAD01::KontrolaStavuSmlouvy() {
  TRec_CisZad rec;
  NaplnRec_CisZad(AktualniRadek(), rec);
  QMessageBox::StandardButton odpoved = QMessageBox::NoButton;
  if (KontrolaStavuSmlouvyB2B(rec.kod_icl, rec.kod_odb, QMessageBox::Ok, odpoved, QDate::currentDate()))
    hx::session::Zprava(this, QMessageBox::Information, kKontrola, QStringLiteral("Kontrola stavu smlouvy s VZP - OK."));
}

THX_F_ZAD02::THX_F_ZAD02(QWidget *parent)
    : TNastaveniVyberu(QStringLiteral("HX_F_ZAD02"), QStringLiteral("Číselník žadatelů péče - nastavení výběru"),
                       QStringLiteral("Výběr platnosti žadatelů péče"), parent) {}

// Creates the plain fields first, then the two group boxes side by side, and binds the controls to
// record fields once all of them exist.
THX_F_ZAD03::THX_F_ZAD03(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_ZAD03"), QStringLiteral("Číselník žadatelů péče - detail"), QStringLiteral("CISZAD"),
                        QStringLiteral("CisZadatele"), QStringLiteral("žadatele"), QStringLiteral("Žadatel nebyl uložen!"),
                        QStringLiteral("Uložení žadatele")},
                       parent) {
  E_Kod = pridej(QStringLiteral("IČL/IČP:"), kodovePole(8, ZnakyKodu::Cislice), "E_Kod");
  E_Var = pridej(QStringLiteral("Středisko:"), kodovePole(6, ZnakyKodu::Cislice), "E_Var");
  E_PlatnostOd = pridej(QStringLiteral("Platnost od:"), datumovePole(), "E_PlatnostOd");
  E_PlatnostDo = pridej(QStringLiteral("Platnost do:"), datumovePole(), "E_PlatnostDo");
  E_ICZ = pridej(QStringLiteral("IČZ:"), kodovePole(8, ZnakyKodu::Cislice), "E_ICZ");
  E_Naz = pridej(QStringLiteral("Jméno/Název:"), textovePole(40), "E_Naz");
  E_Odbornost = pridej(QStringLiteral("Odbornost:"),
                       kodovePoleSTlacitkem(3, ZnakyKodu::Alfanumericke,
                                            [](QLineEdit *e) { VyberKodSluzbou(e, sluzbyCiselniku().vyberCisODB, &TRec_CisODB::kod); }),
                       "E_Odbornost");
  E_IcpZad = pridej(QStringLiteral("Oprávněný žadatel:"), kodovePole(8, ZnakyKodu::Cislice), "E_IcpZad");
  E_Telefon = pridej(QStringLiteral("Telefon:"), textovePole(30), "E_Telefon");
  // Unlike the line edits, a QPlainTextEdit has no maximum length to set, so the note is not
  // limited here.
  E_Poznamka = new QPlainTextEdit(this);
  E_Poznamka->setFixedHeight(60);
  E_Poznamka->setMinimumWidth(360);
  pridej(QStringLiteral("Poznámka:"), E_Poznamka, "E_Poznamka");
  CB_Nekontrolovat_VZP_B2B =
      pridej(QString(), new QCheckBox(QStringLiteral("Nekontrolovat žadatele v registru VZP (B2B)"), this), "CB_Nekontrolovat_VZP_B2B");

  auto *provize = new QGroupBox(QStringLiteral("Nastavení provizí"), this);
  auto *fp = new QFormLayout(provize);
  CB_Provize = new QCheckBox(QStringLiteral("Žadatel je zahrnut do provizního systému"), provize);
  pojmenuj(CB_Provize, "CB_Provize");
  fp->addRow(CB_Provize);
  CisProvize.setParent(this);
  // Loaded before the combo box is made from it below. A database error is swallowed, so that the
  // detail can still be opened.
  try {
    CisProvize.NactiCiselnik(QStringLiteral("CisProvize"), QStringLiteral("kod"), QStringLiteral("nazev"));
  } catch (const EHX_Databaze &) {
    // Without commission groups the list stays empty.
  }
  CB_ProvizeTab = seznamCiselniku(CisProvize);
  CB_ProvizeTab->setParent(provize);
  pojmenuj(CB_ProvizeTab, "CB_ProvizeTab");
  fp->addRow(QStringLiteral("Výpočet provádět dle provizní tabulky:"), CB_ProvizeTab);
  E_BUcet = new TVkEdit(provize);
  pojmenuj(E_BUcet, "E_BUcet");
  E_BUcet->setMaxLength(30);
  E_BUcet->setMinimumWidth(220);
  fp->addRow(QStringLiteral("Bankovní spojení:"), E_BUcet);
  CB_ProvizePrikUh = new QCheckBox(QStringLiteral("Provizi zahrnout do tvorby příkazu k úhradě"), provize);
  pojmenuj(CB_ProvizePrikUh, "CB_ProvizePrikUh");
  fp->addRow(CB_ProvizePrikUh);

  auto *elkom = new QGroupBox(QStringLiteral("Elektronická komunikace"), this);
  auto *fe = new QFormLayout(elkom);
  CB_ElKom = new QCheckBox(QStringLiteral("Elektronická komunikace"), elkom);
  pojmenuj(CB_ElKom, "CB_ElKom");
  fe->addRow(CB_ElKom);
  E_KomEmail = new TVkEdit(elkom);
  pojmenuj(E_KomEmail, "E_KomEmail");
  E_KomEmail->setMaxLength(50);
  E_KomEmail->setMinimumWidth(260);
  fe->addRow(QStringLiteral("E-Mail:"), E_KomEmail);
  RG_KomRozhrani = new hx::ui::RadioGroup(elkom);
  pojmenuj(RG_KomRozhrani, "RG_KomRozhrani");
  RG_KomRozhrani->setTitle(QStringLiteral("Rozhraní"));
  RG_KomRozhrani->setColumns(2);
  // The order of the items is the stored value: napln and kontroluj use the index as komRozhrani,
  // 0 for plain text and 1 for the other interface. Reordering them would change the meaning of
  // saved rows.
  RG_KomRozhrani->setItems({QStringLiteral("Prostý text"), QStringLiteral("Da. Sta. MZČR")});
  fe->addRow(RG_KomRozhrani);
  auto *skupiny = new QHBoxLayout;
  skupiny->addWidget(provize);
  skupiny->addWidget(elkom);
  obsah()->addLayout(skupiny);

  // Pairs each control with its record field by name. CB_ProvizeTab and RG_KomRozhrani are left
  // out because a code behind a combo box and an index of a radio group are handled in napln and
  // kontroluj.
  for (auto [w, p, t] : std::initializer_list<std::tuple<QWidget *, const char *, bool>>{
           {E_Kod, "kod_icl", true},   {E_Var, "kod_var", true},      {E_PlatnostOd, "datz", false},
           {E_PlatnostDo, "datu", false}, {E_ICZ, "kod_icz", true},   {E_Naz, "naz", false},
           {E_Odbornost, "kod_odb", true}, {E_IcpZad, "icpZad", false}, {E_Telefon, "telefon", false},
           {E_Poznamka, "poznamka", false}, {CB_Nekontrolovat_VZP_B2B, "nekontrolovat_VZP_B2B", false},
           {CB_Provize, "provize", false}, {E_BUcet, "b_ucet", false}, {CB_ProvizePrikUh, "provizePrikUh", false},
           {CB_ElKom, "elKom", false},      {E_KomEmail, "komEmail", false}})
    vaz(w, QString::fromLatin1(p), t);
  // These four react to textChanged, which comes from filling by code as well as from typing. The
  // check boxes below use clicked, which setChecked does not emit, so napln has to call
  // obnovProvize and obnovElKom itself.
  for (QLineEdit *e : {static_cast<QLineEdit *>(E_Kod), static_cast<QLineEdit *>(E_Var), static_cast<QLineEdit *>(E_ICZ),
                       static_cast<QLineEdit *>(E_IcpZad)})
    connect(e, &QLineEdit::textChanged, this, [this] { obnovProvize(); });
  connect(CB_Provize, &QCheckBox::clicked, this, [this] { obnovProvize(); });
  connect(CB_ProvizePrikUh, &QCheckBox::clicked, this, [this] { obnovProvize(); });
  connect(CB_ElKom, &QCheckBox::clicked, this, [this] { obnovElKom(); });
  connect(CB_Nekontrolovat_VZP_B2B, &QCheckBox::clicked, this, [this] { obnovElKom(); });
  m_poleKodu = E_Kod;
  m_poleNazvu = E_Naz;
  m_kodEditovatelny = true;
}

// Rec is replaced only after otevri succeeded, by the row that poUlozeni read back.
bool THX_F_ZAD03::OpravaZadatele(TRec_CisZad &Rec) {
  Akt_Rec_CisZad = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = Akt_Rec_CisZad;
  return true;
}

bool THX_F_ZAD03::NovyZadatel(TRec_CisZad &Rec) {
  // naplnNovy shows this record, so a copied requester appears with its values already filled in.
  Akt_Rec_CisZad = Rec;
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CisZad;
  return true;
}

void THX_F_ZAD03::obnovProvize() {
  // Commission is offered when a centre is filled in, or when the code is not empty and equals
  // E_ICZ. With no centre, 12345678 in both fields offers it, while 12345678 against 87654321 does
  // not.
  const bool nabidnout = !E_Var->text().isEmpty() || (!E_Kod->text().isEmpty() && E_Kod->text() == E_ICZ->text());
  const bool zapnuto = nabidnout && CB_Provize->isChecked();
  CB_Provize->setEnabled(nabidnout);
  CB_ProvizeTab->setEnabled(zapnuto);
  CB_ProvizePrikUh->setEnabled(zapnuto);
  // The account is made read-only instead of disabled, so its text can still be clicked and
  // copied; ClickFocus takes it out of the Tab order.
  E_BUcet->setReadOnly(!zapnuto);
  E_BUcet->setFocusPolicy(zapnuto ? Qt::StrongFocus : Qt::ClickFocus);
}

// Only access to the two controls changes; the address and the chosen interface stay in them when
// the box is unticked.
void THX_F_ZAD03::obnovElKom() {
  E_KomEmail->setEnabled(CB_ElKom->isChecked());
  RG_KomRozhrani->setEnabled(CB_ElKom->isChecked());
}

void THX_F_ZAD03::napln() {
  naplnOvladace(Akt_Rec_CisZad);
  // Clears the choice first, so that nothing selected earlier is carried over before pro_tab is
  // looked up.
  CB_ProvizeTab->setCurrentIndex(-1);
  NastavKod_ComboBox(CisProvize, CB_ProvizeTab, Akt_Rec_CisZad.pro_tab);
  RG_KomRozhrani->setItemIndex(Akt_Rec_CisZad.komRozhrani);
  // Both refreshes come last, because they decide by the contents of the controls filled above.
  obnovProvize();
  obnovElKom();
}

void THX_F_ZAD03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisZad(radek, Akt_Rec_CisZad);
  napln();
}

void THX_F_ZAD03::naplnNovy() {
  napln();
  // When the code is already there, as in a copy of a closed requester, typing starts at the name.
  if (!Akt_Rec_CisZad.kod_icl.isEmpty())
    E_Naz->setFocus();
}

// Builds the record to be written from the handed-in row and the controls, then runs the checks.
// Values are adjusted before KontrolaZadatele, so that it judges exactly what zapis will store.
ChybaZadani THX_F_ZAD03::kontroluj() {
  Rec_CisZad = Akt_Rec_CisZad;
  ctiOvladace(Rec_CisZad);
  // A negative index, such as -1 for no choice, is stored as 0, the plain text.
  Rec_CisZad.komRozhrani = qint16(qMax(0, RG_KomRozhrani->itemIndex()));
  if (Rec_CisZad.provize) {
    Rec_CisZad.pro_tab = ZjistiKod_ComboBox(CisProvize, CB_ProvizeTab);
  } else {
    // A requester outside the commission system keeps neither a table nor an account, even if the
    // controls still show them.
    Rec_CisZad.pro_tab.clear();
    Rec_CisZad.b_ucet.clear();
  }
  // An error in the record ends the check here, so the contract is not asked about for data that
  // cannot be saved anyway.
  if (ChybaZadani c = KontrolaZadatele(dbZapisu(), Rec_CisZad); !c.ok())
    return c;
  // Without HX_F_DM the setting counts as off; the call then gets false instead of reading through
  // a null pointer.
  if (KontrolovatSmlouvuZadatele(Rec_CisZad, HX_F_DM && HX_F_DM->Rec_Param_Kontroly.VZPB2BKontrolaStavuSmlouvyZadatele,
                                 QDate::currentDate())) {
    QMessageBox::StandardButton odpoved = QMessageBox::NoButton;
    // The authorised requester takes precedence over the requester's own code: with icpZad
    // 87654321 and kod_icl 12345678 the contract of 87654321 is checked.
    const QString icp = Rec_CisZad.icpZad.isEmpty() ? Rec_CisZad.kod_icl : Rec_CisZad.icpZad;
    // A failed check alone does not stop the save; only the answer No does. The refusal goes
    // through the flag while the method returns no error, as the user has already answered a
    // question about it.
    if (!KontrolaStavuSmlouvyB2B(icp, Rec_CisZad.kod_odb, QMessageBox::Yes | QMessageBox::No, odpoved, QDate::currentDate()) &&
        odpoved == QMessageBox::No)
      odmitnoutBezZpravy = true;
  }
  return {};
}

// Writes the record prepared by kontroluj, so it depends on that having run for the same save; the
// last argument is true for a new requester.
QSqlRecord THX_F_ZAD03::zapis(const QSqlDatabase &db) { return UlozZadatele(db, Rec_CisZad, !jeOprava()); }

// The row as stored becomes the record that OpravaZadatele and NovyZadatel return, which gives the
// list the key of a new requester.
void THX_F_ZAD03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisZad(radek, Akt_Rec_CisZad); }
