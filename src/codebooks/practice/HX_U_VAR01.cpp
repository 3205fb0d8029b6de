// The cost centres codebook: list, selection settings and detail, and the code-with-validity detail.
#include "codebooks/practice/HX_U_VAR01.h"

#include "codebooks/practice/kontroly.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"

// Runs the cost centres list with its validity filter, and the detail that edits one centre. The
// list owns the flow: it fills a record from the current row, creates the detail, calls it, frees
// it and reports the key. TDetailKodPlatnosti holds the controls, filling and writing for a code
// with a validity, while the derived detail adds the entry methods and the check. That check must
// leave the values in m_rec, because the write takes them from there.
HX_FORMULAR(THX_F_VAR01, HX_F_VAR01)
HX_FORMULAR(THX_F_VAR02, HX_F_VAR02)
HX_FORMULAR(THX_F_VAR03, HX_F_VAR03)

using namespace hx::ciselniky;

namespace {

TPopisSeznamu popisStredisek() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_VAR01");
  p.titulek = QStringLiteral("Číselník středisek");
  p.pravo = QStringLiteral("CISVAR");
  p.tabulka = QStringLiteral("CisStrediska");
  p.slovo = QStringLiteral("CisVar");
  p.menu = QStringLiteral("&Střediska");
  p.genitiv = QStringLiteral("středisek");
  p.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód"), 60},
               {QStringLiteral("datz"), QStringLiteral("Platnost od"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("datu"), QStringLiteral("Platnost do"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("naz"), QStringLiteral("Název střediska"), 400}};
  p.oprava = QStringLiteral("Oprava střediska");
  p.novy = QStringLiteral("Nové středisko");
  p.zrus = QStringLiteral("Zrušení střediska");
  p.vyber = QStringLiteral("Výběr střediska");
  p.titulekZruseni = QStringLiteral("Zrušení střediska");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit středisko:");
  p.pouzitoZruseni = QStringLiteral("Vybrané středisko nelze zrušit z důvodu závislosti dalších záznamů!");
  p.filtr = true;
  return p;
}

} // namespace

THX_F_VAR01::THX_F_VAR01(QWidget *parent) : TSeznamCiselniku(popisStredisek(), parent) {
  // The filter has to exist before sestav receives it; otevriNastaveniVyberu later dereferences
  // the same pointer.
  HX_F_VAR01_Filtr = new THX_F_VAR_Filtr;
  sestav(HX_F_VAR01_Filtr);
}

bool THX_F_VAR01::VyberCiselnikModal(TRec_CisVar &Rec) {
  QSqlRecord r;
  // The record is filled only when a row was picked, and a row that NaplnRec_CisVar refuses counts
  // as no pick. Rec is untouched in both cases.
  if (!vyberModal(r) || !NaplnRec_CisVar(r, Rec_CisVar))
    return false;
  Rec = Rec_CisVar;
  return true;
}

bool THX_F_VAR01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisVar(radek, Rec_CisVar);
  Vytvor_HX_F_VAR03();
  // The pointer is tested after the creating call, so a window that did not come into being gives
  // false, the same as a cancel.
  const bool ok = HX_F_VAR03 && HX_F_VAR03->OpravaStrediska(Rec_CisVar);
  Uvolni_HX_F_VAR03();
  klic = Rec_CisVar.id;
  return ok;
}

bool THX_F_VAR01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  // A local record is used so that a cancelled entry does not overwrite Rec_CisVar, which changes
  // only on success below.
  TRec_CisVar rec;
  Vytvor_HX_F_VAR03();
  const bool ok = HX_F_VAR03 && HX_F_VAR03->NoveStredisko(rec);
  Uvolni_HX_F_VAR03();
  if (ok)
    Rec_CisVar = rec;
  klic = rec.id;
  return ok;
}

// The result is the list of names that KontrolaPouzitiStrediska puts into tabulky; its return
// value is not looked at.
QStringList THX_F_VAR01::zavislosti(const QSqlDatabase &, const QSqlRecord &radek) {
  TRec_CisVar rec;
  NaplnRec_CisVar(radek, rec);
  QStringList tabulky;
  KontrolaPouzitiStrediska(rec, tabulky);
  return tabulky;
}

