// The invoices overview and its filter dialog.
#include "billing/run/HX_F_FAK01.h"

#include "billing/run/HX_F_FAK03.h"
#include "billing/run/HX_F_VYUC04.h"
#include "billing/run/fakturace.h"
#include "billing/run/HX_F_ZPKOM01.h"
#include "codebooks/browse/HX_U_FCE_CIS.h"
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
#include <QtWidgets/QMenu>

// Shows the invoices in a list and runs the actions on the chosen one: new invoice, cancel, copy
// print, file export and e-submission. The list is built from the column table and the saved
// filter, and FakturyShow reloads it after a change while trying to stay on a given invoice. The
// row actions first read the full record through aktualni(), because the list holds amounts and
// dates as formatted text, and they stop when its `id` is null. Editing, export, submission and
// printing are done by other windows and functions. The filter is loaded when the window is
// created and stored when it is destroyed.
HX_FORMULAR(THX_F_FAK01, HX_F_FAK01)
HX_FORMULAR(THX_F_FAK02, HX_F_FAK02)

using namespace hx::billing;

namespace {

const QString kZruseni = QStringLiteral("Zrušení faktury");

QSqlDatabase db() { return HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase(); }

// Turns an amount into Czech text inside the query: 1234567.5 becomes "1,234,567.50", then "1 234
// 567.50" and at last "1 234 567,50". The commas must go before the point is replaced; in the
// opposite order the decimal comma would be turned into a space as well.
#define HX_CASTKA(s) "replace(replace(to_char(" s ", 'FM999,999,999,990.00'), ',', ' '), '.', ',')"
// The result is text, so sorting by it would order by day first; the list is therefore ordered by
// year and number in FakturyShow, not by a date column.
#define HX_DATUM(s) "to_char(" s ", 'DD.MM.YYYY')"
// Each entry gives the SQL expression, the name it gets in the result and the heading. The names
// matter to the code: aktualni() looks the row up by "id" and the constructor sets "cisFak" as the
// number column, so renaming either of them breaks the list.
const TSloupecPrehledu Sloupce[] = {
    {"rok", "rok", "Rok", true},
    {"cisFak", "cisFak", "Čís. faktury", true},
    {"case typFak when 1 then 'za dávky' when 2 then 'za období' else '' end", "typFakTxt", "Typ fak.", true},
    {"mesic", "mesic", "Měsíc", true},
    {"poskytIcz", "poskytIcz", "Poskyt. IČZ", true},
    {"poskytIc", "poskytIc", "Poskyt. IČO", false},
    {"poskytDic", "poskytDic", "Poskyt. DIČ", false},
    {"poskytDicSkupina", "poskytDicSkupina", "Poskyt. DIČ sk.", false},
    {"poskytNaz1", "poskytNaz1", "Poskyt. náz. 1", true},
    {"poskytNaz2", "poskytNaz2", "Poskyt. náz. 2", false},
    {"poskytUlice", "poskytUlice", "Poskyt. ulice", false},
    {"poskytPSC", "poskytPSC", "Poskyt. PSČ", false},
    {"poskytObec", "poskytObec", "Poskyt. obec", false},
    {"poskytRejstrik", "poskytRejstrik", "Poskyt. zápis", false},
    {"poskytPoznamka", "poskytPoznamka", "Poskyt. poznámka", true},
    {"poskytBNazev", "poskytBNazev", "Poskyt. banka", true},
    {"poskytBSidlo", "poskytBSidlo", "Poskyt. sídlo banky", false},
    {"poskytBUcet", "poskytBUcet", "Poskyt. účet banky", true},
    {"poskytBKod", "poskytBKod", "Poskyt. kód banky", true},
    {"platceKodPoj", "platceKodPoj", "Kód poj.", true},
    {"platceIc", "platceIc", "Plátce IČO", false},
    {"platceDic", "platceDic", "Plátce DIČ", false},
    {"platceDicSkupina", "platceDicSkupina", "Plátce DIČ sk.", false},
    {"platceNaz1", "platceNaz1", "Plátce náz. 1", true},
    {"platceNaz2", "platceNaz2", "Plátce náz. 2", false},
    {"platceUlice", "platceUlice", "Plátce ulice", false},
    {"platcePSC", "platcePSC", "Plátce PSČ", false},
    {"platceObec", "platceObec", "Plátce obec", false},
    {"prijemceNaz1", "prijemceNaz1", "Příjemce náz. 1", false},
    {"prijemceNaz2", "prijemceNaz2", "Příjemce náz. 2", false},
    {"prijemceUlice", "prijemceUlice", "Příjemce ulice", false},
    {"prijemcePSC", "prijemcePSC", "Příjemce PSČ", false},
    {"prijemceObec", "prijemceObec", "Příjemce obec", false},
    {HX_DATUM("datVys"), "datVys", "Dat. vystavení", true},
    {HX_DATUM("datDan"), "datDan", "Dat. daň. plnění", false},
    {HX_DATUM("datSpl"), "datSpl", "Dat. splatnosti", true},
    {"poznamka", "poznamka", "Poznámka", false},
    {HX_CASTKA("celkem"), "celkem", "Celkem", false},
    {HX_CASTKA("srazky"), "srazky", "Srážky", false},
    {HX_CASTKA("celkemKUhrade"), "celkemKUhrade", "Celkem k úhradě", true},
    {"id", "id", "id", false},
};

} // namespace

