// The text templates window: its fields beside the common list, the checks and the save, the pick and the storing
// entries of the record editors.
#include "desk/HX_U_DESK21.h"

#include "desk/filtr_textu.h"
#include "desk/texty.h"

#include "ui/infra/akce_okna.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/sluzby.h"
#include "ui/richtext/HX_U_RichView.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>

// Lists text templates with an editor beside the list, and serves other windows in two ways:
// handing back a picked template, or opening a prefilled new one. TOknoZaznamuTextu owns the list
// and the modes, and the overrides here supply the rows, cells, field contents, checks and
// database calls. In a pick, VyberVzor() keeps the callback and vyber() later hands it the chosen
// row. In a store, ulozeni() puts the prepared record in m_novy and starts ulozeniAutomat(), while
// ulozFormular() does the checking and writing. RezimVychoziVzor is shared by the display, the
// control states and the error handling, so it has to be set before a store begins.
HX_FORMULAR(THX_F_DESK21, HX_F_DESK21)

using namespace hx::desk;

namespace {

const QString kFormular = QStringLiteral("HX_F_DESK21");

// The first string of each column is the key that bunka() compares, so a column added or renamed
// here needs the matching branch there. The right named in pravo belongs to this window alone.
TPopisOknaTextu popis() {
  TPopisOknaTextu p;
  p.formular = kFormular;
  p.titulek = QStringLiteral("Textové vzory");
  p.prehled = QStringLiteral("Přehled textových vzorů");
  p.akce = QStringLiteral("Vzory");
  p.pravo = QStringLiteral("CISVZO");
  p.menu = QStringLiteral("Textové fráze/vzory");
  p.slovo = QStringLiteral("fráze/vzoru");
  p.upravaTitulek = QStringLiteral(" - úprava vzoru");
  p.novyTitulek = QStringLiteral(" - nový vzor");
  p.zruseniTitulek = QStringLiteral("Zrušení textového vzoru");
  p.zruseniOtazka = QStringLiteral("Opravdu si přejete zrušit vybraný textový vzor?");
  p.platnostTitulek = QStringLiteral("Platnost vzoru");
  p.sloupce = {{QStringLiteral("vychozi"), QStringLiteral("Vých."), false},
               {QStringLiteral("klicoveSlovo"), QStringLiteral("Klíčové slovo")},
               {QStringLiteral("nazev"), QStringLiteral("Název")},
               {QStringLiteral("klavesa"), QStringLiteral("Klávesa"), false},
               {QStringLiteral("datUprava"), QStringLiteral("Úprava"), false},
               {QStringLiteral("datPouziti"), QStringLiteral("Použití"), false}};
  return p;
}

} // namespace

