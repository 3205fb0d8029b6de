// "Nastavení parametrů pro přístup k CÚER".
#include "desk/prescriptions/HX_U_ERPPAR01.h"

#include "core/session/uzivatele.h"
#include "desk/prescriptions/HX_U_eRecept_Lekar.h"
#include "platform/crypto/HX_U_FCE_CERT.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/zprava.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Edits two groups of values that are stored in different places: the facility's, saved through
// Akt_Parametry, and the doctor's, saved as rows of UsersNastaveni. NactiHodnoty fills the form
// from the session, Ulozit writes both stores and then brings the session up to date, so a reload
// shows what was saved. Two flags steer the buttons between these steps: m_plneni mutes change
// signals during loading, and m_zmeneno blocks the connection tests until the edited values are
// saved. The form's own connection must be set up before the first load, because decoding the
// password uses it.
HX_FORMULAR(THX_F_ERPPAR01, HX_F_ERPPAR01)

using namespace hx::recepty;

namespace {
const QString kTitulek = QStringLiteral("Nastavení parametrů pro přístup k CÚER");
const QString kUcelSsl = QStringLiteral("SSL certifikát (šifrovaná komunikace s CÚER)");
const QString kUcelKvalifikovany = QStringLiteral("Kvalifikovaný certifikát (podpis eReceptů)");

// The length limit also applies to setText, so a loaded value is cut to it as well: a stored phone
// number of 25 characters appears in the 20-character field as its first 20.
QLineEdit *edit(QWidget *rodic, const char *nazev, int delka) {
  auto *e = new QLineEdit(rodic);
  e->setObjectName(QString::fromLatin1(nazev));
  e->setMaxLength(delka);
  return e;
}

QPushButton *tlacitko(QWidget *rodic, const char *nazev, const QString &text) {
  auto *b = new QPushButton(text, rodic);
  b->setObjectName(QString::fromLatin1(nazev));
  return b;
}

// The row of a user's key edited, or appended when the user has none.
void zapisKlic(const QSqlDatabase &db, const QString &userName, const QString &typPar, const QVariant &par,
               const QVariant &parHex) {
  // The values are bound by position, so their order follows the placeholders: the two new values
  // first, then the key. A count of 0, or Qt's -1 for an unknown count, goes on to the insert.
  QSqlQuery q = hx::data::spust(db, QStringLiteral("update UsersNastaveni set par = ?, parHex = ? where UserName = ? and typPar = ?"),
                                {par, parHex, userName, typPar});
  if (q.numRowsAffected() > 0)
    return;
  // The order differs from the update, with the key first. A new row gets vychozi 0, while the
  // update leaves that column as it was.
  hx::data::spust(db, QStringLiteral("insert into UsersNastaveni (UserName, typPar, par, vychozi, parHex) values (?, ?, ?, 0, ?)"),
                  {userName, typPar, par, parHex});
}
} // namespace

namespace hx::recepty {

// Writes six keys for one user. The commit is reached only after all of them have gone through, so
// an exception on the way leaves it uncalled. The caller passes the password in plain text; it is
// encoded here.
void UlozNastaveniErpUzivatele(const QSqlDatabase &db, const QString &userName, const TNastaveniErpUzivatele &n) {
  // A null of string type, bound as SQL NULL. Plain keys use it for parHex, which also clears
  // whatever an existing row had there.
  const QVariant bezHex(QMetaType(QMetaType::QString));
  // Booleans in the forms the session's keys read them ("True"/"False"; the token flag as -1/0).
  hx::data::Transakce t(db);
  zapisKlic(db, userName, QStringLiteral("ErpReceptyAut"), n.ErpReceptyAut ? QStringLiteral("True") : QStringLiteral("False"),
            bezHex);
  zapisKlic(db, userName, QStringLiteral("ErpUcetLekare"), n.ErpUcetLekare, bezHex);
  const QString heslo = hx::session::ZakodujHesloUzivatele(db, n.ErpHesloLekare);
  // The columns swap roles for the password: the encoded form goes to parHex and par becomes NULL,
  // so the plain text is not written to the table.
  zapisKlic(db, userName, QStringLiteral("ErpHesloLekare"), QVariant(QMetaType(QMetaType::QString)), heslo);
  zapisKlic(db, userName, QStringLiteral("DigPodSerioveCislo"), n.DigPodSerioveCislo.trimmed(), bezHex);
  zapisKlic(db, userName, QStringLiteral("DigPodICAPKCS11"), n.DigPodICAPKCS11 ? QStringLiteral("-1") : QStringLiteral("0"),
            bezHex);
  zapisKlic(db, userName, QStringLiteral("ErpTelefonLekare"), n.ErpTelefonLekare, bezHex);
  t.commit();
}

} // namespace hx::recepty