THX_F_FAK02::THX_F_FAK02(QWidget *parent) : TDialogVyberu(parent, "HX_F_FAK02", QStringLiteral("Přehled faktur - výběr")) {
  connect(E_Pojistovny, &TVkComboEdit::ButtonClick, this, [this] {
    if (hx::ciselniky::PridejKodCisPoj_ComboEdit(E_Pojistovny)) {
      // The cursor goes behind the code just added, so that typing goes on at the end of the list
      // of insurers.
      E_Pojistovny->setCursorPosition(int(E_Pojistovny->text().size()));
      E_Pojistovny->setFocus();
    }
  });
  NactiPoziciOkna(this, false);
}

bool THX_F_FAK02::FiltrFaktury(THX_F_FAK_Filtr &filtr) {
  nastav(filtr, filtr, filtr.Pojistovny);
  // A cancelled dialog returns before precti, so what the user changed in the boxes does not reach
  // the caller's filter and the list is not reloaded.
  if (!zobraz())
    return false;
  precti(filtr, filtr, filtr.Pojistovny);
  return true;
}

THX_F_FAK01::THX_F_FAK01(QWidget *parent)
    : TPrehledFakturace(parent, "HX_F_FAK01", QStringLiteral("Přehled faktur"), QStringLiteral("&Faktury"),
                        QStringLiteral("Číslo faktury:"), 13, false) {
  m_sloupecCisla = QStringLiteral("cisFak");
  Act_NovaFaktura = akcePrehledu(this, "Act_NovaFaktura", QStringLiteral("Nová faktura"), QStringLiteral("Nová faktura"),
                                 Qt::Key_F4);
  Act_ZruseniFaktury = akcePrehledu(this, "Act_ZruseniFaktury", QStringLiteral("Zrušení faktury"),
                                    QStringLiteral("Zrušení vybrané faktury"), Qt::Key_F5);
  Act_TiskKopie = akcePrehledu(this, "Act_TiskKopie", QStringLiteral("Tisk kopie faktury"),
                               QStringLiteral("Tisk kopie faktury"), Qt::Key_F9);
  Act_Export = akcePrehledu(this, "Act_Export", QStringLiteral("Export faktury do souboru"),
                            QStringLiteral("Export faktury do souboru dávek faktur"));
  Act_ElPodani = akcePrehledu(this, "Act_ElPodani", QStringLiteral("Vytvoření elektronického podání ZP"),
                              QStringLiteral("Vytvoření elektronického podání ZP"));
  vytvorNabidku({Act_NovaFaktura, Act_ZruseniFaktury, nullptr, Act_TiskKopie, Act_Export, Act_ElPodani},
                QStringLiteral("Ukončení práce s přehledem faktur"));
  connect(Act_NovaFaktura, &QAction::triggered, this, [this] { NovaFakturaPrehledu(); });
  m_akceZruseni = Act_ZruseniFaktury;
  connect(Act_ZruseniFaktury, &QAction::triggered, this, [this] { ZruseniFaktury(); });
  connect(Act_TiskKopie, &QAction::triggered, this, [this] { TiskKopieFaktury(); });
  connect(Act_Export, &QAction::triggered, this, [this] { ExportFaktury(); });
  connect(Act_ElPodani, &QAction::triggered, this, [this] { ElPodaniFaktury(); });
  // The current id is passed along so that a refresh comes back to the same invoice instead of
  // losing the user's place.
  connect(Act_Aktualizovat, &QAction::triggered, this, [this] { FakturyShow(aktualni().id); });
  connect(Act_NastaveniVyberu, &QAction::triggered, this, [this] {
    Vytvor_HX_F_FAK02();
    // The dialog works directly on the window's Filtr. It is released before the list is reloaded,
    // so the outcome has to be kept in `ok`.
    const bool ok = HX_F_FAK02 && HX_F_FAK02->FiltrFaktury(Filtr);
    Uvolni_HX_F_FAK02();
    if (ok)
      FakturyShow(aktualni().id);
  });
  // The filter is stored under the window's object name; the destructor saves it with the same
  // key, so a change of the name drops the user's saved filter.
  Filtr.NactiParametry(objectName());
}

