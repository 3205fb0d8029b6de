// The batch import windows: the settings with the folder's file list and checks, and the progress window that runs
// the import a document at a time on the window thread and asks before it stops.
#include "billing/run/HX_F_DAVNAC01.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/UzivatelParametry.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/zprava.h"
#include "ui/infra/maska.h"
#include "ui/session/okna_spravy.h"
#include "ui/session/vybery.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <tuple>

// Collects the import settings, checks them and then runs the import in a second, modal window.
// THX_F_DAVNAC01 keeps its file list and the enabled state of its controls in step with the folder
// and the check boxes. Its button turns the controls into one settings record, which goes first
// through ChybaNastaveniNacteni and then, unchanged, to THX_F_DAVNAC02::NactiDavky. There the
// import occupies the window thread, so its progress callback has to let events through for the
// window to repaint and for a stop to be noticed. A stop is only a flag: the import sees it at its
// next progress call, and the window closes once the import has returned.
HX_FORMULAR(THX_F_DAVNAC01, HX_F_DAVNAC01)
HX_FORMULAR(THX_F_DAVNAC02, HX_F_DAVNAC02)

using namespace hx::billing;

namespace {

const QString kTitulekNacteni = QStringLiteral("Načtení souborů dávek");

// Without the data module this is a default QSqlDatabase, which is not valid, so the windows can
// still be built and the failure comes first where the connection is used.
QSqlDatabase db() { return HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase(); }

// Hands back the same pointer with its own type, so that a widget can be created, named and stored
// in its member in one expression.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QString::fromLatin1(nazev));
  return w;
}

// The range has to be set before a value: a new QSpinBox ends at 99 and setValue cuts higher
// numbers down to the maximum. The width is measured for eight digits, one more than the largest
// value has, plus 30 pixels for the frame and arrows.
QSpinBox *mez(QWidget *rodic, const char *nazev) {
  auto *e = pojmenuj(new QSpinBox(rodic), nazev);
  e->setRange(0, 9999999);
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("99999999")) + 30);
  return e;
}

/// The button picks a row of the codebook and its code goes into the edit; the slot is read at the click, so the
/// picker installed last is the one that opens.
template <class Rec>
void kodZVyberu(QPushButton *b, QLineEdit *e, std::function<bool(Rec &)> hx::session::SluzbyVyberu::*slot) {
  // The edit is the context object of the connection, so the lambda with its raw pointer is
  // dropped when the edit is destroyed.
  QObject::connect(b, &QPushButton::clicked, e, [e, slot] {
    Rec rec;
    const auto &vyber = hx::session::sluzbyVyberu().*slot;
    // With no picker installed, or when the picker returns false, the edit keeps the code it had.
    if (vyber && vyber(rec))
      e->setText(rec.kod);
  });
}

} // namespace

THX_F_DAVNAC02::THX_F_DAVNAC02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DAVNAC02"));
  setFormCaption(kTitulekNacteni);
  auto *hlavni = new QVBoxLayout(this);
  L_Stav = pojmenuj(new QLabel(this), "L_Stav");
  L_Soubor = pojmenuj(new QLabel(this), "L_Soubor");
  L_Soubor->setMinimumWidth(420);
  PB_Prubeh = pojmenuj(new QProgressBar(this), "PB_Prubeh");
  B_Konec = pojmenuj(new QPushButton(QStringLiteral("Konec"), this), "B_Konec");
  hlavni->addWidget(L_Stav);
  hlavni->addWidget(L_Soubor);
  hlavni->addWidget(PB_Prubeh);
  auto *t = new QHBoxLayout;
  t->addStretch();
  t->addWidget(B_Konec);
  hlavni->addLayout(t);
  connect(B_Konec, &QPushButton::clicked, this, [this] { Zavri(); });
}

