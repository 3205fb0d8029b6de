// The login dialog: the form over the sign-in of the session module.
#include "ui/session/HX_F_Prihlaseni.h"

#include "core/data/HX_U_DM.h"
#include "core/session/log_startu.h"
#include "ui/katalog/odlozeny_zapis.h"
#include "ui/session/okna_spravy.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/dialogy.h"

#include <QtCore/QEvent>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QPushButton>

// Signs a user in from the dialog, from given credentials or by the data module's login type. All
// three ways meet in PrihlasUzivatele, which calls the session module, records the reason of a
// refusal and reports the error. The two public entries reset the result and the reason first and
// return false without a data module. In the dialog a refusal leaves the window open, and a
// success closes it.
THX_F_Prihlaseni *HX_F_Prihlaseni = nullptr;

THX_F_Prihlaseni::THX_F_Prihlaseni(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_Prihlaseni"), QStringLiteral("Přihlášení uživatele"));
  if (!HX_F_Prihlaseni)
    HX_F_Prihlaseni = this;
  CB_UserName = new TVkComboBox(this);
  CB_UserName->setObjectName(QStringLiteral("CB_UserName"));
  CB_UserName->setEditable(true);
  CB_UserName->setInsertPolicy(QComboBox::NoInsert);
  CB_UserName->setMinimumWidth(220);
  E_Password = new TVkEdit(this);
  E_Password->setObjectName(QStringLiteral("E_Password"));
  E_Password->setEchoMode(QLineEdit::Password);
  auto *udaje = new QWidget(this);
  auto *form = new QFormLayout(udaje);
  form->setContentsMargins(0, 0, 0, 0);
  form->addRow(QStringLiteral("Uživatelské jméno:"), CB_UserName);
  form->addRow(QStringLiteral("Heslo:"), E_Password);
  hx::ui::PridejTlacitkaOkZavrit(this, udaje, B_Ok, B_Konec, "B_Ok", "B_Konec");
  setTabOrder(CB_UserName, E_Password);
  setTabOrder(E_Password, B_Ok);
  setTabOrder(B_Ok, B_Konec);
  // A fixed dialog keeps the size it has when it first shows.
  resize(sizeHint().expandedTo(QSize(380, 0)));

  // In the password Enter presses the default button; everywhere else it moves on as Tab does.
  E_Password->installEventFilter(this);
  connect(B_Ok, &QPushButton::clicked, this, &THX_F_Prihlaseni::stiskOk);
  connect(B_Konec, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
}

THX_F_Prihlaseni::~THX_F_Prihlaseni() {
  if (HX_F_Prihlaseni == this)
    HX_F_Prihlaseni = nullptr;
}

// A hidden dialog is not used as the parent of the box, which matters for sign-ins that run
// without showing the window.
void THX_F_Prihlaseni::chyba(const QString &titulek, const QString &text) {
  if (zobrazChybu) {
    zobrazChybu(titulek, text);
    return;
  }
  hx::session::Zprava(isVisible() ? this : nullptr, QMessageBox::Critical, titulek, text);
}

bool THX_F_Prihlaseni::Prihlaseni() {
  VysledekPrihlaseni = false;
  DuvodOdmitnuti = TDuvodOdmitnuti::Zadny;
  if (!HX_F_DM)
    return false;
  // Other types than 0 make one attempt with empty name and password; the dialog is not shown even
  // when it fails.
  if (HX_F_DM->LoginType != 0) {
    VysledekPrihlaseni = PrihlasUzivatele({}, {}, false);
    return VysledekPrihlaseni;
  }
  ShowModal();
  // Closing the dialog counts as cancelled only if no reason is set. After a refused attempt the
  // reason of that refusal is kept for the caller.
  if (!VysledekPrihlaseni && DuvodOdmitnuti == TDuvodOdmitnuti::Zadny)
    DuvodOdmitnuti = TDuvodOdmitnuti::Zruseno;
  return VysledekPrihlaseni;
}

bool THX_F_Prihlaseni::AutomatickePrihlaseni(const QString &userName, const QString &password) {
  VysledekPrihlaseni = false;
  DuvodOdmitnuti = TDuvodOdmitnuti::Zadny;
  if (!HX_F_DM)
    return false;
  // A failure is reported before Prihlaseni starts afresh, so with type 0 the user sees the error
  // first and then the dialog.
  if (PrihlasUzivatele(userName, password, false))
    return VysledekPrihlaseni = true;
  return Prihlaseni();
}

void THX_F_Prihlaseni::showEvent(QShowEvent *e) {
  TVkForm::showEvent(e);
  qCInfo(hxStart) << "přihlašovací okno zobrazeno";
  CB_UserName->clear();
  CB_UserName->addItems(PosledniUzivatele());
  E_Password->clear();
  // The focus goes to the first thing left to enter: the name when none is known, the password
  // when one name is filled in. With several names the latest is preselected but the focus stays
  // on the choice.
  if (CB_UserName->count() == 0) {
    CB_UserName->setFocus();
  } else if (CB_UserName->count() == 1) {
    CB_UserName->setCurrentIndex(0);
    E_Password->setFocus();
  } else {
    CB_UserName->setCurrentIndex(0);
    CB_UserName->setFocus();
  }
}

// EnterAsTab applies to the whole form, so it is switched as the focus enters and leaves the
// password. The event is not consumed and goes on to the base class.
bool THX_F_Prihlaseni::eventFilter(QObject *o, QEvent *e) {
  if (o == E_Password) {
    if (e->type() == QEvent::FocusIn)
      EnterAsTab = false;
    else if (e->type() == QEvent::FocusOut)
      EnterAsTab = true;
  }
  return TVkForm::eventFilter(o, e);
}

void THX_F_Prihlaseni::stiskOk() {
  // Without a name the server's refusal would say nothing useful: the dialog asks for the name.
  if (CB_UserName->currentText().trimmed().isEmpty()) {
    // Forgets the reason of an earlier refusal, so closing the dialog after this message counts as
    // cancelled.
    DuvodOdmitnuti = TDuvodOdmitnuti::Zadny;
    chyba(QStringLiteral("Chyba zadaných údajů"), QStringLiteral("Uživatelské jméno musí být vyplněné!"));
    CB_UserName->setFocus();
    return;
  }
  if (PrihlasUzivatele(CB_UserName->currentText(), E_Password->text(), true)) {
    VysledekPrihlaseni = true;
    setModalResult(mrOk);
  }
}

// HX_F_DM must exist, as it is dereferenced at once; Prihlaseni and AutomatickePrihlaseni test it
// before they get here.
bool THX_F_Prihlaseni::PrihlasUzivatele(const QString &userName, const QString &password, bool zDialogu) {
  // The session's start opens the modules' windows and calls their entries.
  hx::session::zapisOdlozenaOkna();
  const hx::session::TVysledekPrihlaseni v = hx::session::PrihlasUzivatele(*HX_F_DM, userName, password);
  // Copied before the result is tested, so that a refusal also replaces what the previous attempt
  // left.
  BezZaznamuUzivatele = v.bezZaznamuUzivatele;
  DuvodOdmitnuti = v.duvod;
  if (!v.ok()) {
    chyba(QStringLiteral("Chyba při přihlášení"), v.chyba);
    // Only a sign-in from the dialog touches the password field and the list of last users; stored
    // and integrated logins leave both alone.
    if (zDialogu) {
      E_Password->selectAll();
      E_Password->setFocus();
    }
    return false;
  }
  if (zDialogu)
    UlozPoslednihoUzivatele(userName);
  return true;
}

// Does nothing unless the last sign-in set BezZaznamuUzivatele, so it can be called after any
// login.
void THX_F_Prihlaseni::ZapisPrihlaseniBezZaznamu() const {
  if (BezZaznamuUzivatele && HX_F_DM)
    hx::session::ZapisPrihlaseniBezZaznamu(HX_F_DM->Rec_Akt_Uzivatel.UserName);
}

QStringList THX_F_Prihlaseni::PosledniUzivatele() const { return hx::session::PosledniUzivatele(KlicRegistruZakladni); }

void THX_F_Prihlaseni::UlozPoslednihoUzivatele(const QString &userName) {
  hx::session::UlozPoslednihoUzivatele(KlicRegistruZakladni, userName);
}
