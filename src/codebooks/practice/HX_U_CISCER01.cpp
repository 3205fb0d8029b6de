// The certificates codebook: the list, the import dialog and the export dialog.
#include "codebooks/practice/HX_U_CISCER01.h"

#include "codebooks/practice/certifikaty.h"
#include "platform/crypto/HX_U_FCE_CERT.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

// Lists the stored certificates and runs two dialogs from the list, one importing a certificate
// from a file and one exporting a stored one. Import reads the file as soon as its dialog opens
// but writes to the database only on save. Export finds the certificate by its serial number,
// builds its chain and asks for a password before writing the file. Both dialogs do their loading
// in a one-shot timer started by showEvent and set VysledekFormular on success. File and password
// questions of both go through the replaceable functions of DotazyCertifikatu.
HX_FORMULAR(THX_F_CISCER01, HX_F_CISCER01)
HX_FORMULAR(THX_F_CISCER02, HX_F_CISCER02)
HX_FORMULAR(THX_F_CISCER03, HX_F_CISCER03)

using namespace hx::ciselniky;
using hx::crypto::TCertifikat;

namespace {

const QString kTitulekImportu = QStringLiteral("Import certifikátu");
const QString kTitulekExportu = QStringLiteral("Export certifikátu");

// "d/m/yyyy h:n:s" with the Czech date separator.
QString textCasu(const QDateTime &d) {
  // The single-letter fields print no leading zeros, so four minutes and nine seconds past seven
  // reads "7:4:9". An invalid time gives an empty text.
  return d.isValid() ? d.toLocalTime().toString(QStringLiteral("d.M.yyyy H:m:s")) : QString();
}

QString casSloupce(const RadkySeznamu &r, int i, const char *sloupec) {
  // A value that does not convert to a date and time becomes an invalid QDateTime, and the cell
  // stays empty.
  return textCasu(r.hodnota(i, QString::fromLatin1(sloupec)).toDateTime());
}

QString dokumenty() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

TPopisSeznamu popisCertifikatu() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_CISCER01");
  p.titulek = QStringLiteral("Číselník certifikátů");
  p.pravo = QStringLiteral("CISCER");
  p.tabulka = QStringLiteral("CisCertifikaty");
  p.slovo = QStringLiteral("CisCertifikaty");
  p.menu = QStringLiteral("&Certifikáty");
  p.genitiv = QStringLiteral("certifikátů");
  p.sloupecKod = QStringLiteral("sn");
  p.sloupecNazev = QStringLiteral("nazev");
  p.sloupce = {
      {QStringLiteral("sn"), QStringLiteral("Sériové číslo"), 170},
      {QStringLiteral("nazev"), QStringLiteral("Název"), 220},
      {QStringLiteral("vydavatel"), QStringLiteral("Vydavatel"), 200},
      {QStringLiteral("platnostOd"), QStringLiteral("Platnost od"), 140, false, TSloupecSeznamu::Text,
       [](const RadkySeznamu &r, int i) { return casSloupce(r, i, "platnostOd"); }},
      {QStringLiteral("platnostDo"), QStringLiteral("Platnost do"), 140, false, TSloupecSeznamu::Text,
       [](const RadkySeznamu &r, int i) { return casSloupce(r, i, "platnostDo"); }},
      {QStringLiteral("format"), QStringLiteral("Format"), 55},
      {QStringLiteral("privatniKlic"), QStringLiteral("Priv. klíč"), 70, false, TSloupecSeznamu::Zaskrtnuti},
      // Whether a password is kept; the password itself is never shown.
      {QStringLiteral("infoHeslo"), QStringLiteral("Uložené heslo"), 95, false, TSloupecSeznamu::Text,
       [](const RadkySeznamu &r, int i) {
         // The text is worked out from the row's heslo value, so the rows must carry heslo
         // although no column shows it. A null converts to an empty string and reads "Ne".
         return r.hodnota(i, QStringLiteral("heslo")).toString().isEmpty() ? QStringLiteral("Ne") : QStringLiteral("Ano");
       }},
  };
  p.zrus = QStringLiteral("Zrušení certifikátu");
  p.titulekZruseni = QStringLiteral("Zrušení certifikátu");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit vybraný certifikát:");
  p.popisHledani.clear();
  p.ulozitTrideni = false;
  p.pujcitPolozky = false;
  p.poradiTrideni = {QStringLiteral("nazev")};
  return p;
}

