// The password change dialog.
#include "ui/session/HX_F_Heslo.h"

#include "core/data/records_practice.h"
#include "ui/session/okna_spravy.h"
#include "core/session/prihlaseni.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/dialogy.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QPushButton>

// Lets a user enter a new password and passes it to the caller in the user's record; nothing here
// stores it on the server. ZmenaHesla remembers the user name, has sestav build the fields on
// first use and blocks in the modal dialog. stiskOk closes it with success only after both checks,
// and m_noveHeslo carries the password from there to the record.
THX_F_Heslo *HX_F_Heslo = nullptr;

THX_F_Heslo::THX_F_Heslo(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_Heslo"), QStringLiteral("Změna hesla"));
  if (!HX_F_Heslo)
    HX_F_Heslo = this;
  overHeslo = &hx::session::OverPrihlaseni;
}

// Built when the dialog is first asked for: it exists from the start, but its edits would only make the
// login dialog wait.
void THX_F_Heslo::sestav() {
  // The first edit doubles as the mark that the form is built; without this test a second call
  // would add another set of fields.
  if (E_OldPassword)
    return;
  const auto heslo = [this](const char *jmeno) {
    auto *e = new TVkEdit(this);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setEchoMode(QLineEdit::Password);
    return e;
  };
  E_OldPassword = heslo("E_OldPassword");
  E_NewPassword = heslo("E_NewPassword");
  E_NewPassword1 = heslo("E_NewPassword1");
  auto *udaje = new QWidget(this);
  auto *form = new QFormLayout(udaje);
  form->setContentsMargins(0, 0, 0, 0);
  form->addRow(QStringLiteral("Původní heslo:"), E_OldPassword);
  form->addRow(QStringLiteral("Nové heslo:"), E_NewPassword);
  form->addRow(QStringLiteral("Nové heslo pro kontrolu:"), E_NewPassword1);
  hx::ui::PridejTlacitkaOkZavrit(this, udaje, B_OK, B_Zavrit);
  // A fixed dialog keeps the size it has when it first shows.
  resize(sizeHint().expandedTo(QSize(380, 0)));

  connect(B_OK, &QPushButton::clicked, this, &THX_F_Heslo::stiskOk);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
}

THX_F_Heslo::~THX_F_Heslo() {
  if (HX_F_Heslo == this)
    HX_F_Heslo = nullptr;
}

// The record's Password is touched only on success, so a cancelled dialog leaves it as it was.
bool THX_F_Heslo::ZmenaHesla(TRec_CisUzi &rec) {
  m_userName = rec.UserName;
  m_noveHeslo.clear();
  VysledekZmenaHesla = false;
  sestav();
  ShowModal();
  if (VysledekZmenaHesla)
    rec.Password = m_noveHeslo;
  m_noveHeslo.fill(QLatin1Char(' '));
  m_noveHeslo.clear();
  return VysledekZmenaHesla;
}

void THX_F_Heslo::showEvent(QShowEvent *e) {
  TVkForm::showEvent(e);
  // Does nothing after ZmenaHesla, but a dialog shown in another way would otherwise have null
  // edits below.
  sestav();
  E_OldPassword->clear();
  E_NewPassword->clear();
  E_NewPassword1->clear();
  E_OldPassword->setFocus();
}

// An empty overHeslo counts as a refusal, because calling an empty std::function throws. After
// either error the dialog stays open for another try.
void THX_F_Heslo::stiskOk() {
  const auto chyba = [this](const QString &text) {
    const QString titulek = QStringLiteral("Chyba zadaných údajů");
    if (zobrazChybu)
      zobrazChybu(titulek, text);
    else
      hx::session::Zprava(this, QMessageBox::Critical, titulek, text);
  };
  // The old password is proved by the server itself, not by a copy kept in memory.
  if (!overHeslo || !overHeslo(m_userName, E_OldPassword->text())) {
    chyba(QStringLiteral("Chybně zadané původní heslo!"));
    E_OldPassword->setFocus();
    return;
  }
  // The comparison is exact: "Abc" and "abc" are refused.
  if (E_NewPassword->text() != E_NewPassword1->text()) {
    chyba(QStringLiteral("Chybně zadané nové heslo pro kontrolu!"));
    E_NewPassword->setFocus();
    return;
  }
  m_noveHeslo = E_NewPassword->text();
  VysledekZmenaHesla = true;
  setModalResult(mrOk);
}