THX_F_FAK01::~THX_F_FAK01() { Filtr.UlozParametry(objectName()); }

void THX_F_FAK01::ZobrazPrehled() {
  zobrazSPravem("FAK", [this] { FakturyShow(); });
}

// A null `pozice` means no wanted row and is passed on as an empty QVariant. Otherwise the id goes
// as text without braces.
void THX_F_FAK01::FakturyShow(const QUuid &pozice) {
  nactiSloupce(Sloupce, int(std::size(Sloupce)), QStringLiteral("Faktury"), Filtr.SestavFiltrSQL(),
               QStringLiteral("rok, cisfak"),
               pozice.isNull() ? QVariant() : QVariant(pozice.toString(QUuid::WithoutBraces)));
}

// Reads the invoice again from the database by the id of the current row. An empty list gives a
// record with a null id, and a database error is not reported here, so callers must test `id`
// before using the record.
TRec_Faktury THX_F_FAK01::aktualni() const {
  TRec_Faktury f;
  const QString id = hodnota(aktualniRadek(), "id").toString();
  if (id.isEmpty())
    return f;
  try {
    hx::data::nactiPrvniRadek(db(), QStringLiteral("select * from Faktury where id = ?"), {id},
                              TRec_Faktury::recordInfo(), &f);
  } catch (const EHX_Databaze &) {
  }
  return f;
}

void THX_F_FAK01::NovaFakturaPrehledu() {
  Vytvor_HX_F_FAK03();
  // The editor is not waited for; it reports a stored invoice later through the callback, which
  // brings this window forward and moves to the new invoice.
  if (HX_F_FAK03)
    HX_F_FAK03->NovaFaktura({}, [this](const TRec_Faktury &f) { HX_F_FAK03_UkonceniCallBack(f); });
}

void THX_F_FAK01::HX_F_FAK03_UkonceniCallBack(const TRec_Faktury &f) {
  ZobrazMDI();
  FakturyShow(f.id);
  G_Prehled->setFocus();
}