THX_F_DESK21::THX_F_DESK21(QWidget *parent) : TOknoZaznamuTextu(popis(), parent) {
  Act_Oprava->setToolTip(QStringLiteral("Úprava textové fráze/vzoru"));
  Act_Novy->setToolTip(QStringLiteral("Nová textová fráze/vzor"));
  Act_Zrus->setToolTip(QStringLiteral("Zrušení textové fráze/vzoru"));
  // E_Nazev, RG_Platnost, CB_Pracoviste and CB_Uzivatel already exist when this body runs. It only
  // places them, and the order of the addRow() calls is the order of the rows on screen. New
  // fields take the same parent as E_Nazev.
  QWidget *p = E_Nazev->parentWidget();
  E_Nazev->setMaxLength(80);
  Detail->addRow(QStringLiteral("Název vzoru:"), E_Nazev);
  CB_Klavesa = new QComboBox(p);
  CB_Klavesa->setObjectName(QStringLiteral("CB_Klavesa"));
  CB_Klavesa->addItems(klavesyVzoru());
  CB_Klavesa->setCurrentIndex(-1);
  CB_Klavesa->installEventFilter(this);
  Detail->addRow(QStringLiteral("Klávesová zkratka:"), CB_Klavesa);
  GB_Vychozi = new QGroupBox(QStringLiteral("Výchozí vzor"), p);
  GB_Vychozi->setObjectName(QStringLiteral("GB_Vychozi"));
  auto *v = new QHBoxLayout(GB_Vychozi);
  CH_Vychozi = new QCheckBox(QStringLiteral("Výchozí vzor"), GB_Vychozi);
  CH_Vychozi->setObjectName(QStringLiteral("CH_Vychozi"));
  CB_Identifikace = new QComboBox(GB_Vychozi);
  CB_Identifikace->setObjectName(QStringLiteral("CB_Identifikace"));
  CB_Identifikace->installEventFilter(this);
  v->addWidget(CH_Vychozi);
  v->addWidget(CB_Identifikace, 1);
  Detail->addRow(GB_Vychozi);
  Detail->addRow(RG_Platnost);
  Detail->addRow(QStringLiteral("Pracoviště:"), CB_Pracoviste);
  Detail->addRow(QStringLiteral("Uživatel:"), CB_Uzivatel);
  E_KlicoveSlovo = new TVkEdit(p);
  E_KlicoveSlovo->setObjectName(QStringLiteral("E_KlicoveSlovo"));
  E_KlicoveSlovo->setMaxLength(50);
  // A keyword is one word: the editor expands the word before the caret.
  E_KlicoveSlovo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\s]*")), E_KlicoveSlovo));
  Detail->addRow(QStringLiteral("Klíčové slovo:"), E_KlicoveSlovo);
  HX_FR_RichView = new THX_F_RichView(p);
  HX_FR_RichView->setObjectName(QStringLiteral("HX_F_DESK21_HX_FR_RichView"));
  HX_FR_RichView->FrameCreate(this);
  HX_FR_RichView->FrameResize();
  Detail->addRow(HX_FR_RichView);
  // Without the code list the combo stays empty. Index -1 then means that no kind is chosen, so
  // the first entry is not taken for a choice the user made.
  if (THX_F_Ciselnik *c = cisVychozi())
    Napln_ComboBox(*c, CB_Identifikace);
  CB_Identifikace->setCurrentIndex(-1);
  // Ticking the box while editing swaps which fields are open: the kind for a default template,
  // the hot key and keyword for an ordinary one. The mode test matters because zobrazZaznam() also
  // changes the box while records are merely being browsed, and the fields must not open then.
  connect(CH_Vychozi, &QCheckBox::toggled, this, [this] {
    if (AktRezim == RezimUprava)
      nastavOvladani(true);
  });
  QAction *konec = hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_Vzory_Konec"), QStringLiteral("Konec"),
                                           QStringLiteral("Ukončení práce s textovými vzory"));
  connect(konec, &QAction::triggered, this, [this] { Zavri(); });
  // value(0) gives null for an empty menu bar, and an action need not carry a menu, so both cases
  // skip the insertion instead of dereferencing null.
  if (QMenu *m = MM_Hlavni->actions().value(0) ? MM_Hlavni->actions().value(0)->menu() : nullptr) {
    m->addSeparator();
    m->addAction(konec);
  }
  QAction *vyberAkce = hx::ui::akceOkna(this, "Act_Vzory_Vyber", QStringLiteral("Výběr fráze/vzoru"));
  connect(vyberAkce, &QAction::triggered, this, [this] { vyber(); });
  HX_F_DESK21_Filtr.NactiParametry(kFormular);
}

THX_F_DESK21::~THX_F_DESK21() {
  HX_F_DESK21_Filtr.UlozParametry(kFormular);
  HX_FR_RichView->FrameDestroy();
}

// Looks the code list up anew at each call and returns null when no provider is installed, so
// callers have to test the result.
THX_F_Ciselnik *THX_F_DESK21::cisVychozi() const {
  const auto &c = hx::ui::sluzbyShellu().ciselnik;
  return c ? c(QStringLiteral("CisVychoziVzory")) : nullptr;
}

// The old rows are dropped before the query, so a load that ends in an exception leaves an empty
// list and not rows of the previous filter.
void THX_F_DESK21::nactiRadky(const QSqlDatabase &db, const QString &zacatekNazvu) {
  m_radky.clear();
  m_radky = NactiVzory(db, zacatekNazvu, podminkaFiltru());
}

// Any key not tested above the last line yields the date of use, so a mistyped column key shows
// that date and raises no error. The row must be a valid index into m_radky.
QVariant THX_F_DESK21::bunka(int radek, const QString &pole) const {
  const TRec_Vzory &r = m_radky.at(radek);
  if (pole == QLatin1String("vychozi"))
    return r.vychozi;
  if (pole == QLatin1String("klicoveSlovo"))
    return r.klicoveSlovo;
  if (pole == QLatin1String("nazev"))
    return r.nazev;
  if (pole == QLatin1String("klavesa"))
    return r.klavesa;
  if (pole == QLatin1String("datUprava"))
    return TextDatumu(r.datUprava);
  return TextDatumu(r.datPouziti);
}

