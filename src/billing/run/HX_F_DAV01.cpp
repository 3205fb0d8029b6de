// The batches overview and its filter dialog.
#include "billing/run/HX_F_DAV01.h"

#include "billing/run/fakturace.h"
#include "billing/run/HX_F_ZPKOM01.h"
#include "billing/run/HX_F_VYUC04.h"
#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "print/HX_U_REP114.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlQueryModel>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

// Lists the batches of PojDavky under a stored filter and offers cancelling, printing of the cover
// sheet, export of a file copy and the electronic submission. A grid row supplies just an id;
// aktualni() reads the record anew before an action uses it, and an id of 0 means there is nothing
// to act on. Printing, export and submission also need a filled soubor, which marks a batch as
// exported. PojDavkyShow() reloads the list and takes a record whose id says where to stand
// afterwards. THX_F_DAV02 edits the filter in place, and the overview loads and saves it with its
// own lifetime.
HX_FORMULAR(THX_F_DAV01, HX_F_DAV01)
HX_FORMULAR(THX_F_DAV02, HX_F_DAV02)

using namespace hx::billing;

namespace {

const QString kZruseniDavek = QStringLiteral("Zrušení dávek dokladů");
const QString kZruseniDavky = QStringLiteral("Zrušení dávky dokladů");

// Without the data module this gives a default QSqlDatabase, which is not valid, so a query on it
// fails instead of a null pointer being followed.
QSqlDatabase db() { return HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase(); }

// Formats a whole number in the database with spaces between thousands: 1234567 becomes
// "1,234,567" and then "1 234 567". The argument must be a string literal, as it is joined to its
// neighbours at compile time. The pattern has room for twelve digits; a larger number comes out as
// hash signs.
#define HX_CELA(s) "replace(to_char(" s ", 'FM999,999,999,990'), ',', ' ')"
// The order of the replacements matters: 1234.5 gives "1,234.50", then "1 234.50", then "1
// 234,50". If the point were turned into a comma first, the second step would replace the decimal
// comma with a space too.
#define HX_CASTKA(s) "replace(replace(to_char(" s ", 'FM999,999,999,990.00'), ',', ' '), '.', ',')"
// The id column is needed although its flag is false, because aktualni() finds the chosen batch by
// it. The formatted columns deliver text, so arithmetic has to use the record read by aktualni().
const TSloupecPrehledu Sloupce[] = {
    {"rok", "rok", "Rok", true},
    {"mesic", "mesic", "Měsíc", true},
    {"davka", "davka", "Dávka", true},
    {"kodpoj", "kodpoj", "Pojišťovna", true},
    {"druhpoj", "druhpoj", "Druh.poj.", true},
    {"charakter", "charakter", "Char.", true},
    {"typ", "typ", "Typ", true},
    {"icz", "icz", "IČZ", true},
    {"vydFond", "vydFond", "Výd. fond", true},
    {"druhPece", "druhPece", "Druh péče", true},
    {"pocet", "pocet", "Poč.dok.", true},
    {HX_CELA("body"), "body", "Body", true},
    {HX_CELA("katb"), "katb", "Body kat.", true},
    {HX_CASTKA("pma"), "pma", "P.mat.", true},
    {HX_CASTKA("zum"), "zum", "ZÚM", true},
    {HX_CASTKA("pau"), "pau", "Pau", true},
    {HX_CASTKA("sazbod"), "sazbod", "Saz.bod.", true},
    {"to_char(datvyt, 'DD.MM.YYYY')", "datvyt", "Dat.vyt.", true},
    {"pozn", "pozn", "Poznámka", true},
    {"fakRok", "fakRok", "Fak. rok", false},
    {"fakCisFak", "fakCisFak", "Čís. faktury", true},
    {"datRoz1", "datRoz1", "Dat. roz. 1", false},
    {"datRoz2", "datRoz2", "Dat. roz. 2", false},
    {"id", "id", "id", false},
};

} // namespace

