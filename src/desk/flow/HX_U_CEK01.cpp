// The waiting rooms codebook: the list with its code and name search, the detail with its checks; a room still in
// use is not deleted.
#include "desk/flow/HX_U_CEK01.h"

#include "desk/flow/cekarna.h"

#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>

// Keeps the codebook of waiting rooms on top of the shared codebook list and detail. THX_F_CEK01
// describes its table and texts, and turns the selected row into a record for THX_F_CEK03, which
// edits it and hands it back after a successful save. In the detail, Akt_Rec_CisCek holds the room
// as loaded or stored, while Rec_CisCek holds the values just read from the controls: kontroluj
// fills it and zapis writes it, so the check has to run before the write.
HX_FORMULAR(THX_F_CEK01, HX_F_CEK01)
HX_FORMULAR(THX_F_CEK03, HX_F_CEK03)

using namespace hx::ciselniky;

namespace {

// The table name, right and sort orders here drive the shared list, so the column names must agree
// with those of the table.
TPopisSeznamu popisCekaren() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_CEK01");
  p.titulek = QStringLiteral("Číselník čekáren");
  p.pravo = QStringLiteral("CISCEK");
  p.tabulka = QStringLiteral("CisCekarny");
  p.slovo = QStringLiteral("CisCek");
  p.menu = QStringLiteral("Č&ekárny");
  p.genitiv = QStringLiteral("čekáren");
  p.dvePole = TDvePoleHledani{QStringLiteral("Kód ček.:"), QStringLiteral("Název ček.:"), QStringLiteral("E_VyberNaz"), true,
                              false, false};
  p.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód"), 90},
               {QStringLiteral("naz"), QStringLiteral("Název čekárny"), 260}};
  p.oprava = QStringLiteral("Oprava čekárny");
  p.novy = QStringLiteral("Nová čekárna");
  p.zrus = QStringLiteral("Zrušení čekárny");
  p.vyber = QStringLiteral("Výběr čekárny");
  p.triKod = QStringLiteral("Kód čekárny");
  p.triNazev = QStringLiteral("Název čekárny");
  p.titulekZruseni = QStringLiteral("Zrušení čekárny");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit čekárnu:");
  p.pouzitoZruseni = QStringLiteral("Vybranou čekárnu nelze zrušit, používají ji záznamy čekárny nebo nastavení uživatelů!");
  p.nazevKonec = QStringLiteral("Exit");
  // Rooms of the same name are ordered by code, which keeps their order stable.
  p.poradiTrideni = {QStringLiteral("kod"), QStringLiteral("naz, kod")};
  return p;
}

} // namespace

THX_F_CEK01::THX_F_CEK01(QWidget *parent) : TSeznamCiselniku(popisCekaren(), parent) { sestav(); }

void THX_F_CEK01::naplnMenu(QMenu *menu, bool popup) { naplnMenuSDetailem(menu, popup, nullptr); }

// The key is set even when the detail was cancelled: Rec_CisCek was filled from the row before the
// opening, so it then still names the same room.
bool THX_F_CEK01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisCek(radek, Rec_CisCek);
  const bool ok = spustDetail(HX_F_CEK03, &Vytvor_HX_F_CEK03, &Uvolni_HX_F_CEK03, &THX_F_CEK03::OpravaCekarny, Rec_CisCek);
  klic = Rec_CisCek.id;
  return ok;
}

bool THX_F_CEK01::otevriNovy(const QSqlRecord &radek, QVariant &klic) {
  // The new room starts from the current one: its departure flag is the preset.
  TRec_CisCek rec;
  // With an empty list there is no row to copy, and the record keeps its initial values.
  if (!radek.isEmpty())
    NaplnRec_CisCek(radek, rec);
  // The id must go too, otherwise the record would still point to the room it was copied from.
  // After a cancel the key therefore stays 0.
  rec.id = 0;
  rec.kod.clear();
  rec.naz.clear();
  const bool ok = spustDetail(HX_F_CEK03, &Vytvor_HX_F_CEK03, &Uvolni_HX_F_CEK03, &THX_F_CEK03::NovaCekarna, rec);
  klic = rec.id;
  return ok;
}

// A non-empty answer names what still uses the room and blocks the deletion.
QStringList THX_F_CEK01::zavislosti(const QSqlDatabase &db, const QSqlRecord &radek) {
  // Entries and the users' settings keep the code; a room in use stays, so that no entry loses its room.
  if (hx::objednavky::CekarnaPouzita(db, radek.value(QStringLiteral("kod")).toString()))
    return {QStringLiteral("Cekarna")};
  return {};
}

