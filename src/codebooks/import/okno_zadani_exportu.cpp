// The export dialog of the codebook difference files.
#include "codebooks/import/okno_zadani_exportu.h"

#include "codebooks/import/export_rozdilu.h"
#include "core/data/UzivatelParametry.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/zprava.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace hx::ciselniky {

namespace {

// Asks which versions of a codebook go into a difference file and where the file is written.
// ZadaniExportRozdilu reads the register, FormShow puts the form in its starting state, and a
// change of the grid row runs ZmenaVyberu, which enables the options that fit that version.
// B_ExportClick ends the dialog with success once KontrolaSouboru accepts the path, and the
// answers pass from the public fields to the caller. The check box is changed by the user and by
// the code; ExternalSetting_CB_PrvniVerzePlna tells the two apart.
const QString kFiltrXml = QStringLiteral("Soubory XML (*.xml);;Všechny soubory (*)");

} // namespace

// The signals are connected while m_verze is still empty, so ZmenaVyberu has to cope with an empty
// list.
OknoZadaniExportu::OknoZadaniExportu(TRodina rodina, const QString &nazev, QWidget *parent)
    : TVkForm(parent), m_rodina(rodina), m_spojeni(QStringLiteral("export_rozdilu")),
      m_model(new QStandardItemModel(0, 3, this)) {
  hx::ui::NastavPevnyDialog(this, nazev, QStringLiteral("Export rozdílového souboru číselníku ") + OznaceniRodiny(rodina));
  auto *obsah = new QWidget(this);
  auto *svisle = new QVBoxLayout(obsah);
  svisle->setContentsMargins(0, 0, 0, 0);
  auto *radekSouboru = new QHBoxLayout;
  radekSouboru->addWidget(new QLabel(QStringLiteral("Soubor:"), obsah));
  E_Soubor = new TVkFilenameEdit(obsah);
  E_Soubor->setObjectName(QStringLiteral("E_Soubor"));
  E_Soubor->Filter = kFiltrXml;
  E_Soubor->DialogTitle = QStringLiteral("Výstupní soubor");
  E_Soubor->setMinimumWidth(400);
  radekSouboru->addWidget(E_Soubor, 1);
  svisle->addLayout(radekSouboru);

  const char *const sloupce[][2] = {{"verze", "Verze"}, {"datz", "Platnost od"}, {"datu", "Platnost do"}};
  for (int i = 0; i < 3; ++i) {
    m_model->setHeaderData(i, Qt::Horizontal, QString::fromUtf8(sloupce[i][1]));
    m_model->setHeaderData(i, Qt::Horizontal, QString::fromLatin1(sloupce[i][0]), hx::ui::RoleNazevPole);
  }
  G_CisVZP = new TVkDBGrid(obsah);
  G_CisVZP->setObjectName(rodina == TRodina::VZP ? QStringLiteral("G_CisVZP") : QStringLiteral("G_CisSUKL"));
  G_CisVZP->setModel(m_model);
  G_CisVZP->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_CisVZP->setSelectionMode(QAbstractItemView::SingleSelection);
  G_CisVZP->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_CisVZP->verticalHeader()->hide();
  for (int i = 0; i < 3; ++i)
    G_CisVZP->setColumnWidth(i, 110);
  G_CisVZP->setMinimumHeight(180);
  svisle->addWidget(G_CisVZP, 1);

  auto *volby = new QHBoxLayout;
  RG_TypExport = new hx::ui::RadioGroup(obsah);
  RG_TypExport->setObjectName(QStringLiteral("RG_TypExport"));
  RG_TypExport->setTitle(QStringLiteral("Exportované verze"));
  RG_TypExport->setItems({QStringLiteral("Od zvolené do poslední verze"), QStringLiteral("Pouze zvolenou verzi")});
  RG_TypExport->setItemIndex(0);
  volby->addWidget(RG_TypExport, 1);
  auto *typ = new QGroupBox(QStringLiteral("Typ exportu"), obsah);
  auto *typRozvrzeni = new QVBoxLayout(typ);
  CB_PrvniVerzePlna = new QCheckBox(QStringLiteral("První verze plná (ne rozdíly)"), typ);
  CB_PrvniVerzePlna->setObjectName(QStringLiteral("CB_PrvniVerzePlna"));
  typRozvrzeni->addWidget(CB_PrvniVerzePlna);
  typRozvrzeni->addStretch();
  volby->addWidget(typ, 1);
  svisle->addLayout(volby);

  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_Export, B_Zavrit, "B_Export", "B_Zavrit");
  B_Export->setText(QStringLiteral("Export rozdílů"));
  connect(B_Export, &QPushButton::clicked, this, &OknoZadaniExportu::B_ExportClick);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
  connect(G_CisVZP->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ZmenaVyberu(); });
  // A tick made by the user is remembered in Default_CB_PrvniVerzePlna, to be restored after a
  // visit to a version that forces the box. A change made by the code updates just the value to
  // export.
  connect(CB_PrvniVerzePlna, &QCheckBox::toggled, this, [this](bool zaskrtnuto) {
    prvniVerzePlna = zaskrtnuto;
    if (!ExternalSetting_CB_PrvniVerzePlna)
      Default_CB_PrvniVerzePlna = zaskrtnuto;
  });
  connect(RG_TypExport, &hx::ui::RadioGroup::itemIndexChanged, this, [this](int i) { typExport = i; });
  resize(sizeHint().expandedTo(QSize(600, 380)));
  OtevriSpojeniOkna(m_spojeni);
}

OknoZadaniExportu::~OknoZadaniExportu() = default;