void THX_F_DESK21::zobrazZaznam(const TRec_Vzory &r) {
  CH_Vychozi->setChecked(r.vychozi);
  // The kind is set before the name because the name proposed below is built from the text this
  // combo shows.
  if (THX_F_Ciselnik *c = cisVychozi(); c && !r.identifikace.isEmpty())
    NastavKod_ComboBox(*c, CB_Identifikace, r.identifikace);
  else
    CB_Identifikace->setCurrentIndex(-1);
  CB_Klavesa->setCurrentIndex(-1);
  // Both sides are trimmed, so padding in the stored key does not prevent a match. An empty key
  // skips the loop and leaves the combo at -1, even if the list has a blank entry.
  for (int i = 0; !r.klavesa.isEmpty() && i < CB_Klavesa->count(); ++i)
    if (CB_Klavesa->itemText(i).trimmed() == r.klavesa.trimmed())
      CB_Klavesa->setCurrentIndex(i);
  E_KlicoveSlovo->setText(r.klicoveSlovo);
  QString nazev = r.nazev;
  if (nazev.isEmpty() && RezimVychoziVzor)
    nazev = CB_Identifikace->currentText() + QStringLiteral(" (výchozí vzor)");
  E_Nazev->setText(nazev);
  zobrazPlatnost(r.platnost, r.kod_prac, r.UserName);
  // An older template may hold only its plain text.
  if (!r.textVzorRTF.isEmpty())
    HX_FR_RichView->SetContent(r.textVzorRTF);
  else
    HX_FR_RichView->SetContentPlainText(r.textVzor);
}

bool THX_F_DESK21::zamkniZaznam(const QSqlDatabase &db, qint32 id, TRec_Vzory &r) { return ZamkniVzor(db, id, r); }

TRec_Vzory THX_F_DESK21::prazdnyZaznam() const { return VratPrazdnyRec_Vzory(); }

// The kind and the pair of hot key and keyword exclude each other. Editing with the box ticked
// enables CB_Identifikace and disables the other two; unticked, it is the reverse. With
// RezimVychoziVzor set, all of these and the box itself are locked, since the caller fixed the
// kind. While browsing, the keyword stays enabled but read-only.
void THX_F_DESK21::nastavOvladani(bool uprava) {
  E_KlicoveSlovo->setReadOnly(!uprava);
  HX_FR_RichView->RichViewEdit->setReadOnly(!uprava);
  const bool vychozi = CH_Vychozi->isChecked();
  CH_Vychozi->setEnabled(uprava && !RezimVychoziVzor);
  CB_Identifikace->setEnabled(uprava && !RezimVychoziVzor && vychozi);
  CB_Klavesa->setEnabled(uprava && !RezimVychoziVzor && !vychozi);
  E_KlicoveSlovo->setEnabled(!uprava || (!RezimVychoziVzor && !vychozi));
  HX_FR_RichView->UmozniZakazFunkce(HX_FR_RichView->RichViewEdit->hasFocus());
}

QWidget *THX_F_DESK21::prvniPoleUpravy() const { return HX_FR_RichView->RichViewEdit; }

// Returns false with the faulty field reported and nothing written. On success, id carries the
// saved record's number back to the caller, which matters for a new record that entered with 0.
bool THX_F_DESK21::ulozFormular(const QSqlDatabase &db, qint32 &id) {
  TRec_Vzory r = VratPrazdnyRec_Vzory();
  r.id = TypOperace == OperaceNovy ? 0 : id;
  r.vychozi = CH_Vychozi->isChecked();
  r.nazev = E_Nazev->text();
  THX_F_Ciselnik *c = cisVychozi();
  // The hot key and keyword are read only for an ordinary template. A default one keeps the empty
  // record's values, even if text is left in the disabled fields. With no code list the kind stays
  // empty and the check below refuses the save.
  if (r.vychozi) {
    r.identifikace = c ? ZjistiKod_ComboBox(*c, CB_Identifikace) : QString();
    // A default template without a name is named after its kind.
    if (r.nazev.trimmed().isEmpty() && !r.identifikace.isEmpty()) {
      r.nazev = CB_Identifikace->currentText() + QStringLiteral(" (výchozí vzor)");
      E_Nazev->setText(r.nazev);
    }
  } else {
    r.klavesa = CB_Klavesa->currentIndex() >= 0 ? CB_Klavesa->currentText() : QString();
    r.klicoveSlovo = E_KlicoveSlovo->text();
  }
  ctiRozsah(r.platnost, r.kod_prac, r.UserName);
  r.textVzorRTF = HX_FR_RichView->GetContent();
  if (r.vychozi && r.identifikace.isEmpty()) {
    chybaUdaju(CB_Identifikace, QStringLiteral("Typ výchozího vzoru musí být zadán!"));
    return false;
  }
  if (!r.vychozi && r.nazev.trimmed().isEmpty()) {
    chybaUdaju(E_Nazev, QStringLiteral("Název vzoru musí být vyplněn!"));
    return false;
  }
  if (!kontrolaRozsahu(r.platnost, r.kod_prac, r.UserName))
    return false;
  // Runs after the cheaper checks because it queries the database with the complete record, scope
  // included.
  if (KolizeVzoru(db, r)) {
    // With RezimVychoziVzor set, the kind is locked, so the error points to the scope, which the
    // user can still change. Otherwise it points to the kind, the hot key if one is set, or the
    // name.
    QWidget *pole = RezimVychoziVzor ? static_cast<QWidget *>(RG_Platnost)
                    : r.vychozi      ? static_cast<QWidget *>(CB_Identifikace)
                    : !r.klavesa.isEmpty() ? static_cast<QWidget *>(CB_Klavesa)
                                           : static_cast<QWidget *>(E_Nazev);
    chybaUdaju(pole, QStringLiteral("Textový vzor s uvedenou identifikací, klávesovou zkratkou, klíčovým slovem již existuje!"));
    return false;
  }
  id = UlozVzorDoDb(db, r);
  TRec_Vzory ulozeny;
  // Reads the saved row back so that the current record holds what the database stored; the form's
  // values serve if that read fails.
  Akt_Rec_Vzory = ZamkniVzor(db, id, ulozeny) ? ulozeny : r;
  return true;
}