// Cancels the chosen invoice after checking the user's right, that the invoice still exists and
// whether it is part of an e-submission. Each early return leaves the invoice as it was.
void THX_F_FAK01::ZruseniFaktury() {
  if (!smiZrusit("FAK", QStringLiteral("zrušení faktury")))
    return;
  const TRec_Faktury f = aktualni();
  // The row may have gone since the list was loaded, so the list is reloaded as well.
  if (f.id.isNull()) {
    hx::ui::informace(this, kZruseni, QStringLiteral("Přehled faktur je prázdný."));
    FakturyShow();
    return;
  }
  // An invoice the insurer has received keeps its batches invoiced, so that they are never billed twice.
  TPodaniObsahu p;
  try {
    p = ZjistiPodaniFaktury(db(), f);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kZruseni, e.zprava()});
    return;
  }
  // Three cases follow. An invoice in a submission not yet sent is refused, one already sent gets
  // a stronger question, and one in no submission gets the plain question.
  if (p.nalezeno && !p.odeslano) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kZruseni,
                                QStringLiteral("Faktura kterou si přejete zrušit je zahrnuta v elektronickém podání, "
                                               "které nebylo ještě odesláno do ZP!\n\nNejprve zrušte příslušné "
                                               "elektronické podání, potom fakturu.")});
    return;
  }
  const QString otazka =
      p.odeslano ? QStringLiteral("Faktura kterou si přejete zrušit je zahrnuta v elektronickém podání, které již bylo "
                                  "odesláno do ZP!\n\nJejí dávky zůstanou vyfakturované. Opravdu si přejete zrušit "
                                  "vybranou fakturu?")
                 : QStringLiteral("Opravdu si přejete zrušit vybranou fakturu?");
  // No is the default button, so a hasty Enter does not cancel the invoice.
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kZruseni, otazka, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No}) != QMessageBox::Yes)
    return;
  // The neighbour's id must be taken before the invoice is cancelled, while the list still holds
  // both rows.
  const QString dalsi = idDalsiho().toString();
  try {
    // The last argument is false for an invoice already sent, which keeps its batches invoiced. A
    // false result is shown as a locked record, the same notice as for the lock exception below.
    if (!ZrusFakturu(db(), f, !p.odeslano)) {
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      FakturyShow(f.id);
      return;
    }
  } catch (const EHX_Databaze &e) {
    if (e.jeZamceno() && HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    else
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kZruseni,
                                  QStringLiteral("Při pokusu o zrušení faktury došlo k chybě!\n") + e.zprava() +
                                      QStringLiteral("\n\nFaktura nebyla zrušena!")});
    FakturyShow(f.id);
    return;
  }
  // With no neighbour the text is empty, fromString gives a null id and the list is loaded without
  // a wanted row.
  FakturyShow(QUuid::fromString(dalsi));
}

void THX_F_FAK01::TiskKopieFaktury() {
  const TRec_Faktury f = aktualni();
  if (!f.id.isNull())
    hx::tisk::TiskFaktury(f.id, false);
}

void THX_F_FAK01::ExportFaktury() {
  const TRec_Faktury f = aktualni();
  if (f.id.isNull())
    return;
  // No target, no numbering: the export window asks for the folder itself.
  THX_F_VYUC07_Nastaveni n;
  n.ExportovaneFaktury = {f};
  Vytvor_HX_F_VYUC07();
  if (HX_F_VYUC07)
    HX_F_VYUC07->ExportFaktur(n, nullptr);
  Uvolni_HX_F_VYUC07();
}

void THX_F_FAK01::ElPodaniFaktury() {
  const TRec_Faktury f = aktualni();
  if (f.id.isNull())
    return;
  TRec_Podani p;
  Vytvor_HX_F_ZPKOM02();
  if (HX_F_ZPKOM02)
    HX_F_ZPKOM02->VytvorElPodani(f, p);
  Uvolni_HX_F_ZPKOM02();
}
