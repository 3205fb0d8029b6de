// The laboratories codebook: list and detail.
#include "codebooks/practice/HX_U_LAB01.h"

#include <QtWidgets/QMenu>

// Implements the laboratory list and its detail on top of the generic codebook classes. The list
// is configured by one description record and opens the detail through spustDetail(), which
// receives the form's create and release functions and the method to run. The detail works on a
// TRec_CisOrd, so a laboratory record is converted on the way in and back again after a successful
// save. When a dialog returns false, the caller's record stays as it was.
HX_FORMULAR(THX_F_LAB01, HX_F_LAB01)
HX_FORMULAR(THX_F_LAB03, HX_F_LAB03)

using namespace hx::ciselniky;

namespace {

TPopisSeznamu popisLaboratori() {
  TPopisSeznamu p = popisSeznamuGuid();
  p.nazev = QStringLiteral("HX_F_LAB01");
  p.titulek = QStringLiteral("Číselník laboratoří");
  p.pravo = QStringLiteral("CISLAB");
  // The table name appears again in the detail's constructor, in kontroluj() and in zapis(); the
  // four have to agree.
  p.tabulka = QStringLiteral("CisLaboratore");
  p.slovo = QStringLiteral("CisLab");
  p.menu = QStringLiteral("&Laboratoře");
  p.genitiv = QStringLiteral("laboratoří");
  p.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód"), 80},
               {QStringLiteral("nazev"), QStringLiteral("Název laboratoře"), 260},
               {QStringLiteral("popis"), QStringLiteral("Popis laboratoře"), 300}};
  p.oprava = QStringLiteral("Oprava laboratoře");
  p.novy = QStringLiteral("Nová laboratoř");
  p.zrus = QStringLiteral("Zrušení laboratoře");
  p.vyber = QStringLiteral("Výběr laboratoře");
  p.titulekZruseni = QStringLiteral("Zrušení laboratoře");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit laboratoř:");
  return p;
}

// Both conversions list the values by position, so a change in the field order of either record
// has to be followed here.
TRec_CisOrd naOrdinaci(const TRec_CisLab &l) { return {l.id, l.kod, l.nazev, l.popis}; }
TRec_CisLab naLaborator(const TRec_CisOrd &o) { return {o.id, o.kod, o.nazev, o.popis}; }

} // namespace

THX_F_LAB01::THX_F_LAB01(QWidget *parent) : TSeznamCiselniku(popisLaboratori(), parent) { sestav(); }

// The flag is ignored: the popup and the ordinary menu get the same items.
void THX_F_LAB01::naplnMenu(QMenu *menu, bool) { naplnMenuSNastavenim(menu); }

bool THX_F_LAB01::VyberCiselnikModal(TRec_CisLab &Rec) {
  QSqlRecord r;
  const bool v = vyberModal(r);
  if (!vyberDoZaznamu(v, r, Rec_CisLab))
    return false;
  // Reached only after a successful selection, so a cancelled one leaves the caller's record
  // unchanged.
  Rec = Rec_CisLab;
  return true;
}

bool THX_F_LAB01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisLab(radek, Rec_CisLab);
  const bool ok = spustDetail(HX_F_LAB03, &Vytvor_HX_F_LAB03, &Uvolni_HX_F_LAB03, &THX_F_LAB03::OpravaLaboratore, Rec_CisLab);
  // Set after a cancel too; OpravaLaboratore() has then left the record alone, so the key is still
  // that of the edited row.
  klic = Rec_CisLab.id;
  return ok;
}

bool THX_F_LAB01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  // A local record, started empty and not from the selected row; Rec_CisLab takes it over only
  // when the dialog succeeds.
  TRec_CisLab rec;
  const bool ok = spustDetail(HX_F_LAB03, &Vytvor_HX_F_LAB03, &Uvolni_HX_F_LAB03, &THX_F_LAB03::NovaLaborator, rec);
  if (ok)
    Rec_CisLab = rec;
  klic = rec.id;
  return ok;
}

THX_F_LAB03::THX_F_LAB03(QWidget *parent)
    : TDetailKodNazevPopis({QStringLiteral("HX_F_LAB03"), QStringLiteral("Číselník laboratoří - detail"), QStringLiteral("CISLAB"),
                            QStringLiteral("CisLaboratore"), QStringLiteral("laboratoře"),
                            QStringLiteral("Laboratoř nebyla uložena!"), QStringLiteral("Uložení Laboratoře")},
                           parent) {}

bool THX_F_LAB03::OpravaLaboratore(TRec_CisLab &Rec) {
  m_akt = naOrdinaci(Rec);
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = naLaborator(m_akt);
  return true;
}

bool THX_F_LAB03::NovaLaborator(TRec_CisLab &Rec) {
  m_akt = naOrdinaci(Rec);
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = naLaborator(m_akt);
  return true;
}

ChybaZadani THX_F_LAB03::kontroluj() {
  // Has to run before m_rec is checked. zapis() later stores the same m_rec without reading the
  // controls again.
  ctiZaznam();
  return KontrolaKoduANazvu(dbZapisu(), QStringLiteral("CisLaboratore"), m_rec.kod, m_rec.nazev, m_rec.id,
                            {QStringLiteral("Kód laboratoře musí být vyplněn!"),
                             QStringLiteral("Zadaný kód laboratoře již existuje!"),
                             QStringLiteral("Název laboratoře musí být vyplněn!")});
}

QSqlRecord THX_F_LAB03::zapis(const QSqlDatabase &db) {
  // The last argument is true for a new laboratory and false for an edit.
  return UlozKodNazevPopis(db, QStringLiteral("CisLaboratore"), m_rec, !jeOprava());
}