// Adds the choice of batch character and the facility codes to the shared selection dialog. The
// radio buttons have the group box as their parent, which makes them exclude one another.
THX_F_DAV02::THX_F_DAV02(QWidget *parent) : TDialogVyberu(parent, "HX_F_DAV02", QStringLiteral("Přehled dávek - výběr")) {
  auto *g = new QGroupBox(QStringLiteral("Charakter dávek"), this);
  auto *l = new QHBoxLayout(g);
  RB_Puvodni = new QRadioButton(QStringLiteral("Původní"), g);
  RB_Puvodni->setObjectName(QStringLiteral("RB_Puvodni"));
  RB_Opravne = new QRadioButton(QStringLiteral("Opravné"), g);
  RB_Opravne->setObjectName(QStringLiteral("RB_Opravne"));
  RB_Vsechny = new QRadioButton(QStringLiteral("Všechny"), g);
  RB_Vsechny->setObjectName(QStringLiteral("RB_Vsechny"));
  for (QRadioButton *r : {RB_Puvodni, RB_Opravne, RB_Vsechny})
    l->addWidget(r);
  // Index count() - 1 puts the group before the last item of the layout: with 3 items it goes in
  // at 2 and the former last one moves to 3.
  m_skupiny->insertWidget(m_skupiny->count() - 1, g);
  E_Zarizeni = skupinaKodu(QStringLiteral("Výběr zařízení (IČZ)"),
                           QStringLiteral("Například 32000001,32100001-32100999,32102002"), "E_Zarizeni");
  connect(E_Pojistovny, &TVkComboEdit::ButtonClick, this,
          [this] { hx::ciselniky::PridejKodCisPoj_ComboEdit(E_Pojistovny); });
  connect(E_Zarizeni, &TVkComboEdit::ButtonClick, this, [this] { hx::ciselniky::PridejKodCisLek_ComboEdit(E_Zarizeni); });
  NactiPoziciOkna(this, false);
}

// Fills the dialog from filtr and writes back after confirmation; a cancelled dialog returns
// before precti() and the assignments. Charakter maps 1 to RB_Puvodni, 2 to RB_Opravne and other
// values to RB_Vsechny, so a 7 would come back as 0.
bool THX_F_DAV02::FiltrDavky(THX_F_DAV_Filtr &filtr) {
  nastav(filtr, filtr, filtr.Pojistovny);
  (filtr.Charakter == 1 ? RB_Puvodni : filtr.Charakter == 2 ? RB_Opravne : RB_Vsechny)->setChecked(true);
  E_Zarizeni->setText(filtr.Zarizeni);
  if (!zobraz())
    return false;
  precti(filtr, filtr, filtr.Pojistovny);
  filtr.Charakter = RB_Puvodni->isChecked() ? 1 : RB_Opravne->isChecked() ? 2 : 0;
  filtr.Zarizeni = E_Zarizeni->text().trimmed();
  return true;
}

THX_F_DAV01::THX_F_DAV01(QWidget *parent)
    : TPrehledFakturace(parent, "HX_F_DAV01", QStringLiteral("Přehled dávek dokladů"), QStringLiteral("&Dávky dokladů"),
                        QStringLiteral("Číslo dávky:"), 6, true) {
  m_sloupecCisla = QStringLiteral("davka");
  Act_ZruseniDavky = akcePrehledu(this, "Act_ZruseniDavky", QStringLiteral("Zrušení dávky"),
                                  QStringLiteral("Zrušení vybrané dávky dokladů"), Qt::Key_F5);
  Act_TiskPruvodnihoListu = akcePrehledu(this, "Act_TiskPruvodnihoListu", QStringLiteral("Tisk kopie průvodního listu"),
                                         QStringLiteral("Tisk kopie průvodního listu datového nosiče"), Qt::Key_F9);
  Act_ExportKopie = akcePrehledu(this, "Act_ExportKopie", QStringLiteral("Export kopie souboru dávek"),
                                 QStringLiteral("Export kopie souboru dávek"));
  Act_ElPodani = akcePrehledu(this, "Act_ElPodani", QStringLiteral("Vytvoření elektronického podání ZP"),
                              QStringLiteral("Vytvoření elektronického podání ZP"));
  // The e-submission is offered by the list's context menu only.
  vytvorNabidku({Act_ZruseniDavky, nullptr, Act_TiskPruvodnihoListu, Act_ExportKopie, Act_ElPodani},
                QStringLiteral("Ukončení práce s přehledem dávek"), Act_ElPodani);
  m_akceZruseni = Act_ZruseniDavky;
  connect(Act_ZruseniDavky, &QAction::triggered, this, [this] { ZruseniDavky(); });
  connect(Act_TiskPruvodnihoListu, &QAction::triggered, this, [this] { TiskPruvodnihoListu(); });
  connect(Act_ExportKopie, &QAction::triggered, this, [this] { ExportKopieDavek(); });
  connect(Act_ElPodani, &QAction::triggered, this, [this] { ElPodaniDavky(); });
  // The chosen batch is read before the reload, so the list can return to it by its id.
  connect(Act_Aktualizovat, &QAction::triggered, this, [this] { PojDavkyShow(aktualni()); });
  // The dialog works directly on Filtr, so a confirmed selection is already in force when the list
  // is reloaded; a cancelled one skips the reload.
  connect(Act_NastaveniVyberu, &QAction::triggered, this, [this] {
    Vytvor_HX_F_DAV02();
    const bool ok = HX_F_DAV02 && HX_F_DAV02->FiltrDavky(Filtr);
    Uvolni_HX_F_DAV02();
    if (ok)
      PojDavkyShow(aktualni());
  });
  // Loaded here so that the first query already uses the saved filter. The destructor saves under
  // the same object name, so renaming the window in between would separate the two.
  Filtr.NactiParametry(objectName());
}

