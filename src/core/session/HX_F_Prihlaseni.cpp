// The login dialog, the three ways of signing in and the check of the application user.
#include "core/session/HX_F_Prihlaseni.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_LOGAPP.h"
#include "core/session/log_startu.h"
#include "core/session/ulozene_udaje.h"
#include "platform/registry.h"
#include "platform/system.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int kPocetPoslednich = 5;

QString klicLogedUsers(const QString &zakladni) { return zakladni + QStringLiteral("\\LogedUsers"); }

QAtomicInt g_overeni;

} // namespace

THX_F_Prihlaseni *HX_F_Prihlaseni = nullptr;

THX_F_Prihlaseni::THX_F_Prihlaseni(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("HX_F_Prihlaseni"));
  if (!HX_F_Prihlaseni)
    HX_F_Prihlaseni = this;
  setWindowTitle(QStringLiteral("Přihlášení uživatele"));
  CB_UserName = new QComboBox(this);
  CB_UserName->setObjectName(QStringLiteral("CB_UserName"));
  CB_UserName->setEditable(true);
  CB_UserName->setInsertPolicy(QComboBox::NoInsert);
  CB_UserName->setMinimumWidth(220);
  E_Password = new QLineEdit(this);
  E_Password->setObjectName(QStringLiteral("E_Password"));
  E_Password->setEchoMode(QLineEdit::Password);
  B_Ok = new QPushButton(QStringLiteral("OK"), this);
  B_Ok->setObjectName(QStringLiteral("B_Ok"));
  B_Ok->setDefault(true);
  B_Konec = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Konec->setObjectName(QStringLiteral("B_Konec"));
  B_Konec->setAutoDefault(false);

  auto *form = new QFormLayout;
  form->addRow(QStringLiteral("Uživatelské jméno:"), CB_UserName);
  form->addRow(QStringLiteral("Heslo:"), E_Password);
  auto *tlacitka = new QDialogButtonBox(this);
  tlacitka->addButton(B_Ok, QDialogButtonBox::AcceptRole);
  tlacitka->addButton(B_Konec, QDialogButtonBox::RejectRole);
  auto *l = new QVBoxLayout(this);
  l->addLayout(form);
  l->addWidget(tlacitka);

  // Enter in the name moves on to the password, as everywhere in the program; in the password it
  // presses the default button.
  CB_UserName->installEventFilter(this);
  if (CB_UserName->lineEdit())
    CB_UserName->lineEdit()->installEventFilter(this);
  connect(B_Ok, &QPushButton::clicked, this, &THX_F_Prihlaseni::stiskOk);
  connect(B_Konec, &QPushButton::clicked, this, &QDialog::reject);
}

THX_F_Prihlaseni::~THX_F_Prihlaseni() {
  if (HX_F_Prihlaseni == this)
    HX_F_Prihlaseni = nullptr;
}

QString THX_F_Prihlaseni::TextOdmitnuti() {
  return QStringLiteral("Při pokusu o přihlášení došlo k chybě, datový zdroj odmítl zadaného uživatele z důvodu "
                        "neexistence, zablokování nebo pokusu o duplicitní přihlášení.\n\nZkontrolujte uživatelské "
                        "jméno a heslo a pokuste se o nové přihlášení.");
}

void THX_F_Prihlaseni::chyba(const QString &titulek, const QString &text) {
  if (zobrazChybu) {
    zobrazChybu(titulek, text);
    return;
  }
  QMessageBox::critical(isVisible() ? this : parentWidget(), titulek, text);
}

bool THX_F_Prihlaseni::Prihlaseni() {
  VysledekPrihlaseni = false;
  DuvodOdmitnuti = TDuvodOdmitnuti::Zadny;
  if (!HX_F_DM)
    return false;
  if (HX_F_DM->LoginType != 0) {
    VysledekPrihlaseni = PrihlasUzivatele({}, {}, false);
    return VysledekPrihlaseni;
  }
  if (exec() != QDialog::Accepted)
    VysledekPrihlaseni = false;
  if (!VysledekPrihlaseni && DuvodOdmitnuti == TDuvodOdmitnuti::Zadny)
    DuvodOdmitnuti = TDuvodOdmitnuti::Zruseno;
  return VysledekPrihlaseni;
}