/// The read-only fields of both dialogs under their labels.
struct PoleCertifikatu {
  // References to the dialog's own label pointers: vytvorPole stores the new labels through them
  // and zobrazCertifikat reads them back. Both dialogs fill this struct by position, so the order
  // of the members must match the braces at each use; a swap of two would compile and show values
  // under the wrong labels.
  QLabel *&sn, *&nazev, *&vydavatel, *&od, *&do_, *&klic;
};

// Builds the label rows for both dialogs. The returned widget carries a QFormLayout, which the
// export dialog relies on when it adds its file row.
QWidget *vytvorPole(TVkForm *form, PoleCertifikatu p) {
  auto *udaje = new QWidget(form);
  auto *f = new QFormLayout(udaje);
  f->setContentsMargins(0, 0, 0, 0);
  // The label is created and assigned to the caller's pointer in one step, so the dialog's members
  // are usable once vytvorPole returns.
  const auto pole = [&](const QString &popis, const char *nazev, QLabel *&cil) {
    cil = hx::ui::VytvorPopisek(udaje, nazev);
    cil->setMinimumWidth(360);
    cil->setTextInteractionFlags(Qt::TextSelectableByMouse);
    f->addRow(popis, cil);
  };
  pole(QStringLiteral("Sériové číslo:"), "E_SerioveCislo", p.sn);
  pole(QStringLiteral("Název:"), "E_Nazev", p.nazev);
  pole(QStringLiteral("Vydavatel:"), "E_Vydavatel", p.vydavatel);
  pole(QStringLiteral("Platnost od:"), "E_PlatnostOd", p.od);
  pole(QStringLiteral("Platnost do:"), "E_PlatnostDo", p.do_);
  pole(QStringLiteral("Privátní klíč:"), "E_PrivatniKlic", p.klic);
  return udaje;
}

// An empty certificate clears all the labels, which is how the import dialog removes the previous
// content before a new file is chosen.
void zobrazCertifikat(PoleCertifikatu p, const TCertifikat &c, bool sKlicem) {
  p.sn->setText(c.jePrazdny() ? QString() : c.serioveCislo().toUpper());
  p.nazev->setText(c.jePrazdny() ? QString() : c.nazevSubjektu());
  p.vydavatel->setText(c.jePrazdny() ? QString() : c.nazevVydavatele());
  p.od->setText(c.jePrazdny() ? QString() : textCasu(c.platnostOd()));
  p.do_->setText(c.jePrazdny() ? QString() : textCasu(c.platnostDo()));
  // Blank when the caller does not want the key shown or there is no certificate, otherwise "Ano"
  // or "Ne". The export dialog passes false, so its key row stays blank.
  p.klic->setText(!sKlicem || c.jePrazdny() ? QString() : c.maPrivatniKlic() ? QStringLiteral("Ano") : QStringLiteral("Ne"));
}

// Gives a stopped timer owned by rodic. The dialog connects its loading step and starts the timer
// in showEvent, so the load runs from the event loop after the show event.
QTimer *casovacZobrazeni(QObject *rodic) {
  auto *t = new QTimer(rodic);
  t->setObjectName(QStringLiteral("TimerFormShow"));
  t->setSingleShot(true);
  t->setInterval(1);
  return t;
}

void chyba(QWidget *rodic, const QString &titulek, const QString &text) {
  hx::ui::zobrazZpravu(rodic, {QMessageBox::Critical, titulek, text});
}

} // namespace

TDotazyCertifikatu &DotazyCertifikatu() {
  // Created on the first call and returned by reference, so a function replaced here stays
  // replaced for both dialogs until it is set again.
  static TDotazyCertifikatu d{
      [](QWidget *rodic, const QString &slozka, const QStringList &filtry, const QString &vychozi) -> std::optional<QString> {
        // The file dialog writes the filter the user picked back through the pointer, so it needs
        // a copy that may change.
        QString filtr = vychozi;
        const QString s = QFileDialog::getOpenFileName(rodic, kTitulekImportu, slozka, filtry.join(QStringLiteral(";;")), &filtr);
        // An empty name is how the file dialog reports a cancel.
        if (s.isEmpty())
          return std::nullopt;
        return s;
      },
      [](QWidget *rodic) -> std::optional<QString> {
        bool ok = false;
        const QString h = QInputDialog::getText(rodic, QStringLiteral("Heslo certifikátu"), QStringLiteral("Zadejte heslo certifikátu"),
                                                QLineEdit::Password, QString(), &ok);
        // Keeps a cancel, which gives no value, apart from a confirmed empty password, which gives
        // an empty string.
        if (!ok)
          return std::nullopt;
        return h;
      }};
  return d;
}