// The click that leads here is delivered by processEvents inside the progress callback, so the
// import waits further down the same call stack and stores nothing while the question is open. No
// is the default button, so a stray Enter lets the import go on.
bool THX_F_DAVNAC02::dotazUkonceni() {
  NacteniPozastaveno = true;
  const bool ano = hx::ui::zobrazZpravu(this, {QMessageBox::Question, QStringLiteral("Ukončení načítání číselníku"),
                                               QStringLiteral("Opravdu si přejete ukončit průběh načítání dávek dokladů?"),
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
  NacteniPozastaveno = false;
  return ano;
}

// Even a yes returns false here, because nacteni is still running below this call with the import
// object on its stack. Closing is left to nacteni, which clears m_bezi first and so passes this
// query without a question.
bool THX_F_DAVNAC02::FormCloseQuery() {
  if (!m_bezi)
    return true;
  // The import goes on from where it was unless the user stops it; it then ends at the next document and closes.
  if (dotazUkonceni())
    m_zastavit = true;
  return false;
}

// Runs the whole import in one call and returns only when it has finished, been stopped or failed.
// m_bezi covers just the time of NactiSoubory; after it the window may close freely.
void THX_F_DAVNAC02::nacteni() {
  m_bezi = true;
  QString chyba;
  bool dokonceno = false;
  TNacteniDavek nd(db(), m_n, KontextZaznamuPraxe(db()));
  // Called by the import with the file, the count done and the total; the return value decides
  // whether it goes on. False comes back once FormCloseQuery has set m_zastavit.
  nd.prubeh = [this](const QString &soubor, int hotovo, int celkem) {
    L_Stav->setText(QStringLiteral("Probíhá import vstupního souboru..."));
    L_Soubor->setText(soubor);
    L_Soubor->setToolTip(QDir(m_n.cesta).filePath(soubor));
    // A total of 0 would give the bar the range 0 to 0, which Qt shows as an endless busy
    // indicator, so the maximum is at least 1.
    PB_Prubeh->setMaximum(std::max(celkem, 1));
    PB_Prubeh->setValue(hotovo);
    // Without this the labels and the bar would not repaint and a click on B_Konec would wait
    // until the end of the import. The flag is read after it, so a stop confirmed during this call
    // counts at once.
    QCoreApplication::processEvents();
    return !m_zastavit;
  };
  try {
    L_Stav->setText(QStringLiteral("Probíhá načítání vstupního souboru..."));
    dokonceno = nd.NactiSoubory();
  } catch (const EHX_NacteniDavek &e) {
    chyba = e.zprava();
  } catch (const EHX_Databaze &e) {
    chyba = e.zprava();
  }
  // Has to come before the error message and before Zavri, otherwise closing would ask about
  // stopping an import that has already ended.
  m_bezi = false;
  // Taken over after an exception too, so the message can tell how many documents were stored
  // before the failure.
  UlozenoDokladu = nd.UlozenoDokladu;
  Vynechane = nd.Vynechane;
  L_Stav->clear();
  L_Soubor->clear();
  NacteniDokonceno = dokonceno;
  if (!chyba.isEmpty()) {
    // The window stays open with the failure until the user closes it.
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulekNacteni,
                                chyba + QStringLiteral("\n\nNačítání dávek bylo ukončeno; uložených dokladů: %1.").arg(UlozenoDokladu)});
    L_Stav->setText(QStringLiteral("Načítání bylo ukončeno chybou."));
    return;
  }
  Zavri();
}

// The zero timer only queues nacteni; it starts when ShowModal runs its event loop, so the window
// is already up when the import begins. ShowModal returns after the window has closed, and only
// then are the results read. After a failure NacteniDokonceno stays false and nacteni has already
// shown the error, so no completion message follows.
void THX_F_DAVNAC02::NactiDavky(const THX_F_DAVNAC02_Nastaveni &nastaveni) {
  m_n = nastaveni;
  m_zastavit = false;
  NacteniDokonceno = false;
  QTimer::singleShot(0, this, [this] { nacteni(); });
  ShowModal();
  if (NacteniDokonceno && Vynechane.isEmpty())
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, kTitulekNacteni,
                                QStringLiteral("Načtení souborů dávek bylo úspěšně dokončeno.")});
  else if (NacteniDokonceno)
    // What was passed over is said, or the message would tell of documents stored that never were.
    hx::ui::zobrazZpravu(
        this, {QMessageBox::Warning, kTitulekNacteni,
               PripojSeznamKeZprave(QStringLiteral("Načtení souborů dávek bylo úspěšně dokončeno.\n\nNačteny nebyly tyto "
                                                   "části souborů (celkem %1):")
                                        .arg(Vynechane.size()),
                                    Vynechane)});
  else if (m_zastavit)
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, kTitulekNacteni,
                                QStringLiteral("Načítání dávek bylo přerušeno; uložených dokladů: %1.").arg(UlozenoDokladu)});
}

