// "eRecepty - diagnostika komunikace s CÚER".
#include "desk/prescriptions/HX_U_ERPDIAG01.h"

#include "core/data/HX_U_DM.h"
#include "core/session/uzivatele.h"
#include "desk/prescriptions/HX_U_ERPPAR01.h"
#include "desk/prescriptions/HX_U_FCE_LOGERP.h"
#include "desk/prescriptions/HX_U_eRecept_Lekar.h"
#include "platform/crypto/certifikat.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Fills read-only fields from the values the session holds in memory and marks each one green or
// red. Aktualizovat does all the reading: the constructor, ZobrazDiagnostikuErp, the refresh
// button and the return from the settings dialog all go through it. The two test buttons share one
// m_klient, which lives as long as the window. No setting is edited here; that is left to
// THX_F_ERPPAR01, opened as a child of this window.
HX_FORMULAR(THX_F_ERPDIAG01, HX_F_ERPDIAG01)

namespace {
const QString kTitulek = QStringLiteral("eRecepty - diagnostika komunikace s CÚER");

// Judges presence only. Text that is left after trimming counts as set, so "   " gets the red
// label, while a serial number gets the green one whether or not such a certificate exists.
void hodnoceni(QLabel *l, const QString &hodnota) {
  const bool ok = !hodnota.trimmed().isEmpty();
  l->setText(ok ? QStringLiteral("OK - parametr nastaven") : QStringLiteral("Chybí nastavení"));
  l->setStyleSheet(ok ? QStringLiteral("color: green") : QStringLiteral("color: red"));
}
} // namespace

THX_F_ERPDIAG01::THX_F_ERPDIAG01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_ERPDIAG01"));
  setFormCaption(kTitulek);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  auto *g = new QGridLayout;
  int radek = 0;
  // Both e and hodnoceni are references to the member pointers, so one call creates the widgets
  // and assigns the members. The label's object name is derived from the field's: "E_ErpLekarUcet"
  // loses its first two characters and becomes "L_ErpLekarUcet", so nazev must begin with a
  // two-character prefix. Inside the lambda hodnoceni means the label and hides the function of
  // that name.
  const auto pridej = [&](const char *nazev, const QString &popis, QLineEdit *&e, QLabel *&hodnoceni) {
    g->addWidget(new QLabel(popis, this), radek, 0);
    e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nazev));
    e->setReadOnly(true);
    g->addWidget(e, radek, 1);
    hodnoceni = new QLabel(this);
    hodnoceni->setObjectName(QStringLiteral("L_") + QString::fromLatin1(nazev).mid(2));
    g->addWidget(hodnoceni, radek, 2);
    ++radek;
  };
  pridej("E_ErpZarizeniUcet", QStringLiteral("Účet ZZ (LDAP UID):"), E_ErpZarizeniUcet, L_ErpZarizeniUcet);
  pridej("E_ErpZarizeniSslCertifikatSN", QStringLiteral("Sériové číslo SSL certifikátu:"), E_ErpZarizeniSslCertifikatSN,
         L_ErpZarizeniSslCertifikatSN);
  pridej("E_ErpLekarUcet", QStringLiteral("Účet lékaře (LDAP UID):"), E_ErpLekarUcet, L_ErpLekarUcet);
  pridej("E_ErpLekarHeslo", QStringLiteral("Heslo lékaře:"), E_ErpLekarHeslo, L_ErpLekarHeslo);
  // Only the display is masked; the field itself holds the decoded text.
  E_ErpLekarHeslo->setEchoMode(QLineEdit::Password);
  pridej("E_ErpSerioveCisloCertifikatu", QStringLiteral("Sériové číslo kvalifikovaného certifikátu:"),
         E_ErpSerioveCisloCertifikatu, L_ErpSerioveCisloCertifikatu);
  g->setColumnStretch(1, 1);
  l->addLayout(g);
  L_LogErp = new QLabel(this);
  L_LogErp->setObjectName(QStringLiteral("L_LogErp"));
  L_LogErp->setWordWrap(true);
  l->addWidget(L_LogErp);
  L_VerzeRozhrani = new QLabel(QStringLiteral("Verze rozhraní eReceptu: %1").arg(QString::fromLatin1(hx::erp::kVerzeRozhrani)), this);
  L_VerzeRozhrani->setObjectName(QStringLiteral("L_VerzeRozhrani"));
  l->addWidget(L_VerzeRozhrani);
  auto *b = new QHBoxLayout;
  const auto tlacitko = [this](const char *nazev, const QString &text) {
    auto *t = new QPushButton(text, this);
    t->setObjectName(QString::fromLatin1(nazev));
    return t;
  };
  B_Aktualizovat = tlacitko("B_Aktualizovat", QStringLiteral("Aktualizovat"));
  B_TestSpojeni = tlacitko("B_TestSpojeni", QStringLiteral("Test spojení s CÚER"));
  B_TestSpojeniPodpis = tlacitko("B_TestSpojeniPodpis", QStringLiteral("Test spojení s CÚER s podpisem"));
  B_NastaveniParametru = tlacitko("B_NastaveniParametru", QStringLiteral("Nastavení parametrů pro přístup k CÚER"));
  B_Zavrit = tlacitko("B_Zavrit", QStringLiteral("Zavřít"));
  TlacitkoZrusit = B_Zavrit;
  auto *b2 = new QHBoxLayout;
  b->addWidget(B_TestSpojeni);
  b->addWidget(B_TestSpojeniPodpis);
  b->addStretch();
  b2->addWidget(B_NastaveniParametru);
  b2->addStretch();
  b2->addWidget(B_Aktualizovat);
  b2->addWidget(B_Zavrit);
  l->addLayout(b);
  l->addLayout(b2);
  resize(700, 330);

  connect(B_Aktualizovat, &QPushButton::clicked, this, [this] { Aktualizovat(); });
  connect(B_TestSpojeni, &QPushButton::clicked, this, [this] { m_klient->TestSpojeni_AppPing(); });
  connect(B_TestSpojeniPodpis, &QPushButton::clicked, this, [this] { m_klient->TestSpojeni_AppPingZEP(); });
  // The refresh does not depend on how the dialog ended: a save there can leave it open, so
  // closing it with its close button may still follow changed session values.
  connect(B_NastaveniParametru, &QPushButton::clicked, this, [this] {
    THX_F_ERPPAR01 okno(this);
    okno.ZmenaParametruCUER();
    Aktualizovat();
  });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  // The test slots use m_klient without a null check, so it has to exist before the window can be
  // clicked.
  m_klient = std::make_unique<hx::recepty::TeRp_Lekar>();
  Aktualizovat();
}

