// The workplaces codebook: list with two search fields and the guarded deletion, detail with its settings.
#include "codebooks/practice/HX_U_PRC01.h"

#include "codebooks/practice/HX_U_LEK01.h"
#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkListView.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkSpinEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/session/okna_spravy.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

// Lists the workplaces, lets one be picked, edited, added or deleted, and edits the settings that
// belong to each workplace's code. The list form hands edit and new to a detail form, created for
// one call and released after it, and takes back the record and the row key. The detail form holds
// the row being worked on in Akt_Rec_CisPrac; the check copies it with the controls' values into
// Rec_CisPrac and m_nastaveni, and the write stores exactly those two, so the check has to run
// first. The settings travel as one TNastaveniPracoviste, which nastav() puts into the controls
// and cti() reads back under the same keys.
HX_FORMULAR(THX_F_PRC01, HX_F_PRC01)
HX_FORMULAR(THX_F_PRC03, HX_F_PRC03)

using namespace hx::ciselniky;

namespace {

TPopisSeznamu popisPracovist() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_PRC01");
  p.titulek = QStringLiteral("Číselník pracovišť");
  p.pravo = QStringLiteral("CISPRC");
  p.tabulka = QStringLiteral("CisPracoviste");
  p.slovo = QStringLiteral("CisPrac");
  p.menu = QStringLiteral("&Pracoviště");
  p.genitiv = QStringLiteral("pracovišť");
  // The two search captions stand for code and name, the same two fields that the sort orders
  // below are built on.
  p.dvePole = TDvePoleHledani{QStringLiteral("Prac.:"), QStringLiteral("Název:"), QStringLiteral("E_VyberNazev"), false};
  p.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód"), 90},
               {QStringLiteral("naz"), QStringLiteral("Název pracoviště"), 260},
               {QStringLiteral("popis"), QStringLiteral("Popis pracoviště"), 300}};
  p.oprava = QStringLiteral("Oprava pracoviště");
  p.novy = QStringLiteral("Nové pracoviště");
  p.zrus = QStringLiteral("Zrušení pracoviště");
  p.vyber = QStringLiteral("Výběr pracoviště");
  p.titulekZruseni = QStringLiteral("Zrušení pracoviště");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit pracoviště:");
  p.pouzitoZruseni = QStringLiteral("Vybrané pracoviště nelze zrušit z důvodu závislosti dalších záznamů!");
  // The second order adds the code behind the name, so that workplaces with equal names keep a
  // stable order.
  p.poradiTrideni = {QStringLiteral("kod"), QStringLiteral("naz, kod")};
  return p;
}

// The table of the detail form. It has to equal the tabulka set in popisPracovist(), otherwise the
// list and the detail would work on different tables.
const QString kPracoviste = QStringLiteral("CisPracoviste");

} // namespace

// By the time the body runs, the base is complete and virtual calls reach the overrides of this
// class, which would not be so if sestav() were called from the base constructor.
THX_F_PRC01::THX_F_PRC01(QWidget *parent) : TSeznamCiselniku(popisPracovist(), parent) { sestav(); }

// The refresh is given the id of the last record held in Rec_CisPrac, whatever the argument says.
void THX_F_PRC01::prvniNaplneni(bool) { Obnov(Rec_CisPrac.id); }

// The chosen row is first converted into the member and copied to the caller only when both steps
// succeed, so a cancelled choice leaves Rec as it was.
bool THX_F_PRC01::VyberCiselnikModal(TRec_CisPrac &Rec) {
  QSqlRecord r;
  if (!vyberModal(r) || !NaplnRec_CisPrac(r, Rec_CisPrac))
    return false;
  Rec = Rec_CisPrac;
  return true;
}

// The member record goes to the detail by reference and comes back changed only after success. The
// key is therefore valid in both cases: after a cancelled edit it is still the id of the row that
// was opened.
bool THX_F_PRC01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisPrac(radek, Rec_CisPrac);
  Vytvor_HX_F_PRC03();
  const bool ok = HX_F_PRC03 && HX_F_PRC03->OpravaPracoviste(Rec_CisPrac);
  // The form is released only after the result has been copied into Rec_CisPrac, and also when the
  // edit was cancelled.
  Uvolni_HX_F_PRC03();
  klic = Rec_CisPrac.id;
  return ok;
}