THX_F_DAVNAC01::THX_F_DAVNAC01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DAVNAC01"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(QStringLiteral("Načtení dávek dokladů"));
  setFormStyle(fsMDIChild);
  auto *hlavni = new QVBoxLayout(this);

  auto *f = new QFormLayout;
  E_Slozka = pojmenuj(new TVkDirectoryEdit(this), "E_Slozka");
  E_Slozka->DialogTitle = QStringLiteral("Vyberte disk/adresář pro import souborů dávek");
  E_Slozka->setMinimumWidth(420);
  E_Kodovani = pojmenuj(new QComboBox(this), "E_Kodovani");
  E_Kodovani->addItems({QStringLiteral("CP852"), QStringLiteral("CP1250")});
  // The combo is shown but cannot be changed by the user, so Nastaveni reads its first item,
  // CP852.
  E_Kodovani->setEnabled(false);
  f->addRow(QStringLiteral("Složka:"), E_Slozka);
  f->addRow(QStringLiteral("Kódování:"), E_Kodovani);
  hlavni->addLayout(f);

  LV_Files = pojmenuj(new QTreeWidget(this), "LV_Files");
  LV_Files->setRootIsDecorated(false);
  LV_Files->setHeaderLabels({QStringLiteral("Soubor"), QStringLiteral("Velikost"), QStringLiteral("Datum"), QStringLiteral("Čas")});
  LV_Files->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  LV_Files->setColumnWidth(0, 220);
  LV_Files->setMinimumHeight(140);
  hlavni->addWidget(LV_Files);
  auto *v = new QHBoxLayout;
  B_VybratVse = pojmenuj(new QPushButton(QStringLiteral("Vybrat všechny soubory"), this), "B_VybratVse");
  B_ZrusitVyber = pojmenuj(new QPushButton(QStringLiteral("Zrušit výběr všech souborů"), this), "B_ZrusitVyber");
  v->addWidget(B_VybratVse);
  v->addWidget(B_ZrusitVyber);
  v->addStretch();
  hlavni->addLayout(v);

  auto *g = new QGroupBox(QStringLiteral("Nastavení načítání"), this);
  auto *m = new QGridLayout(g);
  CB_Pracoviste = pojmenuj(new QCheckBox(QStringLiteral("Načítané doklady přiřadit zadanému pracovišti"), g), "CB_Pracoviste");
  E_Pracoviste = pojmenuj(new QLineEdit(g), "E_Pracoviste");
  E_Pracoviste->setMaxLength(10);
  CB_Stredisko = pojmenuj(new QCheckBox(QStringLiteral("Načítané doklady přiřadit zadanému středisku"), g), "CB_Stredisko");
  E_Stredisko = pojmenuj(new QLineEdit(g), "E_Stredisko");
  E_Stredisko->setMaxLength(6);
  hx::ui::NastavMasku(E_Stredisko, u"000000;0;_");
  CB_PSymbol = pojmenuj(new QCheckBox(QStringLiteral("Načítané doklady přiřadit zadanému p. symbolu"), g), "CB_PSymbol");
  E_PSymbol = pojmenuj(new QLineEdit(g), "E_PSymbol");
  E_PSymbol->setMaxLength(6);
  hx::ui::NastavMasku(E_PSymbol, u"000000;0;_");
  for (QLineEdit *e : {E_Pracoviste, E_Stredisko, E_PSymbol})
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWW")) + 12);
  CB_Pacienti = pojmenuj(new QCheckBox(QStringLiteral("Jednotlivé doklady přiřazovat pacientům"), g), "CB_Pacienti");
  CB_Ecdz = pojmenuj(new QCheckBox(QStringLiteral("Středisko žadatele načítat z \"ecdz\""), g), "CB_Ecdz");
  CB_Aktualizovat = pojmenuj(new QCheckBox(QStringLiteral("Aktualizovat hodnoty kódů"), g), "CB_Aktualizovat");
  CB_Precislovat = pojmenuj(new QCheckBox(QStringLiteral("Přečíslovat doklady"), g), "CB_Precislovat");
  E_PrecislovatOd = mez(g, "E_PrecislovatOd");
  E_PrecislovatDo = mez(g, "E_PrecislovatDo");
  E_DuplicityOd = mez(g, "E_DuplicityOd");
  E_DuplicityDo = mez(g, "E_DuplicityDo");
  B_Pracoviste = pojmenuj(new QPushButton(QStringLiteral("..."), g), "B_Pracoviste");
  B_Stredisko = pojmenuj(new QPushButton(QStringLiteral("..."), g), "B_Stredisko");
  B_PSymbol = pojmenuj(new QPushButton(QStringLiteral("..."), g), "B_PSymbol");
  // r is the next free grid row and the steps below share it: the three code rows take 0 to 2, the
  // three check boxes 3 to 5 and the two ranges 6 and 7. A row added in between moves the later
  // ones down by itself.
  int r = 0;
  for (auto [cb, e, b] : {std::tuple<QCheckBox *, QLineEdit *, QPushButton *>{CB_Pracoviste, E_Pracoviste, B_Pracoviste},
                          {CB_Stredisko, E_Stredisko, B_Stredisko}, {CB_PSymbol, E_PSymbol, B_PSymbol}}) {
    m->addWidget(cb, r, 0);
    m->addWidget(e, r, 1, 1, 3);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    m->addWidget(b, r, 4, Qt::AlignLeft);
    ++r;
  }
  for (QCheckBox *cb : {CB_Pacienti, CB_Ecdz, CB_Aktualizovat})
    m->addWidget(cb, r++, 0, 1, 5);
  // Takes any widget as the row's caption, because the first range is headed by a check box and
  // the second by a plain label. It captures r by reference and moves it on after the last cell.
  const auto rozsah = [&](QWidget *popis, QSpinBox *od, QSpinBox *doo) {
    m->addWidget(popis, r, 0);
    m->addWidget(new QLabel(QStringLiteral("Od:"), g), r, 1);
    m->addWidget(od, r, 2);
    m->addWidget(new QLabel(QStringLiteral("Do:"), g), r, 3);
    m->addWidget(doo, r++, 4);
  };
  rozsah(CB_Precislovat, E_PrecislovatOd, E_PrecislovatDo);
  rozsah(new QLabel(QStringLiteral("Duplicitní doklady přečíslovat"), g), E_DuplicityOd, E_DuplicityDo);
  hlavni->addWidget(g);

  auto *t = new QHBoxLayout;
  t->addStretch();
  B_Nacist = pojmenuj(new QPushButton(QStringLiteral("Načíst označené soubory"), this), "B_Nacist");
  B_Nacist->setDefault(true);
  B_Zavrit = pojmenuj(new QPushButton(QStringLiteral("Zavřít"), this), "B_Zavrit");
  t->addWidget(B_Nacist);
  t->addWidget(B_Zavrit);
  hlavni->addLayout(t);

  // On show: the exchange drive, patients linked, both ranges from the session's document series.
  m_plneni = true;
  E_Slozka->setText(SlozkaVymeny());
  CB_Pacienti->setChecked(true);
  // Both ranges start with the same limits of the series; the user can then change each one on its
  // own.
  const TRec_CisRada rada = HX_F_DM ? HX_F_DM->Rec_CisRada_Doklady : TRec_CisRada{};
  for (QSpinBox *e : {E_PrecislovatOd, E_DuplicityOd})
    e->setValue(rada.hranice_od);
  for (QSpinBox *e : {E_PrecislovatDo, E_DuplicityDo})
    e->setValue(rada.hranice_do);
  m_plneni = false;

  // Connected only after the folder was filled in above, which is why the constructor calls
  // NactiSoubory itself further down.
  connect(E_Slozka, &QLineEdit::textChanged, this, [this] {
    if (!m_plneni)
      NactiSoubory();
  });
  // Ticking a file reports itemChanged, and that is how B_Nacist follows the ticks, including
  // those set by the two buttons for all files.
  connect(LV_Files, &QTreeWidget::itemChanged, this, [this] { nastavPovoleni(); });
  for (QCheckBox *cb : {CB_Pracoviste, CB_Stredisko, CB_PSymbol, CB_Precislovat})
    connect(cb, &QCheckBox::toggled, this, [this] { nastavPovoleni(); });
  const auto zaskrtni = [this](bool ano) {
    for (int i = 0; i < LV_Files->topLevelItemCount(); ++i)
      LV_Files->topLevelItem(i)->setCheckState(0, ano ? Qt::Checked : Qt::Unchecked);
  };
  connect(B_VybratVse, &QPushButton::clicked, this, [zaskrtni] { zaskrtni(true); });
  connect(B_ZrusitVyber, &QPushButton::clicked, this, [zaskrtni] { zaskrtni(false); });
  kodZVyberu(B_Pracoviste, E_Pracoviste, &hx::session::SluzbyVyberu::VyberCisPrac);
  kodZVyberu(B_Stredisko, E_Stredisko, &hx::session::SluzbyVyberu::VyberCisVar);
  kodZVyberu(B_PSymbol, E_PSymbol, &hx::session::SluzbyVyberu::VyberCisPSym);
  connect(B_Nacist, &QPushButton::clicked, this, [this] { NacistOznaceneSoubory(); });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
  NactiSoubory();
  // Needed besides the call in NactiSoubory, which returns before it when the folder does not
  // exist; the controls get their first state here in either case.
  nastavPovoleni();
  // Comes last, when all controls are in the layout; the destructor stores the position with the
  // same arguments.
  NactiPoziciOkna(this, false);
}