THX_F_DAV01::~THX_F_DAV01() { Filtr.UlozParametry(objectName()); }

// The first load is handed over as a callback together with the code "DAV", so this method does
// not run the query itself.
void THX_F_DAV01::ZobrazPrehled() {
  zobrazSPravem("DAV", [this] { PojDavkyShow(); });
}

// Just the id of pozice is used, so a record with nothing else filled in will do. An id of 0
// passes an empty QVariant, meaning no row to return to; 57 goes as the text "57".
void THX_F_DAV01::PojDavkyShow(const TRec_PojDavky &pozice) {
  nactiSloupce(Sloupce, int(std::size(Sloupce)), QStringLiteral("PojDavky"), Filtr.SestavFiltrSQL(),
               QStringLiteral("rok, davka"), pozice.id ? QVariant(QString::number(pozice.id)) : QVariant());
}

// Reads the full record from the table, since the grid holds formatted text and may be older than
// the stored data. With no row chosen, or an empty id, the default record comes back. A failed
// read is not reported here, and the callers stop when they see id 0.
TRec_PojDavky THX_F_DAV01::aktualni() const {
  TRec_PojDavky b;
  const QVariant id = hodnota(aktualniRadek(), "id");
  if (!id.isValid() || id.isNull())
    return b;
  try {
    hx::data::nactiPrvniRadek(db(), QStringLiteral("select * from PojDavky where id = ?"), {id.toInt()},
                              TRec_PojDavky::recordInfo(), &b);
  } catch (const EHX_Databaze &) {
  }
  return b;
}

// Asks for the right first, then lets KontrolaZruseniDavky() decide: a refusal text ends the
// matter, otherwise its questions must be answered Yes one after another. Nothing is deleted
// before the last answer.
void THX_F_DAV01::ZruseniDavky() {
  if (!smiZrusit("DAV", QStringLiteral("zrušení dávky")))
    return;
  const TRec_PojDavky b = aktualni();
  if (b.id == 0)
    return;
  TKontrolaZruseniDavky k;
  try {
    k = KontrolaZruseniDavky(db(), b);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kZruseniDavky, e.zprava()});
    return;
  }
  if (!k.odmitnuti.isEmpty()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kZruseniDavek, k.odmitnuti});
    return;
  }
  for (qsizetype i = 0; i < k.dotazy.size(); ++i) {
    // The last question speaks of a single batch unless the whole file is affected. With two
    // questions and celySoubor false, the first has the title kZruseniDavek and the second
    // kZruseniDavky.
    const bool posledni = i + 1 == k.dotazy.size();
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, posledni && !k.celySoubor ? kZruseniDavky : kZruseniDavek,
                                    k.dotazy[i], QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
      return;
  }
  TRec_PojDavky dalsi;
  // The neighbour has to be found before the deletion, while the chosen row is still in the list.
  // Without a neighbour toInt() gives 0, and the reload then has no position.
  dalsi.id = idDalsiho().toInt();
  try {
    // A count of 0 means nothing was cancelled; it is reported as a lock, and the list returns to
    // the same batch instead of moving on to the next one.
    if (ZrusDavky(db(), b) == 0) {
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      PojDavkyShow(b);
      G_Prehled->setFocus();
      return;
    }
  } catch (const EHX_Databaze &e) {
    // A lock raised as an exception gets the same notice as a count of 0, while other errors show
    // their text. In both cases the list stands on the batch that remains.
    if (e.jeZamceno() && HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    else
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kZruseniDavky,
                                  QStringLiteral("Při pokusu o zrušení dávky dokladů došlo k chybě!\n") + e.zprava() +
                                      QStringLiteral("\n\nDávka dokladů nebyla zrušena!")});
    PojDavkyShow(b);
    return;
  }
  PojDavkyShow(dalsi);
}

