// The attachment dialog: stores one attachment of a patient (a report as PDF) as a new row of the
// multimedia documentation, without asking the user anything.
#include "ui/infra/HX_U_PRIL01.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/dialogy.h"
#include "core/data/multimdok.h"
#include "ui/infra/zprava.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_PRIL01, HX_F_PRIL01)

namespace {
const QString kCaption = QStringLiteral("Příloha - Detail");
}

THX_F_PRIL01::THX_F_PRIL01(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_PRIL01"), kCaption);
  resize(509, 180);
  L_Info = new QLabel(QStringLiteral("Probíhá uložení přílohy…"), this);
  L_Info->setObjectName(QStringLiteral("L_Info"));
  L_Info->setAlignment(Qt::AlignCenter);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(L_Info);
  TimerOnShow = new QTimer(this);
  TimerOnShow->setObjectName(QStringLiteral("TimerOnShow"));
  TimerOnShow->setSingleShot(true);
  TimerOnShow->setInterval(1);
  connect(TimerOnShow, &QTimer::timeout, this, &THX_F_PRIL01::TimerOnShowTimer);
  FD_Spojeni = std::make_unique<THX_Spojeni>(QStringLiteral("pril01"));
  FD_SpojeniUpdate = std::make_unique<THX_Spojeni>(QStringLiteral("pril01_update"));
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(*FD_Spojeni);
      HX_F_DM->NastavSpojeniForm(*FD_SpojeniUpdate);
    } catch (const EHX_Databaze &) {
      // Reported by the insert, which then has no connection.
    }
  }
  NactiPoziciOkna(this, false);
}

THX_F_PRIL01::~THX_F_PRIL01() {
  UlozPoziciOkna(this, false);
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(*FD_Spojeni);
    HX_F_DM->UkonciSpojeniForm(*FD_SpojeniUpdate);
  }
}

bool THX_F_PRIL01::NovaPrilohaAutomat(const TRec_MultimDok &Rec_MultimDok) {
  Akt_Rec_MultimDok = Rec_MultimDok;
  TypOperace = OperaceNovy;
  RezimAutomat = true;
  m_ulozeno = false;
  ShowModal();
  return m_ulozeno;
}

void THX_F_PRIL01::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  TimerOnShow->start();
}

void THX_F_PRIL01::TimerOnShowTimer() {
  TimerOnShow->stop();
  // The dialog is painted before the insert holds the window thread.
  QApplication::processEvents();
  try {
    if (!FD_SpojeniUpdate->jePripojeno())
      throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
    // One statement, committed by the connection at once.
    hx::ui::vlozPrilohuMultimDok(FD_SpojeniUpdate->db(), Akt_Rec_MultimDok);
    m_ulozeno = true;
  } catch (const EHX_Databaze &e) {
    L_Info->setText(QStringLiteral("Přílohu se nepodařilo uložit."));
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kCaption,
                                QStringLiteral("Přílohu se nepodařilo uložit.\n%1").arg(e.zprava())});
    return;
  }
  Zavri();
}
