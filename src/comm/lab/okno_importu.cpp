// The modal window of one file's import.
#include "comm/lab/okno_importu.h"

#include "comm/lab/HX_U_LABI06.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

// Runs the import of one file inside a modal window and asks about unknown patients. The caller
// hands over the context and file, then Import() shows the window; showing starts a timer, the
// timer starts the work, and the derived class does it in proved(). The result is kept in the
// window until the next import.
THX_F_LABI06_VysledekPrirazeniVysetreni ZeptejSeNaNeznamehoPacienta(TRec_Kartoteka &rec) {
  // This answer, leaving the examination out, holds when the dialog could not be created.
  THX_F_LABI06_VysledekPrirazeniVysetreni odpoved = VysledekPrirazeniVysetreni_VynechaniVysetreni;
  Vytvor_HX_F_LABI06();
  if (HX_F_LABI06)
    HX_F_LABI06->PriradVysetreni(odpoved, rec);
  Uvolni_HX_F_LABI06();
  return odpoved;
}

TOknoImportu::TOknoImportu(QWidget *parent, const QString &nazev, const QString &titulek) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, nazev, titulek);
  // Without the close button the title bar offers no way to close the window during the import.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto *l = new QGridLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Soubor:"), this), 0, 0);
  L_Soubor = hx::ui::VytvorPopisek(this, "L_Soubor");
  L_Soubor->setMinimumWidth(420);
  l->addWidget(L_Soubor, 0, 1);
  l->addWidget(new QLabel(QStringLiteral("Pacient:"), this), 1, 0);
  L_Pacient = hx::ui::VytvorPopisek(this, "L_Pacient");
  l->addWidget(L_Pacient, 1, 1);
  l->setColumnStretch(1, 1);
  T_Start = new QTimer(this);
  T_Start->setObjectName(QStringLiteral("T_Start"));
  // One shot after a millisecond: the work starts from the event loop, once the show event has
  // been handled.
  T_Start->setSingleShot(true);
  T_Start->setInterval(1);
  connect(T_Start, &QTimer::timeout, this, &TOknoImportu::spust);
  resize(560, sizeHint().height());
}

void TOknoImportu::NastavImport(const hx::lab::TKontextImportu &kontext, const hx::lab::TSouborImportu &soubor) {
  m_kontext = kontext;
  m_soubor = soubor;
}

bool TOknoImportu::Import(bool &PreruseniImportu) {
  // Drops the result of an earlier import, so it cannot be returned again.
  m_vysledek = {};
  // Blocks until spust() sets the modal result.
  ShowModal();
  PreruseniImportu = m_vysledek.preruseniImportu;
  return m_vysledek.vysledekImportu;
}

void TOknoImportu::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  T_Start->start();
}

void TOknoImportu::spust() {
  L_Soubor->setText(QDir::toNativeSeparators(m_soubor.impSoubor));
  L_Pacient->clear();
  // The callbacks are changed on a copy. Changing the member would wrap the patient callback once
  // more at each repeated import.
  hx::lab::TKontextImportu k = m_kontext;
  if (!k.neznamyPacient)
    k.neznamyPacient = &ZeptejSeNaNeznamehoPacienta;
  const auto predchozi = k.zobrazPacienta;
  k.zobrazPacienta = [this, predchozi](const QString &pacient) {
    L_Pacient->setText(pacient);
    if (predchozi)
      predchozi(pacient);
    // The import occupies the event loop, so events are processed here to let the new patient name
    // be painted.
    hx::session::zpracujUdalosti();
  };
  m_vysledek = proved(k, m_soubor);
  // Files that could not be deleted are reported while the window is still open; the import result
  // stays unchanged.
  for (const QString &chyba : m_vysledek.chybyMazani)
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Vymazání souboru"), chyba});
  // Closes the window after failure too; the outcome is read from the result, not from mrOk.
  setModalResult(mrOk);
}
