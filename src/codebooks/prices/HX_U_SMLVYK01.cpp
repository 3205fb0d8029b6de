// The contracted procedure values: list, selection settings and detail.
#include "codebooks/prices/HX_U_SMLVYK01.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/prices/ovladace_cen.h"
#include "codebooks/prices/sluzby_cen.h"
#include "codebooks/prices/smlouvy.h"
#include "ui/filtry/filtry.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/session/okna_spravy.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Maintains contracted procedure values through a list, an insurer filter and a two-column detail
// form. The list passes a record or its filter by reference to the window it opens. In the detail,
// most fields move through named bindings, while three coded combo boxes are translated through
// fixed code lists held by the form. Picking a procedure from the general codebook overwrites the
// form but keeps the insurer. Saving relies on kontroluj collecting the values before zapis writes
// them, after which poUlozeni reloads the base record.
HX_FORMULAR(THX_F_SMLVYK01, HX_F_SMLVYK01)
HX_FORMULAR(THX_F_SMLVYK02, HX_F_SMLVYK02)
HX_FORMULAR(THX_F_SMLVYK03, HX_F_SMLVYK03)

using namespace hx::ciselniky;
using namespace hx::ceny;

namespace {

TPopisSeznamu popisSmluvnichVykonu() {
  TPopisSeznamu p;
  // Also the key under which the list's filter is loaded and stored.
  p.nazev = QStringLiteral("HX_F_SMLVYK01");
  p.titulek = QStringLiteral("Číselník smluvních zdravotních výkonů");
  p.pravo = QStringLiteral("CISSMLVYK");
  p.tabulka = QStringLiteral("CisSmluvniVykony");
  p.slovo = QStringLiteral("CisSmluvniVykony");
  p.menu = QStringLiteral("&Smluvní zdravotní výkony");
  p.genitiv = QStringLiteral("smluvních zdravotních výkonů");
  // The last argument of sloupecCisla matches the decimals of the detail's fields: 1 for times, 2
  // for costs and payments, 0 for the whole-number points.
  p.sloupce = {{QStringLiteral("kodPoj"), QStringLiteral("Kód poj."), 60},
               {QStringLiteral("kod"), QStringLiteral("Kód"), 60},
               {QStringLiteral("datz"), QStringLiteral("Platnost od"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("datu"), QStringLiteral("Platnost do"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("naz"), QStringLiteral("Název zdravotního výkonu"), 300},
               {QStringLiteral("vys"), QStringLiteral("Vysvětlivky"), 160},
               {QStringLiteral("odb"), QStringLiteral("Odbornost"), 70},
               {QStringLiteral("ome"), QStringLiteral("Omezení"), 60},
               {QStringLiteral("omo"), QStringLiteral("Omezení na odbornost"), 140},
               {QStringLiteral("zum"), QStringLiteral("Indikace ZUM"), 85},
               sloupecCisla(QStringLiteral("tvy"), QStringLiteral("Čas výkonu"), 75, 1),
               sloupecCisla(QStringLiteral("ctn"), QStringLiteral("Čas nositele"), 80, 1),
               sloupecCisla(QStringLiteral("pmz"), QStringLiteral("Mzd. nák."), 75, 2),
               sloupecCisla(QStringLiteral("pma"), QStringLiteral("Mat. nák."), 75, 2),
               {QStringLiteral("pjp"), QStringLiteral("Příznak"), 55},
               sloupecCisla(QStringLiteral("bod"), QStringLiteral("Body"), 60, 0),
               {QStringLiteral("kat"), QStringLiteral("Kategorie"), 65},
               sloupecCisla(QStringLiteral("uma"), QStringLiteral("Úhrada mat."), 80, 2),
               sloupecCisla(QStringLiteral("ubo"), QStringLiteral("Úhrada bod."), 80, 2)};
  p.oprava = QStringLiteral("Oprava smluvního zdravotního výkonu");
  p.novy = QStringLiteral("Nový smluvní zdravotní výkon");
  p.zrus = QStringLiteral("Zrušení smluvního zdravotního výkonu");
  p.titulekZruseni = QStringLiteral("Zrušení smluvního zdravotního výkonu");
  p.filtr = true;
  return p;
}

// Adds the pairs in the order given. fromUtf8 is needed because the texts are narrow literals with
// Czech letters, which a Latin-1 conversion would garble.
void naplnPevny(THX_F_Ciselnik &c, std::initializer_list<std::pair<const char *, const char *>> polozky) {
  for (const auto &[k, h] : polozky)
    c.Add(QString::fromUtf8(k), QString::fromUtf8(h));
}

} // namespace

// --- the list --------------------------------------------------------------------------------------

THX_F_SMLVYK01::THX_F_SMLVYK01(QWidget *parent) : TSeznamSmluv(popisSmluvnichVykonu(),
      QStringLiteral("Opravdu si přejete zrušit vybraný smluvní zdravotní výkon?"), parent) {
  sestav();
  // podminky dereferences the filter without a test, so no query may be built before this line.
  HX_F_SMLVYK01_Filtr = new THX_F_SMLVYK_Filtr;
  HX_F_SMLVYK01_Filtr->NactiParametry(Popis().nazev);
}

// The filter is written out before it is deleted, under the same name the constructor loads it
// from.
THX_F_SMLVYK01::~THX_F_SMLVYK01() {
  HX_F_SMLVYK01_Filtr->UlozParametry(Popis().nazev);
  delete HX_F_SMLVYK01_Filtr;
}

void THX_F_SMLVYK01::podminky(Podminky &p) const {
  const TPodminka f = HX_F_SMLVYK01_Filtr->SestavFiltrSQL(QString());
  p << Podminka{f.sql, f.hodnoty};
  TSeznamCiselniku::podminky(p);
}

// datz is the second key in both orders, so several validity periods of one procedure appear from
// the oldest to the newest.
QString THX_F_SMLVYK01::poradi() const {
  return Trideni() == TrideniKod ? QStringLiteral("kod, datz") : QStringLiteral("naz, datz");
}

bool THX_F_SMLVYK01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  return spustOpravu(HX_F_SMLVYK03, &Vytvor_HX_F_SMLVYK03, &Uvolni_HX_F_SMLVYK03, &THX_F_SMLVYK03::OpravaSmluvnihoVykonu,
                     radek, Rec_CisSmluvniVykony, klic);
}

// Carries over only the insurer and the validity dates of the selected row, since the other values
// belong to a particular procedure. From a row with insurer 111 and code 09543, the new record
// gets 111 and both dates, but no code, name or points. If no row can be read or its id is 0,
// platnostOdDnes sets up the blank record instead.
bool THX_F_SMLVYK01::otevriNovy(const QSqlRecord &radek, QVariant &klic) {
  TRec_CisSmluvniVykony aktualni;
  TRec_CisSmluvniVykony rec;
  if (NaplnRec_CisSmluvniVykony(radek, aktualni) && aktualni.id != 0) {
    rec.kodPoj = aktualni.kodPoj;
    rec.datz = aktualni.datz;
    rec.datu = aktualni.datu;
  } else {
    platnostOdDnes(rec);
  }
  return spustNovy(HX_F_SMLVYK03, &Vytvor_HX_F_SMLVYK03, &Uvolni_HX_F_SMLVYK03, &THX_F_SMLVYK03::NovySmluvniVykon,
                   rec, Rec_CisSmluvniVykony, klic);
}

bool THX_F_SMLVYK01::otevriNastaveniVyberu() {
  // The dialog works on the list's own filter object, so there is nothing to copy back after it
  // closes.
  return spustDetail(HX_F_SMLVYK02, &Vytvor_HX_F_SMLVYK02, &Uvolni_HX_F_SMLVYK02, &THX_F_SMLVYK02::FiltrCiselnik,
                     *HX_F_SMLVYK01_Filtr);
}

// --- the selection settings ------------------------------------------------------------------------

THX_F_SMLVYK02::THX_F_SMLVYK02(QWidget *parent)
    : TNastaveniVyberu(QStringLiteral("HX_F_SMLVYK02"), QStringLiteral("Číselník smluvních zdravotních výkonů - nastavení výběru"),
                       QStringLiteral("Výběr platnosti Smluvních kódů"), parent) {
  RB_Platnosti2->setText(QStringLiteral("Platnost k zad. dni"));
  // The insurer range is the only setting added to the base dialog. Whether its picker is
  // available is determined once, during construction.
  pridejSkupinu(skupinaRozsahu(this, QStringLiteral("Výběr pojišťoven"), QStringLiteral("Například 111,207-217,222"),
                               E_Pojistovny, "E_Pojistovny", &PridejKodCisPoj_ComboEdit, bool(sluzbyCen().vyberCisPoj)));
}

// Shows the current insurers, then lends the filter to prijmiVyber through m_filtr for the length
// of the base call. Resetting the pointer afterwards keeps it from outliving the caller's
// reference.
bool THX_F_SMLVYK02::FiltrCiselnik(THX_F_SMLVYK_Filtr &Filtr) {
  m_filtr = &Filtr;
  E_Pojistovny->setText(Filtr.Pojistovny);
  // Without the qualification this would call the method itself and never return.
  const bool ok = TNastaveniVyberu::FiltrCiselnik(Filtr);
  m_filtr = nullptr;
  return ok;
}

// Accepts whatever text was entered, even an empty one, and removes only the outer spaces: " 111,
// 207 " is stored as "111, 207".
bool THX_F_SMLVYK02::prijmiVyber() {
  m_filtr->Pojistovny = E_Pojistovny->text().trimmed();
  return true;
}

// --- the detail ------------------------------------------------------------------------------------

THX_F_SMLVYK03::THX_F_SMLVYK03(QWidget *parent)
    : TDetailSmluv({QStringLiteral("HX_F_SMLVYK03"), QStringLiteral("Číselník smluvních zdravotních výkonů - detail"),
                        QStringLiteral("CISSMLVYK"), QStringLiteral("CisSmluvniVykony"),
                        QStringLiteral("smluvního zdravotního výkonu"), QStringLiteral("Smluvní zdravotní výkon nebyl uložen!"),
                        QStringLiteral("Uložení smluvního zdravotního výkonu")},
                       parent) {
  // The code lists must be filled before seznamCiselniku builds combo boxes from them further
  // down. The same lists later translate between a stored code and the selected entry.
  naplnPevny(Cis_Ome, {{"A", "výkony provedené ambulantně (A i SA)"},
                       {"H", "výkony provedené při hospitalizaci pacienta (H i SH)"},
                       {"D", "Ošetřovací dny (OD)"},
                       {"M", "OD určený pro doprovod pacienta"},
                       {"P", "OD propustky"},
                       {"Y", "OD výkonů označených ve starém Seznamu I, J a T"}});
  naplnPevny(Cis_Zum, {{"Z", "ZUM"}, {"L", "ZULP"}, {"A", "ZUM i ZULP"}});
  naplnPevny(Cis_Pjp, {{"0", "Výkon obsažen v kapitačním paušálu odbornosti 001 a 002"},
                       {"1", "Výkon obsažen v kapitačním paušálu odbornosti 001"},
                       {"2", "Výkon obsažen v kapitačním paušálu odbornosti 002"},
                       {"3", "Výkon obsažen v kapitačním paušálu odbornosti 603"},
                       {"4", "Výkon obsažen v kapitačním paušálu odbornosti 001, 002 a 603"},
                       {"5", "Výkon obsažen v kapitačním paušálu odbornosti 001 a 603"},
                       {"6", "Výkon obsažen v kapitačním paušálu odbornosti 002 a 603"},
                       {"M", "Označení markerového čísla výkonu"},
                       {"D", "Vedle výkonu je zapotřebí uvést výkon s PJP=\"M\""}});
  // Two columns: the procedure and its restrictions on the left, its times, costs and payments on the right.
  QFormLayout *levy = formular();
  // removeItem takes the form layout out of the content without deleting it or its widgets.
  obsah()->removeItem(levy);
  // Qt refuses to add a layout that still has a parent, so levy must be fully detached before it
  // joins sloupce.
  levy->setParent(nullptr);
  auto *pravy = new QFormLayout;
  // Keeps the fields at their preferred width, so the number fields do not stretch with the
  // window.
  pravy->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  auto *sloupce = new QHBoxLayout;
  sloupce->addLayout(levy);
  sloupce->addSpacing(16);
  sloupce->addLayout(pravy);
  // Position 0 puts both columns ahead of anything else the content layout already holds.
  obsah()->insertLayout(0, sloupce);

  E_KodPoj = polePojistovny();
  // The line edit is ignored because the picker returns a whole procedure, not just a code. The
  // service is tested before it is called, and when the picker returns false the form stays as it
  // was.
  E_Kod = pridej(QStringLiteral("Kód:"), kodovePoleSTlacitkem(5, ZnakyKodu::Cislice, [this](QLineEdit *) {
                   TRec_CisVYK v;
                   if (sluzbyCen().vyberCisVYK && sluzbyCen().vyberCisVYK(v))
                     KopieVykonu(v);
                 }),
                 "E_Kod");
  NastavTlacitko(E_Kod, bool(sluzbyCen().vyberCisVYK));
  E_PlatnostOd = pridej(QStringLiteral("Platnost od:"), datumovePole(), "E_PlatnostOd");
  E_PlatnostDo = pridej(QStringLiteral("Platnost do:"), datumovePole(), "E_PlatnostDo");
  E_Naz = pridej(QStringLiteral("Název:"), textovePole(254), "E_Naz");
  E_Vys = pridej(QStringLiteral("Vysvětlivky:"), textovePole(254), "E_Vys");
  E_Odb = pridej(QStringLiteral("Odbornost:"),
                 kodovePoleSTlacitkem(3, ZnakyKodu::Alfanumericke, [](QLineEdit *e) { VyberKodCisODB_ComboEdit(e); }), "E_Odb");
  NastavTlacitko(E_Odb, bool(sluzbyCiselniku().vyberCisODB));
  CB_Ome = pridej(QStringLiteral("Omezení:"), seznamCiselniku(Cis_Ome), "CB_Ome");
  E_Omo = pridej(QStringLiteral("Omezení na odbornost:"), textovePole(30), "E_Omo");
  CB_ZUM = pridej(QStringLiteral("Indikace možnosti ZUM:"), seznamCiselniku(Cis_Zum), "CB_ZUM");

  // Adds a row directly to the right column. This bypasses pridej, so controls placed here need
  // their object names from poleCisla or pojmenuj.
  const auto vpravo = [pravy](const QString &popis, QWidget *w) {
    pravy->addRow(popis, w);
    return w;
  };
  E_Tvy = poleCisla(this, "E_Tvy", 1, 999999.9, 8);
  E_Ctn = poleCisla(this, "E_Ctn", 1, 999999.9, 8);
  E_Pmz = poleCisla(this, "E_Pmz", 2, 9999999.99, 10);
  E_Pma = poleCisla(this, "E_Pma", 2, 9999999.99, 10);
  CB_Pjp = seznamCiselniku(Cis_Pjp);
  pojmenuj(CB_Pjp, "CB_Pjp");
  E_Bod = new QSpinBox(this);
  pojmenuj(E_Bod, "E_Bod");
  // A new QSpinBox allows only 0 to 99 and clamps the rest, so without this range a value of 250
  // points would be shown, and then saved, as 99.
  E_Bod->setRange(0, 999999);
  // Copies the width of E_Tvy, which therefore has to be created earlier.
  E_Bod->setFixedWidth(E_Tvy->width());
  E_Kat = kodovePole(2, ZnakyKodu::Alfanumericke, false);
  pojmenuj(E_Kat, "E_Kat");
  E_Uma = poleCisla(this, "E_Uma", 2, 999999.99, 9);
  E_Ubo = poleCisla(this, "E_Ubo", 2, 999999.99, 9);
  // The order of these calls sets the order of rows on screen, independent of the order in which
  // the controls were created.
  vpravo(QStringLiteral("Čas výkonu:"), E_Tvy);
  vpravo(QStringLiteral("Čas nositele:"), E_Ctn);
  vpravo(QStringLiteral("Přímé mzdové náklady:"), E_Pmz);
  vpravo(QStringLiteral("Přímé materiálové náklady:"), E_Pma);
  vpravo(QStringLiteral("Příznak výkonu:"), CB_Pjp);
  vpravo(QStringLiteral("Body za výkon:"), E_Bod);
  vpravo(QStringLiteral("Kategorie úhrady:"), E_Kat);
  vpravo(QStringLiteral("UMA:"), E_Uma);
  vpravo(QStringLiteral("UBO:"), E_Ubo);

  // Ties controls to record fields by name for naplnOvladace and ctiOvladace. The combo boxes for
  // ome, zum and pjp are not bound, because they show descriptions while the record stores codes;
  // napln and kontroluj handle them.
  vaz(E_KodPoj, QStringLiteral("kodPoj"), true);
  vaz(E_Kod, QStringLiteral("kod"), true);
  vaz(E_PlatnostOd, QStringLiteral("datz"));
  vaz(E_PlatnostDo, QStringLiteral("datu"));
  vaz(E_Naz, QStringLiteral("naz"));
  vaz(E_Vys, QStringLiteral("vys"));
  vaz(E_Odb, QStringLiteral("odb"), true);
  vaz(E_Omo, QStringLiteral("omo"));
  vaz(E_Tvy, QStringLiteral("tvy"));
  vaz(E_Ctn, QStringLiteral("ctn"));
  vaz(E_Pmz, QStringLiteral("pmz"));
  vaz(E_Pma, QStringLiteral("pma"));
  vaz(E_Bod, QStringLiteral("bod"));
  vaz(E_Kat, QStringLiteral("kat"), true);
  vaz(E_Uma, QStringLiteral("uma"));
  vaz(E_Ubo, QStringLiteral("ubo"));
  // The base's code slot takes the insurer and its name slot the procedure code, although this
  // form does have a name field, E_Naz.
  m_poleKodu = E_KodPoj;
  m_poleNazvu = E_Kod;
  m_kodEditovatelny = true;
}

// Opens by id; the values shown come from the row passed to naplnZeZaznamu.
bool THX_F_SMLVYK03::OpravaSmluvnihoVykonu(TRec_CisSmluvniVykony &Rec) {
  return otevriZaznam(OperaceOprava, Rec.id, Akt_Rec_CisSmluvniVykony, Rec);
}

// There is no row to look up, so an empty key is passed. naplnNovy shows Akt_Rec_CisSmluvniVykony,
// which is why that record is handed over together with Rec.
bool THX_F_SMLVYK03::NovySmluvniVykon(TRec_CisSmluvniVykony &Rec) {
  return otevriZaznam(OperaceNovy, QVariant(), Akt_Rec_CisSmluvniVykony, Rec);
}

// Fills the bound controls first, then selects the three combo entries by their codes. A new combo
// backed by a code list needs a line here and its counterpart in kontroluj.
void THX_F_SMLVYK03::napln(const TRec_CisSmluvniVykony &rec) {
  naplnOvladace(rec);
  NastavKod_ComboBox(Cis_Ome, CB_Ome, rec.ome);
  NastavKod_ComboBox(Cis_Zum, CB_ZUM, rec.zum);
  NastavKod_ComboBox(Cis_Pjp, CB_Pjp, rec.pjp);
}

// Replaces the form's contents with a procedure from the general codebook, dropping anything typed
// except the insurer. If the user has entered insurer 207 and then picks a procedure, 207 stays
// and the code, dates, texts and amounts come from the pick. Neither stored record is touched; the
// new values reach Rec_CisSmluvniVykony only through kontroluj.
void THX_F_SMLVYK03::KopieVykonu(const TRec_CisVYK &v) {
  TRec_CisSmluvniVykony r;
  // The insurer is read from the controls, because the loaded record would miss a change typed
  // since opening.
  ctiOvladace(r);
  const QString kodPoj = r.kodPoj;
  // ctiOvladace filled the other bound fields too, so the record is cleared to keep old form
  // values from mixing with the picked procedure.
  r = TRec_CisSmluvniVykony{};
  r.id = Akt_Rec_CisSmluvniVykony.id;
  r.kodPoj = kodPoj;
  r.kod = v.kod;
  r.datz = v.datz;
  r.datu = v.datu;
  r.odb = v.odb;
  r.ome = v.ome;
  r.omo = v.omo;
  r.naz = v.naz;
  r.vys = v.vys;
  r.zum = v.zum;
  r.tvy = v.tvy;
  r.ctn = v.ctn;
  r.pmz = v.pmz;
  r.pma = v.pma;
  r.pjp = v.pjp;
  r.bod = v.bod;
  r.kat = v.kat;
  r.uma = v.uma;
  r.ubo = v.ubo;
  napln(r);
  E_Kod->selectAll();
  E_Kod->setFocus();
}

// The loaded record is refreshed before it is shown, since kontroluj later uses it as its base.
void THX_F_SMLVYK03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisSmluvniVykony(radek, Akt_Rec_CisSmluvniVykony);
  napln(Akt_Rec_CisSmluvniVykony);
}

