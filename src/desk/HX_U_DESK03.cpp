// The opening splash: the desk is created and told to open the patient, then the splash closes itself.
#include "desk/HX_U_DESK03.h"

#include "desk/HX_U_DESK01.h"
#include "ui/infra/dialogy.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_DESK03, HX_F_DESK03)

THX_F_DESK03::THX_F_DESK03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK03"));
  setAttribute(Qt::WA_DeleteOnClose);
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Karta pacienta"));
  auto *l = new QVBoxLayout(this);
  auto *text = new QLabel(QStringLiteral("Strpení, probíhá otevření karty pacienta..."), this);
  text->setObjectName(QStringLiteral("L_Info"));
  text->setAlignment(Qt::AlignCenter);
  l->addWidget(text);
  resize(360, 90);
  T_Karta = new QTimer(this);
  T_Karta->setObjectName(QStringLiteral("T_Karta"));
  T_Karta->setSingleShot(true);
  T_Karta->setInterval(100);
  T_Close = new QTimer(this);
  T_Close->setObjectName(QStringLiteral("T_Close"));
  T_Close->setSingleShot(true);
  T_Close->setInterval(100);
  connect(T_Karta, &QTimer::timeout, this, [this] {
    Vytvor_HX_F_DESK01();
    if (HX_F_DESK01)
      // The splash's own timer is the short wait: the desk opens him at once, not on a timer of its own again.
      HX_F_DESK01->KartaPacienta(Rec_Kartoteka, true);
    T_Close->start();
  });
  connect(T_Close, &QTimer::timeout, this, [this] { setModalResult(mrOk); });
}

void THX_F_DESK03::KartaPacienta(const TRec_Kartoteka &rec) {
  Rec_Kartoteka = rec;
  ShowModal();
}

void THX_F_DESK03::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  T_Karta->start();
}
