// The e-submission windows: creation, the send window with its certificate and the answer window.
#include "billing/run/HX_F_ZPKOM01.h"

#include "billing/run/okna_akce.h"
#include "billing/run/dopodani.h"
#include "billing/run/nacteni_davek.h"
#include "billing/run/prehled_podani.h"
#include "billing/run/zapis_davek.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM_Param.h"
#include "core/data/Parametry.h"
#include "platform/crypto/HX_U_FCE_CERT.h"
#include "ui/infra/tisk_qt.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

// Creates electronic submissions, sends them to an insurer's portal and shows the portal's answer.
// Creation and the preparation for sending are queued on a zero timer and run inside the modal
// loop, so the window is on screen during the work. For sending, the row is locked, the request is
// built once and shown, and the user picks a certificate and confirms; the lock is held until the
// window closes. An accepted answer is stored in the database, while a refused one that brought
// files opens the answer window, which can also show answers stored earlier.
HX_FORMULAR(THX_F_ZPKOM01, HX_F_ZPKOM01)
HX_FORMULAR(THX_F_ZPKOM02, HX_F_ZPKOM02)
HX_FORMULAR(THX_F_ZPKOM03, HX_F_ZPKOM03)

using namespace hx::billing;

namespace {

const QString kTitulekPortalu = QStringLiteral("Elektronické podání na portál ZP");

// The connection is asked for at each use; without the data module the result is an invalid
// connection.
QSqlDatabase db() { return HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase(); }


QPushButton *tlacitko(QWidget *okno, QAction *a) {
  auto *b = new QPushButton(a->text(), okno);
  // Act_Zavrit gives the button name B_Zavrit: the first four characters are the action's prefix.
  b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
  b->setToolTip(a->toolTip());
  QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
  // The button is a separate object from the action, so later changes of the enabled state have to
  // be carried over by hand.
  QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
  return b;
}

void zprava(QWidget *okno, QMessageBox::Icon ikona, const QString &titulek, const QString &text) {
  hx::ui::zobrazZpravu(okno, {ikona, titulek, text});
}

/// The answer viewer fetches nothing a page names: no image, style sheet or frame, local or remote.
class TProhlizecOdpovedi : public QTextBrowser {
public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int, const QUrl &) override { return {}; }
};

} // namespace

THX_F_ZPKOM02::THX_F_ZPKOM02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_ZPKOM02"));
  setFormCaption(QStringLiteral("Vytvoření elektronického podání pro zdravotní pojišťovny"));
  auto *l = new QVBoxLayout(this);
  L_Info = new QLabel(QStringLiteral("Vytvoření elektronického podání pro zdravotní pojišťovny..."), this);
  L_Info->setObjectName(QStringLiteral("L_Info"));
  l->addWidget(L_Info);
}

bool THX_F_ZPKOM02::vytvor(const TRec_PojDavky &davka, const QByteArray &davky, const TRec_Faktury &faktura,
                           const QByteArray &faktury, bool neexpAutFakObdZP, TRec_Podani &podani) {
  // Emptied first, so after a missing right or a failed save the caller finds no data of an
  // earlier submission in it.
  podani = TRec_Podani{};
  bool vysledek = false;
  // Queued before ShowModal, the lambda starts when the modal loop begins to handle events. It
  // takes the local variables and the parameters by reference, which holds because ShowModal keeps
  // this call on the stack while the lambda runs.
  QTimer::singleShot(0, this, [&] {
    // Without the right to create submissions nothing is saved; the window closes and the caller
    // gets false.
    if (hx::session::MaPravo(QStringLiteral("POD"), OpravneniNovy, FormCaption())) {
      try {
        podani = UlozElPodani(db(), davka, davky, faktura, faktury, neexpAutFakObdZP);
        vysledek = true;
      } catch (const EHX_Databaze &e) {
        zprava(this, QMessageBox::Critical, QStringLiteral("Uložení elektronického podání"), ZpravaUlozeniElPodani(e.zprava()));
      }
    }
    // Reached after success, a missing right and a database error alike. Without it the window
    // would stay open and ShowModal would not return.
    Zavri();
  });
  ShowModal();
  return vysledek;
}

