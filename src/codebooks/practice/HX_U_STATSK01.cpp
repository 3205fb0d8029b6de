// The statistical groups codebook: list and detail.
#include "codebooks/practice/HX_U_STATSK01.h"

#include "codebooks/practice/kontroly.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"

#include <QtWidgets/QCheckBox>

// Connects the statistical groups table to the shared list and detail bases. The list hands its
// captions, columns and sort orders to TSeznamCiselniku; opening a row or a new entry runs the
// detail through spustDetail, with a record that comes back by reference. The detail works with
// two records: Akt_Rec_CisStatSkup is the row as handed in or as stored, Rec_CisStatSkup the
// values read from the controls. Since kontroluj fills the second one and zapis writes it, the
// check has to run before the write.
HX_FORMULAR(THX_F_STATSK01, HX_F_STATSK01)
HX_FORMULAR(THX_F_STATSK03, HX_F_STATSK03)

using namespace hx::ciselniky;

namespace {

// The right and the table named here are repeated in the constructor of THX_F_STATSK03, so a
// change of either has to be made in both places.
TPopisSeznamu popisStatSkupin() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_STATSK01");
  p.titulek = QStringLiteral("Číselník statistických skupin");
  p.pravo = QStringLiteral("CISSTATSK");
  p.tabulka = QStringLiteral("CisStatistickeSkupiny");
  p.slovo = QStringLiteral("CisStatSkup");
  p.menu = QStringLiteral("&Stat. skupiny");
  p.genitiv = QStringLiteral("statistických skupin");
  // This table calls its name column nazev, so the column is named here; the lists of cost centres
  // and care requesters, where it is naz, leave the setting alone.
  p.sloupecNazev = QStringLiteral("nazev");
  p.dvePole = TDvePoleHledani{QStringLiteral("Kód skup.:"), QStringLiteral("Název skup.:"), QStringLiteral("E_VyberNazev"),
                              true, true};
  p.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód stat. skup."), 100},
               {QStringLiteral("nazev"), QStringLiteral("Název statistické skupiny"), 320}};
  p.oprava = QStringLiteral("Oprava statistické skupiny");
  p.novy = QStringLiteral("Nová statistická skupina");
  p.zrus = QStringLiteral("Zrušení statistické skupiny");
  p.vyber = QStringLiteral("Výběr statistické skupiny");
  p.triKod = QStringLiteral("Kód stat. skupiny");
  p.triNazev = QStringLiteral("Název stat. skupiny");
  p.titulekZruseni = QStringLiteral("Zrušení statistické skupiny");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit statistickou skupinu:");
  // The second order ends with kod, so that groups of the same name still come in a fixed order.
  p.poradiTrideni = {QStringLiteral("kod"), QStringLiteral("nazev, kod")};
  return p;
}

} // namespace

THX_F_STATSK01::THX_F_STATSK01(QWidget *parent) : TSeznamCiselniku(popisStatSkupin(), parent) { sestav(); }

// Rec is written only after vyberDoZaznamu has accepted the pick, so a cancelled one leaves the
// caller's record as it was.
bool THX_F_STATSK01::VyberCiselnikModal(TRec_CisStatSkup &Rec) {
  QSqlRecord r;
  const bool v = vyberModal(r);
  if (!vyberDoZaznamu(v, r, Rec_CisStatSkup))
    return false;
  Rec = Rec_CisStatSkup;
  return true;
}

bool THX_F_STATSK01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisStatSkup(radek, Rec_CisStatSkup);
  const bool ok = spustDetail(HX_F_STATSK03, &Vytvor_HX_F_STATSK03, &Uvolni_HX_F_STATSK03, &THX_F_STATSK03::OpravaStatSkupiny,
                              Rec_CisStatSkup);
  // The key is set even when the detail was cancelled; it is then still the id of the opened row.
  klic = Rec_CisStatSkup.id;
  return ok;
}

// The current row is ignored and a new group starts from a default record. NovaStatSkupina changes
// it only after a save, so a cancel gives back the default id as the key.
bool THX_F_STATSK01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  TRec_CisStatSkup rec;
  const bool ok = spustDetail(HX_F_STATSK03, &Vytvor_HX_F_STATSK03, &Uvolni_HX_F_STATSK03, &THX_F_STATSK03::NovaStatSkupina, rec);
  klic = rec.id;
  return ok;
}

THX_F_STATSK03::THX_F_STATSK03(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_STATSK03"), QStringLiteral("Číselník statistických skupin - detail"),
                        QStringLiteral("CISSTATSK"), QStringLiteral("CisStatistickeSkupiny"),
                        QStringLiteral("statistické skupiny"), QStringLiteral("Statistická skupina nebyla uložena!"),
                        QStringLiteral("Uložení statistické skupiny")},
                       parent) {
  E_Kod = pridej(QStringLiteral("Stat. skup.:"), kodovePole(10, ZnakyKodu::Alfanumericke), "E_Kod");
  E_Nazev = pridej(QStringLiteral("Název:"), textovePole(50), "E_Nazev");
  // The check box carries its own caption, hence the empty row label.
  CB_MoznostDenniDuplicity = pridej(QString(), new QCheckBox(QStringLiteral("Možnost duplicitního záznamu v rámci jednoho dne"), this),
                                    "CB_MoznostDenniDuplicity");
  vaz(E_Kod, QStringLiteral("kod"), true);
  vaz(E_Nazev, QStringLiteral("nazev"));
  vaz(CB_MoznostDenniDuplicity, QStringLiteral("moznostDenniDuplicity"));
  m_poleKodu = E_Kod;
  m_poleNazvu = E_Nazev;
  m_kodEditovatelny = true;
}

bool THX_F_STATSK03::OpravaStatSkupiny(TRec_CisStatSkup &Rec) {
  Akt_Rec_CisStatSkup = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = Akt_Rec_CisStatSkup;
  return true;
}

// There is no key yet, so an empty QVariant goes to otevri. The record must be in
// Akt_Rec_CisStatSkup before that call, because naplnNovy fills the controls from it.
bool THX_F_STATSK03::NovaStatSkupina(TRec_CisStatSkup &Rec) {
  Akt_Rec_CisStatSkup = Rec;
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CisStatSkup;
  return true;
}

void THX_F_STATSK03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisStatSkup(radek, Akt_Rec_CisStatSkup);
  naplnOvladace(Akt_Rec_CisStatSkup);
}

void THX_F_STATSK03::naplnNovy() { naplnOvladace(Akt_Rec_CisStatSkup); }

ChybaZadani THX_F_STATSK03::kontroluj() {
  // Starting from the handed-in row keeps the fields that have no control, such as id;
  // Akt_Rec_CisStatSkup itself stays unchanged if the check fails.
  Rec_CisStatSkup = Akt_Rec_CisStatSkup;
  ctiOvladace(Rec_CisStatSkup);
  return KontrolaStatSkupiny(dbZapisu(), Rec_CisStatSkup);
}

QSqlRecord THX_F_STATSK03::zapis(const QSqlDatabase &db) { return UlozStatSkupinu(db, Rec_CisStatSkup, !jeOprava()); }

// The stored row replaces the handed-in one, and this is what OpravaStatSkupiny and
// NovaStatSkupina copy out to the caller, the key included.
void THX_F_STATSK03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisStatSkup(radek, Akt_Rec_CisStatSkup); }
