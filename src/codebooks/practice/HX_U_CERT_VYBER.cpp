// The certificate pick: the list of personal and database certificates, its filter and the choice.
#include "codebooks/practice/HX_U_CERT_VYBER.h"

#include "codebooks/practice/certifikaty.h"
#include "platform/crypto/HX_U_FCE_CERT.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCollator>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QBrush>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

// Fills a grid with certificates from the Windows personal store and the database and returns the
// serial number of the one chosen. VyberCertifikat keeps the caller's serial in VybranyCertSn and
// runs the window modally; showEvent starts a one-shot timer whose handler loads the rows and
// selects that serial. The window holds the full list in m_radky, while the model holds a sorted
// copy and the positions the filter lets through, so toggling the filter reads nothing again. A
// choice ends in vyber, which sets the serial and the result flag before closing.
HX_FORMULAR(THX_F_CERT_VYBER, HX_F_CERT_VYBER)

using hx::crypto::TCertifikat;

namespace {

// The order is shared with kSloupce, which is indexed by these values. PocetSloupcu must stay
// last, because its value, here 7, is the column count.
enum Sloupec { SUloziste, SSerialNumber, SCommonName, SIssuerName, SValidFrom, SValidTo, SPurposes, PocetSloupcu };

// pole is the column's field name, given out under RoleNazevPole and read as Latin-1; titulek is
// the visible header, read as UTF-8 because of its accents.
struct PopisSloupce {
  const char *pole;
  const char *titulek;
  int sirka;
};
const PopisSloupce kSloupce[PocetSloupcu] = {
    {"Uloziste", "Úložiště", 80},          {"SerialNumber", "Sériové číslo", 150}, {"CommonName", "Vystaveno pro", 190},
    {"IssuerName", "Vystavitel", 180},     {"ValidFrom", "Platnost od", 115},     {"ValidTo", "Platnost do", 115},
    {"Purposes", "Zamýšlené účely", 220}};

QString textData(const QDateTime &d) {
  // "dd/mm/yyyy hh:nn" with the Czech date separator.
  return d.isValid() ? d.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
}

} // namespace

// --- the list --------------------------------------------------------------------------------------

void TModelCertifikatu::nastav(QList<TRadekCertifikatu> radky, bool pouzePlatne) {
  beginResetModel();
  // Names compare by Czech rules and not by character codes, so "Č" sorts next to "C" and not
  // after "Z".
  QCollator c(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  // Rows equal in all four keys keep the order they came in, which from naplnSeznam means Windows
  // rows before database rows.
  std::stable_sort(radky.begin(), radky.end(), [&c](const TRadekCertifikatu &a, const TRadekCertifikatu &b) {
    if (const int r = c.compare(a.CommonName, b.CommonName); r != 0)
      return r < 0;
    if (a.ValidFrom != b.ValidFrom)
      return a.ValidFrom < b.ValidFrom;
    if (a.ValidTo != b.ValidTo)
      return a.ValidTo < b.ValidTo;
    return c.compare(a.IssuerName, b.IssuerName) < 0;
  });
  m_radky = std::move(radky);
  // The entries are positions in m_radky, so they are valid for one sort order only and are
  // rebuilt whenever the rows are replaced.
  m_viditelne.clear();
  for (int i = 0; i < m_radky.size(); ++i)
    if (!pouzePlatne || !m_radky.at(i).neplatny)
      m_viditelne << i;
  endResetModel();
}

// Takes a visible row and maps it to a stored one: with four rows stored and row 1 filtered out,
// visible row 1 is stored row 2. Out of range gives null, including the -1 of an invalid index.
// The pointer leads into m_radky and must not be kept past the next nastav.
const TRadekCertifikatu *TModelCertifikatu::radek(int i) const {
  return i >= 0 && i < m_viditelne.size() ? &m_radky.at(m_viditelne.at(i)) : nullptr;
}

// Returns a visible row, so a certificate hidden by the filter counts as not found. The comparison
// respects case, and RadekCertifikatu stores serials in upper case. When both stores hold the same
// serial, the first row in sort order wins.
int TModelCertifikatu::najdi(const QString &serioveCislo) const {
  // Rows made from an empty certificate have an empty serial, and an empty preselection must not
  // land on one of them.
  if (serioveCislo.isEmpty())
    return -1;
  for (int i = 0; i < m_viditelne.size(); ++i)
    if (m_radky.at(m_viditelne.at(i)).SerialNumber == serioveCislo)
      return i;
  return -1;
}

int TModelCertifikatu::rowCount(const QModelIndex &rodic) const { return rodic.isValid() ? 0 : int(m_viditelne.size()); }

int TModelCertifikatu::columnCount(const QModelIndex &rodic) const { return rodic.isValid() ? 0 : PocetSloupcu; }

QVariant TModelCertifikatu::data(const QModelIndex &index, int role) const {
  const TRadekCertifikatu *r = radek(index.row());
  if (!r)
    return {};
  // Answered before the column is looked at, so an invalid certificate is red across its whole
  // row.
  if (role == Qt::ForegroundRole)
    return r->neplatny ? QVariant(QBrush(Qt::red)) : QVariant();
  if (role != Qt::DisplayRole)
    return {};
  switch (index.column()) {
  case SUloziste: return r->Uloziste;
  case SSerialNumber: return r->SerialNumber;
  case SCommonName: return r->CommonName;
  case SIssuerName: return r->IssuerName;
  case SValidFrom: return textData(r->ValidFrom);
  case SValidTo: return textData(r->ValidTo);
  case SPurposes: return r->Purposes;
  default: return {};
  }
}

QVariant TModelCertifikatu::headerData(int sekce, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || sekce < 0 || sekce >= PocetSloupcu)
    return {};
  if (role == Qt::DisplayRole)
    return QString::fromUtf8(kSloupce[sekce].titulek);
  if (role == hx::ui::RoleNazevPole)
    return QString::fromLatin1(kSloupce[sekce].pole);
  return {};
}

