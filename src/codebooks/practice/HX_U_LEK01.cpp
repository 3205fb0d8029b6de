// The doctors codebook: list, selection settings and detail.
#include "codebooks/practice/HX_U_LEK01.h"

#include "codebooks/practice/kontroly.h"
#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/ciselnik_ovladace.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

// Implements the doctors list, its selection settings and the detail form. The list copies the
// selected row into a record, creates the detail, runs it and releases it again, then reports a
// key to the base class. In the detail, Akt_Rec_CisLek carries the record in and the stored row
// out, while Rec_CisLek holds the values read from the controls. The order matters: the entry
// point prepares Akt_Rec_CisLek before otevri(), kontroluj() builds Rec_CisLek, zapis() stores it
// and poUlozeni() takes the saved row back.
HX_FORMULAR(THX_F_LEK01, HX_F_LEK01)
HX_FORMULAR(THX_F_LEK02, HX_F_LEK02)
HX_FORMULAR(THX_F_LEK03, HX_F_LEK03)

using namespace hx::ciselniky;

namespace {

TPopisSeznamu popisLekaru() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_LEK01");
  p.titulek = QStringLiteral("Číselník lékařů");
  p.pravo = QStringLiteral("CISLEK");
  p.tabulka = QStringLiteral("CisLekari");
  p.slovo = QStringLiteral("CisLek");
  p.menu = QStringLiteral("&Lékaři");
  p.genitiv = QStringLiteral("lékařů");
  // The code column of this table is kod_icl, so it is named explicitly; it has to match the first
  // entry of sloupce below.
  p.sloupecKod = QStringLiteral("kod_icl");
  p.popisHledani = QStringLiteral("Zadejte název nebo IČL/IČP:");
  p.sloupce = {{QStringLiteral("kod_icl"), QStringLiteral("IČL/IČP"), 70},
               {QStringLiteral("datz"), QStringLiteral("Platnost od"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("datu"), QStringLiteral("Platnost do"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("naz"), QStringLiteral("Jméno lékaře/Název pracoviště"), 220},
               {QStringLiteral("kod_icz"), QStringLiteral("IČZ"), 70},
               {QStringLiteral("kod_var"), QStringLiteral("Středisko"), 60},
               {QStringLiteral("kod_odb"), QStringLiteral("Odbornost"), 60},
               {QStringLiteral("registrator"), QStringLiteral("Regist."), 55},
               {QStringLiteral("kapitace"), QStringLiteral("Kap. platba"), 70, false, TSloupecSeznamu::Zaskrtnuti},
               {QStringLiteral("uvazek"), QStringLiteral("Úvazek"), 60, false, TSloupecSeznamu::Cislo3},
               {QStringLiteral("specPreOme"), QStringLiteral("Specifikace pre.ome."), 120},
               {QStringLiteral("pracoviste"), QStringLiteral("Pracoviště"), 70, true},
               {QStringLiteral("ordinace"), QStringLiteral("Ordinace"), 70, true},
               {QStringLiteral("psymbol"), QStringLiteral("P.symbol"), 60, true}};
  p.oprava = QStringLiteral("Oprava lékaře");
  p.novy = QStringLiteral("Nový lékař");
  p.zrus = QStringLiteral("Zrušení lékaře");
  p.vyber = QStringLiteral("Výběr lékaře");
  p.triKod = QStringLiteral("IČL/IČP");
  p.titulekZruseni = QStringLiteral("Zrušení lékaře");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit lékaře:");
  p.filtr = true;
  return p;
}

} // namespace

THX_F_LEK01::THX_F_LEK01(QWidget *parent) : TSeznamCiselniku(popisLekaru(), parent) {
  // The filter has to exist before sestav() receives it. The pointer is kept because
  // otevriNastaveniVyberu() passes the same object to the settings form.
  HX_F_LEK01_Filtr = new THX_F_LEK_Filtr;
  sestav(HX_F_LEK01_Filtr);
  Act_TriKod->setToolTip(QStringLiteral("Třídění číselníku lékařů dle IČL/IČP"));
}

// The flag is ignored, so a modal selection also opens on the last chosen or edited doctor.
void THX_F_LEK01::prvniNaplneni(bool) { Obnov(Rec_CisLek.id); }

bool THX_F_LEK01::VyberCiselnikModal(TRec_CisLek &Rec) {
  QSqlRecord r;
  // The short circuit matters: the row is read into Rec_CisLek only when something was selected,
  // and Rec is written only when that reading succeeds too.
  if (!vyberModal(r) || !NaplnRec_CisLek(r, Rec_CisLek))
    return false;
  Rec = Rec_CisLek;
  return true;
}

bool THX_F_LEK01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisLek(radek, Rec_CisLek);
  Vytvor_HX_F_LEK03();
  // The null test covers a form that was not created. The result is kept in a variable so that the
  // form is released before the method returns, whether the edit succeeded or not.
  const bool ok = HX_F_LEK03 && HX_F_LEK03->OpravaLekare(Rec_CisLek);
  Uvolni_HX_F_LEK03();
  klic = Rec_CisLek.id;
  return ok;
}