// --- the list --------------------------------------------------------------------------------------

THX_F_CISCER01::THX_F_CISCER01(QWidget *parent) : TSeznamCiselniku(popisCertifikatu(), parent) {
  Act_CisCertifikaty_Import = akce(QStringLiteral("Act_CisCertifikaty_Import"), kTitulekImportu,
                                   QStringLiteral("Import certifikátu ze souboru"));
  Act_CisCertifikaty_Export = akce(QStringLiteral("Act_CisCertifikaty_Export"), kTitulekExportu,
                                   QStringLiteral("Export certifikátu do souboru"));
  Act_CisCertifikaty_AktualizovatPrehled =
      akce(QStringLiteral("Act_CisCertifikaty_AktualizovatPrehled"), QStringLiteral("Aktualizovat"), QStringLiteral("Aktualizovat přehled"));
  // A stored certificate is never edited: deletion is the frame's, under this list's own name.
  Act_Zrus->setObjectName(QStringLiteral("Act_CisCertifikaty_Zruseni"));
  Act_Zrus->setToolTip(QStringLiteral("Zrušení certifikátu"));
  Act_Zrus->setStatusTip(QStringLiteral("Zrušení certifikátu"));
  Act_Zrus->setShortcut({});
  Act_Nastaveni->setToolTip({});
  Act_Nastaveni->setStatusTip({});
  // Hiding takes the actions out of sight, and disabling also stops their shortcuts from firing.
  for (QAction *a : {Act_Oprava, Act_Novy, Act_TriKod, Act_TriNazev}) {
    a->setEnabled(false);
    a->setVisible(false);
  }
  connect(Act_CisCertifikaty_Import, &QAction::triggered, this, [this] { Import(); });
  connect(Act_CisCertifikaty_Export, &QAction::triggered, this, [this] { Export(); });
  connect(Act_CisCertifikaty_AktualizovatPrehled, &QAction::triggered, this, [this] {
    // The key is read before the refresh replaces the rows, so that the same certificate can be
    // selected again.
    Obnov(AktualniKlic());
    G_Ciselnik->setFocus();
  });
  sestav();
  TB_Nastroje->removeAction(Act_Oprava);
  TB_Nastroje->removeAction(Act_Novy);
  for (QAction *a : {Act_CisCertifikaty_Import, Act_CisCertifikaty_Export}) {
    TB_Nastroje->addAction(a);
    // The toolbar creates the button when the action is added, so it can be looked up only now.
    // The cast gives null for any other kind of widget, and the style is then left alone.
    if (auto *b = qobject_cast<QToolButton *>(TB_Nastroje->widgetForAction(a)))
      b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  }
  resize(1100, 480);
}

// Export is added only when popup is false; the remaining entries are the same for both kinds of
// menu.
void THX_F_CISCER01::naplnMenu(QMenu *menu, bool popup) {
  menu->addAction(Act_CisCertifikaty_Import);
  if (!popup)
    menu->addAction(Act_CisCertifikaty_Export);
  menu->addAction(Act_Zrus);
  menu->addSeparator();
  menu->addAction(Act_Nastaveni);
  menu->addSeparator();
  menu->addAction(Act_CisCertifikaty_AktualizovatPrehled);
  menu->addSeparator();
  menu->addAction(Act_Exit);
}

// Opens on the certificate last chosen or imported. A null id is passed as an invalid QVariant and
// not as a variant holding a null value.
void THX_F_CISCER01::prvniNaplneni(bool) { Obnov(Rec_CisCertifikaty.id.isNull() ? QVariant() : QVariant(Rec_CisCertifikaty.id)); }

