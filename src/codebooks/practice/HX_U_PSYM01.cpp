// The auxiliary symbols codebook: list, selection settings and detail.
#include "codebooks/practice/HX_U_PSYM01.h"

#include "codebooks/practice/kontroly.h"

// Adapts the shared list, selection settings and detail classes to auxiliary symbols, mostly by
// supplying texts, columns and the table name. The shared detail works on TRec_CisVar, so symbol
// records are converted on the way in, on the way out and before the check. For an edit or a new
// entry the list creates the detail form, passes it a record, releases it and returns the record's
// id as the key.
HX_FORMULAR(THX_F_PSYM01, HX_F_PSYM01)
HX_FORMULAR(THX_F_PSYM02, HX_F_PSYM02)
HX_FORMULAR(THX_F_PSYM03, HX_F_PSYM03)

using namespace hx::ciselniky;

namespace {

TPopisSeznamu popisSymbolu() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_PSYM01");
  p.titulek = QStringLiteral("Číselník pomocných symbolů");
  p.pravo = QStringLiteral("CISPSYM");
  p.tabulka = QStringLiteral("CisPomocneSymboly");
  p.slovo = QStringLiteral("CisPSym");
  p.menu = QStringLiteral("&Pomocné symboly");
  p.genitiv = QStringLiteral("pomocných symbolů");
  p.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód"), 60},
               {QStringLiteral("datz"), QStringLiteral("Platnost od"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("datu"), QStringLiteral("Platnost do"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("naz"), QStringLiteral("Název pomocného symbolu"), 300}};
  p.oprava = QStringLiteral("Oprava pomocného symbolu");
  p.novy = QStringLiteral("Nový pomocný symbol");
  p.zrus = QStringLiteral("Zrušení pomocného symbolu");
  p.vyber = QStringLiteral("Výběr pomocného symbolu");
  p.titulekZruseni = QStringLiteral("Zrušení pomocného symbolu");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit pomocný symbol:");
  p.filtr = true;
  return p;
}

// Both conversions fill the target by position, so the order id, kod, datz, datu, naz must match
// the record types. Swapping two fields of the same type there would still compile and would
// silently exchange their values.
TRec_CisVar naStredisko(const TRec_CisPSym &s) { return {s.id, s.kod, s.datz, s.datu, s.naz}; }
TRec_CisPSym naSymbol(const TRec_CisVar &s) { return {s.id, s.kod, s.datz, s.datu, s.naz}; }

} // namespace

THX_F_PSYM01::THX_F_PSYM01(QWidget *parent) : TSeznamCiselniku(popisSymbolu(), parent) {
  // The filter has to exist before sestav() receives it, and otevriNastaveniVyberu() later
  // dereferences the same pointer.
  HX_F_PSYM01_Filtr = new THX_F_PSYM_Filtr;
  sestav(HX_F_PSYM01_Filtr);
}

bool THX_F_PSYM01::VyberCiselnikModal(TRec_CisPSym &Rec) {
  QSqlRecord r;
  // The row is converted only after a successful pick, because r holds nothing useful otherwise.
  // Rec stays untouched unless both steps succeed.
  if (!vyberModal(r) || !NaplnRec_CisPSym(r, Rec_CisPSym))
    return false;
  Rec = Rec_CisPSym;
  return true;
}

bool THX_F_PSYM01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisPSym(radek, Rec_CisPSym);
  Vytvor_HX_F_PSYM03();
  // The null test comes first, so a form that was not created counts as a cancelled edit. The
  // release below runs in either case.
  const bool ok = HX_F_PSYM03 && HX_F_PSYM03->OpravaStrediska(Rec_CisPSym);
  Uvolni_HX_F_PSYM03();
  // Read after the edit. On cancel OpravaStrediska() leaves the record alone, so the key is still
  // that of the row that was opened.
  klic = Rec_CisPSym.id;
  return ok;
}

bool THX_F_PSYM01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  // A local record keeps a cancelled entry from overwriting Rec_CisPSym, which is replaced only
  // when ok is true.
  TRec_CisPSym rec;
  Vytvor_HX_F_PSYM03();
  const bool ok = HX_F_PSYM03 && HX_F_PSYM03->NoveStredisko(rec);
  Uvolni_HX_F_PSYM03();
  if (ok)
    Rec_CisPSym = rec;
  klic = rec.id;
  return ok;
}

bool THX_F_PSYM01::otevriNastaveniVyberu() {
  return SpustNastaveniVyberu(HX_F_PSYM02, &Vytvor_HX_F_PSYM02, &Uvolni_HX_F_PSYM02, *HX_F_PSYM01_Filtr);
}

THX_F_PSYM02::THX_F_PSYM02(QWidget *parent)
    : TNastaveniVyberu(QStringLiteral("HX_F_PSYM02"), QStringLiteral("Číselník pomocných symbolů - nastavení výběru"),
                       QStringLiteral("Výběr platnosti pomocných symbolů"), parent) {}

THX_F_PSYM03::THX_F_PSYM03(QWidget *parent)
    : TDetailKodPlatnosti({QStringLiteral("HX_F_PSYM03"), QStringLiteral("Číselník pomocných symbolů - detail"),
                           QStringLiteral("CISPSYM"), QStringLiteral("CisPomocneSymboly"), QStringLiteral("pomocného symbolu"),
                           QStringLiteral("Pomocný symbol nebyl uložen!"), QStringLiteral("Uložení pomocného symbolu")},
                          QStringLiteral("P. symbol:"), 30, parent) {}

bool THX_F_PSYM03::OpravaStrediska(TRec_CisPSym &Rec_CisPSym) {
  m_akt = naStredisko(Rec_CisPSym);
  if (!otevri(OperaceOprava, Rec_CisPSym.id))
    return false;
  // The result is taken from m_akt once otevri() has succeeded, so the caller gets the state left
  // there, not the values passed in.
  Rec_CisPSym = naSymbol(m_akt);
  return true;
}

bool THX_F_PSYM03::NoveStredisko(TRec_CisPSym &Rec_CisPSym) {
  // The caller's record seeds the new entry. otevriNovy() passes a default one, so entry starts
  // from default values, and the empty QVariant below says there is no key yet.
  m_akt = naStredisko(Rec_CisPSym);
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec_CisPSym = naSymbol(m_akt);
  return true;
}

ChybaZadani THX_F_PSYM03::kontroluj() {
  // Starting from a copy of m_akt keeps the values of fields that ctiOvladace() does not write.
  // Input that fails the check changes m_rec but not m_akt.
  m_rec = m_akt;
  ctiOvladace(m_rec);
  return KontrolaPomocnehoSymbolu(dbZapisu(), naSymbol(m_rec));
}