bool THX_F_LEK01::otevriNovy(const QSqlRecord &radek, QVariant &klic) {
  // A new doctor starts as a copy of the selected one.
  TRec_CisLek rec;
  NaplnRec_CisLek(radek, rec);
  Vytvor_HX_F_LEK03();
  const bool ok = HX_F_LEK03 && HX_F_LEK03->NovyLekar(rec);
  Uvolni_HX_F_LEK03();
  // Rec_CisLek moves to the new doctor only after a save. After a cancel, rec still has the id of
  // the copied row, because NovyLekar() writes to its argument only on success, so klic then
  // points back to that row.
  if (ok)
    Rec_CisLek = rec;
  klic = rec.id;
  return ok;
}

bool THX_F_LEK01::otevriNastaveniVyberu() {
  return SpustNastaveniVyberu(HX_F_LEK02, &Vytvor_HX_F_LEK02, &Uvolni_HX_F_LEK02, *HX_F_LEK01_Filtr);
}

THX_F_LEK02::THX_F_LEK02(QWidget *parent)
    : TNastaveniVyberu(QStringLiteral("HX_F_LEK02"), QStringLiteral("Číselník lékařů - nastavení výběru"),
                       QStringLiteral("Výběr platnosti lékařů"), parent) {}

THX_F_LEK03::THX_F_LEK03(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_LEK03"), QStringLiteral("Číselník lékařů - detail"), QStringLiteral("CISLEK"),
                        QStringLiteral("CisLekari"), QStringLiteral("lékaře"), QStringLiteral("Lékař nebyl uložen!"),
                        QStringLiteral("Uložení lékaře")},
                       parent) {
  E_Kod = pridej(QStringLiteral("IČL/IČP:"), kodovePole(8, ZnakyKodu::Cislice), "E_Kod");
  E_PlatnostOd = pridej(QStringLiteral("Platnost od:"), datumovePole(), "E_PlatnostOd");
  E_PlatnostDo = pridej(QStringLiteral("Platnost do:"), datumovePole(), "E_PlatnostDo");
  L_PlatnostKopie = new QLabel(this);
  pojmenuj(L_PlatnostKopie, "L_PlatnostKopie");
  L_PlatnostKopie->setWordWrap(true);
  // Hidden until NovyLekar() has a copied validity to tell; OpravaLekare() hides it again before
  // each edit.
  L_PlatnostKopie->setVisible(false);
  pridejRadek(QString(), L_PlatnostKopie);
  E_ICZ = pridej(QStringLiteral("IČZ:"), kodovePole(8, ZnakyKodu::Cislice), "E_ICZ");
  E_Naz = pridej(QStringLiteral("Jméno/Název:"), textovePole(40), "E_Naz");
  // The lambda passed with a code field gets that field's line edit, so the codebook opened from
  // it can work on the field directly.
  E_Stredisko = pridej(QStringLiteral("Středisko:"),
                       kodovePoleSTlacitkem(6, ZnakyKodu::Cislice, [](QLineEdit *e) { VyberKodCisVar_ComboEdit(e); }),
                       "E_Stredisko");
  E_Odbornost = pridej(QStringLiteral("Odbornost:"),
                       kodovePoleSTlacitkem(3, ZnakyKodu::Alfanumericke,
                                            [](QLineEdit *e) { VyberKodSluzbou(e, sluzbyCiselniku().vyberCisODB, &TRec_CisODB::kod); }),
                       "E_Odbornost");
  // This box is not among the bindings below: napln() selects its entry from the record's code and
  // kontroluj() turns the selected entry back into a code.
  CB_Registrator = pridej(QStringLiteral("Registrátor:"), seznamCiselniku(ciselnikShellu(QStringLiteral("CisRegistratori"))),
                          "CB_Registrator");
  CB_Kapitace = pridej(QString(), new QCheckBox(QStringLiteral("Kapitační platba"), this), "CB_Kapitace");
  E_Uvazek = new QDoubleSpinBox(this);
  E_Uvazek->setDecimals(3);
  // Three places on each side of the decimal point, from 0 to 999.999; the list shows the same
  // column as Cislo3.
  E_Uvazek->setRange(0, 999.999);
  E_Uvazek->setFixedWidth(100);
  pridej(QStringLiteral("Úvazek:"), E_Uvazek, "E_Uvazek");
  E_VychoziKodDop = pridej(QStringLiteral("Výchozí kód dop.:"),
                           kodovePoleSTlacitkem(2, ZnakyKodu::Cislice,
                                                [](QLineEdit *e) { VyberKodSluzbou(e, sluzbyCiselniku().vyberCisDOP, &TRec_CisDOP::kod); }),
                           "E_VychoziKodDop");
  E_Pracoviste = pridej(QStringLiteral("Pracoviště:"),
                        kodovePoleSTlacitkem(10, ZnakyKodu::Alfanumericke, [](QLineEdit *e) { VyberKodCisPrac_ComboEdit(e); }),
                        "E_Pracoviste");
  E_Ordinace = pridej(QStringLiteral("Ordinace:"),
                      kodovePoleSTlacitkem(10, ZnakyKodu::Alfanumericke, [](QLineEdit *e) { VyberKodCisOrd_ComboEdit(e); }),
                      "E_Ordinace");
  E_PSymbol = pridej(QStringLiteral("P. symbol:"),
                     kodovePoleSTlacitkem(6, ZnakyKodu::Cislice, [](QLineEdit *e) { VyberKodCisPSym_ComboEdit(e); }),
                     "E_PSymbol");
  E_SpecPreOme = pridej(QStringLiteral("Specifikace preskripčního omezení:"),
                        kodovePoleSTlacitkem(3, ZnakyKodu::Alfanumericke, nullptr), "E_SpecPreOme");

  GB_eRecept = new QGroupBox(QStringLiteral("eRecept"), this);
  GB_eRecept->setObjectName(QStringLiteral("GB_eRecept"));
  auto *erp = new QFormLayout(GB_eRecept);
  // These fields belong to the group box and its own layout, so they do not go through pridej();
  // parent, name and row are set here instead. They are still bound by vaz() below like the other
  // controls.
  const auto pole = [this, erp](const QString &popis, const char *nazev, int delka) {
    TVkEdit *e = textovePole(delka);
    e->setParent(GB_eRecept);
    pojmenuj(e, nazev);
    erp->addRow(popis, e);
    return e;
  };
  E_ErpPrijmeni = pole(QStringLiteral("Příjmení:"), "E_ErpPrijmeni", 50);
  E_ErpJmena = pole(QStringLiteral("Jména:"), "E_ErpJmena", 50);
  E_ErpTitulPred = pole(QStringLiteral("Titul před:"), "E_ErpTitulPred", 20);
  E_ErpTitulZa = pole(QStringLiteral("Titul za:"), "E_ErpTitulZa", 20);
  E_ErpTelefon = pole(QStringLiteral("*) Telefon:"), "E_ErpTelefon", 30);
  auto *poznamka = new QLabel(
      QStringLiteral("*) Údaje jsou nezbytné při komunikaci s centrálním úložištěm elektronických receptů SÚKL"), GB_eRecept);
  poznamka->setWordWrap(true);
  erp->addRow(poznamka);
  obsah()->addWidget(GB_eRecept);

  // Ties each control to a record field by name, which is what lets naplnOvladace() and
  // ctiOvladace() move the whole record at once. A new control needs a line here, or its own
  // handling in both napln() and kontroluj(), as the registrar has.
  for (auto [w, p, t] : std::initializer_list<std::tuple<QWidget *, const char *, bool>>{
           {E_Kod, "kod_icl", true},        {E_PlatnostOd, "datz", false},    {E_PlatnostDo, "datu", false},
           {E_ICZ, "kod_icz", true},        {E_Naz, "naz", false},            {E_Stredisko, "kod_var", true},
           {E_Odbornost, "kod_odb", true},  {CB_Kapitace, "kapitace", false}, {E_Uvazek, "uvazek", false},
           {E_VychoziKodDop, "vychoziKodDop", false}, {E_Pracoviste, "pracoviste", false},
           {E_Ordinace, "ordinace", false}, {E_PSymbol, "psymbol", true},     {E_SpecPreOme, "specPreOme", false},
           {E_ErpPrijmeni, "eRpPrijmeni", false}, {E_ErpJmena, "eRpJmena", false},
           {E_ErpTitulPred, "eRpTitulPred", false}, {E_ErpTitulZa, "eRpTitulZa", false},
           {E_ErpTelefon, "eRpTelefon", false}})
    vaz(w, QString::fromLatin1(p), t);
  // The signal comes only when the tick changes; napln() sets the starting state itself.
  connect(CB_Kapitace, &QCheckBox::toggled, E_Uvazek, &QWidget::setEnabled);
  // Tells the base class which two controls hold the code and the name.
  m_poleKodu = E_Kod;
  m_poleNazvu = E_Naz;
}