bool THX_F_ZPKOM02::VytvorElPodani(const TRec_PojDavky &davka, const QByteArray &davky, const TRec_Faktury &faktura,
                                   const QByteArray &faktury, bool neexpAutFakObdZP, TRec_Podani &podani) {
  return vytvor(davka, davky, faktura, faktury, neexpAutFakObdZP, podani);
}

bool THX_F_ZPKOM02::VytvorElPodani(const TRec_Faktury &faktura, const QByteArray &faktury, TRec_Podani &podani) {
  // An invoice on its own goes with an empty batch record, no batch data and the flag off, so both
  // ways of creation share one method.
  return vytvor(TRec_PojDavky{}, {}, faktura, faktury, false, podani);
}

bool THX_F_ZPKOM02::dopodani(const TRec_Faktury &faktura, const TRec_PojDavky &davka, TRec_Podani &podani) {
  podani = TRec_Podani{};
  bool vysledek = false;
  // The same pattern as in vytvor: the work runs inside the modal loop and writes its outcome to
  // variables of this call.
  QTimer::singleShot(0, this, [&] {
    if (hx::session::MaPravo(QStringLiteral("POD"), OpravneniNovy, FormCaption())) {
      try {
        const TKontextZaznamu k = KontextZaznamuPraxe(db());
        // The data interface comes from the loaded parameters; this constant serves when the data
        // module or its parameters are not there.
        const TDatoveRozhrani dr = HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry.datoveRozhrani
                                                                     : DatoveRozhrani_DR62_012025;
        // The two callers pass either a real invoice or an empty one, so a null invoice id means
        // that the batch is to be submitted.
        const bool sFakturou = !faktura.id.isNull();
        // One pass is the normal case, as the flag is dropped at the start of each pass. It is
        // raised again in one branch, when the user chooses Retry.
        for (bool znovu = true; znovu;) {
          znovu = false;
          // Declared inside the loop, so a repeated attempt starts with no files left from the one
          // before.
          TSouboryDopodani s;
          const TPripravaDopodani p = sFakturou ? PripravSouboryFaktury(db(), faktura, k, dr, s)
                                                : PripravSouborDavek(db(), davka, k, dr, s);
          switch (p) {
          case TPripravaDopodani::Pripraveno:
            podani = UlozElPodani(db(), s.davka, s.davky, s.faktura, s.faktury, s.neexpAutFakObdZP);
            vysledek = true;
            break;
          case TPripravaDopodani::VJinemPodani:
            // Retry looks again (the other submission may have been cancelled meanwhile); Cancel ends the creation,
            // so a file already submitted is never submitted twice.
            znovu = hx::ui::zobrazZpravu(
                        this, {QMessageBox::Warning,
                               sFakturou ? QStringLiteral("Vytvoření elektronického podání faktury zdravotní pojišťovně")
                                         : QStringLiteral("Vytvoření elektronického podání dávek zdravotní pojišťovně"),
                               sFakturou ? ZpravaFakturyVPodani(s.faktura) : ZpravaDavkyVPodani(s.davka),
                               QMessageBox::Retry | QMessageBox::Cancel}) == QMessageBox::Retry;
            break;
          case TPripravaDopodani::BezElPodani:
            zprava(this, QMessageBox::Information, QStringLiteral("Vytvoření elektronického podání"), ZpravaBezElPodani());
            break;
          // When the source is not found the window closes without a message and the caller gets
          // false.
          case TPripravaDopodani::Nenalezeno: break;
          }
        }
      } catch (const EHX_Databaze &e) {
        zprava(this, QMessageBox::Critical, QStringLiteral("Uložení elektronického podání"), ZpravaUlozeniElPodani(e.zprava()));
      }
    }
    Zavri();
  });
  ShowModal();
  return vysledek;
}