// --- the window ------------------------------------------------------------------------------------

THX_F_CERT_VYBER::THX_F_CERT_VYBER(QWidget *parent) : TVkForm(parent), ADO_Spojeni(QStringLiteral("HX_F_CERT_VYBER")) {
  setObjectName(QStringLiteral("HX_F_CERT_VYBER"));
  setFormCaption(QStringLiteral("Výběr certifikátu"));
  setPosition(poScreenCenter);
  // Kept before any purpose is appended; VyberCertifikat builds each caption from it, so repeated
  // calls do not pile up their texts.
  FormCaptionNavrh = FormCaption();
  const auto akce = [this](const char *nazev, const QString &text, const QKeySequence &klavesa = {}) {
    return hx::ui::akceOkna(this, nazev, text, {}, klavesa);
  };
  Act_Certifikaty_OK = akce("Act_Certifikaty_OK", QStringLiteral("Výběr"), QKeySequence(Qt::Key_Return));
  Act_Certifikaty_Zavrit = akce("Act_Certifikaty_Zavrit", QStringLiteral("Zavřít"));
  Act_Certifikaty_AktualizovatPrehled = akce("Act_Certifikaty_AktualizovatPrehled", QStringLiteral("Aktualizovat"));
  Act_Certifikaty_Vyber_PouzePlatne = akce("Act_Certifikaty_Vyber_PouzePlatne", QStringLiteral("Pouze platné certifikáty"));
  Act_Certifikaty_Vyber_PouzePlatne->setCheckable(true);
  // setChecked does not emit triggered, so this default does not run pouzePlatne while the grid
  // and model do not exist yet.
  Act_Certifikaty_Vyber_PouzePlatne->setChecked(true);
  Act_Certifikaty_Nastaveni = akce("Act_Certifikaty_Nastaveni", QStringLiteral("Nastavení přehledu"));
  connect(Act_Certifikaty_OK, &QAction::triggered, this, [this] { vyber(); });
  connect(Act_Certifikaty_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  connect(Act_Certifikaty_AktualizovatPrehled, &QAction::triggered, this, [this] { aktualizovat(); });
  connect(Act_Certifikaty_Vyber_PouzePlatne, &QAction::triggered, this, [this] { pouzePlatne(); });
  connect(Act_Certifikaty_Nastaveni, &QAction::triggered, this, [this] { nastaveniPrehledu(); });

  G_Certifikaty = new TVkDBGrid(this);
  G_Certifikaty->setObjectName(QStringLiteral("G_Certifikaty"));
  MD_Certifikaty = new TModelCertifikatu(this);
  MD_Certifikaty->setObjectName(QStringLiteral("MD_Certifikaty"));
  G_Certifikaty->setModel(MD_Certifikaty);
  G_Certifikaty->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Certifikaty->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Certifikaty->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int i = 0; i < PocetSloupcu; ++i)
    G_Certifikaty->NastavSirkuSloupce(i, kSloupce[i].sirka);
  G_Certifikaty->horizontalHeader()->setStretchLastSection(true);
  connect(G_Certifikaty, &QAbstractItemView::doubleClicked, this, [this] { vyber(); });
  PM_Certifikaty = new QMenu(this);
  PM_Certifikaty->setObjectName(QStringLiteral("PM_Certifikaty"));
  PM_Certifikaty->addAction(Act_Certifikaty_AktualizovatPrehled);
  QMenu *nastaveniVyberu = PM_Certifikaty->addMenu(QStringLiteral("Nastavení výběru"));
  nastaveniVyberu->addAction(Act_Certifikaty_Vyber_PouzePlatne);
  PM_Certifikaty->addAction(Act_Certifikaty_Nastaveni);
  PM_Certifikaty->addSeparator();
  PM_Certifikaty->addAction(Act_Certifikaty_Zavrit);
  G_Certifikaty->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(G_Certifikaty, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PM_Certifikaty->popup(G_Certifikaty->viewport()->mapToGlobal(p)); });

  B_Vyber = new QPushButton(QStringLiteral("Výběr"), this);
  B_Vyber->setObjectName(QStringLiteral("B_Vyber"));
  // An autoDefault button in a dialog answers Return itself, and Return is already the shortcut of
  // Act_Certifikaty_OK.
  B_Vyber->setAutoDefault(false);
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  B_Zavrit->setAutoDefault(false);
  TlacitkoZrusit = B_Zavrit;
  connect(B_Vyber, &QPushButton::clicked, Act_Certifikaty_OK, &QAction::trigger);
  connect(B_Zavrit, &QPushButton::clicked, Act_Certifikaty_Zavrit, &QAction::trigger);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(B_Vyber);
  tlacitka->addWidget(B_Zavrit);
  auto *hlavni = new QVBoxLayout(this);
  hlavni->addWidget(G_Certifikaty, 1);
  hlavni->addLayout(tlacitka);
  resize(1100, 420);

  TimerFormShow = new QTimer(this);
  TimerFormShow->setObjectName(QStringLiteral("TimerFormShow"));
  TimerFormShow->setSingleShot(true);
  // The timeout is handled in the event loop after showEvent has returned, so the stores are not
  // read inside the show event.
  TimerFormShow->setInterval(1);
  connect(TimerFormShow, &QTimer::timeout, this, [this] {
    naplnSeznam();
    // naplnSeznam selects the first row, so the caller's serial has to be selected after it.
    nastavAktualni(VybranyCertSn);
    G_Certifikaty->setFocus();
  });

  // A failure here does not stop the window from opening: naplnSeznam asks jePripojeno before it
  // reads the database. The connection is meant to last as long as the window and is ended in the
  // destructor.
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
    } catch (const EHX_Databaze &) {
      // The list then offers the personal certificates alone.
    }
  }
  NactiPoziciOkna(this, true);
  NactiNastaveniGridu(this, G_Certifikaty);
}

