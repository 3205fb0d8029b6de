// The municipalities codebook: list and detail.
#include "codebooks/practice/HX_U_OBCE01.h"

#include "codebooks/practice/kontroly.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/maska.h"
#include "ui/session/okna_spravy.h"

// Shows the municipalities as a searchable list and edits one of them in a detail window.
// popisObci supplies the texts, columns and sort orders, and THX_F_OBCE01 opens THX_F_OBCE03
// through spustDetail for an edit or a new entry. The detail keeps two records: Akt_Rec_CisObce is
// the state last loaded or saved, Rec_CisObce the entry being checked and written. kontroluj must
// therefore run before zapis, and poUlozeni brings the written row back to Akt_Rec_CisObce, from
// which the caller gets its result.
HX_FORMULAR(THX_F_OBCE01, HX_F_OBCE01)
HX_FORMULAR(THX_F_OBCE03, HX_F_OBCE03)

using namespace hx::ciselniky;

namespace {

TPopisSeznamu popisObci() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_OBCE01");
  p.titulek = QStringLiteral("Číselník měst a obcí");
  p.pravo = QStringLiteral("CISOBCE");
  p.tabulka = QStringLiteral("CisObce");
  p.slovo = QStringLiteral("CisObce");
  p.menu = QStringLiteral("&Města a obce");
  p.genitiv = QStringLiteral("měst a obcí");
  p.sloupecKod = QStringLiteral("psc");
  p.sloupecNazev = QStringLiteral("nazObce");
  p.popisHledani = QStringLiteral("Zadejte název obce nebo PSČ:");
  // The postcode column names its kind, TSloupecSeznamu::Psc, while the other columns leave theirs
  // at the default.
  p.sloupce = {{QStringLiteral("psc"), QStringLiteral("PSČ"), 60, false, TSloupecSeznamu::Psc},
               {QStringLiteral("nazObce"), QStringLiteral("Název obce"), 200},
               {QStringLiteral("nazPost"), QStringLiteral("Název pošty"), 200},
               {QStringLiteral("kodOkresu"), QStringLiteral("Kód ok."), 60},
               {QStringLiteral("nazOkresu"), QStringLiteral("Název okresu"), 160}};
  p.oprava = QStringLiteral("Oprava obce");
  p.novy = QStringLiteral("Nová obec");
  p.zrus = QStringLiteral("Zrušení obce");
  p.vyber = QStringLiteral("Výběr položky");
  p.triKod = QStringLiteral("PSČ");
  p.triNazev = QStringLiteral("Název obce");
  p.titulekZruseni = QStringLiteral("Zrušení obce");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit obec:");
  p.vyberVMDI = true;
  // Each order ends with the other column, so municipalities sharing a postcode are sorted by
  // name, and those sharing a name by postcode.
  p.poradiTrideni = {QStringLiteral("psc, nazObce"), QStringLiteral("nazObce, psc")};
  return p;
}

} // namespace

THX_F_OBCE01::THX_F_OBCE01(QWidget *parent) : TSeznamCiselniku(popisObci(), parent) { sestav(); }

// Rec is written only after a row was chosen; on false the caller's record stays as it was.
bool THX_F_OBCE01::VyberCiselnikModal(TRec_CisObce &Rec) {
  QSqlRecord r;
  const bool v = vyberModal(r);
  if (!vyberDoZaznamu(v, r, Rec_CisObce))
    return false;
  Rec = Rec_CisObce;
  return true;
}

bool THX_F_OBCE01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisObce(radek, Rec_CisObce);
  const bool ok = spustDetail(HX_F_OBCE03, &Vytvor_HX_F_OBCE03, &Uvolni_HX_F_OBCE03, &THX_F_OBCE03::OpravaObce, Rec_CisObce);
  // The key is handed back even when ok is false, and is then still the id of the row that was
  // opened.
  klic = Rec_CisObce.id;
  return ok;
}

bool THX_F_OBCE01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  // A local record keeps the new entry apart from Rec_CisObce, which holds the row last edited or
  // picked.
  TRec_CisObce rec;
  const bool ok = spustDetail(HX_F_OBCE03, &Vytvor_HX_F_OBCE03, &Uvolni_HX_F_OBCE03, &THX_F_OBCE03::NovaObec, rec);
  klic = rec.id;
  return ok;
}