void THX_F_SMLVYK03::naplnNovy() { napln(Akt_Rec_CisSmluvniVykony); }

ChybaZadani THX_F_SMLVYK03::kontroluj() {
  // Copying the loaded record first keeps its id and other fields the controls do not supply. Both
  // ctiOvladace and the three combo lookups then overwrite their own fields, so the copy must come
  // before them.
  Rec_CisSmluvniVykony = Akt_Rec_CisSmluvniVykony;
  ctiOvladace(Rec_CisSmluvniVykony);
  Rec_CisSmluvniVykony.ome = ZjistiKod_ComboBox(Cis_Ome, CB_Ome);
  Rec_CisSmluvniVykony.zum = ZjistiKod_ComboBox(Cis_Zum, CB_ZUM);
  Rec_CisSmluvniVykony.pjp = ZjistiKod_ComboBox(Cis_Pjp, CB_Pjp);
  // The check gets the complete candidate record, including the combo codes, and the same
  // connection source used for writing.
  return KontrolaSmluvnihoVykonu(dbZapisu(), Rec_CisSmluvniVykony);
}

// Writes what kontroluj collected; the negated jeOprava() marks the record as new when it is not
// an edit.
QSqlRecord THX_F_SMLVYK03::zapis(const QSqlDatabase &db) {
  return UlozSmluvniVykon(db, Rec_CisSmluvniVykony, !jeOprava());
}

// Reloads the base record from the saved row, so a further save from this window does not start
// from outdated values.
void THX_F_SMLVYK03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisSmluvniVykony(radek, Akt_Rec_CisSmluvniVykony); }