bool THX_F_LEK03::OpravaLekare(TRec_CisLek &Rec) {
  L_PlatnostKopie->setVisible(false);
  // Rec is only the starting value: naplnZeZaznamu() replaces it with the row it is given,
  // poUlozeni() with the saved one. The caller's record changes only after otevri() succeeds.
  Akt_Rec_CisLek = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = Akt_Rec_CisLek;
  return true;
}

bool THX_F_LEK03::NovyLekar(TRec_CisLek &Rec) {
  // The copy starts today, whatever the copied row's validity was: the dialog says so beside the dates it changed.
  const auto den = [](TDateTime d) {
    return d.isNull() || d.isOpenEnd() ? QStringLiteral("31.12.9999") : d.toDate().toString(QStringLiteral("d.M.yyyy"));
  };
  // Without a code or a start date there is nothing worth calling a copy, for instance when no row
  // was selected; the note then stays hidden, along with any text left from an earlier copy.
  const bool kopie = !Rec.kod_icl.isEmpty() && !Rec.datz.isNull();
  if (kopie)
    L_PlatnostKopie->setText(QStringLiteral("Kopie lékaře %1, platného od %2 do %3: platnost nového lékaře začíná dnes.")
                                 .arg(Rec.kod_icl, den(Rec.datz), den(Rec.datu)));
  L_PlatnostKopie->setVisible(kopie);
  // The whole record is copied first and the differing fields are replaced afterwards; the other
  // order would bring the old id and dates back. A copy of row 42 valid until 2020 thus opens with
  // id 0, valid from today with an open end. Rec keeps the original values until the save.
  Akt_Rec_CisLek = Rec;
  Akt_Rec_CisLek.id = 0;
  Akt_Rec_CisLek.datz = TDateTime::today();
  Akt_Rec_CisLek.datu = TDateTime::openEnd();
  // There is no existing row to open, so the key is an empty QVariant, where an edit passes
  // Rec.id.
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CisLek;
  return true;
}