bool OknoZadaniExportu::ZadaniExportRozdilu(const QString &typ, qint32 &verzeOut, QString &souborOut,
                                            bool &prepsatSouborOut, int &typExportOut, bool &prvniVerzePlnaOut) {
  TypCis = typ;
  exportovatRozdily = false;
  try {
    m_verze = VerzeRegistru(PripojenaDatabaze(m_spojeni), m_rodina, typ);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Export rozdílového souboru"), e.zprava()});
    return false;
  }
  if (m_verze.isEmpty()) {
    hx::ui::informace(this, QStringLiteral("Export rozdílového souboru"), QStringLiteral("Číselník je prázdný."));
    return false;
  }
  FormShow();
  ShowModal();
  if (!exportovatRozdily)
    return false;
  verzeOut = verze;
  souborOut = soubor;
  prepsatSouborOut = prepsatSoubor;
  typExportOut = typExport;
  prvniVerzePlnaOut = prvniVerzePlna;
  return true;
}

void OknoZadaniExportu::FormShow() {
  setFormCaption(QStringLiteral("Export rozdílového souboru číselníku %1 - %2").arg(OznaceniRodiny(m_rodina), ZkratkaDruhu(m_rodina, TypCis)));
  E_Soubor->setText(NavrhSouboruExportu(m_rodina, TypCis, SlozkaVymeny()));
  m_model->setRowCount(0);
  // Rows follow the order of m_verze, so a grid row number is also an index into that list;
  // ZmenaVyberu relies on this.
  for (const TVerzeRegistru &v : std::as_const(m_verze)) {
    QList<QStandardItem *> radek;
    for (const QString &text : {TextVerze(m_rodina, v.verze), v.datz.toDate().toString(QStringLiteral("dd.MM.yyyy")),
                                v.datu.toDate().toString(QStringLiteral("dd.MM.yyyy"))})
      radek << new QStandardItem(text);
    m_model->appendRow(radek);
  }
  NastavPrvniVerzePlnaProgramem(false, true);
  // The remembered choice is cleared as well, or a tick from the previous export would come back
  // with the next row change.
  Default_CB_PrvniVerzePlna = false;
  prvniVerzePlna = false;
  typExport = 0;
  RG_TypExport->setItemIndex(0);
  G_CisVZP->setCurrentIndex(m_model->index(0, 0));
  // Called directly too, so the options do not depend on the grid emitting a signal; a repeated
  // run for the same row gives the same result.
  ZmenaVyberu();
}

// setChecked emits toggled before it returns, so the flag must be up around it. Otherwise a forced
// tick would replace the user's remembered choice.
void OknoZadaniExportu::NastavPrvniVerzePlnaProgramem(bool zaskrtnout, bool povolit) {
  ExternalSetting_CB_PrvniVerzePlna = true;
  CB_PrvniVerzePlna->setChecked(zaskrtnout);
  CB_PrvniVerzePlna->setEnabled(povolit);
  ExternalSetting_CB_PrvniVerzePlna = false;
}

void OknoZadaniExportu::ZmenaVyberu() {
  // With no current row the index is -1 and is raised to 0, so the first version counts as chosen.
  const int radek = std::max(0, G_CisVZP->currentIndex().row());
  if (radek >= m_verze.size())
    return;
  verze = m_verze.at(radek).verze;
  const auto existuje = [this](auto podminka) { return std::any_of(m_verze.cbegin(), m_verze.cend(), podminka); };
  // Take versions 3, 2, 1. For 3 there is nothing newer, so the range choice is disabled, and the
  // box shows the user's remembered choice. For 2 both are open. For 1 the range is open, but
  // there is no older version to differ from, so the box is ticked and locked.
  RG_TypExport->setEnabled(existuje([this](const TVerzeRegistru &v) { return v.verze > verze; }));
  if (existuje([this](const TVerzeRegistru &v) { return v.verze < verze; }))
    NastavPrvniVerzePlnaProgramem(Default_CB_PrvniVerzePlna, true);
  else
    NastavPrvniVerzePlnaProgramem(true, false);
  // toggled is not emitted when the state stays the same, so the value is read from the box
  // itself.
  prvniVerzePlna = CB_PrvniVerzePlna->isChecked();
}

// For an existing file both Yes and No accept the path; they differ in prepsatSoubor, which tells
// the caller whether to overwrite. Any other answer returns the user to the path.
bool OknoZadaniExportu::KontrolaSouboru() {
  prepsatSoubor = true;
  const QString cesta = E_Soubor->text();
  if (QFileInfo::exists(cesta)) {
    switch (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Existence zadaného souboru"),
                                        QStringLiteral("Pozor, zadaný soubor existuje. Přejete si jej přepsat?"),
                                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes})) {
    case QMessageBox::Yes:
      return true;
    case QMessageBox::No:
      prepsatSoubor = false;
      return true;
    default:
      E_Soubor->setFocus();
      return false;
    }
  }
  QFile zkouska(cesta);
  // A new path is tried out by creating the file, which fails for instance when its folder does
  // not exist. The test for an empty path comes first, so no open is attempted then.
  if (cesta.isEmpty() || !zkouska.open(QIODevice::WriteOnly)) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"),
                                QStringLiteral("Chybně zadaný výstupní soubor!")});
    E_Soubor->setFocus();
    return false;
  }
  zkouska.close();
  // The trial file is removed, or the next check of the same path would ask about overwriting it.
  zkouska.remove();
  return true;
}

void OknoZadaniExportu::B_ExportClick() {
  if (!KontrolaSouboru())
    return;
  exportovatRozdily = true;
  soubor = E_Soubor->text();
  // A disabled group means no newer version exists, so 1, the chosen version alone, is used
  // whichever button is marked.
  typExport = RG_TypExport->isEnabled() ? RG_TypExport->itemIndex() : 1;
  setModalResult(mrOk);
}

} // namespace hx::ciselniky