THX_F_DAVNAC01::~THX_F_DAVNAC01() { UlozPoziciOkna(this, false); }

// The window already exists when the right is checked, so a refusal has to close it as well as
// return; it is shown only after the check has passed.
void THX_F_DAVNAC01::ZadaniNacteniDavek() {
  if (!hx::session::MaPravo(QStringLiteral("DAVNAC"), OpravneniAktualizace, FormCaption())) {
    Zavri();
    return;
  }
  ZobrazMDI();
  E_Slozka->setFocus();
}

// Runs at each change of the text, so also for half-typed paths. m_vzor remembers the folder
// listed last as an absolute path: adding a slash to the end of a listed folder gives the same
// path, and the list keeps its ticks. A folder that does not exist leaves the list empty.
void THX_F_DAVNAC01::NactiSoubory() {
  const QDir slozka(E_Slozka->text());
  const QString vzor = slozka.absolutePath() + QStringLiteral("/*KDAVKA*.*");
  if (vzor == m_vzor)
    return;
  m_vzor = vzor;
  LV_Files->clear();
  if (!slozka.exists())
    return;
  // Sorted by name, and Nastaveni walks the list from the top, so the ticked files are handed to
  // the import in name order. Column 0 has to hold the bare file name, as Nastaveni reads it back
  // from there.
  for (const QFileInfo &fi : slozka.entryInfoList({QStringLiteral("*KDAVKA*.*")}, QDir::Files, QDir::Name)) {
    auto *i = new QTreeWidgetItem(LV_Files, {fi.fileName(), QString::number(fi.size()),
                                             fi.lastModified().date().toString(QStringLiteral("d.M.yyyy")),
                                             fi.lastModified().time().toString(QStringLiteral("HH:mm:ss"))});
    i->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // Gives the row its check box as well: Qt draws none for an item whose check state was never
    // set.
    i->setCheckState(0, Qt::Unchecked);
  }
  nastavPovoleni();
}