void THX_F_DAV01::TiskPruvodnihoListu() {
  const TRec_PojDavky b = aktualni();
  if (b.id == 0)
    return;
  // soubor identifies the exported file, and the protocol is printed by that identifier, so a
  // batch without it has nothing to print.
  if (b.soubor.isNull()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Tisk průvodního listu souboru dávek/diskety"),
                                QStringLiteral("Vybraná dávka nebyla ještě vyexportována, protokol nelze vytisknout!")});
    return;
  }
  THX_F_REP114_Nastaveni n;
  n.tisteneProtokoly = {b.soubor};
  hx::tisk::TiskProtokolu(n, false);
}

// Exports the batches that share the file of b, not b alone, in the order of year and number.
// Database errors pass through to ExportKopieDavek(), which reports them.
bool THX_F_DAV01::zapisSoubor(const TRec_PojDavky &b) {
  // The identifier is bound as text without braces, because QUuid::toString() would add them by
  // default and the comparison expects the plain form.
  QSqlQuery q = hx::data::spust(db(), QStringLiteral("select * from PojDavky where soubor = ? order by rok, davka"),
                                {b.soubor.toString(QUuid::WithoutBraces)});
  THX_F_VYUC04_Nastaveni n;
  n.ExportovaneDavky = hx::data::nactiRadky<TRec_PojDavky>(q);
  // The batch was read a moment ago, so an empty result means its file has changed since; this is
  // reported as a lock and no export window opens.
  if (n.ExportovaneDavky.isEmpty()) {
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    return false;
  }
  // No target: the export window asks for the folder itself.
  Vytvor_HX_F_VYUC04();
  const bool ok = HX_F_VYUC04 && HX_F_VYUC04->ExportDavek(n, nullptr);
  Uvolni_HX_F_VYUC04();
  return ok;
}

void THX_F_DAV01::ExportKopieDavek() {
  const TRec_PojDavky b = aktualni();
  if (b.id == 0)
    return;
  if (b.soubor.isNull()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Export kopie souboru dávek"),
                                QStringLiteral("Vybraná dávka nebyla ještě vyexportována!")});
    return;
  }
  try {
    zapisSoubor(b);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Export kopie souboru dávek"), e.zprava()});
  }
  // Reached after a success, a cancelled export and a database error alike, so the list shows the
  // stored state and the focus is back in the grid.
  PojDavkyShow(b);
  G_Prehled->setFocus();
}

void THX_F_DAV01::ElPodaniDavky() {
  const TRec_PojDavky b = aktualni();
  if (b.id == 0)
    return;
  if (b.soubor.isNull()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Vytvoření elektronického podání souboru dávek"),
                                QStringLiteral("Vybraná dávka nebyla ještě vyexportována!")});
    return;
  }
  TRec_Podani p;
  // A zero invoice number marks a batch not yet invoiced, which is submitted by itself. Otherwise
  // the invoice record is passed, and the argument type selects the overload of VytvorElPodani().
  if (b.fakCisFak == 0) {
    Vytvor_HX_F_ZPKOM02();
    if (HX_F_ZPKOM02)
      HX_F_ZPKOM02->VytvorElPodani(b, p);
    Uvolni_HX_F_ZPKOM02();
    return;
  }
  // An invoiced batch goes with its invoice, named by the invoice's year (not the batch's); an invoice no longer
  // stored gives nothing.
  TRec_Faktury f;
  try {
    if (!hx::data::nactiPrvniRadek(db(), QStringLiteral("select * from Faktury where rok = ? and cisFak = ? limit 1"),
                                   {b.fakRok, b.fakCisFak}, TRec_Faktury::recordInfo(), &f))
      return;
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Vytvoření elektronického podání souboru dávek"),
                                e.zprava()});
    return;
  }
  Vytvor_HX_F_ZPKOM02();
  if (HX_F_ZPKOM02)
    HX_F_ZPKOM02->VytvorElPodani(f, p);
  Uvolni_HX_F_ZPKOM02();
}