// Works on a local blank record, so that a cancelled entry does not disturb Rec_CisPrac. The key
// is then the id of the blank record; after success it is the id of the saved row.
bool THX_F_PRC01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  TRec_CisPrac rec;
  Vytvor_HX_F_PRC03();
  const bool ok = HX_F_PRC03 && HX_F_PRC03->NovePracoviste(rec);
  Uvolni_HX_F_PRC03();
  if (ok)
    Rec_CisPrac = rec;
  klic = rec.id;
  return ok;
}

// Dependent records are looked up by the workplace code, not by the row id.
QStringList THX_F_PRC01::zavislosti(const QSqlDatabase &db, const QSqlRecord &radek) {
  return ZavislostiPracoviste(db, radek.value(QStringLiteral("kod")).toString());
}

// Asks up to two questions. The base asks the usual one first and a refusal ends it; the second
// appears only when the workplace is tied to a user. Its default button is No, so a hasty Enter
// does not delete.
bool THX_F_PRC01::potvrdZruseni(const QSqlRecord &radek) {
  if (!TSeznamCiselniku::potvrdZruseni(radek))
    return false;
  if (!MaPracovisteUzivatele(db(), radek.value(QStringLiteral("kod")).toString()))
    return true;
  return hx::session::Zprava(this, QMessageBox::Warning, Popis().titulekZruseni,
                             QStringLiteral("!!! DŮLEŽITÉ UPOZORNĚNÍ !!!\n\nRušené pracoviště je spojeno s jedním nebo více "
                                            "uživateli.\n\nOpravdu zrušit?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// The settings hang on the code and not on the row itself, so they are deleted separately. The
// code is taken from the passed record, which still has it whatever has happened to the row in the
// table.
void THX_F_PRC01::smazDalsi(const QSqlDatabase &db, const QSqlRecord &radek) {
  SmazNastaveniPracoviste(db, radek.value(QStringLiteral("kod")).toString());
}

// --- the detail ------------------------------------------------------------------------------------

namespace {

// One switch for the tables below: nazev is both the key of the setting and the tail of the
// control's object name, popis is the visible caption in UTF-8.
struct Prepinac {
  const char *nazev;
  const char *popis;
};

} // namespace

THX_F_PRC03::THX_F_PRC03(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_PRC03"), QStringLiteral("Číselník pracovišť - detail"), QStringLiteral("CISPRC"),
                        kPracoviste, QStringLiteral("pracoviště"), QStringLiteral("Pracoviště nebylo uloženo!"),
                        QStringLiteral("Uložení pracoviště")},
                       parent) {
  E_Kod = pridej(QStringLiteral("Kód:"), kodovePole(10, ZnakyKodu::Alfanumericke), "E_Kod");
  E_Naz = pridej(QStringLiteral("Název:"), textovePole(50), "E_Naz");
  E_Popis = pridej(QStringLiteral("Popis:"), textovePole(100), "E_Popis");
  // Binds the three controls to columns of the row; naplnOvladace() and ctiOvladace() can then
  // move the values without naming each control again here.
  vaz(E_Kod, QStringLiteral("kod"), true);
  vaz(E_Naz, QStringLiteral("naz"));
  vaz(E_Popis, QStringLiteral("popis"));
  m_poleKodu = E_Kod;
  m_poleNazvu = E_Naz;
  Act_Ulozit->setToolTip(QStringLiteral("Uložit"));
  Act_Zavrit->setToolTip(QStringLiteral("Zavřít"));
  vytvorStranky();
}

// Makes a list of three columns: an untitled narrow one, the code and the description. The last
// has no set width, because a tree header stretches its last section by default.
TVkListView *THX_F_PRC03::seznam(QWidget *stranka, const QString &sloupec2, const QString &sloupec3, const char *nazev) {
  auto *v = new TVkListView(stranka);
  v->setObjectName(QString::fromLatin1(nazev));
  v->setColumnCount(3);
  v->setHeaderLabels({QString(), sloupec2, sloupec3});
  v->header()->resizeSection(0, 30);
  v->header()->resizeSection(1, 80);
  return v;
}

// Builds the pages and then fills the check lists. Order matters inside: a switch must exist in
// Prepinace before anything looks it up, and the lists need their rows before nastav() can tick
// them.
void THX_F_PRC03::vytvorStranky() {
  PC_Nastaveni = new QTabWidget(this);
  PC_Nastaveni->setObjectName(QStringLiteral("PC_Nastaveni"));
  obsah()->addWidget(PC_Nastaveni, 1);
  const auto stranka = [this](const QString &titulek) {
    auto *w = new QWidget(PC_Nastaveni);
    PC_Nastaveni->addTab(w, titulek);
    return w;
  };
  // Creates a switch and registers it under its setting key. nastav() and cti() walk the whole
  // Prepinace hash, so a switch made here is loaded and read back with no further code. The name
  // must be unique: a second insert under the same key would replace the first control in the
  // hash, while both stayed on the page.
  const auto prepinac = [this](QWidget *rodic, const char *nazev, const QString &popis) {
    auto *c = new QCheckBox(popis, rodic);
    c->setObjectName(QStringLiteral("CB_") + QString::fromLatin1(nazev));
    Prepinace.insert(QString::fromLatin1(nazev), c);
    return c;
  };
  // Number series start at 1, so zero cannot be entered; the upper limit comes from the caller.
  const auto spin = [](QWidget *rodic, const char *nazev, int max) {
    auto *e = new TVkSpinEdit(rodic);
    e->setObjectName(QString::fromLatin1(nazev));
    e->setRange(1, max);
    e->setFixedWidth(110);
    return e;
  };

  // Registrace
  QWidget *reg = stranka(QStringLiteral("Registrace"));
  auto *lr = new QVBoxLayout(reg);
  LV_Registratori = seznam(reg, QStringLiteral("Kód"), QStringLiteral("Popis registrátora"), "LV_Registratori");
  lr->addWidget(LV_Registratori, 1);
  auto *vr = new QHBoxLayout;
  vr->addWidget(new QLabel(QStringLiteral("Výchozí registrátor:"), reg));
  CB_VychoziRegistrator = new TVkComboBox(reg);
  CB_VychoziRegistrator->setObjectName(QStringLiteral("CB_VychoziRegistrator"));
  CB_VychoziRegistrator->setMinimumWidth(260);
  vr->addWidget(CB_VychoziRegistrator);
  vr->addStretch();
  lr->addLayout(vr);
  // Connected after the combo box has been created, because filling or ticking the list can
  // already fire the signal, and the handler works with the combo.
  connect(LV_Registratori, &QTreeWidget::itemChanged, this, [this] { obnovVychoziRegistrator(); });

  QWidget *dok = stranka(QStringLiteral("Typy dokladů poj."));
  LV_DokladyPoj = seznam(dok, QStringLiteral("Kód"), QStringLiteral("Popis dokladu"), "LV_DokladyPoj");
  (new QVBoxLayout(dok))->addWidget(LV_DokladyPoj);

  // Číselné řady
  QWidget *rady = stranka(QStringLiteral("Číselné řady"));
  auto *lc = new QVBoxLayout(rady);
  // Builds one from/to pair. The pointers are taken by reference, so the call itself sets the
  // member fields that nastav() and cti() later use.
  const auto rada = [&](const QString &titulek, TVkSpinEdit *&od, TVkSpinEdit *&do_, const char *nOd, const char *nDo, int max) {
    auto *g = new QGroupBox(titulek, rady);
    auto *h = new QHBoxLayout(g);
    od = spin(g, nOd, max);
    do_ = spin(g, nDo, max);
    h->addWidget(new QLabel(QStringLiteral("Od:"), g));
    h->addWidget(od);
    h->addSpacing(16);
    h->addWidget(new QLabel(QStringLiteral("Do:"), g));
    h->addWidget(do_);
    h->addStretch();
    lc->addWidget(g);
  };
  rada(QStringLiteral("Doklady pro pojišťovny"), E_DokPoj_Od, E_DokPoj_Do, "E_DokPoj_Od", "E_DokPoj_Do", 9999999);
  // Batches take numbers of at most six digits, the documents and the bills seven.
  rada(QStringLiteral("Dávky pro pojišťovny"), E_DavPoj_Od, E_DavPoj_Do, "E_DavPoj_Od", "E_DavPoj_Do", 999999);
  lc->addWidget(prepinac(rady, "SAMOSTATNA_RADA_UCTU",
                         QStringLiteral("Pracoviště vystavuje účty za ošetření pacienta v samostatné číselné řadě")));
  rada(QStringLiteral("Účty za ošetření"), E_Ucty_Od, E_Ucty_Do, "E_Ucty_Od", "E_Ucty_Do", 9999999);
  lc->addWidget(prepinac(rady, "BEZHOTOVOSTNI_DOKL", QStringLiteral("Pracoviště vystavuje bezhotovostní účty za ošetření")));
  lc->addStretch();

  // Pořízení dok.
  QWidget *por = stranka(QStringLiteral("Pořízení dok."));
  auto *lp = new QVBoxLayout(por);
  auto *icp = new QHBoxLayout;
  icp->addWidget(new QLabel(QStringLiteral("Výchozí IČL/IČP:"), por));
  // The button handler works only with the field it is given and replaces the text only when a
  // doctor was chosen; cancelling keeps what was typed.
  E_ICP = kodovePoleSTlacitkem(8, ZnakyKodu::Cislice, [](QLineEdit *e) {
    // The doctors' list itself, so that the chosen row's IČL/IČP replaces the text.
    Vytvor_HX_F_LEK01();
    TRec_CisLek r;
    if (HX_F_LEK01 && HX_F_LEK01->VyberCiselnikModal(r)) {
      e->setText(r.kod_icl);
      e->selectAll();
    }
    Uvolni_HX_F_LEK01();
  });
  // The field is created without the page being passed in, so it is given its parent here.
  E_ICP->setParent(por);
  pojmenuj(E_ICP, "E_ICP");
  icp->addWidget(E_ICP);
  icp->addStretch();
  lp->addLayout(icp);
  auto *iovk = new QGroupBox(QStringLiteral("Kontrola smluvních kódů výkonů, léčiv"), por);
  auto *li = new QHBoxLayout(iovk);
  li->addWidget(prepinac(iovk, "IOVK_VYK", QStringLiteral("Výkony")));
  li->addWidget(prepinac(iovk, "IOVK_LEC", QStringLiteral("Léčiva")));
  li->addStretch();
  lp->addWidget(iovk);
  static const Prepinac porizeni[] = {
      {"LIM", "Léčiva - kontrola LIM"},
      {"VLASTNI_CENY_LECIV", "Léčiva - možnost vlastních cen"},
      {"EDITOVAT_ZVL", "Léčiva - možnost zadání \"Zvl.\""},
      {"VICE_DOKLADU_LECIV", "Léčiva - možnost více dokladů léčiv k jednomu výkonovému dokladu"},
      {"MOZNOST_RAD_ODB", "Výkony - umožnit zadání řádkové odb."},
      {"OFR", "Kontrola omezení frekvence"},
      {"NEOP_UDAJE_NOV_RADEK", "Neopisovat údaje do nových řádek"},
      {"POUZE_JEDEN_MES_DOK", "Na jednom dokladu řádky pouze jednoho měsíce"},
      {"VZDY_ZASTAVIT_NA_ICP", "Vždy zastavovat na IČL/IČP"},
      {"EDITOVAT_STREDISKO", "Možnost zadání údaje \"Středisko\""},
      {"EDITOVAT_PSYM", "Možnost zadání údaje \"P. symbol\""},
      {"POV_VYPLNENI_PSYM", "Povinné vyplnění údaje \"P. symbol\""},
      {"KOP_NEPRE_STRPSYM", "Při kopii dokladu nepřebírat údaje \"Středisko\" \"P. symbol\""},
      {"KONTROLA_DIA5", "Kontrola možnosti 4 místních diagnóz"},
      {"VAZBA_DIAS", "Automatické doplnění vazebné diagnózy  \"S\""},
  };
  auto *mriz = new QGridLayout;
  int i = 0;
  for (const Prepinac &p : porizeni) {
    // Fills the grid by columns of eight rows. The switch with index 5 (OFR) lands in row 5,
    // column 0; index 8 (VZDY_ZASTAVIT_NA_ICP) starts column 1 at row 0; the last, index 14
    // (VAZBA_DIAS), gets row 6, column 1.
    mriz->addWidget(prepinac(por, p.nazev, QString::fromUtf8(p.popis)), i % 8, i / 8);
    ++i;
  }
  lp->addLayout(mriz);
  auto *dia = new QHBoxLayout;
  dia->addSpacing(20);
  dia->addWidget(new QLabel(QStringLiteral("Diagnóza:"), por));
  // The diagnosis that goes with the VAZBA_DIAS switch; it can be edited only while that switch is
  // on.
  E_VazbaDiaSDia = kodovePoleSTlacitkem(5, ZnakyKodu::Alfanumericke, [](QLineEdit *e) {
    VyberKodSluzbou(e, sluzbyCiselniku().vyberCisMKN, &TRec_CisMKN::kod);
  });
  E_VazbaDiaSDia->setParent(por);
  pojmenuj(E_VazbaDiaSDia, "E_VazbaDiaSDia");
  dia->addWidget(E_VazbaDiaSDia);
  dia->addStretch();
  lp->addLayout(dia);
  static const Prepinac doplneni[] = {
      {"AUTDOP_VYK09543", "Automatické doplnění výkonu 09543 k výkonu klinického vyšetření u pacientů ve věku nad 18 let"},
      {"AUTDOP_VYK09555", "Automatické doplnění výkonu 09555 k výkonu klinického vyšetření u pacientů ve věku do 6ti let"},
      {"AUTDOP_VYK09615", "Automatické doplnění výkonu 09615 k výkonu klinického vyšetření u pacientů ve věku 6 - 18 let"},
  };
  // Reads the switch at the moment of the call. VAZBA_DIAS has to be registered already, as it is
  // by the grid loop above, because looking up a missing key gives a null pointer.
  const auto povolDiagnozu = [this] { E_VazbaDiaSDia->setEnabled(Prepinace.value(QStringLiteral("VAZBA_DIAS"))->isChecked()); };
  for (const Prepinac &p : doplneni)
    connect(prepinac(por, p.nazev, QString::fromUtf8(p.popis)), &QCheckBox::clicked, this, povolDiagnozu);
  // The switches were created in the loop above and are only placed here, found by key; calling
  // prepinac() again would make a second set of controls.
  for (const Prepinac &p : doplneni)
    lp->addWidget(Prepinace.value(QString::fromLatin1(p.nazev)));
  // The toggled signal also comes when code changes the switch, not only on a click, so the field
  // follows nastav() too whenever the state really changes.
  connect(Prepinace.value(QStringLiteral("VAZBA_DIAS")), &QCheckBox::toggled, this, povolDiagnozu);
  lp->addStretch();

  QWidget *nah = stranka(QStringLiteral("Typy náhrad"));
  LV_Nahrady = seznam(nah, QStringLiteral("Kód"), QStringLiteral("Popis náhrady"), "LV_Nahrady");
  (new QVBoxLayout(nah))->addWidget(LV_Nahrady);
  QWidget *stat = stranka(QStringLiteral("Statistika"));
  LV_StatistickeSkupiny = seznam(stat, QStringLiteral("Stat. skup."), QStringLiteral("Název statistické skupiny"),
                                 "LV_StatistickeSkupiny");
  (new QVBoxLayout(stat))->addWidget(LV_StatistickeSkupiny);

  QWidget *dek = stranka(QStringLiteral("Dekursy"));
  auto *ld = new QVBoxLayout(dek);
  ld->addWidget(prepinac(dek, "EDITOVAT_CASDO", QStringLiteral("Editovat údaj - čas do")));
  ld->addStretch();
  QWidget *jiz = stranka(QStringLiteral("Výkazy jízd"));
  auto *lj = new QVBoxLayout(jiz);
  lj->addWidget(prepinac(jiz, "EDITOVAT_CASY", QStringLiteral("Editovat časy jízd")));
  lj->addStretch();

  QWidget *kon = stranka(QStringLiteral("Kontroly"));
  auto *lk = new QVBoxLayout(kon);
  static const Prepinac kontroly[] = {
      {"ERP_KON_UDAJU_PAC", "eRecept - kontrolovat úplnost identifikačních údajů pacienta"},
      {"ERP_KON_TELEFON_PAC", "eRecept - kontrolovat telefonní kontakt pacienta"},
      {"B2B_KON_POJ_EDI_PAC", "VZP B2B - kontrolovat pojištění při editaci identifikačních údajů pacienta"},
      {"B2B_KON_POJ_VYB_PAC", "VZP B2B - kontrolovat pojištění při výběru pacienta"},
      {"B2B_KON_REG_VYB_PAC", "VZP B2B - kontrolovat registraci při výběru pacienta"},
      {"B2B_KON_STAV_SML_ZAD", "VZP B2B - kontrolovat stav smlouvy žádajícího (ošetřujícího) lékaře"},
  };
  for (const Prepinac &p : kontroly)
    lk->addWidget(prepinac(kon, p.nazev, QString::fromUtf8(p.popis)));
  lk->addWidget(new QLabel(QStringLiteral("Kontroly provádět pouze na stanicích (názvy PC oddělené středníkem):"), kon));
  // One free text for all the stations, up to 500 characters; it is stored as typed and not split
  // here.
  E_Kontroly_VZPB2BKontrolaPojisteniPouzeNaStanicich = new TVkEdit(kon);
  pojmenuj(E_Kontroly_VZPB2BKontrolaPojisteniPouzeNaStanicich, "E_Kontroly_VZPB2BKontrolaPojisteniPouzeNaStanicich");
  E_Kontroly_VZPB2BKontrolaPojisteniPouzeNaStanicich->setMaxLength(500);
  lk->addWidget(E_Kontroly_VZPB2BKontrolaPojisteniPouzeNaStanicich);
  lk->addStretch();
  PC_Nastaveni->setCurrentIndex(0);

  // The lists are filled before the row is read: the session's codebooks and the statistical groups.
  Napln_CheckListView(ciselnikShellu(QStringLiteral("CisRegistratori")), LV_Registratori);
  Napln_CheckListView(ciselnikShellu(QStringLiteral("CisDokladyPoj")), LV_DokladyPoj);
  Napln_CheckListView(ciselnikShellu(QStringLiteral("CisNahrady")), LV_Nahrady);
  // A database error must not keep the form from opening, so it is caught here. Without a
  // connection the query is skipped altogether.
  try {
    if (ADO_Spojeni.jePripojeno()) {
      QSqlQuery q = hx::data::spust(dbCteni(), QStringLiteral("select kod, nazev as hodnota from CisStatistickeSkupiny order by kod"));
      CisStatistickeSkupiny.NactiCiselnikDataSet(q, QStringLiteral("kod"), QStringLiteral("hodnota"));
    }
  } catch (const EHX_Databaze &) {
    // Without the statistical groups the page stays empty.
  }
  Napln_CheckListView(CisStatistickeSkupiny, LV_StatistickeSkupiny);
}

// Rebuilds the choice of the default registrar so that it offers only the ticked registrars, and
// keeps the previous choice if it is still among them. With A and B ticked and B chosen, unticking
// B leaves only A, which is then selected. With A, B and C ticked and B chosen, unticking B leaves
// two candidates and nothing selected.
void THX_F_PRC03::obnovVychoziRegistrator() {
  const THX_F_Ciselnik &reg = ciselnikShellu(QStringLiteral("CisRegistratori"));
  // The choice has to be read before Clear(), because the code is found through the very codebook
  // that is about to be emptied.
  const QString zvoleny = ZjistiKod_ComboBox(CisVychoziRegistrator, CB_VychoziRegistrator);
  const QStringList zaskrtnute = ZjistiKody_ListView(reg, LV_Registratori);
  CisVychoziRegistrator.Clear();
  for (int i = 0; i < reg.PocetPolozek(); ++i)
    if (zaskrtnute.contains(reg.Kody.at(i)))
      CisVychoziRegistrator.Add(reg.Kody.at(i), reg.Hodnoty.at(i));
  Napln_ComboBox(CisVychoziRegistrator, CB_VychoziRegistrator);
  // A combo box selects its first item by itself when an empty one is filled, so the selection is
  // dropped first; otherwise the first registrar would look like a choice of the user.
  CB_VychoziRegistrator->setCurrentIndex(-1);
  if (!zvoleny.isEmpty() && CisVychoziRegistrator.KontrolaKod(zvoleny))
    NastavKod_ComboBox(CisVychoziRegistrator, CB_VychoziRegistrator, zvoleny);
  // A single candidate is taken without asking.
  if (CB_VychoziRegistrator->currentIndex() < 0 && CB_VychoziRegistrator->count() == 1)
    CB_VychoziRegistrator->setCurrentIndex(0);
}

// Puts the settings into the controls. It serves both the stored settings and the defaults of a
// new workplace, so it sets every control and leaves nothing from an earlier filling. A missing
// list gives no codes, a missing switch reads as off and a missing text as empty.
void THX_F_PRC03::nastav(const TNastaveniPracoviste &n) {
  const THX_F_Ciselnik &reg = ciselnikShellu(QStringLiteral("CisRegistratori"));
  // Holds back itemChanged until the end of the method, so ticking the registrars does not rebuild
  // the combo box row by row; the one rebuild needed is called explicitly below.
  const QSignalBlocker b(LV_Registratori);
  NastavKody_CheckListView(reg, LV_Registratori, n.seznamy.value(QStringLiteral("REG")));
  NastavKody_CheckListView(ciselnikShellu(QStringLiteral("CisDokladyPoj")), LV_DokladyPoj, n.seznamy.value(QStringLiteral("DOKPOJ")));
  NastavKody_CheckListView(ciselnikShellu(QStringLiteral("CisNahrady")), LV_Nahrady, n.seznamy.value(QStringLiteral("NAHRADY")));
  NastavKody_CheckListView(CisStatistickeSkupiny, LV_StatistickeSkupiny, n.seznamy.value(QStringLiteral("STATSKUPINY")));
  VychoziRegistrator = n.vychoziRegistrator;
  obnovVychoziRegistrator();
  // Drops whatever the rebuild kept or selected on its own, since only the stored default counts
  // here. It must come after the rebuild, because the combo box offers the ticked registrars only
  // from then on.
  CB_VychoziRegistrator->setCurrentIndex(-1);
  NastavKod_ComboBox(CisVychoziRegistrator, CB_VychoziRegistrator, VychoziRegistrator);
  // The order of the hash is arbitrary, so no switch may depend on another having been set before
  // it.
  for (auto it = Prepinace.cbegin(); it != Prepinace.cend(); ++it)
    it.value()->setChecked(n.hodnoty.value(it.key()).toBool());
  // A missing value becomes 0, which lies below the fields' minimum of 1.
  const auto cislo = [&n](const char *nazev) { return int(n.hodnoty.value(QString::fromLatin1(nazev)).toLongLong()); };
  E_DokPoj_Od->setValue(cislo("DOKOD"));
  E_DokPoj_Do->setValue(cislo("DOKDO"));
  E_DavPoj_Od->setValue(cislo("DAVOD"));
  E_DavPoj_Do->setValue(cislo("DAVDO"));
  E_Ucty_Od->setValue(cislo("UCETOD"));
  E_Ucty_Do->setValue(cislo("UCETDO"));
  E_ICP->setText(n.hodnoty.value(QStringLiteral("ICP")).toString());
  E_VazbaDiaSDia->setText(n.hodnoty.value(QStringLiteral("VAZBA_DIAS_DIA")).toString());
  // Set explicitly, because toggled is not sent when the switch already had the loaded state, and
  // the field would then keep its former state.
  E_VazbaDiaSDia->setEnabled(Prepinace.value(QStringLiteral("VAZBA_DIAS"))->isChecked());
  E_Kontroly_VZPB2BKontrolaPojisteniPouzeNaStanicich->setText(n.hodnoty.value(QStringLiteral("B2B_KON_POJ_POUZE_PC")).toString());
}

// The counterpart of nastav(): each key written here has to be the one read there, otherwise the
// value would be lost between saving and the next opening. It changes nothing in the form.
TNastaveniPracoviste THX_F_PRC03::cti() const {
  TNastaveniPracoviste n;
  n.seznamy.insert(QStringLiteral("REG"), ZjistiKody_ListView(ciselnikShellu(QStringLiteral("CisRegistratori")), LV_Registratori));
  n.seznamy.insert(QStringLiteral("DOKPOJ"), ZjistiKody_ListView(ciselnikShellu(QStringLiteral("CisDokladyPoj")), LV_DokladyPoj));
  n.seznamy.insert(QStringLiteral("NAHRADY"), ZjistiKody_ListView(ciselnikShellu(QStringLiteral("CisNahrady")), LV_Nahrady));
  n.seznamy.insert(QStringLiteral("STATSKUPINY"), ZjistiKody_ListView(CisStatistickeSkupiny, LV_StatistickeSkupiny));
  n.vychoziRegistrator = ZjistiKod_ComboBox(CisVychoziRegistrator, CB_VychoziRegistrator);
  // Every registered switch is written, also the ones that are off, so the result holds an
  // explicit false rather than a missing key.
  for (auto it = Prepinace.cbegin(); it != Prepinace.cend(); ++it)
    n.hodnoty.insert(it.key(), it.value()->isChecked());
  // Stored as 64-bit numbers, matching the toLongLong() with which nastav() reads them.
  n.hodnoty.insert(QStringLiteral("DOKOD"), qint64(E_DokPoj_Od->value()));
  n.hodnoty.insert(QStringLiteral("DOKDO"), qint64(E_DokPoj_Do->value()));
  n.hodnoty.insert(QStringLiteral("DAVOD"), qint64(E_DavPoj_Od->value()));
  n.hodnoty.insert(QStringLiteral("DAVDO"), qint64(E_DavPoj_Do->value()));
  n.hodnoty.insert(QStringLiteral("UCETOD"), qint64(E_Ucty_Od->value()));
  n.hodnoty.insert(QStringLiteral("UCETDO"), qint64(E_Ucty_Do->value()));
  n.hodnoty.insert(QStringLiteral("ICP"), E_ICP->text().trimmed());
  // The code is read even while the field is disabled, so switching VAZBA_DIAS off does not erase
  // the diagnosis.
  n.hodnoty.insert(QStringLiteral("VAZBA_DIAS_DIA"), E_VazbaDiaSDia->text().trimmed());
  n.hodnoty.insert(QStringLiteral("B2B_KON_POJ_POUZE_PC"), E_Kontroly_VZPB2BKontrolaPojisteniPouzeNaStanicich->text());
  return n;
}

// The id selects the row to open, and naplnZeZaznamu() then replaces the copy made here with the
// row's values. The caller's record changes only on success.
bool THX_F_PRC03::OpravaPracoviste(TRec_CisPrac &Rec) {
  Akt_Rec_CisPrac = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = Akt_Rec_CisPrac;
  return true;
}

// The caller's record serves as the template: naplnNovy() shows its values, so it has to be stored
// before otevri(). There is no row yet, hence the empty key. After success Rec holds the saved
// row, which poUlozeni() has put into Akt_Rec_CisPrac.
bool THX_F_PRC03::NovePracoviste(TRec_CisPrac &Rec) {
  Akt_Rec_CisPrac = Rec;
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CisPrac;
  return true;
}

// The record is converted first, because its code is what the settings are loaded by.
void THX_F_PRC03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisPrac(radek, Akt_Rec_CisPrac);
  naplnOvladace(Akt_Rec_CisPrac);
  nastav(NactiNastaveniPracoviste(dbZapisu(), Akt_Rec_CisPrac.kod));
}

// No settings are stored for a new workplace yet, so the controls get the prepared defaults.
void THX_F_PRC03::naplnNovy() {
  naplnOvladace(Akt_Rec_CisPrac);
  nastav(NoveNastaveniPracoviste());
}

ChybaZadani THX_F_PRC03::kontroluj() {
  // Starts from the full current record and overwrites only what has a control, so values without
  // one, such as the id, are carried over. Akt_Rec_CisPrac itself stays untouched, and a failed
  // check loses nothing.
  Rec_CisPrac = Akt_Rec_CisPrac;
  ctiOvladace(Rec_CisPrac);
  // Kept in a member because zapis() stores this checked copy and does not read the controls
  // again.
  m_nastaveni = cti();
  VychoziRegistrator = m_nastaveni.vychoziRegistrator;
  return KontrolaPracoviste(dbZapisu(), Rec_CisPrac, m_nastaveni);
}

// Writes what kontroluj() prepared, the record and the settings in one call. The last argument is
// true for a new workplace and false for an edit.
QSqlRecord THX_F_PRC03::zapis(const QSqlDatabase &db) { return UlozPracoviste(db, Rec_CisPrac, m_nastaveni, !jeOprava()); }

// Takes over the row as it was written, including the id of a new workplace, which the opening
// methods then pass to the caller.
void THX_F_PRC03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisPrac(radek, Akt_Rec_CisPrac); }