void THX_F_DESK21::zrusRadek(const QSqlDatabase &db, qint32 id) { ZrusVzorVDb(db, id); }

bool THX_F_DESK21::dialogFiltru() { return FiltrVzory(this, HX_F_DESK21_Filtr, CisPracoviste, CisUzivatele); }

void THX_F_DESK21::vyber() {
  if (AktRezim != RezimProhlizeni)
    return;
  // With no current row the index gives -1, which the range test rejects. A row with id 0 is not
  // handed over either.
  const int radek = G_Prehled->currentIndex().row();
  if (radek < 0 || radek >= m_radky.size())
    return;
  Rec_Vzory = m_radky.at(radek);
  if (Rec_Vzory.id == 0 || !VyberCallBack)
    return;
  // A callback serves one pick.
  const TVyberCallBack callBack = std::move(VyberCallBack);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly. Doing so
  // before the call lets the callback start another pick without its new callback being erased
  // afterwards.
  VyberCallBack = nullptr;
  try {
    callBack(Rec_Vzory);
  } catch (...) {
    // The caller's failure is his own; the window stays usable.
  }
}

bool THX_F_DESK21::vstup() {
  if (pravo(OperaceDetail, OpravneniProhlizeni))
    return true;
  Zavri();
  return false;
}

// The right is checked before the callback is stored, so a refused user leaves no pick pending. A
// second request replaces an unanswered first one.
void THX_F_DESK21::VyberVzor(TVyberCallBack callBack) {
  if (!vstup())
    return;
  VyberCallBack = std::move(callBack);
  zobrazMDI();
  ZobrazSeznam(Akt_Rec_Vzory.id);
  G_Prehled->setFocus();
}

void THX_F_DESK21::VyberFrazi(TVyberCallBack callBack) { VyberVzor(std::move(callBack)); }

// Dropping the callback abandons a pick still waiting, so its caller is not answered from a window
// now used for storing. The focus is set last, after ulozeniAutomat() has run.
void THX_F_DESK21::ulozeni(const TRec_Vzory &novy, QWidget *pole) {
  if (!pravo(OperaceNovy, OpravneniNovy)) {
    Zavri();
    return;
  }
  zobrazMDI();
  VyberCallBack = nullptr;
  m_novy = novy;
  ulozeniAutomat();
  pole->setFocus();
}

void THX_F_DESK21::UlozVzor(const QString &Nazev, const QString &Text) {
  TRec_Vzory r = VratPrazdnyRec_Vzory();
  r.nazev = Nazev;
  r.textVzorRTF = Text;
  r.platnost = PlatnostGlobalni;
  ulozeni(r, E_Nazev);
}

// No name is passed, and ulozFormular() refuses an ordinary template without one, so the cursor
// goes to the name. The user name stays empty if the data module does not exist.
void THX_F_DESK21::UlozFrazi(const QString &Text) {
  TRec_Vzory r = VratPrazdnyRec_Vzory();
  r.textVzorRTF = Text;
  r.platnost = PlatnostUzivatel;
  r.UserName = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
  ulozeni(r, E_Nazev);
}

void THX_F_DESK21::UlozVychoziVzor(const QString &typVychozi, const QString &Nazev, const QString &Text) {
  TRec_Vzory r = VratPrazdnyRec_Vzory();
  r.vychozi = true;
  r.identifikace = typVychozi;
  r.nazev = Nazev;
  r.textVzorRTF = Text;
  r.platnost = PlatnostUzivatel;
  r.UserName = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
  // Set before ulozeni() so that the flag already holds if the fields are filled and locked there.
  // The cursor goes to the text because an empty name can be derived from the kind.
  RezimVychoziVzor = true;
  ulozeni(r, HX_FR_RichView->RichViewEdit);
}

void THX_F_DESK21::PrehledVzoru(const TRec_Vzory &Rec) {
  if (!vstup())
    return;
  zobrazMDI();
  ZobrazSeznam(Rec.id);
  G_Prehled->setFocus();
}

void THX_F_DESK21::AutoCreateForm() { PrehledVzoru(TRec_Vzory{}); }