THX_F_CEK03::THX_F_CEK03(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_CEK03"), QStringLiteral("Číselník čekáren - detail"), QStringLiteral("CISCEK"),
                        QStringLiteral("CisCekarny"), QStringLiteral("čekárny"), QStringLiteral("Čekárna nebyla uložena!"),
                        QStringLiteral("Uložení čekárny")},
                       parent) {
  E_Kod = pridej(QStringLiteral("Kód:"), kodovePole(10, ZnakyKodu::Alfanumericke), "E_Kod");
  E_Naz = pridej(QStringLiteral("Název:"), textovePole(50), "E_Naz");
  CB_HlidatOdchod = new QCheckBox(QStringLiteral("Kontrolovat a zaznamenávat odchod pacientů"), this);
  pojmenuj(CB_HlidatOdchod, "CB_HlidatOdchod");
  pridejRadek(QString(), CB_HlidatOdchod);
  // The binding names are the record's columns; naplnOvladace and ctiOvladace use these bindings
  // to carry values both ways.
  vaz(E_Kod, QStringLiteral("kod"), true);
  vaz(E_Naz, QStringLiteral("naz"));
  vaz(CB_HlidatOdchod, QStringLiteral("hlidatOdchod"));
  m_poleKodu = E_Kod;
  m_poleNazvu = E_Naz;
  m_kodEditovatelny = true;
}

// Works on a copy and returns it only after success, so a cancelled correction leaves the caller's
// record as it was.
bool THX_F_CEK03::OpravaCekarny(TRec_CisCek &Rec) {
  Akt_Rec_CisCek = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = Akt_Rec_CisCek;
  return true;
}

bool THX_F_CEK03::NovaCekarna(TRec_CisCek &Rec) {
  Akt_Rec_CisCek = Rec;
  // A new room has no key yet, hence the empty value.
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CisCek;
  return true;
}

void THX_F_CEK03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisCek(radek, Akt_Rec_CisCek);
  naplnOvladace(Akt_Rec_CisCek);
}

// There is no row to read: the preset left by NovaCekarna goes straight to the controls.
void THX_F_CEK03::naplnNovy() { naplnOvladace(Akt_Rec_CisCek); }

ChybaZadani THX_F_CEK03::kontroluj() {
  // Starts from the loaded record, so that the id, which has no control, survives; a failed check
  // leaves Akt_Rec_CisCek untouched.
  Rec_CisCek = Akt_Rec_CisCek;
  ctiOvladace(Rec_CisCek);
  // The code is unified before the duplicate test and the write: " a1 " becomes "A1".
  Rec_CisCek.kod = Rec_CisCek.kod.trimmed().toUpper();
  if (Rec_CisCek.kod.isEmpty())
    return chyba(QStringLiteral("Kód čekárny musí být vyplněn!"), "E_Kod");
  // A correction leaves out its own id, or an unchanged code would clash with itself; a new room
  // passes 0.
  if (hx::objednavky::ExistujeKodCekarny(dbZapisu(), Rec_CisCek.kod, jeOprava() ? Rec_CisCek.id : 0))
    return chyba(QStringLiteral("Zadaný kód čekárny již existuje!"), "E_Kod");
  // The trimming is for the test alone; the name is stored as entered.
  if (Rec_CisCek.naz.trimmed().isEmpty())
    return chyba(QStringLiteral("Název čekárny musí být vyplněn!"), "E_Naz");
  return {};
}

// Writes what kontroluj prepared, including the unified code. The flag is stored as 1 or 0.
QSqlRecord THX_F_CEK03::zapis(const QSqlDatabase &db) {
  const HodnotySloupcu h = {{QStringLiteral("kod"), Rec_CisCek.kod},
                            {QStringLiteral("naz"), Rec_CisCek.naz},
                            {QStringLiteral("hlidatOdchod"), Rec_CisCek.hlidatOdchod ? 1 : 0}};
  return jeOprava() ? upravRadek(db, QStringLiteral("CisCekarny"), Rec_CisCek.id, h) : vlozRadek(db, QStringLiteral("CisCekarny"), h);
}

// Taking over the stored row gives the caller the new room's id and the values the database really
// holds.
void THX_F_CEK03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisCek(radek, Akt_Rec_CisCek); }
