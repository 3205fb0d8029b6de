// The access rights codebook: list and detail.
#include "codebooks/practice/HX_U_CISOPR01.h"

#include "codebooks/practice/opravneni.h"
#include "core/data/HX_U_FCE_Tabulky.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkEdit.h"
#include "ui/session/okna_spravy.h"

#include <QtWidgets/QLineEdit>

// Keeps the codebook of access rights: a list to pick from, add to, edit and delete in, and a
// detail window for one right. The list supplies a TPopisSeznamu and a few overrides and leaves
// the rest to TSeznamCiselniku. Adding and editing go through spustDetail to the detail, which
// holds two records: Akt_Rec_CisOpravneni as loaded or saved, and Rec_CisOpravneni as read from
// the controls. kontroluj must fill the second before zapis stores it; poUlozeni then refreshes
// the first, which is copied to the caller.
HX_FORMULAR(THX_F_CISOPR01, HX_F_CISOPR01)
HX_FORMULAR(THX_F_CISOPR03, HX_F_CISOPR03)

using namespace hx::ciselniky;

namespace {

TPopisSeznamu popisOpravneni() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_CISOPR01");
  p.titulek = QStringLiteral("Číselník oprávnění");
  p.pravo = QStringLiteral("CISOPR");
  p.tabulka = QStringLiteral("CisOpravneni");
  p.slovo = QStringLiteral("CisOpravneni");
  p.menu = QStringLiteral("&Oprávnění");
  p.genitiv = QStringLiteral("oprávnění");
  p.sloupecNazev = QStringLiteral("nazev");
  p.popisHledani.clear();
  p.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód"), 130},
               {QStringLiteral("typopr"), QStringLiteral("Typ  "), 40},
               {QStringLiteral("nazev"), QStringLiteral("Název"), 400}};
  p.oprava = QStringLiteral("Oprava oprávnění");
  p.novy = QStringLiteral("Nové oprávnění");
  p.zrus = QStringLiteral("Zrušení oprávnění");
  p.vyber = QStringLiteral("Výběr oprávnění");
  p.triTreti = QStringLiteral("Typ");
  p.titulekZruseni = QStringLiteral("Zrušení oprávnění");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit oprávnění:");
  p.pouzitoZruseni = QStringLiteral("Vybrané oprávnění nelze zrušit z důvodu závislosti dalších záznamů!");
  p.ulozitTrideni = false;
  p.vychoziTrideni = TSeznamCiselniku::TrideniKod;
  p.vyberVMDI = true;
  p.zavritBezPravaZruseni = true;
  // The later columns break ties: two rights of the same typopr are ordered by kod, then by nazev.
  p.poradiTrideni = {QStringLiteral("kod, nazev"), QStringLiteral("nazev, kod"), QStringLiteral("typopr, kod, nazev")};
  return p;
}

} // namespace

THX_F_CISOPR01::THX_F_CISOPR01(QWidget *parent) : TSeznamCiselniku(popisOpravneni(), parent) { sestav(); }

// Adds no condition, so this class does not narrow the list.
void THX_F_CISOPR01::podminky(Podminky &) const {}

// Uses the id of the record kept from the last pick or edit as the key for the first load.
void THX_F_CISOPR01::prvniNaplneni(bool) { Obnov(Rec_CisOpravneni.id); }

// Activation returns the order to the code, the same one the description gives as the default.
void THX_F_CISOPR01::aktivace() { nastavTrideniBezObnovy(TrideniKod); }

// Rec is written only after a confirmed pick; on false the caller's record stays as it was.
bool THX_F_CISOPR01::VyberCiselnikModal(TRec_CisOpravneni &Rec) {
  QSqlRecord r;
  const bool v = vyberModal(r);
  if (!vyberDoZaznamu(v, r, Rec_CisOpravneni))
    return false;
  Rec = Rec_CisOpravneni;
  return true;
}

bool THX_F_CISOPR01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisOpravneni(radek, Rec_CisOpravneni);
  const bool ok = spustDetail(HX_F_CISOPR03, &Vytvor_HX_F_CISOPR03, &Uvolni_HX_F_CISOPR03, &THX_F_CISOPR03::OpravaOpravneni,
                              Rec_CisOpravneni);
  // Read after the dialog and set on cancel too, so the list has a key either way.
  klic = Rec_CisOpravneni.id;
  return ok;
}

bool THX_F_CISOPR01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  // A local record keeps a cancelled dialog from overwriting Rec_CisOpravneni.
  TRec_CisOpravneni rec;
  const bool ok = spustDetail(HX_F_CISOPR03, &Vytvor_HX_F_CISOPR03, &Uvolni_HX_F_CISOPR03, &THX_F_CISOPR03::NoveOpravneni, rec);
  if (ok)
    Rec_CisOpravneni = rec;
  klic = rec.id;
  return ok;
}