THX_F_ERPPAR01::THX_F_ERPPAR01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_ERPPAR01"));
  setFormCaption(kTitulek);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  auto *zz = new QGroupBox(QStringLiteral("Údaje ZZ pro přístup do centrálního úložiště el.receptů"), this);
  zz->setObjectName(QStringLiteral("GB_Zarizeni"));
  auto *fz = new QFormLayout(zz);
  E_ErpZarizeniUcet = edit(zz, "E_ErpZarizeniUcet", 50);
  fz->addRow(QStringLiteral("Účet (LDAP UID):"), E_ErpZarizeniUcet);
  E_ErpZarizeniSslCertifikatSN = edit(zz, "E_ErpZarizeniSslCertifikatSN", 50);
  B_VyberSslCertifikat = tlacitko(zz, "B_VyberSslCertifikat", QStringLiteral("..."));
  B_InfoSslCertifikat = tlacitko(zz, "B_InfoSslCertifikat", QStringLiteral("Info"));
  auto *ssl = new QHBoxLayout;
  ssl->addWidget(E_ErpZarizeniSslCertifikatSN, 1);
  ssl->addWidget(B_VyberSslCertifikat);
  ssl->addWidget(B_InfoSslCertifikat);
  fz->addRow(QStringLiteral("Sériové číslo SSL certifikátu:"), ssl);
  l->addWidget(zz);

  auto *lek = new QGroupBox(QStringLiteral("Údaje lékaře pro přístup do centrálního úložiště el.receptů"), this);
  lek->setObjectName(QStringLiteral("GB_Lekar"));
  auto *fl = new QFormLayout(lek);
  E_ErpLekarUcet = edit(lek, "E_ErpLekarUcet", 50);
  fl->addRow(QStringLiteral("Účet (LDAP UID):"), E_ErpLekarUcet);
  E_ErpLekarHeslo = edit(lek, "E_ErpLekarHeslo", 50);
  E_ErpLekarHeslo->setEchoMode(QLineEdit::Password);
  fl->addRow(QStringLiteral("Heslo:"), E_ErpLekarHeslo);
  E_ErpSerioveCisloCertifikatu = edit(lek, "E_ErpSerioveCisloCertifikatu", 50);
  B_VyberKvalifikovany = tlacitko(lek, "B_VyberKvalifikovany", QStringLiteral("..."));
  B_InfoKvalifikovany = tlacitko(lek, "B_InfoKvalifikovany", QStringLiteral("Info"));
  auto *kval = new QHBoxLayout;
  kval->addWidget(E_ErpSerioveCisloCertifikatu, 1);
  kval->addWidget(B_VyberKvalifikovany);
  kval->addWidget(B_InfoKvalifikovany);
  fl->addRow(QStringLiteral("Sériové číslo kvalifikovaného certifikátu:"), kval);
  CB_ErpCertifikat_ICA_PKSC11 = new QCheckBox(QStringLiteral("Certifikát ICA na tokenu/čip. kartě (rozhraní PKCS11)"), lek);
  CB_ErpCertifikat_ICA_PKSC11->setObjectName(QStringLiteral("CB_ErpCertifikat_ICA_PKSC11"));
  fl->addRow(QString(), CB_ErpCertifikat_ICA_PKSC11);
  E_ErpLekarTelefon = edit(lek, "E_ErpLekarTelefon", 20);
  fl->addRow(QStringLiteral("Telefonický kontakt na lékaře:"), E_ErpLekarTelefon);
  CB_ErpReceptyAutomaticky = new QCheckBox(QStringLiteral("Automatické odesílání receptů do CÚER"), lek);
  CB_ErpReceptyAutomaticky->setObjectName(QStringLiteral("CB_ErpReceptyAutomaticky"));
  fl->addRow(QString(), CB_ErpReceptyAutomaticky);
  l->addWidget(lek);

  L_VerzeRozhrani = new QLabel(QStringLiteral("Verze rozhraní eReceptu: %1").arg(QString::fromLatin1(hx::erp::kVerzeRozhrani)), this);
  L_VerzeRozhrani->setObjectName(QStringLiteral("L_VerzeRozhrani"));
  l->addWidget(L_VerzeRozhrani);
  auto *testy = new QHBoxLayout;
  B_TestSpojeni = tlacitko(this, "B_TestSpojeni", QStringLiteral("Test spojení s CÚER"));
  B_TestSpojeniPodpis = tlacitko(this, "B_TestSpojeniPodpis", QStringLiteral("Test spojení s CÚER s podpisem"));
  testy->addWidget(B_TestSpojeni);
  testy->addWidget(B_TestSpojeniPodpis);
  testy->addStretch();
  l->addLayout(testy);
  auto *dole = new QHBoxLayout;
  B_Ulozit = tlacitko(this, "B_Ulozit", QStringLiteral("Uložit"));
  B_Ulozit->setDefault(true);
  B_Ulozit->setShortcut(QKeySequence(Qt::Key_F2));
  B_Zavrit = tlacitko(this, "B_Zavrit", QStringLiteral("Zavřít"));
  TlacitkoZrusit = B_Zavrit;
  dole->addStretch();
  dole->addWidget(B_Ulozit);
  dole->addWidget(B_Zavrit);
  l->addLayout(dole);
  resize(620, 440);

  // These five fields make the connection tests wait for a save. The phone number and the
  // automatic sending box are not wired to Zmena, so editing only those leaves the tests enabled
  // and m_zmeneno false.
  for (QLineEdit *e : {E_ErpZarizeniUcet, E_ErpZarizeniSslCertifikatSN, E_ErpLekarUcet, E_ErpLekarHeslo,
                       E_ErpSerioveCisloCertifikatu})
    connect(e, &QLineEdit::textChanged, this, [this] { Zmena(); });
  // The clicked signal comes from the user and not from setChecked, so loading does not trigger
  // it; setText does emit textChanged, which is why Zmena needs the m_plneni guard.
  connect(CB_ErpCertifikat_ICA_PKSC11, &QCheckBox::clicked, this, [this] { Zmena(); });
  // Zmena returns early during loading, so the serial number fields also update the Info buttons
  // directly.
  connect(E_ErpZarizeniSslCertifikatSN, &QLineEdit::textChanged, this, [this] { NastavTlacitka(); });
  connect(E_ErpSerioveCisloCertifikatu, &QLineEdit::textChanged, this, [this] { NastavTlacitka(); });
  // The field is written only when the picker returns true; otherwise it keeps its text. A
  // different serial number set this way fires textChanged and counts as an unsaved change, just
  // like typing.
  const auto vyber = [this](QLineEdit *e, const QString &ucel) {
    QString sn = e->text().trimmed();
    if (hx::crypto::VyberCertifikatModal(ucel, sn))
      e->setText(sn);
  };
  // The lambda vyber is a local of the constructor, so the slot captures it by value; a reference
  // would dangle once the constructor returns.
  connect(B_VyberSslCertifikat, &QPushButton::clicked, this, [=, this] { vyber(E_ErpZarizeniSslCertifikatSN, kUcelSsl); });
  connect(B_VyberKvalifikovany, &QPushButton::clicked, this,
          [=, this] { vyber(E_ErpSerioveCisloCertifikatu, kUcelKvalifikovany); });
  connect(B_InfoSslCertifikat, &QPushButton::clicked, this,
          [this] { hx::crypto::ZobrazInformaceOCertifikatu(E_ErpZarizeniSslCertifikatSN->text().trimmed()); });
  connect(B_InfoKvalifikovany, &QPushButton::clicked, this,
          [this] { hx::crypto::ZobrazInformaceOCertifikatu(E_ErpSerioveCisloCertifikatu->text().trimmed()); });
  connect(B_TestSpojeni, &QPushButton::clicked, this, [this] { m_klient->TestSpojeni_AppPing(); });
  connect(B_TestSpojeniPodpis, &QPushButton::clicked, this, [this] { m_klient->TestSpojeni_AppPingZEP(); });
  connect(B_Ulozit, &QPushButton::clicked, this, [this] { Ulozit(); });
  // The window's close asks about typed values that were not saved.
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });

  // Has to come before NactiHodnoty, which decodes the password over this connection.
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni, true);
  m_klient = std::make_unique<TeRp_Lekar>();
  // The token box only where this workstation names the token's library.
  CB_ErpCertifikat_ICA_PKSC11->setEnabled(HX_F_DM && !HX_F_DM->Rec_Akt_Implementace.Cesta_PKCS11_ICA.trimmed().isEmpty());
  NactiHodnoty();
}