// Only an explicit Yes confirms; No is passed as the default button, and any other outcome counts
// as a refusal.
bool THX_F_CISCER01::potvrdZruseni(const QSqlRecord &radek) {
  return hx::session::Zprava(this, QMessageBox::Warning, Popis().titulekZruseni,
                             Popis().otazkaZruseni + QLatin1Char('\r') + kodANazev(radek) + QLatin1Char('?'),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// The choice is stored in Rec_CisCertifikaty first, where prvniNaplneni finds it at the next
// opening. The caller's Rec changes only when a row was chosen.
bool THX_F_CISCER01::VyberCiselnik(TRec_CisCertifikaty &Rec) {
  QSqlRecord r;
  const bool v = vyberModal(r);
  if (!vyberDoZaznamu(v, r, Rec_CisCertifikaty))
    return false;
  Rec = Rec_CisCertifikaty;
  return true;
}

void THX_F_CISCER01::Import() {
  // Remembered before the dialog runs, because a cancelled or failed import returns to this row,
  // while a successful one goes to the new record.
  const QVariant puvodni = AktualniKlic();
  TRec_CisCertifikaty rec;
  const bool ok = spustDetail(HX_F_CISCER02, &Vytvor_HX_F_CISCER02, &Uvolni_HX_F_CISCER02, &THX_F_CISCER02::ImportCertifikatu, rec);
  if (ok)
    Rec_CisCertifikaty = rec;
  Obnov(ok ? QVariant(rec.id) : puvodni);
  G_Ciselnik->setFocus();
}

void THX_F_CISCER01::Export() {
  TRec_CisCertifikaty rec;
  hx::data::NaplnRec(AktualniRadek(), rec);
  // Without a current row the id stays null: no dialog opens, but the list is still refreshed.
  if (!rec.id.isNull()) {
    Akt_Rec_CisCertifikaty = rec;
    Vytvor_HX_F_CISCER03();
    if (HX_F_CISCER03)
      HX_F_CISCER03->ExportCertifikatu(rec);
    Uvolni_HX_F_CISCER03();
  }
  Obnov(rec.id.isNull() ? QVariant() : QVariant(rec.id));
  G_Ciselnik->setFocus();
}

// --- the import dialog -----------------------------------------------------------------------------

THX_F_CISCER02::THX_F_CISCER02(QWidget *parent) : TVkForm(parent), ADO_Spojeni(QStringLiteral("HX_F_CISCER02")) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_CISCER02"), kTitulekImportu);
  QWidget *udaje = vytvorPole(this, {E_SerioveCislo, E_Nazev, E_Vydavatel, E_PlatnostOd, E_PlatnostDo, E_PrivatniKlic});
  hx::ui::PridejTlacitkaOkZavrit(this, udaje, B_Ulozit, B_Zavrit, "B_Ulozit", "B_Zavrit");
  B_Ulozit->setText(QStringLiteral("Uložit"));
  Act_Ulozit = hx::ui::akceOkna(this, "Act_Ulozit", QStringLiteral("Uložit"), {}, Qt::Key_F2);
  connect(Act_Ulozit, &QAction::triggered, this, [this] { ulozit(); });
  connect(B_Ulozit, &QPushButton::clicked, Act_Ulozit, &QAction::trigger);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
  TimerFormShow = casovacZobrazeni(this);
  connect(TimerFormShow, &QTimer::timeout, this, [this] { otevriSoubor(); });
  resize(sizeHint().expandedTo(QSize(520, 0)));
}

THX_F_CISCER02::~THX_F_CISCER02() { zahodCertifikat(); }

bool THX_F_CISCER02::ImportCertifikatu(TRec_CisCertifikaty &Rec) {
  // Without the right to add, the dialog never opens and Rec stays as it was.
  if (!hx::session::MaPravo(QStringLiteral("CISCER"), OpravneniNovy, FormCaption()))
    return false;
  TypOperace = OperaceNovy;
  VysledekFormular = false;
  ShowModal();
  // Runs whether or not the import was saved, so the file's bytes and the password do not outlast
  // the dialog. The saved record is held in Akt_Rec_CisCertifikaty and is not affected.
  zahodCertifikat();
  if (VysledekFormular)
    Rec = Akt_Rec_CisCertifikaty;
  return VysledekFormular;
}

void THX_F_CISCER02::showEvent(QShowEvent *e) {
  TVkForm::showEvent(e);
  TimerFormShow->start();
}

// Called before a file is loaded, after the dialog closes and from the destructor, so it has to
// work on state that is already empty.
void THX_F_CISCER02::zahodCertifikat() {
  Akt_Cert = TCertifikat();
  Akt_CertStream.clear();
  hx::crypto::Vymaz(Akt_CertPassword);
}

// Runs once after each showing: choose a file, read it, ask for a password if the format takes
// one, then parse and display. A cancelled choice, an unreadable file or a failed parse closes the
// dialog with VysledekFormular still false.
void THX_F_CISCER02::otevriSoubor() {
  VysledekFormular = false;
  zahodCertifikat();
  zobrazCertifikat({E_SerioveCislo, E_Nazev, E_Vydavatel, E_PlatnostOd, E_PlatnostDo, E_PrivatniKlic}, {}, true);
  // The order matters, since filtry.at(2) below proposes the PKCS12 entry.
  const QStringList filtry{QStringLiteral("Binární certifikát (*.cer)"), QStringLiteral("PEM certifikát (*.pem)"),
                           QStringLiteral("PKCS12 certifikát (*.pfx *.p12)")};
  const std::optional<QString> zvoleny = DotazyCertifikatu().zvolSoubor(this, dokumenty(), filtry, filtry.at(2));
  if (!zvoleny) {
    Zavri();
    return;
  }
  QString soubor = *zvoleny;
  // Accepts a path wrapped in quotes: "a.pfx" with its quotes has 7 characters, and mid(1, 5)
  // leaves a.pfx. The size test keeps a lone quote, which is both start and end, from passing as a
  // pair.
  if (soubor.size() >= 2 && soubor.startsWith(QLatin1Char('"')) && soubor.endsWith(QLatin1Char('"')))
    soubor = soubor.mid(1, soubor.size() - 2);
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly)) {
    chyba(this, FormCaption(), QStringLiteral("Chyba importu certifikátu: soubor %1 nelze přečíst (%2).").arg(soubor, f.errorString()));
    Zavri();
    return;
  }
  const QByteArray data = f.readAll();
  // The format is worked out from the path and not from the filter chosen in the file dialog.
  const TFormatSouboru format = FormatSouboruCertifikatu(soubor);
  QString heslo;
  // Cancelling the password question does not cancel the import; the file is then tried with an
  // empty password.
  if (FormatSHeslem(format))
    heslo = DotazyCertifikatu().zadejHeslo(this).value_or(QString());
  QByteArray h = heslo.toUtf8();
  const hx::crypto::TNacteniCertifikatu n = NactiSouborCertifikatu(data, format, h);
  // Cleared before the result is tested, so the success and the failure path are both covered.
  hx::crypto::Vymaz(h);
  if (!n.ok()) {
    hx::crypto::Vymaz(heslo);
    // The code as the file's error has always been reported, and what it means.
    chyba(this, FormCaption(), QStringLiteral("Chyba importu certifikátu: ") + n.kodText() + QStringLiteral("\n\n") + n.popis());
    Zavri();
    return;
  }
  // The members are filled only after a successful load; until then Akt_Cert is empty and ulozit
  // refuses to save.
  Akt_CertStream = data;
  Akt_Cert = n.certifikat;
  Akt_CertPassword = heslo;
  hx::crypto::Vymaz(heslo);
  zobrazCertifikat({E_SerioveCislo, E_Nazev, E_Vydavatel, E_PlatnostOd, E_PlatnostDo, E_PrivatniKlic}, Akt_Cert, true);
  B_Ulozit->setFocus();
}