void THX_F_LEK03::napln() {
  naplnOvladace(Akt_Rec_CisLek);
  NastavKod_ComboBox(ciselnikShellu(QStringLiteral("CisRegistratori")), CB_Registrator, Akt_Rec_CisLek.registrator);
  // Has to follow naplnOvladace(), which sets the tick. If the box was unticked before and stays
  // unticked, toggled() is not emitted, and the workload field would keep whatever state it had.
  E_Uvazek->setEnabled(CB_Kapitace->isChecked());
}

void THX_F_LEK03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisLek(radek, Akt_Rec_CisLek);
  napln();
}

// NovyLekar() has already prepared Akt_Rec_CisLek before otevri(), so there is no row to read
// here.
void THX_F_LEK03::naplnNovy() { napln(); }

ChybaZadani THX_F_LEK03::kontroluj() {
  // Starts from the current record, so that values with no control on the form, such as the id,
  // are not lost when the bound ones are read over it.
  Rec_CisLek = Akt_Rec_CisLek;
  ctiOvladace(Rec_CisLek);
  Rec_CisLek.registrator = ZjistiKod_ComboBox(ciselnikShellu(QStringLiteral("CisRegistratori")), CB_Registrator);
  // A disabled field keeps its number. With 0.500 entered and the capitation box then unticked, 0
  // is checked and saved, not 0.500.
  if (!Rec_CisLek.kapitace)
    Rec_CisLek.uvazek = 0;
  return KontrolaLekare(dbZapisu(), Rec_CisLek);
}

// Stores the record that kontroluj() left in Rec_CisLek, including the registrar and the adjusted
// workload, so the check has to run first.
QSqlRecord THX_F_LEK03::zapis(const QSqlDatabase &db) { return UlozLekare(db, Rec_CisLek, !jeOprava()); }

// From here the saved row, with its id, reaches OpravaLekare() or NovyLekar(), then the list and
// its key.
void THX_F_LEK03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisLek(radek, Akt_Rec_CisLek); }
