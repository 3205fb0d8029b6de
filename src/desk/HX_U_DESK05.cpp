// The workplace information window of the desk.
#include "desk/HX_U_DESK05.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/dialogy.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Shows the patient's name and the current workplace in a modal window that closes by itself.
// ZobrazInfo fills the labels before showing; showEvent then starts the one-second timer, and its
// timeout and the OK button share one way out.
HX_FORMULAR(THX_F_DESK05, HX_F_DESK05)

THX_F_DESK05::THX_F_DESK05(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK05"));
  setAttribute(Qt::WA_DeleteOnClose);
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Karta pacienta"));
  auto *l = new QVBoxLayout(this);
  QFont pismo = font();
  pismo.setPixelSize(16);
  L_Pacient = new QLabel(this);
  L_Pacient->setObjectName(QStringLiteral("L_Pacient"));
  L_Pracoviste = new QLabel(this);
  L_Pracoviste->setObjectName(QStringLiteral("L_Pracoviste"));
  for (QLabel *popisek : {L_Pacient, L_Pracoviste}) {
    popisek->setFont(pismo);
    popisek->setAlignment(Qt::AlignCenter);
    l->addWidget(popisek);
  }
  B_OK = new QPushButton(QStringLiteral("OK"), this);
  B_OK->setObjectName(QStringLiteral("B_OK"));
  B_OK->setDefault(true);
  TlacitkoZrusit = B_OK;
  l->addWidget(B_OK, 0, Qt::AlignHCenter);
  resize(420, 140);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(1000);
  // The timer is stopped first, so after a click on OK it cannot fire again for a window already
  // closing.
  const auto zavri = [this] {
    Timer1->stop();
    setModalResult(mrOk);
  };
  connect(Timer1, &QTimer::timeout, this, zavri);
  connect(B_OK, &QPushButton::clicked, this, zavri);
}

// Without the data module the workplace label is left empty and the window is still shown.
void THX_F_DESK05::ZobrazInfo(const TRec_Kartoteka &rec) {
  L_Pacient->setText(SpojTexty({rec.titul, rec.jmeno, rec.prijmeni}, QStringLiteral(" ")));
  L_Pracoviste->setText(HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.naz : QString());
  ShowModal();
}

void THX_F_DESK05::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  // Started on showing, not on creation, so the second counts from when the window appears.
  Timer1->start();
}