bool THX_F_ZPKOM02::VytvorElPodani(const TRec_Faktury &faktura, TRec_Podani &podani) {
  return dopodani(faktura, TRec_PojDavky{}, podani);
}

bool THX_F_ZPKOM02::VytvorElPodani(const TRec_PojDavky &davka, TRec_Podani &podani) {
  // The empty invoice has a null id, which sends dopodani down the batch branch.
  return dopodani(TRec_Faktury{}, davka, podani);
}

THX_F_ZPKOM01::THX_F_ZPKOM01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_ZPKOM01"));
  setFormCaption(QStringLiteral("Komunikace s portály zdravotních pojišťoven"));
  Act_VyberCertifikatu = hx::billing::akceOkna(this, "Act_VyberCertifikatu", QStringLiteral("..."), QStringLiteral("Výběr certifikátu pro podpis podání"));
  Act_PZP_PodepsatOdeslatPozadavek =
      hx::billing::akceOkna(this, "Act_PZP_PodepsatOdeslatPozadavek", QStringLiteral("Podepsat data a odeslat do ZP"),
           QStringLiteral("Podepsat data a odeslat požadavek na příslušný portál ZP"));
  Act_Zavrit = hx::billing::akceOkna(this, "Act_Zavrit", QStringLiteral("Zavřít"), QStringLiteral("Zavřít bez odeslání"));
  Act_Zavrit->setShortcut(Qt::Key_Escape);
  // pripravOdeslani switches the action on once the request has been built; when the preparation
  // fails it stays off.
  Act_PZP_PodepsatOdeslatPozadavek->setEnabled(false);

  auto *l = new QVBoxLayout(this);
  auto *f = new QFormLayout;
  E_PZP_Brana = new QLineEdit(this);
  E_PZP_Brana->setObjectName(QStringLiteral("E_PZP_Brana"));
  E_PZP_Brana->setReadOnly(true);
  E_PZP_Brana->setMinimumWidth(520);
  f->addRow(QStringLiteral("Brana:"), E_PZP_Brana);
  auto *c = new QHBoxLayout;
  E_PZP_Certifikat = new QLineEdit(this);
  E_PZP_Certifikat->setObjectName(QStringLiteral("E_PZP_Certifikat"));
  E_PZP_Certifikat->setReadOnly(true);
  // The field is read-only and does not handle Delete itself, so the key is caught in eventFilter
  // to let the user remove the certificate.
  E_PZP_Certifikat->installEventFilter(this);
  E_PZP_CertifikatSN = new QLineEdit(this);
  // The hidden field holds the serial number the code works with; the visible one carries just the
  // description made from it.
  E_PZP_CertifikatSN->setObjectName(QStringLiteral("E_PZP_CertifikatSN"));
  E_PZP_CertifikatSN->setVisible(false);
  QPushButton *vyber = tlacitko(this, Act_VyberCertifikatu);
  vyber->setFixedWidth(vyber->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
  c->addWidget(E_PZP_Certifikat);
  c->addWidget(vyber);
  f->addRow(QStringLiteral("Certifikát:"), c);
  l->addLayout(f);
  E_PZP_Pozadavek = new QPlainTextEdit(this);
  E_PZP_Pozadavek->setObjectName(QStringLiteral("E_PZP_Pozadavek"));
  E_PZP_Pozadavek->setReadOnly(true);
  E_PZP_Pozadavek->setLineWrapMode(QPlainTextEdit::NoWrap);
  E_PZP_Pozadavek->setMinimumSize(620, 320);
  l->addWidget(E_PZP_Pozadavek);
  auto *t = new QHBoxLayout;
  t->addStretch();
  t->addWidget(tlacitko(this, Act_PZP_PodepsatOdeslatPozadavek));
  t->addWidget(tlacitko(this, Act_Zavrit));
  l->addLayout(t);
  connect(Act_VyberCertifikatu, &QAction::triggered, this, [this] { vyberCertifikatu(); });
  connect(Act_PZP_PodepsatOdeslatPozadavek, &QAction::triggered, this, [this] { odesliPozadavek(); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
}

THX_F_ZPKOM01::~THX_F_ZPKOM01() = default;

// Delete clears the serial number and the description together, so the window cannot show one
// certificate and sign with another. Returning true ends the handling of the key; other events go
// on to the base class.
bool THX_F_ZPKOM01::eventFilter(QObject *o, QEvent *e) {
  if (o == E_PZP_Certifikat && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
    E_PZP_CertifikatSN->clear();
    E_PZP_Certifikat->clear();
    return true;
  }
  return TVkForm::eventFilter(o, e);
}

bool THX_F_ZPKOM01::ElPodani(const TRec_Podani &podani) {
  VysledekProvedeniElPodani = false;
  if (!hx::session::MaPravo(QStringLiteral("POD_Odeslani"), OpravneniAktualizace, FormCaption()))
    return false;
  // A first check on the caller's record, before a window opens or a row is locked. It is made
  // again in pripravOdeslani, because another user may have sent the submission in the meantime.
  const QString odeslano = ZpravaJizOdeslano(podani);
  if (!odeslano.isEmpty()) {
    zprava(this, QMessageBox::Information, kTitulekPortalu, odeslano);
    return false;
  }
  Akt_Rec_Podani = podani;
  // The preparation waits for the modal loop, so its messages appear over an open window and its
  // call to Zavri has a running loop to end.
  QTimer::singleShot(0, this, [this] { pripravOdeslani(); });
  ShowModal();
  // Closing without sending ends the lock; nothing was written under it.
  m_zamek.reset();
  return VysledekProvedeniElPodani;
}

void THX_F_ZPKOM01::pripravOdeslani() {
  // Leaves the preparation by closing the window. The result member is still false at that point,
  // so ElPodani reports that nothing was sent.
  const auto konec = [this] { Zavri(); };
  try {
    QSqlRecord r;
    std::optional<TRec_CisPoj> pojistovna;
    // The insurer is loaded only when a row with its code exists. Otherwise the optional stays
    // empty and the window closes without a message.
    if (hx::data::prvniRadek(db(), QStringLiteral("select 1 from CisPojistovny where kodpoj = ?"), {Akt_Rec_Podani.kodPoj}, r))
      pojistovna = NactiPojistovnu(db(), Akt_Rec_Podani.kodPoj);
    if (!pojistovna)
      return konec();
    E_PZP_Brana->setText(pojistovna->adresaBrany);
    // The lock is a member and not a local, because it must last beyond this method: through the
    // user's choice of certificate, the sending and the saving of the answer.
    m_zamek = std::make_unique<hx::data::ZamekRadku>(db());
    QList<TRec_PodaniPolozky> polozky;
    switch (NactiAZamkniPodani(*m_zamek, db(), Akt_Rec_Podani.id, Akt_Rec_Podani, polozky)) {
    case TZamceniPodani::Nenalezeno: return konec();
    case TZamceniPodani::DrziJiny:
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      return konec();
    case TZamceniPodani::Zamceno: break;
    }
    // Judged again now that the row is locked, so a submission sent by someone else since the
    // first check is stopped here.
    const QString odeslano = ZpravaJizOdeslano(Akt_Rec_Podani);
    if (!odeslano.isEmpty()) {
      zprava(this, QMessageBox::Information, kTitulekPortalu, odeslano);
      return konec();
    }
    // Trimmed because the comparison below is exact: "PZP " with a trailing space would otherwise
    // be reported as an unsupported portal.
    Akt_TypPortalu = pojistovna->typPortalu.trimmed();
    if (Akt_TypPortalu != QLatin1String("PZP")) {
      zprava(this, QMessageBox::Critical, kTitulekPortalu,
             QStringLiteral("Aplikace nepodporuje typ nastaveného portálu \"%1\".").arg(Akt_TypPortalu));
      return konec();
    }
    // Built once and kept: the preview below and odesliPozadavek both use this same request, so
    // what is sent is what was shown.
    PZP_PozadavekStream = VytvorPozadavek(Akt_Rec_Podani, polozky, pojistovna, QDateTime::currentDateTime());
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, kTitulekPortalu, e.zprava());
    return konec();
  }
  Act_PZP_PodepsatOdeslatPozadavek->setEnabled(true);
  // The general insurer's portal has a certificate of its own; the others share one; the qualified one stands in.
  QString sn;
  // The gateway text is compared in upper case, so an address with "vzp" in any letter case
  // selects the first serial number and any other address the second. A number that is blank after
  // trimming falls back to SerioveCisloCertifikatu.
  if (HX_F_DM) {
    const TRec_Param_DigitalniPodpis &p = HX_F_DM->Rec_Param_DigitalniPodpis;
    sn = (E_PZP_Brana->text().toUpper().contains(QLatin1String("VZP")) ? p.SerioveCisloCertifikatu_PortalZP_VZP
                                                                        : p.SerioveCisloCertifikatu_PortalZP_OstZP)
             .trimmed();
    if (sn.isEmpty())
      sn = p.SerioveCisloCertifikatu.trimmed();
  }
  hx::crypto::TCertifikat cert;
  // The configured number is taken over only if its certificate can be loaded. Otherwise the field
  // stays empty and the user has to pick one before sending.
  if (!sn.isEmpty() && hx::crypto::NactiCertifikatBySn(sn, cert))
    E_PZP_CertifikatSN->setText(sn);
  zobrazCertifikat();
  // The text is a view made from the request; nothing is read back from this field when sending.
  E_PZP_Pozadavek->setPlainText(RozbalSouboryProNahled(PZP_PozadavekStream));
  E_PZP_Pozadavek->moveCursor(QTextCursor::Start);
}

void THX_F_ZPKOM01::zobrazCertifikat() {
  // The description is derived from the hidden serial number, so this has to be called after each
  // change of that number.
  const QString sn = E_PZP_CertifikatSN->text();
  E_PZP_Certifikat->setText(sn.isEmpty() ? QString() : hx::crypto::PopisCertifikatuBySn(sn));
}

void THX_F_ZPKOM01::vyberCertifikatu() {
  QString sn = E_PZP_CertifikatSN->text();
  // The picker comes from a replaceable set of services and may be missing. It starts from the
  // current number, and on cancel both fields keep what they had.
  const auto &vyber = hx::crypto::SluzbyCertifikatu().vyberCertifikat;
  if (vyber && vyber(QStringLiteral("komerční certifikát (přístup k portálům ZP)"), sn)) {
    E_PZP_CertifikatSN->setText(sn);
    zobrazCertifikat();
  }
}

void THX_F_ZPKOM01::odesliPozadavek() {
  if (Akt_TypPortalu != QLatin1String("PZP")) {
    zprava(this, QMessageBox::Critical, kTitulekPortalu,
           QStringLiteral("Aplikace nepodporuje typ nastaveného portálu \"%1\".").arg(Akt_TypPortalu));
    return;
  }
  hx::crypto::TCertifikat cert;
  const QString sn = E_PZP_CertifikatSN->text();
  // An empty number finds nothing and does no lookup. If HX_UzivCert exists and its number matches
  // without regard to case, as "0a1f" and "0A1F" do, the certificate is taken from that object;
  // otherwise it is looked up by the number alone.
  const bool nalezen = !sn.isEmpty() && (hx::crypto::HX_UzivCert && sn.compare(hx::crypto::HX_UzivCert->SerioveCisloCertifikatu,
                                                                                Qt::CaseInsensitive) == 0
                                             ? hx::crypto::HX_UzivCert->GetCertBySn(sn, cert)
                                             : hx::crypto::NactiCertifikatBySn(sn, cert));
  if (!nalezen) {
    zprava(this, QMessageBox::Warning, kTitulekPortalu, QStringLiteral("Vyberte certifikát pro podpis podání."));
    // The window stays open with the focus on the certificate, so the user can choose one and send
    // again.
    E_PZP_Certifikat->setFocus();
    return;
  }
  // The user sees which signature the submission will carry and may still decline it.
  if (hx::ui::zobrazZpravu(
          this, {QMessageBox::Information, QStringLiteral("Digitální podpis elektronického podání"),
                 QStringLiteral("Obsah elektronického podání bude podepsán následujícím digitálním podpisem...\n\n\n") +
                     hx::crypto::PopisCertifikatu(cert, false),
                 QMessageBox::Ok | QMessageBox::Cancel}) != QMessageBox::Ok)
    return;
  TVysledekOdeslani v;
  {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    v = OdesliPozadavek(PZP_PozadavekStream, cert, E_PZP_Brana->text(), CertifikatyCA);
    QApplication::restoreOverrideCursor();
  }
  switch (v.stav) {
  // Without a signature nothing more is said here; the window stays open and the result stays
  // false.
  case TStavOdeslani::Nepodepsano: return;
  case TStavOdeslani::Prijato:
    try {
      m_zamek->obnov();
      // The answer's files are stored between obnov and potvrd of the lock that has been held
      // since the preparation. An error in any of the three calls leads to the message that the
      // acceptance could not be recorded.
      UlozVysledekPodani(db(), Akt_Rec_Podani, v.odpoved.soubory);
      m_zamek->potvrd();
    } catch (const EHX_Databaze &e) {
      zprava(this, QMessageBox::Critical, kTitulekPortalu,
             QStringLiteral("Podání bylo portálem přijato, výsledek však nelze uložit:\n") + e.zprava());
      return;
    }
    // Set after the answer has been stored and confirmed, so true tells the caller that the portal
    // accepted the submission and the database knows it.
    VysledekProvedeniElPodani = true;
    zprava(this, QMessageBox::Information, kTitulekPortalu, QStringLiteral("Podání bylo portálem přijato."));
    Zavri();
    return;
  case TStavOdeslani::Odmitnuto:
    zprava(this, QMessageBox::Critical, kTitulekPortalu, v.zprava);
    // A refusal may come with files that explain it. They are shown in the answer window, created
    // for this one view and released after it; the send window stays open underneath.
    if (!v.odpoved.soubory.isEmpty()) {
      Vytvor_HX_F_ZPKOM03();
      if (HX_F_ZPKOM03)
        HX_F_ZPKOM03->ZobrazVysledekElPodani(v.odpoved.soubory);
      Uvolni_HX_F_ZPKOM03();
    }
    return;
  case TStavOdeslani::Nedoruceno:
  case TStavOdeslani::ChybaPortalu:
    // An unreachable portal and an answer other than 200 are said, and the submission stays unsent.
    zprava(this, QMessageBox::Critical, kTitulekPortalu, v.zprava);
    return;
  }
}

THX_F_ZPKOM03::THX_F_ZPKOM03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_ZPKOM03"));
  setFormCaption(QStringLiteral("Výsledek elektronické komunikace s portály zdravotních pojišťoven"));
  auto *l = new QVBoxLayout(this);
  // Plain text and HTML each have a page of their own; Zobraz decides which one is on top, and
  // printing follows that choice.
  P_Vysledek = new QStackedWidget(this);
  P_Vysledek->setObjectName(QStringLiteral("P_Vysledek"));
  E_Vysledek = new QPlainTextEdit(this);
  E_Vysledek->setObjectName(QStringLiteral("E_Vysledek"));
  E_Vysledek->setReadOnly(true);
  // The portal's HTML is shown, never run: the viewer knows no scripts and follows no link, here or outside.
  WB_Vysledek = new TProhlizecOdpovedi(this);
  WB_Vysledek->setObjectName(QStringLiteral("WB_Vysledek"));
  WB_Vysledek->setOpenLinks(false);
  WB_Vysledek->setOpenExternalLinks(false);
  P_Vysledek->addWidget(E_Vysledek);
  P_Vysledek->addWidget(WB_Vysledek);
  P_Vysledek->setMinimumSize(640, 420);
  l->addWidget(P_Vysledek);
  auto *t = new QHBoxLayout;
  t->addStretch();
  B_Tisk = new QPushButton(QStringLiteral("Tisk protokolu"), this);
  B_Tisk->setObjectName(QStringLiteral("B_Tisk"));
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  t->addWidget(B_Tisk);
  t->addWidget(B_Zavrit);
  l->addLayout(t);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
  connect(B_Tisk, &QPushButton::clicked, this, [this] {
    const std::unique_ptr<hx::ui::TiskovaUloha> uloha = hx::ui::novaTiskovaUloha();
    // Cancelling the print dialog ends here, and the print job is released with its unique
    // pointer.
    if (!uloha->dialog(this))
      return;
    // What is printed is the page the user sees; the other one was emptied by Zobraz.
    if (P_Vysledek->currentWidget() == WB_Vysledek)
      WB_Vysledek->print(uloha->zarizeni());
    else
      E_Vysledek->print(uloha->zarizeni());
  });
}