// Defined here because the header only forward-declares TeRp_Lekar, and unique_ptr needs the
// complete type to delete it.
THX_F_ERPDIAG01::~THX_F_ERPDIAG01() = default;

void THX_F_ERPDIAG01::ZobrazDiagnostikuErp() {
  Aktualizovat();
  ShowModal();
}

// Every value starts empty and is filled only from what the session has. Without HX_F_DM all five
// rows turn red; without Akt_Parametry just the two facility rows do, since the doctor's values do
// not depend on it.
void THX_F_ERPDIAG01::Aktualizovat() {
  QString zz, ssl, ucet, ulozeneHeslo, kval;
  if (HX_F_DM) {
    const THX_F_DM &dm = *HX_F_DM;
    if (dm.Akt_Parametry) {
      zz = dm.Akt_Parametry->Rec_Parametry.eRp.eRpKodAmbulantnihoPracoviste;
      ssl = dm.Akt_Parametry->Rec_Parametry.eRp.eRpSslCertifikatSN;
    }
    ucet = dm.Rec_Param_eRecept.ErpUcetLekare;
    ulozeneHeslo = dm.Rec_Param_eRecept.ErpHesloLekare;
    kval = dm.Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu;
  }
  QString heslo;
  // A password that cannot be decoded stays empty and is rated as missing, so a database error
  // here does not keep the other rows from being shown.
  try {
    if (HX_F_DM && !ulozeneHeslo.isEmpty())
      heslo = hx::session::DekodujHesloUzivatele(HX_F_DM->ADO_Spojeni(), ulozeneHeslo);
  } catch (const EHX_Databaze &) {
  }
  E_ErpZarizeniUcet->setText(zz);
  E_ErpZarizeniSslCertifikatSN->setText(ssl);
  E_ErpLekarUcet->setText(ucet);
  E_ErpLekarHeslo->setText(heslo);
  E_ErpSerioveCisloCertifikatu->setText(kval);
  hodnoceni(L_ErpZarizeniUcet, zz);
  hodnoceni(L_ErpZarizeniSslCertifikatSN, ssl);
  hodnoceni(L_ErpLekarUcet, ucet);
  hodnoceni(L_ErpLekarHeslo, heslo);
  hodnoceni(L_ErpSerioveCisloCertifikatu, kval);
  // Has to follow both the field and the rating, which still read the plain text.
  hx::crypto::Vymaz(heslo);
  // Counts the messages that failed to be logged, not those sent: 0 gives the green sentence, 3
  // gives the red one with "3" and the last failure.
  const hx::recepty::TMezeryLogErp &m = hx::recepty::MezeryLogErp();
  if (m.pocet == 0) {
    L_LogErp->setText(QStringLiteral("Přehled komunikace s CÚER: všechny zprávy této relace jsou zapsány."));
    L_LogErp->setStyleSheet(QStringLiteral("color: green"));
  } else {
    L_LogErp->setText(QStringLiteral("Přehled komunikace s CÚER: %1 zpráv(y) této relace se nepodařilo zapsat, naposledy %2")
                          .arg(m.pocet)
                          .arg(m.posledni));
    L_LogErp->setStyleSheet(QStringLiteral("color: red"));
  }
}