void THX_F_CISCER02::ulozit() {
  // F2 triggers the same action as the button, so this can be reached with no certificate loaded.
  if (Akt_Cert.jePrazdny())
    return;
  try {
    // A missing connection is turned into the exception the import itself can throw, so one
    // handler reports both. The connection is opened for this save alone and ended on either path.
    if (!HX_F_DM || !HX_F_DM->NastavSpojeniForm(ADO_Spojeni))
      throw EHX_Databaze(QStringLiteral("Spojení s databází není k dispozici."));
    Akt_Rec_CisCertifikaty = ImportujCertifikat(ADO_Spojeni.db(), Akt_Cert, Akt_CertPassword);
  } catch (const EHX_Databaze &e) {
    // The pointer is tested because a null HX_F_DM is one of the ways into this handler. After the
    // try block it is known to be set.
    if (HX_F_DM)
      HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
    // The dialog stays open with the certificate still loaded, so the save can be tried again.
    chyba(this, FormCaption(), QStringLiteral("Certifikát nebyl uložen: ") + e.zprava());
    return;
  }
  HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  VysledekFormular = true;
  Zavri();
}

// --- the export dialog -----------------------------------------------------------------------------

THX_F_CISCER03::THX_F_CISCER03(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_CISCER03"), kTitulekExportu);
  QWidget *udaje = vytvorPole(this, {E_SerioveCislo, E_Nazev, E_Vydavatel, E_PlatnostOd, E_PlatnostDo, E_PrivatniKlic});
  E_Soubor = new TVkFilenameEdit(udaje);
  E_Soubor->setObjectName(QStringLiteral("E_Soubor"));
  E_Soubor->setMinimumWidth(420);
  E_Soubor->Filter = QStringLiteral("*.pfx");
  E_Soubor->DialogTitle = kTitulekExportu;
  E_Soubor->vyberSoubor = [this](const QString &aktualni) {
    return QFileDialog::getSaveFileName(this, kTitulekExportu, aktualni, E_Soubor->Filter);
  };
  // The cast holds because vytvorPole installs a QFormLayout; the file row goes below the
  // certificate's rows.
  static_cast<QFormLayout *>(udaje->layout())->addRow(QStringLiteral("Soubor:"), E_Soubor);
  hx::ui::PridejTlacitkaOkZavrit(this, udaje, B_Export, B_Zavrit, "B_Export", "B_Zavrit");
  B_Export->setText(QStringLiteral("Export"));
  connect(B_Export, &QPushButton::clicked, this, [this] { exportovat(); });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
  TimerFormShow = casovacZobrazeni(this);
  connect(TimerFormShow, &QTimer::timeout, this, [this] { nacti(); });
  resize(sizeHint().expandedTo(QSize(560, 0)));
}