void THX_F_DAVNAC01::nastavPovoleni() {
  E_Pracoviste->setEnabled(CB_Pracoviste->isChecked());
  B_Pracoviste->setEnabled(CB_Pracoviste->isChecked());
  E_Stredisko->setEnabled(CB_Stredisko->isChecked());
  B_Stredisko->setEnabled(CB_Stredisko->isChecked());
  E_PSymbol->setEnabled(CB_PSymbol->isChecked());
  B_PSymbol->setEnabled(CB_PSymbol->isChecked());
  // The two ranges exclude each other: with renumbering on, only its own range can be edited,
  // otherwise only the range for duplicates.
  const bool precislovat = CB_Precislovat->isChecked();
  E_PrecislovatOd->setEnabled(precislovat);
  E_PrecislovatDo->setEnabled(precislovat);
  E_DuplicityOd->setEnabled(!precislovat);
  E_DuplicityDo->setEnabled(!precislovat);
  // One ticked file is enough to enable the button, so the loop ends at the first one found.
  bool oznaceno = false;
  for (int i = 0; i < LV_Files->topLevelItemCount() && !oznaceno; ++i)
    oznaceno = LV_Files->topLevelItem(i)->checkState(0) == Qt::Checked;
  B_Nacist->setEnabled(oznaceno);
}

