// The token PIN dialog.
#include "codebooks/practice/HX_U_CERT_PIN.h"

#include "platform/crypto/certifikat.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/dialogy.h"

#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QPushButton>

// Asks for a PIN in a modal dialog and returns it through GetPIN. The OK handler copies the field
// into PIN and sets vysledekGetPIN. GetPIN reads both once ShowModal returns, so that flag alone
// decides whether the caller's string changes.
HX_FORMULAR(THX_F_CERT_PIN, HX_F_CERT_PIN)

THX_F_CERT_PIN::THX_F_CERT_PIN(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_CERT_PIN"), QStringLiteral("Zadejte PIN"));
  E_PIN = new TVkEdit(this);
  E_PIN->setObjectName(QStringLiteral("E_PIN"));
  E_PIN->setEchoMode(QLineEdit::Password);
  E_PIN->setStyleSheet(QStringLiteral("lineedit-password-character: 9679"));
  E_PIN->setMaxLength(10);
  // Zero digits match as well, so OK on an empty field makes GetPIN return true with an empty
  // string.
  E_PIN->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), E_PIN));
  auto *udaje = new QWidget(this);
  auto *form = new QFormLayout(udaje);
  form->setContentsMargins(0, 0, 0, 0);
  form->addRow(QStringLiteral("Zadejte PIN:"), E_PIN);
  hx::ui::PridejTlacitkaOkZavrit(this, udaje, B_OK, B_Zavrit);
  resize(sizeHint().expandedTo(QSize(300, 0)));
  connect(B_OK, &QPushButton::clicked, this, [this] {
    PIN = E_PIN->text();
    vysledekGetPIN = true;
    setModalResult(mrOk);
  });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
}

THX_F_CERT_PIN::~THX_F_CERT_PIN() {
  hx::crypto::Vymaz(PIN);
  E_PIN->clear();
}

bool THX_F_CERT_PIN::GetPIN(QString &pin) {
  // Closing without OK touches neither the flag nor PIN, so a result left from an earlier call
  // would count again if they were not reset here.
  vysledekGetPIN = false;
  hx::crypto::Vymaz(PIN);
  E_PIN->clear();
  ShowModal();
  // The field does not keep the PIN once it is handed on.
  E_PIN->clear();
  if (vysledekGetPIN)
    pin = PIN;
  hx::crypto::Vymaz(PIN);
  return vysledekGetPIN;
}

void THX_F_CERT_PIN::showEvent(QShowEvent *e) {
  TVkForm::showEvent(e);
  E_PIN->setFocus();
}