THX_F_CERT_VYBER::~THX_F_CERT_VYBER() {
  UlozPoziciOkna(this, true);
  UlozNastaveniGridu(this, G_Certifikaty);
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

TRadekCertifikatu THX_F_CERT_VYBER::RadekCertifikatu(const QString &uloziste, const TCertifikat &cert, const QDateTime &ted) {
  TRadekCertifikatu r;
  r.Uloziste = uloziste;
  // An empty certificate leaves neplatny at its default of true, so its row is red and the filter
  // hides it.
  if (cert.jePrazdny())
    return r;
  r.SerialNumber = cert.serioveCislo().toUpper();
  r.CommonName = cert.nazevSubjektu();
  r.IssuerName = cert.nazevVydavatele();
  r.ValidFrom = cert.platnostOd();
  r.ValidTo = cert.platnostDo();
  r.Purposes = hx::crypto::ZjistiUcelyCertifikatu(cert, QStringLiteral(", "));
  // Both limits are inclusive: a certificate whose ValidTo equals ted is still valid, and one
  // millisecond later it is not.
  r.neplatny = r.ValidFrom > ted || r.ValidTo < ted;
  return r;
}

bool THX_F_CERT_VYBER::VyberCertifikat(const QString &PopisnyText, QString &CertSn) {
  setFormCaption(FormCaptionNavrh + QStringLiteral(" - ") + PopisnyText);
  // Reset for each call, because closing without a choice does not write the flag.
  VysledekVyberuCertifikatu = false;
  VybranyCertSn = CertSn;
  ShowModal();
  if (VysledekVyberuCertifikatu)
    CertSn = VybranyCertSn;
  return VysledekVyberuCertifikatu;
}

void THX_F_CERT_VYBER::showEvent(QShowEvent *e) {
  TVkForm::showEvent(e);
  TimerFormShow->start();
}

void THX_F_CERT_VYBER::naplnSeznam() {
  // Taken once, so that all rows of one load are judged against the same moment.
  const QDateTime ted = QDateTime::currentDateTime();
  QList<TRadekCertifikatu> radky;
  QList<TCertifikat> osobni;
  try {
    hx::crypto::NactiCertifikatyWindowsMY(osobni);
  } catch (const hx::crypto::ECertifikat &) {
    // Drops whatever the failed read had already put in; the list goes on with the database
    // certificates, and no message is shown.
    osobni.clear();
  }
  for (const TCertifikat &c : std::as_const(osobni))
    radky << RadekCertifikatu(QStringLiteral("Windows"), c, ted);
  if (ADO_Spojeni.jePripojeno()) {
    try {
      // The whole database list is fetched before the loop starts, so when the fetch throws, no
      // database row has been added and the Windows rows are still shown.
      for (const hx::ciselniky::TCertifikatVyberu &v : hx::ciselniky::CertifikatyDatabaze(ADO_Spojeni.db()))
        radky << RadekCertifikatu(v.uloziste, v.certifikat, ted);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(), e.zprava()});
    }
  }
  // The unfiltered rows stay here, so that pouzePlatne can bring back the invalid ones.
  m_radky = radky;
  MD_Certifikaty->nastav(m_radky, Act_Certifikaty_Vyber_PouzePlatne->isChecked());
  if (MD_Certifikaty->rowCount() > 0)
    G_Certifikaty->setCurrentIndex(MD_Certifikaty->index(0, 0));
}