// Values are copied even when their check box is off, so a code or range counts only together with
// its flag. The files go in as names without a path; the folder travels separately in cesta.
THX_F_DAVNAC02_Nastaveni THX_F_DAVNAC01::Nastaveni() const {
  THX_F_DAVNAC02_Nastaveni n;
  n.kodovani = E_Kodovani->currentText();
  n.dokladyPriraditPracovisti = CB_Pracoviste->isChecked();
  n.pracoviste = E_Pracoviste->text().trimmed();
  n.dokladyPriraditStredisku = CB_Stredisko->isChecked();
  // The masked edits are read through HodnotaMasky and not through text(), matching the
  // NastavMasku calls in the constructor.
  n.stredisko = hx::ui::HodnotaMasky(E_Stredisko);
  n.dokladyPriraditPSymbolu = CB_PSymbol->isChecked();
  n.psymbol = hx::ui::HodnotaMasky(E_PSymbol);
  n.dokladyPriraditPacientum = CB_Pacienti->isChecked();
  n.ecdz = CB_Ecdz->isChecked();
  n.aktualizovat = CB_Aktualizovat->isChecked();
  n.precislovat = CB_Precislovat->isChecked();
  n.precislovatOd = E_PrecislovatOd->value();
  n.precislovatDo = E_PrecislovatDo->value();
  n.duplicityOd = E_DuplicityOd->value();
  n.duplicityDo = E_DuplicityDo->value();
  n.cesta = E_Slozka->text();
  for (int i = 0; i < LV_Files->topLevelItemCount(); ++i)
    if (LV_Files->topLevelItem(i)->checkState(0) == Qt::Checked)
      n.soubory << LV_Files->topLevelItem(i)->text(0);
  return n;
}

// The settings are read once, so the import gets exactly the record that was checked, whatever
// happens to the controls in between.
void THX_F_DAVNAC01::NacistOznaceneSoubory() {
  const THX_F_DAVNAC02_Nastaveni n = Nastaveni();
  TPoleNacteni pole = TPoleNacteni::Zadne;
  QString chyba;
  try {
    const TRec_Obdobi o = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
    // The check gets the last day of the current period's month: year 2024 with month 2 gives 29
    // February 2024. Month 0 is raised to 1, so it gives 31 January. Without a year in the period
    // the current month is used.
    const QDate den = o.rok > 0 ? QDate(o.rok, std::max<int>(o.mesic, 1), 1) : QDate::currentDate();
    chyba = ChybaNastaveniNacteni(db(), n, TDateTime::fromDate(QDate(den.year(), den.month(), den.daysInMonth())), pole);
  } catch (const EHX_Databaze &e) {
    chyba = e.zprava();
  }
  if (!chyba.isEmpty()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), chyba});
    // pole is filled by the check and leads the focus to the field at fault. When the database
    // throws before it is set, it is still Zadne and the focus goes to the file list.
    QWidget *w = nullptr;
    switch (pole) {
    case TPoleNacteni::Pracoviste: w = E_Pracoviste; break;
    case TPoleNacteni::Stredisko: w = E_Stredisko; break;
    case TPoleNacteni::PSymbol: w = E_PSymbol; break;
    case TPoleNacteni::PrecislovatOd: w = E_PrecislovatOd; break;
    case TPoleNacteni::PrecislovatDo: w = E_PrecislovatDo; break;
    case TPoleNacteni::DuplicityOd: w = E_DuplicityOd; break;
    case TPoleNacteni::DuplicityDo: w = E_DuplicityDo; break;
    default: w = LV_Files; break;
    }
    w->setFocus();
    return;
  }
  Vytvor_HX_F_DAVNAC02();
  if (HX_F_DAVNAC02)
    HX_F_DAVNAC02->NactiDavky(n);
  // NactiDavky returns only after the modal window has closed and its message was answered, so the
  // window can be released here.
  Uvolni_HX_F_DAVNAC02();
  E_Slozka->setFocus();
}