// Placed where TeRp_Lekar is complete, as m_klient deletes it.
THX_F_ERPPAR01::~THX_F_ERPPAR01() = default;

// Replaces whatever is in the form with the session's values and leaves it in the unchanged state.
// The flag m_plneni must be set around the whole filling, otherwise the first setText would mark
// the form as edited.
void THX_F_ERPPAR01::NactiHodnoty() {
  m_plneni = true;
  if (HX_F_DM) {
    const THX_F_DM &dm = *HX_F_DM;
    if (dm.Akt_Parametry) {
      E_ErpZarizeniUcet->setText(dm.Akt_Parametry->Rec_Parametry.eRp.eRpKodAmbulantnihoPracoviste);
      E_ErpZarizeniSslCertifikatSN->setText(dm.Akt_Parametry->Rec_Parametry.eRp.eRpSslCertifikatSN);
    }
    E_ErpLekarUcet->setText(dm.Rec_Param_eRecept.ErpUcetLekare);
    QString heslo;
    // When decoding fails, the password field is left empty and the remaining values are still
    // loaded.
    try {
      heslo = hx::session::DekodujHesloUzivatele(ADO_Spojeni.db(), dm.Rec_Param_eRecept.ErpHesloLekare);
    } catch (const EHX_Databaze &) {
    }
    E_ErpLekarHeslo->setText(heslo);
    hx::crypto::Vymaz(heslo);
    E_ErpSerioveCisloCertifikatu->setText(dm.Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu);
    CB_ErpCertifikat_ICA_PKSC11->setChecked(dm.Rec_Param_DigitalniPodpis.Certifikat_ICA_PKSC11);
    E_ErpLekarTelefon->setText(dm.Rec_Param_eRecept.ErpTelefonLekare);
    CB_ErpReceptyAutomaticky->setChecked(dm.Rec_Param_eRecept.ErpReceptyAut);
  }
  m_plneni = false;
  // The change state is reset only after the fields are filled, and the buttons are set last
  // because they depend on m_zmeneno and on the loaded serial numbers.
  m_zmeneno = false;
  ZapomenZmeny();
  NastavTlacitka();
}

