// The magistraliter window: the preparation's text and dosage beside the common list, the checks and the save, the
// modal pick of the prescriptions.
#include "desk/HX_U_DESK23.h"

#include "desk/filtr_textu.h"
#include "desk/texty.h"

#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"

#include "ui/infra/radiogroup.h"

#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QPlainTextEdit>

// Keeps a list of preparations with their text and dosage, and works both as an MDI window and as
// a modal pick. TOknoZaznamuTextu drives the list and the editing through the overrides here.
// VyberLek() runs the modal pick: showEvent() fills the list, vyber() notes the choice and ends
// the dialog, and VyberLek() copies the result out. RezimVyberu tells the two uses apart and is
// true only while the dialog runs.
HX_FORMULAR(THX_F_DESK23, HX_F_DESK23)

using namespace hx::desk;

namespace {

const QString kFormular = QStringLiteral("HX_F_DESK23");

// The column keys here are the ones bunka() tests; whatever is neither the name nor the date of
// change is shown as the date of use.
TPopisOknaTextu popis() {
  TPopisOknaTextu p;
  p.formular = kFormular;
  p.titulek = QStringLiteral("Magistralitér");
  p.prehled = QStringLiteral("Přehled léků");
  p.akce = QStringLiteral("Magistr");
  p.menu = QStringLiteral("Magistralitér");
  p.slovo = QStringLiteral("léku");
  p.upravaTitulek = QStringLiteral(" - úprava léku");
  p.novyTitulek = QStringLiteral(" - nový lék");
  p.zruseniTitulek = QStringLiteral("Zrušení léku");
  p.zruseniOtazka = QStringLiteral("Opravdu si přejete zrušit vybraný lék?");
  p.platnostTitulek = QStringLiteral("Platnost léku");
  p.sloupce = {{QStringLiteral("nazev"), QStringLiteral("Název")},
               {QStringLiteral("datUprava"), QStringLiteral("Úprava"), false},
               {QStringLiteral("datPouziti"), QStringLiteral("Použití"), false}};
  return p;
}

} // namespace

THX_F_DESK23::THX_F_DESK23(QWidget *parent) : TOknoZaznamuTextu(popis(), parent) {
  QWidget *p = E_Nazev->parentWidget();
  E_Nazev->setMaxLength(30);
  Detail->addRow(QStringLiteral("Název léku:"), E_Nazev);
  Detail->addRow(RG_Platnost);
  Detail->addRow(QStringLiteral("Pracoviště:"), CB_Pracoviste);
  Detail->addRow(QStringLiteral("Uživatel:"), CB_Uzivatel);
  M_TextLek = new QPlainTextEdit(p);
  M_TextLek->setObjectName(QStringLiteral("M_TextLek"));
  // The Tab key inserts a tab into the text and does not move to the next field.
  M_TextLek->setTabChangesFocus(false);
  Detail->addRow(M_TextLek);
  E_DS = new TVkEdit(p);
  E_DS->setObjectName(QStringLiteral("E_DS"));
  E_DS->setMaxLength(50);
  Detail->addRow(QStringLiteral("D.S.:"), E_DS);
  HX_F_DESK23_Filtr.NactiParametry(kFormular);
}

THX_F_DESK23::~THX_F_DESK23() { HX_F_DESK23_Filtr.UlozParametry(kFormular); }

// Clearing first means that a load ending in an exception leaves no rows of the earlier filter
// behind.
void THX_F_DESK23::nactiRadky(const QSqlDatabase &db, const QString &zacatekNazvu) {
  m_radky.clear();
  m_radky = NactiMagistr(db, zacatekNazvu, podminkaFiltru());
}

QVariant THX_F_DESK23::bunka(int radek, const QString &pole) const {
  const TRec_Magistr &r = m_radky.at(radek);
  if (pole == QLatin1String("nazev"))
    return r.nazev;
  return TextDatumu(pole == QLatin1String("datUprava") ? r.datUprava : r.datPouziti);
}

void THX_F_DESK23::zobrazZaznam(const TRec_Magistr &r) {
  E_Nazev->setText(r.nazev);
  zobrazPlatnost(r.platnost, r.kod_prac, r.UserName);
  M_TextLek->setPlainText(r.textLek);
  E_DS->setText(r.ds);
}

bool THX_F_DESK23::zamkniZaznam(const QSqlDatabase &db, qint32 id, TRec_Magistr &r) { return ZamkniMagistr(db, id, r); }

TRec_Magistr THX_F_DESK23::prazdnyZaznam() const { return VratPrazdnyRec_Magistr(); }

void THX_F_DESK23::nastavOvladani(bool uprava) {
  M_TextLek->setReadOnly(!uprava);
  E_DS->setReadOnly(!uprava);
}

