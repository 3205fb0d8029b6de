// The dialog of the take-over from the DOS edition.
#include "takeover/HX_U_PRE01.h"

#include "core/data/HX_U_DM.h"
#include "core/data/UzivatelParametry.h"
#include "core/session/HX_U_DMOPR.h"
#include "takeover/HX_U_PRE02.h"
#include "takeover/soubory_dos.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QDir>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>
#include <QtSql/QSqlQuery>

// Leads the user through a take-over from a directory of the DOS program. ImportDat checks the
// right to import, fills the fields and shows the dialog; b_importClick checks the entries, copies
// them into a settings value, asks its questions and hands the work to Spust; KonecBehu puts the
// dialog into its final state. The questions have to come before Spust, because the import itself
// runs on a worker thread. The combo box model is shared by the loading of workplaces and the
// later check of the chosen one.
HX_FORMULAR(THX_F_PRE01, HX_F_PRE01)

namespace {
const QString kTitulek = QStringLiteral("HX - Import dat z programu HX DOS");
} // namespace

THX_F_PRE01::THX_F_PRE01(QWidget *parent) : TOknoPrevodu("HX_F_PRE01", kTitulek, parent) {
  auto *svisle = new QVBoxLayout(this);

  auto *formular = new QFormLayout;
  PridejSpojeni(formular, "e_username", "e_password", QStringLiteral("Databáze:"));
  e_directory = new TVkDirectoryEdit(this);
  e_directory->setObjectName(QStringLiteral("e_directory"));
  e_directory->DialogTitle = QStringLiteral("Adresář pro import");
  LE_pracov = new TVkComboBox(this);
  LE_pracov->setObjectName(QStringLiteral("LE_pracov"));
  LE_pracov->setEditable(true);
  LE_pracov->setMaxVisibleItems(4);
  auto *seznam = new QTableView(LE_pracov);
  seznam->horizontalHeader()->hide();
  seznam->verticalHeader()->hide();
  seznam->setSelectionBehavior(QAbstractItemView::SelectRows);
  seznam->setMinimumWidth(250);
  seznam->horizontalHeader()->setStretchLastSection(true);
  // Column 0 holds the code and column 1 the name. NactiPracoviste and KontrolaPracoviste cast the
  // model back to this type without a check, so another model class would need changes there too.
  LE_pracov->setModel(new QStandardItemModel(0, 2, LE_pracov));
  LE_pracov->setView(seznam);
  formular->addRow(QStringLiteral("Adresář pro import:"), e_directory);
  formular->addRow(QStringLiteral("Pracoviště:"), LE_pracov);
  svisle->addLayout(formular);

  GB_nastaveni = new QGroupBox(QStringLiteral("Nastavení importu"), this);
  GB_nastaveni->setObjectName(QStringLiteral("GB_nastaveni"));
  auto *skupiny = new QHBoxLayout(GB_nastaveni);
  auto *importovat = new QGroupBox(QStringLiteral("Importovat"), GB_nastaveni);
  auto *vImport = new QVBoxLayout(importovat);
  CB_nahkart = Box(importovat, "CB_nahkart", "Kartotéka", true);
  cb_nahdok = Box(importovat, "cb_nahdok", "Doklady", true);
  CB_nahnal = Box(importovat, "CB_nahnal", "Nálezy", true);
  CB_nahvzor = Box(importovat, "CB_nahvzor", "Textové vzory", true);
  for (QCheckBox *b : {CB_nahkart, cb_nahdok, CB_nahnal, CB_nahvzor})
    vImport->addWidget(b);
  auto *smazat = new QGroupBox(QStringLiteral("Smazat předch. převod"), GB_nastaveni);
  auto *vSmazat = new QVBoxLayout(smazat);
  // Starts unticked, unlike the box for findings below, so deleting the earlier card file takes a
  // tick by the user.
  CB_mazkart = Box(smazat, "CB_mazkart", "Kartotéka + nálezy", false);
  CB_maznal = Box(smazat, "CB_maznal", "Nálezy", true);
  vSmazat->addWidget(CB_mazkart);
  vSmazat->addWidget(CB_maznal);
  vSmazat->addStretch();
  skupiny->addWidget(importovat);
  skupiny->addWidget(smazat);
  svisle->addWidget(GB_nastaveni);

  Label8 = new QLabel(QStringLiteral("Probíhá  rušení starých záznamů..."), this);
  Label8->setObjectName(QStringLiteral("Label8"));
  QFont tucne = Label8->font();
  tucne.setBold(true);
  Label8->setFont(tucne);
  Label8->setStyleSheet(QStringLiteral("color: red"));
  // Stays hidden until a run for which SpoctiMazani has found something to delete.
  Label8->hide();
  svisle->addWidget(Label8);

  m_protokol = Protokol("m_protokol");
  m_protokol->setMinimumHeight(180);
  svisle->addWidget(m_protokol, 1);
  svisle->addLayout(Tlacitka(b_import, B_konec));
  B_konec->hide();
  resize(620, 640);

  connect(b_import, &QPushButton::clicked, this, &THX_F_PRE01::b_importClick);
  connect(CB_nahkart, &QCheckBox::toggled, this, &THX_F_PRE01::CB_nahkartClick);
  connect(CB_nahnal, &QCheckBox::toggled, this, &THX_F_PRE01::CB_nahnalClick);
  // The boxes got their state before the signals were connected, so both handlers are called once
  // to bring the delete boxes into line with the import boxes.
  CB_nahkartClick();
  CB_nahnalClick();
}