void THX_F_CISCER03::ExportCertifikatu(const TRec_CisCertifikaty &Rec) {
  // Export asks for OpravneniZruseni, a different right from the OpravneniNovy that import needs.
  if (!hx::session::MaPravo(QStringLiteral("CISCER"), OpravneniZruseni, FormCaption()))
    return;
  // Must be set before ShowModal, because nacti reads the serial number from it when the timer
  // fires.
  Akt_Rec_CisCertifikaty = Rec;
  ShowModal();
  Akt_Cert = TCertifikat();
}

void THX_F_CISCER03::showEvent(QShowEvent *e) {
  TVkForm::showEvent(e);
  TimerFormShow->start();
}

// Looks the certificate up by serial number and prepares the form. Akt_Cert stays empty when
// nothing is found, and the file field and the Export button are then disabled.
void THX_F_CISCER03::nacti() {
  VysledekFormular = false;
  Akt_Cert = TCertifikat();
  E_Soubor->setText(dokumenty());
  TCertifikat c;
  const bool nalezen = hx::crypto::NactiCertifikatZDatabaze(Akt_Rec_CisCertifikaty.sn, c, false);
  // A self-signed certificate is its own issuer, so there is no chain to build.
  if (nalezen && !c.jeSamopodepsany()) {
    try {
      hx::crypto::SestavRetezecCertifikatu(c);
    } catch (const hx::crypto::ECertifikat &) {
      // An issuer the stores lack: the certificate goes out with the part of its chain that was found.
    }
  }
  if (nalezen)
    Akt_Cert = c;
  zobrazCertifikat({E_SerioveCislo, E_Nazev, E_Vydavatel, E_PlatnostOd, E_PlatnostDo, E_PrivatniKlic}, Akt_Cert, false);
  B_Export->setEnabled(nalezen);
  E_Soubor->setEnabled(nalezen);
  if (nalezen) {
    // Proposes a file named after the subject: for the subject Test it is Test.pfx in the
    // documents folder, with the platform's separators.
    E_Soubor->setText(QDir::toNativeSeparators(dokumenty() + QLatin1Char('/') + Akt_Cert.nazevSubjektu() + QStringLiteral(".pfx")));
    E_Soubor->setFocus();
  } else {
    B_Zavrit->setFocus();
  }
}

void THX_F_CISCER03::exportovat() {
  if (Akt_Cert.jePrazdny())
    return;
  std::optional<QString> heslo = DotazyCertifikatu().zadejHeslo(this);
  // Here a cancel and an empty password are treated alike: nothing is written and the dialog stays
  // open.
  if (!heslo || heslo->isEmpty())
    return;
  try {
    ExportujCertifikat(Akt_Cert, *heslo, E_Soubor->text());
  } catch (const hx::crypto::ECertifikat &e) {
    // The password is cleared on this path and again after success, because the early return skips
    // the later call. The dialog stays open, so another file or password can be tried.
    hx::crypto::Vymaz(*heslo);
    chyba(this, FormCaption(), e.zprava());
    return;
  }
  hx::crypto::Vymaz(*heslo);
  VysledekFormular = true;
  Zavri();
}