QWidget *THX_F_DESK23::prvniPoleUpravy() const { return M_TextLek; }

// Checks run from the form's own fields to the database: name, text, scope, then collision. The
// first failure stops the save with nothing written. D.S. may stay empty. A new record goes in
// with id 0, and id returns the number it was saved under.
bool THX_F_DESK23::ulozFormular(const QSqlDatabase &db, qint32 &id) {
  TRec_Magistr r = VratPrazdnyRec_Magistr();
  r.id = TypOperace == OperaceNovy ? 0 : id;
  r.nazev = E_Nazev->text();
  ctiRozsah(r.platnost, r.kod_prac, r.UserName);
  r.textLek = M_TextLek->toPlainText();
  r.ds = E_DS->text();
  if (r.nazev.trimmed().isEmpty()) {
    chybaUdaju(E_Nazev, QStringLiteral("Název léku musí být vyplněn!"));
    return false;
  }
  if (r.textLek.trimmed().isEmpty()) {
    chybaUdaju(M_TextLek, QStringLiteral("Text léku musí být vyplněn!"));
    return false;
  }
  if (!kontrolaRozsahu(r.platnost, r.kod_prac, r.UserName))
    return false;
  if (KolizeMagistr(db, r)) {
    chybaUdaju(E_Nazev, QStringLiteral("Lék s uvedeným názvem již existuje!"));
    return false;
  }
  id = UlozMagistrDoDb(db, r);
  TRec_Magistr ulozeny;
  // Keeps the row as the database now holds it, or the form's values when it cannot be read back.
  Akt_Rec_Magistr = ZamkniMagistr(db, id, ulozeny) ? ulozeny : r;
  return true;
}

void THX_F_DESK23::zrusRadek(const QSqlDatabase &db, qint32 id) { ZrusMagistrVDb(db, id); }

bool THX_F_DESK23::dialogFiltru() { return FiltrMagistr(this, HX_F_DESK23_Filtr, CisPracoviste, CisUzivatele); }

void THX_F_DESK23::vyber() {
  // Only the pick closes with a choice; in the MDI window the list just lists.
  if (!RezimVyberu || AktRezim != RezimProhlizeni)
    return;
  const int radek = G_Prehled->currentIndex().row();
  // Rejects a missing selection (row -1), an index past the loaded rows and a row without a
  // database id, leaving the dialog open.
  if (radek < 0 || radek >= m_radky.size() || m_radky.at(radek).id == 0)
    return;
  Rec_Magistr = m_radky.at(radek);
  // Set together with the modal result, since VyberLek() decides by this flag and not by what
  // ShowModal() returns.
  Vybrano = true;
  setModalResult(mrOk);
}

void THX_F_DESK23::showEvent(QShowEvent *event) {
  TOknoTextu::showEvent(event);
  // The fill is deferred by a timer, so it runs from the event loop once this handler has
  // returned. Rec_Magistr still holds the caller's record then, so the list is asked to stand on
  // it. Having the window as context cancels the call if the window is destroyed first.
  if (RezimVyberu)
    QTimer::singleShot(1, this, [this] {
      ZobrazSeznam(Rec_Magistr.id);
      G_Prehled->setFocus();
    });
}

// Rec is both input and output: it gives the starting position and is overwritten only after a
// choice, so a cancelled pick leaves it as it was. RezimVyberu must be set before ShowModal(),
// because showEvent() reads it.
bool THX_F_DESK23::VyberLek(TRec_Magistr &Rec) {
  PrepniNaModalni(this, modalForm);
  RezimVyberu = true;
  Vybrano = false;
  Rec_Magistr = Rec;
  ShowModal();
  RezimVyberu = false;
  if (Vybrano)
    Rec = Rec_Magistr;
  return Vybrano;
}

void THX_F_DESK23::PrehledMagistr(const TRec_Magistr &Rec) {
  zobrazMDI();
  ZobrazSeznam(Rec.id);
  G_Prehled->setFocus();
}

void THX_F_DESK23::PrehledLeku(const TRec_Magistr &Rec) { PrehledMagistr(Rec); }

// Only the text is prefilled. The cursor goes to the name, which ulozFormular() requires, and the
// rest keeps the empty record's values.
void THX_F_DESK23::UlozLek(const QString &Text) {
  zobrazMDI();
  m_novy = VratPrazdnyRec_Magistr();
  m_novy.textLek = Text;
  ulozeniAutomat();
  E_Nazev->setFocus();
}

// Opens the overview with a default record, so no particular preparation is asked for.
void THX_F_DESK23::AutoCreateForm() { PrehledMagistr(TRec_Magistr{}); }
