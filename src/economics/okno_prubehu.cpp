// The module's progress window.
#include "economics/okno_prubehu.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/dialogy.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

// Runs a long job behind a modal window without a close button. Showing the window starts a
// single-shot timer, which after 200 ms calls the derived class's `proved()`; that job takes its
// connection from `spojeni()` and reports through `posun()` and `oznam()`, which process pending
// events so that the window repaints.
TOknoPrubehu::TOknoPrubehu(const QString &nazev, const QString &titulek, QWidget *parent) : TVkForm(parent) {
  setObjectName(nazev);
  hx::ui::NastavPevnyDialog(this, titulek);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto *l = new QVBoxLayout(this);
  L_Info = hx::ui::VytvorPopisek(this, "L_Info");
  L_Info->setMinimumWidth(520);
  l->addWidget(L_Info);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  l->addWidget(ProgressBar1);
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, [this] { proved(); });
  resize(560, sizeHint().height());
}

TOknoPrubehu::~TOknoPrubehu() {
  // Only a connection opened here is ended; one handed in through `Spojeni` stays with its owner.
  if (m_spojeni && HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(*m_spojeni);
}

void TOknoPrubehu::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  Timer1->start();
}

QSqlDatabase TOknoPrubehu::spojeni() {
  if (Spojeni.isValid())
    return Spojeni;
  // Opened on first use and kept, so later calls of the job share one connection.
  if (!m_spojeni) {
    m_spojeni = std::make_unique<THX_Spojeni>(objectName());
    if (HX_F_DM)
      HX_F_DM->NastavSpojeniForm(*m_spojeni);
  }
  return m_spojeni->db();
}

void TOknoPrubehu::posun(int pozice, int pocet) {
  // At least 1, because a range of 0 to 0 turns the bar into a busy indicator.
  ProgressBar1->setRange(0, qMax(pocet, 1));
  ProgressBar1->setValue(pozice);
  hx::session::zpracujUdalosti();
}

void TOknoPrubehu::oznam(const QString &text) {
  L_Info->setText(text);
  hx::session::zpracujUdalosti();
}