bool THX_F_Prihlaseni::AutomatickePrihlaseni(const QString &userName, const QString &password) {
  VysledekPrihlaseni = false;
  DuvodOdmitnuti = TDuvodOdmitnuti::Zadny;
  if (!HX_F_DM)
    return false;
  if (PrihlasUzivatele(userName, password, false))
    return VysledekPrihlaseni = true;
  return Prihlaseni();
}

void THX_F_Prihlaseni::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  qCInfo(hxStart) << "přihlašovací okno zobrazeno";
  CB_UserName->clear();
  CB_UserName->addItems(PosledniUzivatele());
  E_Password->clear();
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

bool THX_F_Prihlaseni::eventFilter(QObject *o, QEvent *e) {
  if (e->type() == QEvent::KeyPress && (o == CB_UserName || o == CB_UserName->lineEdit())) {
    const auto *k = static_cast<QKeyEvent *>(e);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !CB_UserName->view()->isVisible()) {
      E_Password->setFocus();
      E_Password->selectAll();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void THX_F_Prihlaseni::stiskOk() {
  if (PrihlasUzivatele(CB_UserName->currentText(), E_Password->text(), true)) {
    VysledekPrihlaseni = true;
    accept();
  }
}

bool THX_F_Prihlaseni::PrihlasUzivatele(const QString &userName, const QString &password, bool zDialogu) {
  THX_F_DM &dm = *HX_F_DM;
  BezZaznamuUzivatele = false;
  DuvodOdmitnuti = TDuvodOdmitnuti::Zadny;
  QString jmeno;
  QString heslo;
  switch (dm.LoginType) {
  case 1:
    // The stored credentials the shell read from the settings, unless the caller gives its own.
    jmeno = userName.isEmpty() ? dm.Rec_Akt_Uzivatel.UserName : userName;
    heslo = userName.isEmpty() ? dm.Rec_Akt_Uzivatel.Password : password;
    break;
  case 2:
    jmeno = hx::platform::osUserName();
    break;
  default:
    jmeno = userName;
    heslo = password;
  }
  dm.Rec_Akt_Uzivatel = VratPrazdnyRec_CisUzi();
  dm.Rec_Akt_Uzivatel.UserName = jmeno;
  try {
    // The password goes to the driver's own settings only; the program keeps no copy of it.
    dm.NastavSpojeni(dm.LoginType == 2 ? QString() : jmeno, dm.LoginType == 2 ? QString() : heslo);
  } catch (const EHX_Databaze &e) {
    heslo.fill(QLatin1Char(' '));
    DuvodOdmitnuti = TDuvodOdmitnuti::ChybaServeru;
    chyba(QStringLiteral("Chyba při přihlášení"),
          QStringLiteral("Přihlášení k databázi se nezdařilo.\n\n") + e.zprava());
    if (zDialogu) {
      E_Password->selectAll();
      E_Password->setFocus();
    }
    return false;
  }
  heslo.fill(QLatin1Char(' '));
  if (!OverUzivatele(jmeno)) {
    dm.UkonciSpojeni();
    dm.Rec_Akt_Uzivatel = VratPrazdnyRec_CisUzi();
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

bool THX_F_Prihlaseni::OverUzivatele(const QString &userName) {
  THX_F_DM &dm = *HX_F_DM;
  bool nalezen = false;
  TRec_CisUzi rec;
  try {
    QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(), QStringLiteral("select * from Users where upper(UserName) = upper(?)"),
                                  {userName});
    while (q.next()) {
      if (q.value(QStringLiteral("UserName")).toString().toUpper() == userName.toUpper()) {
        NaplnRec_CisUzi(q.record(), rec);
        nalezen = true;
        break;
      }
    }
  } catch (const EHX_Databaze &e) {
    DuvodOdmitnuti = TDuvodOdmitnuti::ChybaServeru;
    chyba(QStringLiteral("Chyba při přihlášení"), e.zprava());
    return false;
  }

  if (nalezen) {
    // A blocked user is refused whatever the server role, and so is a user signed in elsewhere: the
    // single-login rule protects the user's open records, administrators included.
    if (rec.zablokovany) {
      DuvodOdmitnuti = TDuvodOdmitnuti::Zablokovan;
    } else if (!rec.duplicitniLogin && !dm.NastavZamekUsersLock(rec.UserName)) {
      DuvodOdmitnuti = TDuvodOdmitnuti::PrihlasenJinde;
    } else {
      rec.Password.clear();
      dm.Rec_Akt_Uzivatel = rec;
      return true;
    }
  } else if (dm.IsUserSysAdmin(userName)) {
    // An administrator of the server without a row may come in only to set the users up.
    BezZaznamuUzivatele = true;
    return true;
  } else {
    DuvodOdmitnuti = TDuvodOdmitnuti::Neexistuje;
  }
  chyba(QStringLiteral("Chyba při přihlášení"), TextOdmitnuti());
  return false;
}

void THX_F_Prihlaseni::ZapisPrihlaseniBezZaznamu() const {
  if (!BezZaznamuUzivatele || !HX_F_DM)
    return;
  ZapisUdalostAplikace(Log_Warning, QStringLiteral("Přihlášení"),
                       QStringLiteral("Administrátor databáze %1 bez záznamu v číselníku uživatelů přihlášen pouze ke "
                                      "správě uživatelů.")
                           .arg(HX_F_DM->Rec_Akt_Uzivatel.UserName));
}

QStringList THX_F_Prihlaseni::PosledniUzivatele() const {
  const hx::platform::Registry registry;
  const QString klic = klicLogedUsers(KlicRegistruZakladni);
  QStringList out;
  if (!registry.keyExists(klic))
    return out;
  for (const QString &nazev : registry.valueNames(klic)) {
    const QString jmeno = hx::session::dekodujUdaj(registry, klic, nazev);
    if (!jmeno.isEmpty())
      out << jmeno;
  }
  return out;
}

void THX_F_Prihlaseni::UlozPoslednihoUzivatele(const QString &userName) {
  hx::platform::Registry registry;
  const QString klic = klicLogedUsers(KlicRegistruZakladni);
  QStringList jmena = PosledniUzivatele();
  for (const QString &nazev : registry.valueNames(klic))
    registry.deleteValue(klic, nazev);
  const qsizetype i = jmena.indexOf(userName);
  if (i >= 0)
    jmena.removeAt(i);
  jmena.prepend(userName);
  for (int pozice = 0; pozice < kPocetPoslednich && pozice < jmena.size(); ++pozice)
    registry.writeBinary(klic, QStringLiteral("UserName") + QString::number(pozice),
                         hx::session::zakodujUdaj(registry, jmena.at(pozice)));
}

namespace hx::session {

bool OverPrihlaseni(const QString &userName, const QString &password) {
  if (!HX_F_DM || userName.isEmpty())
    return false;
  const QString nazev = QStringLiteral("hx_overeni_%1").arg(g_overeni.fetchAndAddRelaxed(1));
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nazev);
    db.setHostName(HX_F_DM->DataSource);
    db.setDatabaseName(HX_F_DM->DatabaseName);
    db.setUserName(userName);
    db.setPassword(password);
    db.setConnectOptions(QStringLiteral("application_name=hx;connect_timeout=15"));
    ok = db.open();
    db.close();
  }
  QSqlDatabase::removeDatabase(nazev);
  return ok;
}

} // namespace hx::session