THX_F_PRE01::~THX_F_PRE01() = default;

// Deleting the earlier card file is offered only together with importing a new one. Unticking the
// import clears the delete box as well, so a disabled box cannot keep a tick.
void THX_F_PRE01::CB_nahkartClick() {
  CB_mazkart->setEnabled(CB_nahkart->isChecked());
  if (!CB_nahkart->isChecked())
    CB_mazkart->setChecked(false);
}

// The same pairing for findings. The delete box starts ticked, but after the import is switched
// off and on again it stays clear until the user ticks it.
void THX_F_PRE01::CB_nahnalClick() {
  CB_maznal->setEnabled(CB_nahnal->isChecked());
  if (!CB_nahnal->isChecked())
    CB_maznal->setChecked(false);
}

void THX_F_PRE01::NactiPracoviste() {
  auto *model = static_cast<QStandardItemModel *>(LE_pracov->model());
  // Old rows go first so that a repeated load makes no duplicates. If the query then fails, the
  // list stays empty and KontrolaPracoviste refuses whatever code is typed.
  model->removeRows(0, model->rowCount());
  try {
    hx::data::VypujceneSpojeni s;
    QSqlQuery q = hx::data::spust(s.db(), QStringLiteral("select kod, naz from CisPracoviste order by kod"));
    while (q.next())
      model->appendRow({new QStandardItem(q.value(0).toString()), new QStandardItem(q.value(1).toString())});
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
  }
}

void THX_F_PRE01::ImportDat() {
  if (!SmiImportovat(QStringLiteral("PRE01"),
                     QStringLiteral("Import dat z aplikace HX DOS mohou provádět pouze administrátoři databáze!")))
    return;
  VyplnSpojeni(HX_F_DM->Rec_Akt_Uzivatel.UserName);
  e_directory->setText(QDir::toNativeSeparators(SlozkaVymeny() + QStringLiteral("HX_POJ/")));
  NactiPracoviste();
  // Has to follow the loading: a Qt combo box selects its first row when it stops being empty, and
  // that would overwrite the code of the current workplace.
  LE_pracov->setEditText(HX_F_DM->Rec_Akt_Pracoviste.kod);
  ShowModal();
}

void THX_F_PRE01::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  // KonecBehu hides the button, so it gets the focus only while it can be used.
  if (b_import->isVisible())
    b_import->setFocus();
}

// Stops at the first missing entry, reports it and moves the focus to its field. The user name is
// not typed here, so its message leaves the focus on the dialog. Trimming makes an entry of mere
// spaces count as missing.
bool THX_F_PRE01::KontrolaZadani() {
  auto chybi = [this](QWidget *pole, const QString &text) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, text);
    pole->setFocus();
    return false;
  };
  if (!HX_F_DM || HX_F_DM->Rec_Akt_Uzivatel.UserName.trimmed().isEmpty())
    return chybi(this, QStringLiteral("Chybí uživatel"));
  if (e_directory->text().trimmed().isEmpty())
    return chybi(e_directory, QStringLiteral("Chybí adresář"));
  if (LE_pracov->currentText().trimmed().isEmpty())
    return chybi(LE_pracov, QStringLiteral("Chybí pracoviště"));
  return true;
}

bool THX_F_PRE01::KontrolaSouboru() {
  if (hx::prevzeti::JeAdresarDos(e_directory->text().trimmed()))
    return true;
  hx::session::Zprava(this, QMessageBox::Critical, kTitulek,
                      QStringLiteral("Uvedený adresář neobsahuje potřebné textové soubory"));
  e_directory->setFocus();
  return false;
}