void THX_F_ZPKOM03::Zobraz(const QList<TRec_PodaniPolozkyOdpoved> &soubory) {
  // Both pages are emptied and the text page is put on top first, so an empty list shows a blank
  // page and not an earlier answer.
  E_Vysledek->clear();
  WB_Vysledek->clear();
  P_Vysledek->setCurrentWidget(E_Vysledek);
  B_Tisk->setEnabled(!soubory.isEmpty());
  if (soubory.isEmpty())
    return;
  // Only the first file is shown, even if the answer has more; the return above guarantees that
  // there is one.
  const TRec_PodaniPolozkyOdpoved &s = soubory.first();
  // The bytes are read as Windows-1250 for text and HTML alike. The HTML page receives decoded
  // text, so a character set named inside the page plays no part.
  const QString text = hx::text::dekoduj(s.obsah, hx::text::KodovaStranka::Win1250);
  // "odpoved.v2.html" gives "HTML". A name without a dot comes back whole, so a file called just
  // "htm" would look like a page; the test for a dot below keeps it as plain text.
  const QString pripona = s.jmSoubor.section(QLatin1Char('.'), -1).toUpper();
  if (s.jmSoubor.contains(QLatin1Char('.')) && (pripona == QLatin1String("HTM") || pripona == QLatin1String("HTML"))) {
    // Shown from memory: no temporary file, and no resource the page names is fetched.
    WB_Vysledek->setHtml(text);
    P_Vysledek->setCurrentWidget(WB_Vysledek);
  } else {
    E_Vysledek->setPlainText(text);
  }
}

void THX_F_ZPKOM03::ZobrazVysledekElPodani(const QList<TRec_PodaniPolozkyOdpoved> &soubory) {
  // The content has to be in place before ShowModal, which does not return until the window is
  // closed.
  Zobraz(soubory);
  ShowModal();
}

void THX_F_ZPKOM03::ZobrazVysledekElPodani(const TRec_Podani &podani) {
  // Reads the stored answers of the submission. A database error is reported and no window opens,
  // while a submission with no answer opens a blank one with printing disabled.
  QList<TRec_PodaniPolozkyOdpoved> soubory;
  try {
    soubory = OdpovediPodani(db(), podani.id);
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    return;
  }
  ZobrazVysledekElPodani(soubory);
}
