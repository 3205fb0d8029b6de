// The online registration check: the service's states and messages, and the window of the question and answer.
#include "patients/register/HX_U_REG_KONB2B.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QShowEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

HX_FORMULAR(THX_F_REG_KONB2B, HX_F_REG_KONB2B)

namespace hx::registr {

namespace {

const QString kTitulek = QStringLiteral("VZP B2B - Kontrola registrace pojištěnce");
constexpr int kPokusu = 6;

} // namespace

bool JeOdbornostRegistraceB2B(const QString &kod) {
  return kod == QLatin1String("001") || kod == QLatin1String("002") || kod == QLatin1String("014") ||
         kod == QLatin1String("603");
}

bool KontrolaRegistracePojistenceB2B(const TRec_Kartoteka &pacient, const QString &kod, QList<TRegistraceB2B> &tabulka,
                                     const QDate &den) {
  tabulka.clear();
  // A function the service has no specialty for is not sent: asking without one would answer another question.
  if (!kod.isEmpty() && !JeOdbornostRegistraceB2B(kod)) {
    hx::session::Zprava(nullptr, QMessageBox::Warning, kTitulek,
                        QStringLiteral("Registraci pro odbornost %1 nelze ověřit, služba VZP B2B zná odbornosti "
                                       "001, 002, 014 a 603.")
                            .arg(kod));
    return false;
  }
  const auto &sluzba = sluzbyRegistru().registracePojistenceB2B;
  if (!sluzba) {
    hx::session::Zprava(nullptr, QMessageBox::Warning, kTitulek,
                        QStringLiteral("Během kontroly registrace došlo k chybě, kontrola nebyla provedena."));
    return false;
  }
  std::optional<TOdpovedRegistraceB2B> odpoved;
  hx::ciselniky::TChybaB2B chyba;
  for (int pokus = 0; pokus < kPokusu; ++pokus) {
    chyba = {};
    odpoved = sluzba(pacient.rodCis, kod, den, chyba);
    if (!odpoved && chyba.bezCertifikatu) {
      hx::session::Zprava(nullptr, QMessageBox::Warning, kTitulek, QStringLiteral("Chyba SSL certifikátu!"));
      return false;
    }
    if (odpoved && odpoved->stavVyrizeniPozadavku != QLatin1String("-1"))
      break;
  }
  if (!odpoved) {
    if (!chyba.soapFault)
      hx::session::Zprava(nullptr, QMessageBox::Critical, QStringLiteral("Funkce RegistracePojistencePZSB2B"),
                          QStringLiteral("Při pokusu o provedení funkce RegistracePojistencePZSB2B došlo k chybě!\n\n") +
                              chyba.text);
    return false;
  }
  const QString &stav = odpoved->stavVyrizeniPozadavku;
  const QString udaje = QStringLiteral("\n\nRČ: ") + pacient.rodCis + QStringLiteral("\nDatum: ") +
                        (den.isValid() ? den.toString(QStringLiteral("dd.MM.yyyy")) : QString());
  if (stav == QLatin1String("0") || stav == QLatin1String("2") || stav == QLatin1String("-1")) {
    const QString text = stav == QLatin1String("0")   ? QStringLiteral("Registrace pojištěnce nebyla nalezena.") + udaje
                         : stav == QLatin1String("2") ? QStringLiteral("Chybná vstupní data.") + udaje
                                                      : QStringLiteral("Během kontroly registrace došlo na straně portálu VZP "
                                                                       "B2B k technické chybě (stavVyrizeniPozadavku = -1).");
    hx::session::Zprava(nullptr, QMessageBox::Warning, kTitulek, text);
    return false;
  }
  if (stav != QLatin1String("1") && stav != QLatin1String("9"))
    return false;
  for (TRegistraceB2B r : odpoved->registrace)
    if (kod.isEmpty() || r.kodOdb == kod)
      tabulka << r;
  std::stable_sort(tabulka.begin(), tabulka.end(), [](const TRegistraceB2B &a, const TRegistraceB2B &b) {
    return a.kodOdb != b.kodOdb ? a.kodOdb < b.kodOdb : a.datumZahajeni < b.datumZahajeni;
  });
  return true;
}

} // namespace hx::registr

