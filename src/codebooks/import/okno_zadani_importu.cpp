// The import dialog of the codebook difference files.
#include "codebooks/import/okno_zadani_importu.h"

#include "codebooks/import/import_rozdilu.h"
#include "core/data/UzivatelParametry.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace hx::ciselniky {

namespace {

// Asks for the difference file to import and lets the dialog end with a confirmation only once the
// file has passed its check. ZadaniImportRozdilu verifies the right, proposes a file name and runs
// the dialog; the buttons merely trigger the two actions, and the import action calls
// KontrolaImportRozdilu. The kind in TypCis links the two methods, so it must be set before the
// check runs.
const QString kFiltrXml = QStringLiteral("Soubory XML (*.xml);;Všechny soubory (*)");

} // namespace

OknoZadaniImportu::OknoZadaniImportu(TRodina rodina, const QString &nazev, QWidget *parent)
    : TVkForm(parent), m_rodina(rodina) {
  hx::ui::NastavPevnyDialog(this, nazev, QStringLiteral("Import rozdílového souboru číselníku ") + OznaceniRodiny(rodina));
  auto *obsah = new QWidget(this);
  auto *radek = new QHBoxLayout(obsah);
  radek->setContentsMargins(0, 0, 0, 0);
  radek->addWidget(new QLabel(QStringLiteral("Soubor:"), obsah));
  E_Soubor = new TVkFilenameEdit(obsah);
  E_Soubor->setObjectName(QStringLiteral("E_Soubor"));
  E_Soubor->Filter = kFiltrXml;
  E_Soubor->DialogTitle = QStringLiteral("Rozdílový soubor");
  E_Soubor->setMinimumWidth(400);
  radek->addWidget(E_Soubor, 1);
  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_Import, B_Zavrit, "B_Import", "B_Zavrit");
  Act_Import = hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_Import"), QStringLiteral("Import rozdílů"),
                                       QStringLiteral("Spuštění importu rozdílového souboru číselníku"));
  Act_Zavrit = hx::ui::akceOkna(this, QStringLiteral("Act_Zavrit"), QStringLiteral("Zavřít"),
                                QStringLiteral("Ukončení importu rozdílového souboru číselníku"),
                                QKeySequence(Qt::Key_Escape));
  B_Import->setText(Act_Import->text());
  B_Import->setToolTip(Act_Import->toolTip());
  B_Zavrit->setToolTip(Act_Zavrit->toolTip());
  connect(B_Import, &QPushButton::clicked, Act_Import, &QAction::trigger);
  connect(B_Zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  // A failed check returns without a modal result, so the dialog stays open for another file. The
  // flag and the path are stored before the dialog ends.
  connect(Act_Import, &QAction::triggered, this, [this] {
    if (!KontrolaImportRozdilu())
      return;
    importovatRozdily = true;
    soubor = E_Soubor->text();
    setModalResult(mrOk);
  });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  resize(sizeHint().expandedTo(QSize(560, 0)));
}

// Writes souborOut only after a confirmation; a missing right or a cancelled dialog leaves it
// alone.
bool OknoZadaniImportu::ZadaniImportRozdilu(const QString &typ, QString &souborOut) {
  TypCis = typ;
  const QString pravo = PravoDruhu(m_rodina, typ);
  // A kind for which no right is found is refused at once, without asking MaPravo about an empty
  // name.
  if (pravo.isEmpty() || !hx::session::MaPravo(pravo, OpravneniAktualizace, FormCaption()))
    return false;
  // Cleared for each run, so that closing the dialog does not repeat an earlier confirmation.
  importovatRozdily = false;
  E_Soubor->setText(NavrhSouboruImportu(m_rodina, SlozkaVymeny()));
  ShowModal();
  if (importovatRozdily)
    souborOut = soubor;
  return importovatRozdily;
}

// An empty text from the file check means success. Otherwise that text is shown and the focus goes
// back to the file field.
bool OknoZadaniImportu::KontrolaImportRozdilu() {
  const QString chyba = KontrolaSouboruRozdilu(m_rodina, TypCis, E_Soubor->text());
  if (chyba.isEmpty())
    return true;
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaného souboru"), chyba});
  E_Soubor->setFocus();
  return false;
}

} // namespace hx::ciselniky