// The combo box is editable, so its text need not come from the list. The code has to match a
// loaded row exactly, letter case included.
bool THX_F_PRE01::KontrolaPracoviste(const QString &kod) {
  const auto *model = static_cast<const QStandardItemModel *>(LE_pracov->model());
  for (int i = 0; i < model->rowCount(); ++i)
    if (model->item(i, 0)->text() == kod)
      return true;
  hx::session::Zprava(this, QMessageBox::Critical, kTitulek, QStringLiteral("Pracoviště neodpovídá číselníku"));
  LE_pracov->setFocus();
  return false;
}

void THX_F_PRE01::b_importClick() {
  if (Probiha())
    return;
  // After a finished run the button is hidden, and this keeps the slot from starting another one
  // even when it is called by something other than a click.
  if (!b_import->isVisible())
    return;
  m_protokol->clear();
  if (!KontrolaZadani() || !KontrolaSouboru())
    return;
  hx::prevzeti::NastaveniPrevoduDos n;
  // ImportDat filled the field with the platform's separators; the import gets forward slashes,
  // which Qt takes on every platform.
  n.adresar = QDir::fromNativeSeparators(e_directory->text().trimmed());
  // Cut to ten characters before the check below, so the value that is checked is the same one
  // that goes to the import.
  n.pracoviste = LE_pracov->currentText().left(10);
  if (!KontrolaPracoviste(n.pracoviste))
    return;
  n.kartoteka = CB_nahkart->isChecked();
  n.doklady = cb_nahdok->isChecked();
  n.nalezy = CB_nahnal->isChecked();
  n.vzory = CB_nahvzor->isChecked();
  // The delete settings are tied to their imports once more, so they do not ask for deletion of a
  // part that is not being taken over.
  n.smazatKartoteku = n.kartoteka && CB_mazkart->isChecked();
  n.smazatNalezy = n.nalezy && CB_maznal->isChecked();

  // The run goes on a worker thread, so the question where findings go is asked before it, once per dialog.
  if (n.nalezy && hx::prevzeti::MaSouborNalezu(n.adresar) && m_cilNalezu.isEmpty()) {
    Vytvor_HX_F_PRE02();
    // The answer is read before the form is released, and "nalezy" is used if there is no form. It
    // stays in m_cilNalezu, so a new click after a refused deletion does not ask again.
    m_cilNalezu = HX_F_PRE02 ? HX_F_PRE02->typ_nalezu() : QStringLiteral("nalezy");
    Uvolni_HX_F_PRE02();
  }
  // Everything except "dekursy" means findings, including the empty text that remains when the
  // question was not asked.
  n.cilNalezu = m_cilNalezu == QLatin1String("dekursy") ? hx::prevzeti::CilNalezu::Dekursy : hx::prevzeti::CilNalezu::Nalezy;

  bool mazani = false;
  try {
    hx::data::VypujceneSpojeni s;
    // Counting first lets the question say what would be lost, and with nothing to delete it is
    // not asked. A refusal or a database error returns before any control is disabled, so the
    // dialog is ready for another try.
    const hx::prevzeti::PoctyMazani pocty = hx::prevzeti::SpoctiMazani(s.db(), n);
    mazani = !pocty.nic();
    if (mazani && !hx::ui::dotaz(this, kTitulek, hx::prevzeti::OtazkaMazani(QStringLiteral("HX DOS"), pocty), true))
      return;
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
    return;
  }

  // The inputs are locked for the length of the run; KonecBehu enables them again, apart from the
  // import button, which it hides.
  GB_nastaveni->setEnabled(false);
  e_directory->setEnabled(false);
  LE_pracov->setEnabled(false);
  b_import->setEnabled(false);
  Label8->setVisible(mazani);
  // The settings are captured by value because this method returns while the worker is still using
  // them; a reference to the local `n` would dangle.
  Spust([n](const QSqlDatabase &db, hx::prevzeti::ProtokolPrevodu &protokol) {
    return hx::prevzeti::ProvedPrevodDos(db, n, protokol);
  });
}

// Success and failure leave the controls in the same state; `ok` is only passed on to the base
// class, which is called once they are set.
void THX_F_PRE01::KonecBehu(bool ok) {
  Label8->hide();
  GB_nastaveni->setEnabled(true);
  e_directory->setEnabled(true);
  LE_pracov->setEnabled(true);
  b_import->hide();
  B_konec->show();
  B_konec->setFocus();
  TOknoPrevodu::KonecBehu(ok);
}