bool THX_F_OBCE01::potvrdZruseni(const QSqlRecord &radek) {
  // No is the default button, so a hasty Enter deletes nothing. For the row "Brno" the question
  // ends with a new line reading "Brno?".
  return hx::session::Zprava(this, QMessageBox::Warning, Popis().titulekZruseni,
                             Popis().otazkaZruseni + QLatin1Char('\n') + radek.value("nazObce").toString() + QLatin1Char('?'),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

THX_F_OBCE03::THX_F_OBCE03(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_OBCE03"), QStringLiteral("Číselník měst a obcí - detail"), QStringLiteral("CISOBCE"),
                        QStringLiteral("CisObce"), QStringLiteral("položky číselníku"), QStringLiteral("Položka nebyla uložena!"),
                        QStringLiteral("Uložení položky číselníku měst a obcí")},
                       parent) {
  E_NazObce = pridej(QStringLiteral("Název obce:"), textovePole(45), "E_NazObce");
  E_PSC = pridej(QStringLiteral("PSČ:"), textovePole(0), "E_PSC");
  hx::ui::NastavMasku(E_PSC, u"999 99;0;_");
  // The width is measured in the field's font at construction, plus 24 pixels: a sample text 42
  // pixels wide gives a field of 66.
  E_PSC->setFixedWidth(E_PSC->fontMetrics().horizontalAdvance(QStringLiteral("999 99")) + 24);
  E_NazPost = pridej(QStringLiteral("Název pošty:"), textovePole(45), "E_NazPost");
  E_KodOkresu = pridej(QStringLiteral("Kód okresu:"), textovePole(0), "E_KodOkresu");
  hx::ui::NastavMasku(E_KodOkresu, u"0000;0;_");
  E_KodOkresu->setFixedWidth(E_KodOkresu->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 24);
  E_NazOkresu = pridej(QStringLiteral("Název okresu:"), textovePole(24), "E_NazOkresu");
  // E_PSC is not bound here, so naplnNovy and kontroluj have to carry the postcode by hand.
  vaz(E_NazObce, QStringLiteral("nazObce"));
  vaz(E_NazPost, QStringLiteral("nazPost"));
  vaz(E_KodOkresu, QStringLiteral("kodOkresu"));
  vaz(E_NazOkresu, QStringLiteral("nazOkresu"));
  m_poleKodu = E_NazObce;
  m_poleNazvu = E_NazObce;
  Act_Ulozit->setToolTip(QStringLiteral("Uložit"));
  Act_Zavrit->setToolTip(QStringLiteral("Zavřít"));
}

// Returns true with the saved values in Rec, or false with Rec untouched.
bool THX_F_OBCE03::OpravaObce(TRec_CisObce &Rec) {
  Akt_Rec_CisObce = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = Akt_Rec_CisObce;
  return true;
}

bool THX_F_OBCE03::NovaObec(TRec_CisObce &Rec) {
  // naplnNovy shows whatever Akt_Rec_CisObce holds, so without this reset a reused window would
  // offer the values of its previous municipality.
  Akt_Rec_CisObce = TRec_CisObce{};
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CisObce;
  return true;
}

void THX_F_OBCE03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisObce(radek, Akt_Rec_CisObce);
  naplnNovy();
}

// Serves both a new entry and, through naplnZeZaznamu, an existing one; it shows Akt_Rec_CisObce
// as it stands.
void THX_F_OBCE03::naplnNovy() {
  naplnOvladace(Akt_Rec_CisObce);
  E_PSC->setText(Akt_Rec_CisObce.psc);
}

ChybaZadani THX_F_OBCE03::kontroluj() {
  // Starting from the loaded record keeps the values that have no control, such as the id.
  Rec_CisObce = Akt_Rec_CisObce;
  ctiOvladace(Rec_CisObce);
  // The mask's blank is shown, not stored.
  Rec_CisObce.psc = hx::ui::HodnotaMasky(E_PSC);
  // Replaces what ctiOvladace read for this bound field, because the field has a mask too.
  Rec_CisObce.kodOkresu = hx::ui::HodnotaMasky(E_KodOkresu);
  return KontrolaObce(Rec_CisObce);
}

// The last argument is true for a new municipality and false for an edit.
QSqlRecord THX_F_OBCE03::zapis(const QSqlDatabase &db) { return UlozObec(db, Rec_CisObce, !jeOprava()); }

// Through this copy the id of a new municipality reaches NovaObec and then the key in otevriNovy.
void THX_F_OBCE03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisObce(radek, Akt_Rec_CisObce); }