// Loads again although the constructor already did, so each showing starts from the session's
// current values and not from text left in the form.
void THX_F_ERPPAR01::ZmenaParametruCUER() {
  NactiHodnoty();
  ShowModal();
}

// The flag records that an edit took place, not that a value differs: typing a character and
// deleting it still disables the tests until a save or a reload.
void THX_F_ERPPAR01::Zmena() {
  if (m_plneni)
    return;
  m_zmeneno = true;
  NastavTlacitka();
}

void THX_F_ERPPAR01::NastavTlacitka() {
  // The tests run with saved values only.
  B_TestSpojeni->setEnabled(!m_zmeneno);
  B_TestSpojeniPodpis->setEnabled(!m_zmeneno);
  B_InfoSslCertifikat->setEnabled(!E_ErpZarizeniSslCertifikatSN->text().trimmed().isEmpty());
  B_InfoKvalifikovany->setEnabled(!E_ErpSerioveCisloCertifikatu->text().trimmed().isEmpty());
}

// Saves the facility's values first, then the doctor's, and touches the session's doctor values
// only after both succeeded. Returns false when there is no session to save to or when either part
// fails; the form then stays open with the typed text.
bool THX_F_ERPPAR01::Ulozit() {
  if (!HX_F_DM || !HX_F_DM->Akt_Parametry)
    return false;
  THX_F_DM &dm = *HX_F_DM;
  TNastaveniErpUzivatele n;
  n.ErpReceptyAut = CB_ErpReceptyAutomaticky->isChecked();
  n.ErpUcetLekare = E_ErpLekarUcet->text().trimmed();
  // Taken exactly as typed, unlike the trimmed text fields, because spaces may be part of a
  // password.
  n.ErpHesloLekare = E_ErpLekarHeslo->text();
  n.DigPodSerioveCislo = E_ErpSerioveCisloCertifikatu->text().trimmed();
  n.DigPodICAPKCS11 = CB_ErpCertifikat_ICA_PKSC11->isChecked();
  n.ErpTelefonLekare = E_ErpLekarTelefon->text().trimmed();
  TRec_Parametry_eRp &e = dm.Akt_Parametry->Rec_Parametry.eRp;
  // A copy is needed because e refers to the session's own record, which the next two lines
  // overwrite before the save is attempted. If UlozParametry fails, the copy is put back, so the
  // session does not show values that were never stored.
  const TRec_Parametry_eRp puvodni = e;
  e.eRpKodAmbulantnihoPracoviste = E_ErpZarizeniUcet->text().trimmed();
  e.eRpSslCertifikatSN = E_ErpZarizeniSslCertifikatSN->text().trimmed();
  if (!dm.Akt_Parametry->UlozParametry()) {
    e = puvodni;
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek,
                                QStringLiteral("Parametry zdravotnického zařízení se nepodařilo uložit.")});
    return false;
  }
  // The facility's values are already saved at this point and stay so if this part fails; the
  // message therefore speaks of the doctor's data alone.
  try {
    UlozNastaveniErpUzivatele(ADO_Spojeni.db(), dm.Rec_Akt_Uzivatel.UserName, n);
  } catch (const EHX_Databaze &x) {
    hx::crypto::Vymaz(n.ErpHesloLekare);
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek,
                                QStringLiteral("Údaje lékaře se nepodařilo uložit; uložené zůstávají beze změny.\n\n%1")
                                    .arg(x.zprava())});
    return false;
  }
  // The session holds the password as it is stored.
  dm.Rec_Param_eRecept.ErpReceptyAut = n.ErpReceptyAut;
  dm.Rec_Param_eRecept.ErpUcetLekare = n.ErpUcetLekare;
  // Encoded again from the plain text, so Vymaz must come after this line. NactiHodnoty and the
  // diagnostics window both decode this session value.
  dm.Rec_Param_eRecept.ErpHesloLekare = hx::session::ZakodujHesloUzivatele(ADO_Spojeni.db(), n.ErpHesloLekare);
  dm.Rec_Param_eRecept.ErpTelefonLekare = n.ErpTelefonLekare;
  dm.Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu = n.DigPodSerioveCislo;
  dm.Rec_Param_DigitalniPodpis.Certifikat_ICA_PKSC11 = n.DigPodICAPKCS11;
  hx::crypto::Vymaz(n.ErpHesloLekare);
  ZapomenZmeny();
  // After a change that had blocked the tests, the window stays open so they can be run at once; a
  // save with nothing of that kind pending closes it. A new account name followed by F2 enables
  // the tests, and a second F2 closes with mrOk. If only the phone number was edited, the first
  // save closes.
  if (m_zmeneno) {
    m_zmeneno = false;
    NastavTlacitka();
  } else {
    setModalResult(mrOk);
  }
  // The client was created with the form, before this save, so the call waits until the session
  // holds the new serial number and precedes any test the user starts next.
  m_klient->SetAktSSLCert();
  return true;
}
