// The export of received packets: its dialog and its progress window.
#include "comm/lab/HX_U_ExpElKomIn01.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <optional>

// Exports received packets through two modal windows. The first checks the user's right, offers a
// year and a folder, and validates them; the second receives these settings, runs the export and
// shows its progress. The export runs in the second window's own thread, started by a timer after
// the window is shown, and that window closes itself when done. The first one then remains open
// for another export.
HX_FORMULAR(THX_F_ExpElKomIn01, HX_F_ExpElKomIn01)
HX_FORMULAR(THX_F_ExpElKomIn02, HX_F_ExpElKomIn02)

namespace {
const QString Titulek = QStringLiteral("Export tabulky \"ElKomIn\" (DASTA pakety)");
}

THX_F_ExpElKomIn01::THX_F_ExpElKomIn01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_ExpElKomIn01"));
  hx::ui::NastavPevnyDialog(this, Titulek);
  auto *l = new QGridLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Složka:"), this), 0, 0);
  E_Slozka = new TVkDirectoryEdit(this);
  E_Slozka->setObjectName(QStringLiteral("E_Slozka"));
  E_Slozka->setMinimumWidth(420);
  l->addWidget(E_Slozka, 0, 1);
  l->addWidget(new QLabel(QStringLiteral("Rok:"), this), 1, 0);
  E_Rok = new QSpinBox(this);
  E_Rok->setObjectName(QStringLiteral("E_Rok"));
  E_Rok->setRange(1900, 9999);
  l->addWidget(E_Rok, 1, 1, Qt::AlignLeft);
  auto *b = new QHBoxLayout;
  b->addStretch();
  B_Export = new QPushButton(QStringLiteral("Export"), this);
  B_Export->setObjectName(QStringLiteral("B_Export"));
  B_Export->setDefault(true);
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  // Keeps this button from taking over as the default from Export when it gets the focus.
  B_Zavrit->setAutoDefault(false);
  b->addWidget(B_Export);
  b->addWidget(B_Zavrit);
  l->addLayout(b, 2, 0, 1, 2);
  TlacitkoZrusit = B_Zavrit;
  connect(B_Export, &QPushButton::clicked, this, &THX_F_ExpElKomIn01::Export);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  resize(560, sizeHint().height());
}

void THX_F_ExpElKomIn01::ExportDat() {
  // The packets are the practice's received results: writing them out takes the lab import's right.
  if (!hx::session::MaPravo(QStringLiteral("LABIMP"), OpravneniAktualizace, Titulek))
    return;
  // Each opening starts again from the current year and the program's folder; earlier choices are
  // not kept.
  Nastaveni.rok = QDate::currentDate().year();
  Nastaveni.slozka = QCoreApplication::applicationDirPath();
  E_Rok->setValue(Nastaveni.rok);
  E_Slozka->setText(Nastaveni.slozka);
  ShowModal();
}

void THX_F_ExpElKomIn01::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  E_Rok->setFocus();
}

void THX_F_ExpElKomIn01::Export() {
  Nastaveni.rok = E_Rok->value();
  Nastaveni.slozka = E_Slozka->text().trimmed();
  if (Nastaveni.rok == 0) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"),
                                QStringLiteral("Chybně zadaný rok!")});
    E_Rok->setFocus();
    return;
  }
  // The folder must already exist; a path to a file is refused as well, and nothing is created
  // here.
  if (Nastaveni.slozka.isEmpty() || !QFileInfo(Nastaveni.slozka).isDir()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"),
                                QStringLiteral("Chybně zadaná složka!")});
    E_Slozka->setFocus();
    return;
  }
  // A local object is enough, because ExportDat returns only after the modal window has ended.
  THX_F_ExpElKomIn02 prubeh(this);
  prubeh.ExportDat(Nastaveni);
}

THX_F_ExpElKomIn02::THX_F_ExpElKomIn02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_ExpElKomIn02"));
  hx::ui::NastavPevnyDialog(this, Titulek);
  // The export offers no way to cancel, so the title bar gets no close button.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto *l = new QVBoxLayout(this);
  auto *r = new QHBoxLayout;
  r->addWidget(new QLabel(QStringLiteral("Probíhá export DASTA paketů..."), this));
  r->addStretch();
  L_Pocet = hx::ui::VytvorPopisek(this, "L_Pocet");
  L_Pocet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  r->addWidget(L_Pocet);
  l->addLayout(r);
  PB_Export = new QProgressBar(this);
  PB_Export->setObjectName(QStringLiteral("PB_Export"));
  l->addWidget(PB_Export);
  T_Start = new QTimer(this);
  // One shot per showing: the work starts from the event loop, after showEvent has returned, and
  // not inside it.
  T_Start->setSingleShot(true);
  T_Start->setInterval(1);
  connect(T_Start, &QTimer::timeout, this, &THX_F_ExpElKomIn02::proved);
  resize(420, sizeHint().height());
}

void THX_F_ExpElKomIn02::ExportDat(const THX_F_ExpElKomIn_Nastaveni &nastaveni) {
  // Must be set before ShowModal, because showing the window starts the timer that leads to
  // proved().
  m_nastaveni = nastaveni;
  ShowModal();
}

void THX_F_ExpElKomIn02::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  T_Start->start();
}

void THX_F_ExpElKomIn02::proved() {
  const QString nadpis = QStringLiteral("Export DASTA paketů");
  try {
    // Declared outside the condition so that a borrowed connection lasts for the whole export, and
    // before `db` so that the handle is destroyed ahead of the loan.
    std::optional<hx::data::VypujceneSpojeni> pujcene;
    QSqlDatabase db = Spojeni;
    if (!db.isValid()) {
      pujcene.emplace();
      db = pujcene->db();
    }
    // Called back with the position and the total; 37 of 120 shows "37 / 120". Events are
    // processed each time, since the export occupies the thread that has to repaint the window.
    const hx::lab::TVysledekExportu v = hx::lab::ExportujPakety(db, m_nastaveni, [this](qint32 pozice, qint32 pocet) {
      PB_Export->setRange(0, pocet);
      PB_Export->setValue(pozice);
      L_Pocet->setText(QStringLiteral("%1 / %2").arg(pozice).arg(pocet));
      hx::session::zpracujUdalosti();
    });
    QString text = QStringLiteral("Export DASTA paketů dokončen.\n\nCelkem vyexportováno ") + QString::number(v.paketu) +
                   QStringLiteral(" paketů.");
    // Results without a stored packet are reported only if there were some, so the packet count
    // can be lower than the number of results.
    if (v.hlavicekBezPaketu > 0)
      text += QStringLiteral("\nVýsledků bez uloženého paketu (vynecháno): ") + QString::number(v.hlavicekBezPaketu);
    hx::ui::informace(this, nadpis, text);
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, nadpis,
                                QStringLiteral("Během exportu DASTA paketů došlo k chybě!\n") +
                                    QString::fromStdString(e.what()) + QStringLiteral("\n")});
  }
  // Reached after success and after a reported error alike; otherwise the window, which has no
  // close button, would stay open. The caller is not told which of the two happened.
  setModalResult(mrOk);
}