QString THX_F_CERT_VYBER::aktualniSn() const {
  const TRadekCertifikatu *r = MD_Certifikaty->radek(G_Certifikaty->currentIndex().row());
  return r ? r->SerialNumber : VybranyCertSn;
}

// Falls back to the first row when the serial is absent or filtered out, and does nothing on an
// empty list.
void THX_F_CERT_VYBER::nastavAktualni(const QString &sn) {
  int i = MD_Certifikaty->najdi(sn);
  if (i < 0 && MD_Certifikaty->rowCount() > 0)
    i = 0;
  if (i >= 0) {
    G_Certifikaty->setCurrentIndex(MD_Certifikaty->index(i, 0));
    G_Certifikaty->scrollTo(MD_Certifikaty->index(i, 0));
  }
}

void THX_F_CERT_VYBER::pouzePlatne() {
  // Read before nastav, because the model reset clears the grid's current index.
  const QString sn = aktualniSn();
  MD_Certifikaty->nastav(m_radky, Act_Certifikaty_Vyber_PouzePlatne->isChecked());
  nastavAktualni(sn);
}

void THX_F_CERT_VYBER::aktualizovat() {
  const QString sn = aktualniSn();
  naplnSeznam();
  nastavAktualni(sn);
  G_Certifikaty->setFocus();
}

void THX_F_CERT_VYBER::vyber() {
  const TRadekCertifikatu *r = MD_Certifikaty->radek(G_Certifikaty->currentIndex().row());
  // With no current row, as in an empty list, the window stays open and nothing is chosen.
  if (!r)
    return;
  // Both fields must be set before closing, since VyberCertifikat reads them as soon as ShowModal
  // returns.
  VybranyCertSn = r->SerialNumber;
  VysledekVyberuCertifikatu = true;
  Zavri();
}

void THX_F_CERT_VYBER::nastaveniPrehledu() {
  Vytvor_HX_F_SYS01();
  if (HX_F_SYS01)
    HX_F_SYS01->ZmenaNastaveniPrehledu(G_Certifikaty, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  Uvolni_HX_F_SYS01();
}