// Groups refer to a right by its code, not its id, so the lookup compares kod. One match is enough
// to return the table's name; an empty list means that no dependent row was found.
QStringList THX_F_CISOPR01::zavislosti(const QSqlDatabase &db, const QSqlRecord &radek) {
  if (hx::data::existujeZaznam(db, QStringLiteral("CisOpravneniSkupin"), QStringLiteral("opravneni"), radek.value("kod")))
    return {ZjistiNazevTabulky(QStringLiteral("CisOpravneniSkupin"))};
  return {};
}

// No is the default button, so pressing Enter straight away does not confirm the deletion.
bool THX_F_CISOPR01::potvrdZruseni(const QSqlRecord &radek) {
  return hx::session::Zprava(this, QMessageBox::Warning, Popis().titulekZruseni,
                             Popis().otazkaZruseni + QLatin1Char('\n') + radek.value("nazev").toString() + QLatin1Char('?'),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

THX_F_CISOPR03::THX_F_CISOPR03(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_CISOPR03"), QStringLiteral("Číselník oprávnění - detail"), QStringLiteral("CISOPR"),
                        QStringLiteral("CisOpravneni"), QStringLiteral("oprávnění"), QStringLiteral("Oprávnění nebylo uloženo!"),
                        QStringLiteral("Uložení oprávnění")},
                       parent) {
  E_kod = pridej(QStringLiteral("Kód:"), textovePole(20), "E_kod");
  E_nazev = pridej(QStringLiteral("Název:"), textovePole(200), "E_nazev");
  E_nazev->setMinimumWidth(420);
  ECB_typopr = new TVkComboBox(this);
  ECB_typopr->setEditable(true);
  // The position of an item is its type number: naplnZeZaznamu selects by index, while kontroluj
  // reads the first digit of the text. Item 2 must therefore begin with "2"; reordering the items
  // would change what is stored.
  ECB_typopr->addItems(TypyOpravneni());
  ECB_typopr->setMinimumWidth(260);
  pridej(QStringLiteral("Typ oprávnění:"), ECB_typopr, "ECB_typopr");
  // Only these two fields are bound to columns; the type is moved by hand in naplnZeZaznamu and
  // kontroluj.
  vaz(E_kod, QStringLiteral("kod"));
  vaz(E_nazev, QStringLiteral("nazev"));
  m_poleKodu = E_kod;
  m_poleNazvu = E_kod;
  m_kodEditovatelny = true;
  Act_Ulozit->setToolTip(QStringLiteral("Uložit"));
  Act_Zavrit->setToolTip(QStringLiteral("Zavřít"));
}

bool THX_F_CISOPR03::OpravaOpravneni(TRec_CisOpravneni &Rec) {
  Akt_Rec_CisOpravneni = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = Akt_Rec_CisOpravneni;
  return true;
}

bool THX_F_CISOPR03::NoveOpravneni(TRec_CisOpravneni &Rec) {
  // Starting from a blank record drops the values and the id left by an earlier use of the window.
  Akt_Rec_CisOpravneni = TRec_CisOpravneni{};
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CisOpravneni;
  return true;
}

void THX_F_CISOPR03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisOpravneni(radek, Akt_Rec_CisOpravneni);
  naplnOvladace(Akt_Rec_CisOpravneni);
  const int i = Akt_Rec_CisOpravneni.typOpr;
  // A type without an item is shown as its bare number: with four items, type 7 puts "7" in the
  // edit, and kontroluj reads 7 back.
  if (i >= 0 && i < ECB_typopr->count())
    ECB_typopr->setCurrentIndex(i);
  else
    ECB_typopr->setEditText(QString::number(i));
}

void THX_F_CISOPR03::naplnNovy() {
  naplnOvladace(Akt_Rec_CisOpravneni);
  ECB_typopr->setCurrentIndex(-1);
  ECB_typopr->setEditText(QString());
}

ChybaZadani THX_F_CISOPR03::kontroluj() {
  // Starting from the loaded record keeps the values that have no control, such as the id.
  Rec_CisOpravneni = Akt_Rec_CisOpravneni;
  ctiOvladace(Rec_CisOpravneni);
  const QString typ = ECB_typopr->currentText();
  // Empty text gives 0, "2 - x" gives 2, and a first character that is no digit gives -1. The
  // check also receives the text itself, so it can tell an empty type from a real 0.
  Rec_CisOpravneni.typOpr = typ.isEmpty() ? 0 : qint16(typ.at(0).digitValue());
  return KontrolaOpravneni(dbZapisu(), Rec_CisOpravneni, typ);
}

QSqlRecord THX_F_CISOPR03::zapis(const QSqlDatabase &db) { return UlozOpravneni(db, Rec_CisOpravneni, !jeOprava()); }

void THX_F_CISOPR03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisOpravneni(radek, Akt_Rec_CisOpravneni); }