bool THX_F_VAR01::otevriNastaveniVyberu() {
  return SpustNastaveniVyberu(HX_F_VAR02, &Vytvor_HX_F_VAR02, &Uvolni_HX_F_VAR02, *HX_F_VAR01_Filtr);
}

THX_F_VAR02::THX_F_VAR02(QWidget *parent)
    : TNastaveniVyberu(QStringLiteral("HX_F_VAR02"), QStringLiteral("Číselník středisek - nastavení výběru"),
                       QStringLiteral("Výběr platnosti středisek"), parent) {}

namespace hx::ciselniky {

// The caption of the code and the length of the name come from the derived class; the code is
// limited to six digits here. The derived class also supplies kontroluj.
TDetailKodPlatnosti::TDetailKodPlatnosti(TPopisDetailu popis, const QString &popisKodu, int delkaNazvu, QWidget *parent)
    : TDetailCiselniku(std::move(popis), parent) {
  E_Kod = pridej(popisKodu, kodovePole(6, ZnakyKodu::Cislice), "E_Kod");
  E_PlatnostOd = pridej(QStringLiteral("Platnost od:"), datumovePole(), "E_PlatnostOd");
  E_PlatnostDo = pridej(QStringLiteral("Platnost do:"), datumovePole(), "E_PlatnostDo");
  E_Naz = pridej(QStringLiteral("Název:"), textovePole(delkaNazvu), "E_Naz");
  vaz(E_Kod, QStringLiteral("kod"), true);
  vaz(E_PlatnostOd, QStringLiteral("datz"));
  vaz(E_PlatnostDo, QStringLiteral("datu"));
  vaz(E_Naz, QStringLiteral("naz"));
  m_poleKodu = E_Kod;
  m_poleNazvu = E_Naz;
}

void TDetailKodPlatnosti::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisVar(radek, m_akt);
  naplnOvladace(m_akt);
}

// A new code is valid from today with an open end, whatever dates the caller handed in; the other
// handed-in fields are shown as they came.
void TDetailKodPlatnosti::naplnNovy() {
  m_akt.datz = TDateTime::today();
  m_akt.datu = TDateTime::openEnd();
  naplnOvladace(m_akt);
}

QSqlRecord TDetailKodPlatnosti::zapis(const QSqlDatabase &db) {
  // The table comes from the description given to the constructor, so one write serves every
  // derived detail. The last argument is true for a new row.
  return UlozStredisko(db, Popis().tabulka, m_rec, !jeOprava());
}

// Brings the stored row back into m_akt, from which the entry methods of the derived class return
// it.
void TDetailKodPlatnosti::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisVar(radek, m_akt); }

} // namespace hx::ciselniky

THX_F_VAR03::THX_F_VAR03(QWidget *parent)
    : TDetailKodPlatnosti({QStringLiteral("HX_F_VAR03"), QStringLiteral("Číselník středisek - detail"), QStringLiteral("CISVAR"),
                           QStringLiteral("CisStrediska"), QStringLiteral("střediska"),
                           QStringLiteral("Středisko nebylo uloženo!"), QStringLiteral("Uložení střediska")},
                          QStringLiteral("Středisko:"), 50, parent) {}

// The caller's record changes only when otevri succeeds, and then takes the row as stored, not the
// values as typed.
bool THX_F_VAR03::OpravaStrediska(TRec_CisVar &Rec_CisVar) {
  m_akt = Rec_CisVar;
  if (!otevri(OperaceOprava, Rec_CisVar.id))
    return false;
  Rec_CisVar = m_akt;
  return true;
}

bool THX_F_VAR03::NoveStredisko(TRec_CisVar &Rec_CisVar) {
  m_akt = Rec_CisVar;
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec_CisVar = m_akt;
  return true;
}

ChybaZadani THX_F_VAR03::kontroluj() {
  // Copying m_akt first keeps the fields without a control, such as id; the controls then
  // overwrite the rest.
  m_rec = m_akt;
  ctiOvladace(m_rec);
  return KontrolaStrediska(dbZapisu(), m_rec);
}