THX_F_REG_KONB2B::THX_F_REG_KONB2B(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_REG_KONB2B"));
  setFormCaption(QStringLiteral("Registrace pacienta"));
  setPosition(poScreenCenter);
  auto *hlavni = new QVBoxLayout(this);
  auto *otazka = new QHBoxLayout;
  otazka->addWidget(new QLabel(QStringLiteral("Odbornost lékaře:"), this));
  CB_Registratori = new TVkComboBox(this);
  CB_Registratori->setObjectName(QStringLiteral("CB_Registratori"));
  CB_Registratori->setMinimumWidth(220);
  CB_Registratori->installEventFilter(this);
  otazka->addWidget(CB_Registratori);
  otazka->addSpacing(12);
  otazka->addWidget(new QLabel(QStringLiteral("Kontrola ke dni:"), this));
  E_DatReg = new TVkDateEdit(this);
  E_DatReg->setObjectName(QStringLiteral("E_DatReg"));
  E_DatReg->setFixedWidth(E_DatReg->fontMetrics().horizontalAdvance(QStringLiteral("31.12.9999")) + 48);
  otazka->addWidget(E_DatReg);
  Act_KontrolaReg = hx::ui::akceOkna(this, "Act_KontrolaReg", QStringLiteral("Kontrola reg."));
  B_KontrolaReg = new QPushButton(Act_KontrolaReg->text(), this);
  B_KontrolaReg->setObjectName(QStringLiteral("B_KontrolaReg"));
  connect(B_KontrolaReg, &QPushButton::clicked, Act_KontrolaReg, &QAction::trigger);
  connect(Act_KontrolaReg, &QAction::triggered, this, [this] { KontrolaReg(); });
  otazka->addWidget(B_KontrolaReg);
  otazka->addStretch();
  hlavni->addLayout(otazka);
  G_Registrace = new QListWidget(this);
  G_Registrace->setObjectName(QStringLiteral("G_Registrace"));
  G_Registrace->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Registrace->setWordWrap(true);
  G_Registrace->setSpacing(3);
  hlavni->addWidget(G_Registrace, 1);
  Act_Konec = hx::ui::akceOkna(this, "Act_Konec", QStringLiteral("Konec"));
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  auto *konec = new QPushButton(QStringLiteral("Konec"), this);
  konec->setObjectName(QStringLiteral("B_Konec"));
  connect(konec, &QPushButton::clicked, Act_Konec, &QAction::trigger);
  connect(Act_Konec, &QAction::triggered, this, [this] { Zavri(); });
  tlacitka->addWidget(konec);
  hlavni->addLayout(tlacitka);
  TlacitkoZrusit = konec;
  TimerShow = new QTimer(this);
  TimerShow->setObjectName(QStringLiteral("TimerShow"));
  TimerShow->setSingleShot(true);
  TimerShow->setInterval(1);
  connect(TimerShow, &QTimer::timeout, this, [this] { KontrolaReg(); });
  resize(640, 460);

  NactiPoziciOkna(this, true);
  try {
    if (HX_F_DM && HX_F_DM->jePripojeno())
      Ciselniky.nactiRegistrace(HX_F_DM->ADO_Spojeni());
  } catch (const EHX_Databaze &) {
    // Without the list every registration is asked for.
  }
  Napln_ComboBox(Ciselniky.CisAktRegistratori, CB_Registratori);
}

THX_F_REG_KONB2B::~THX_F_REG_KONB2B() { UlozPoziciOkna(this, true); }

void THX_F_REG_KONB2B::KontrolaRegistraci(const TRec_Kartoteka &Rec) {
  Akt_Rec_Kartoteka = Rec;
  NastavKod_ComboBox(Ciselniky.CisAktRegistratori, CB_Registratori,
                     hx::registr::CiselnikyRegistru::vychoziNeboPrvni(Ciselniky.CisAktRegistratori));
  E_DatReg->setDatum(TDateTime::today());
  ShowModal();
}

void THX_F_REG_KONB2B::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (JeModalni())
    TimerShow->start();
}

void THX_F_REG_KONB2B::KontrolaReg() {
  const QString kod = ZjistiKod_ComboBox(Ciselniky.CisAktRegistratori, CB_Registratori);
  const TDateTime den = E_DatReg->Datum().datePart();
  setEnabled(false);
  hx::registr::KontrolaRegistracePojistenceB2B(Akt_Rec_Kartoteka, kod, MD_Registrace, den.isNull() ? QDate() : den.toDate());
  setEnabled(true);
  zobrazRegistrace();
  G_Registrace->setFocus();
}

void THX_F_REG_KONB2B::zobrazRegistrace() {
  G_Registrace->clear();
  const auto d = [](const QDate &x) { return x.isValid() ? x.toString(QStringLiteral("d.M.yyyy")) : QString(); };
  for (const hx::registr::TRegistraceB2B &r : std::as_const(MD_Registrace))
    G_Registrace->addItem(QStringLiteral("Odbornost: %1 %2\nPracoviště: %3 %4\n%5\nRegistrace od: %6   do: %7\nDatum registrace: %8")
                              .arg(r.kodOdb, r.nazevOdb, r.icp, r.nazevIcp, r.nazevSZZ, d(r.datumZahajeni),
                                   d(r.datumUkonceni), d(r.datumRegistrace)));
}

bool THX_F_REG_KONB2B::eventFilter(QObject *watched, QEvent *event) {
  if (watched == CB_Registratori && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
    CB_Registratori->setCurrentIndex(-1);
    return true;
  }
  return TVkForm::eventFilter(watched, event);
}

void THX_F_REG_KONB2B::FormClose() {
  MD_Registrace.clear();
  G_Registrace->clear();
}
