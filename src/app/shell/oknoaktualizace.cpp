// Common part of the download and copy windows: package checks, unpacking, codebook offer, closing question.
#include "app/shell/oknoaktualizace.h"

#include "app/shell/podpis.h"
#include "app/shell/rozbaleni.h"
#include "app/shell/verzeprogramu.h"
#include "core/data/HX_U_DM.h"
#include "platform/system.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::shell {

// Prepares an update for its window: probehniAktualizaci looks for a newer application, has the
// package transferred, unpacks and checks it, then turns to the codebooks and asks the closing
// question. A list's signature is checked before the list is read, and its hashes and sizes then
// decide which files are accepted. Manifest, MD_AktSoubory and SpustitProcesAktualizace carry
// results from one step to the next. The run ends in ukonciBeh, which acts on the user's answer
// and closes the window; while m_beh is set, FormCloseQuery refuses to close it.
TOknoAktualizace::TOknoAktualizace(const QString &nazev, const TTextyOknaAktualizace &texty, QWidget *parent)
    : TVkForm(parent), m_texty(texty) {
  setObjectName(nazev);
  setFormCaption(QStringLiteral("Aktualizace HX"));
  auto *hlavni = new QVBoxLayout(this);
  L_Prubeh = new QLabel(QStringLiteral("Aktualizace aplikace HX"), this);
  L_Prubeh->setObjectName(QStringLiteral("L_Prubeh"));
  QFont tucne = L_Prubeh->font();
  tucne.setBold(true);
  L_Prubeh->setFont(tucne);
  hlavni->addWidget(L_Prubeh);
  m_obsah = new QVBoxLayout;
  hlavni->addLayout(m_obsah);
  hlavni->addStretch();
  Act_Konec = new QAction(QStringLiteral("Konec"), this);
  Act_Konec->setObjectName(QStringLiteral("Act_Konec"));
  Act_Konec->setToolTip(QStringLiteral("Ukončení procesu aktualizace"));
  B_Konec = new QPushButton(Act_Konec->text(), this);
  B_Konec->setObjectName(QStringLiteral("B_Konec"));
  B_Konec->setToolTip(Act_Konec->toolTip());
  connect(B_Konec, &QPushButton::clicked, Act_Konec, &QAction::trigger);
  // The button copies the action's text and tooltip once, but follows its enabled state, so code
  // need only enable or disable Act_Konec.
  connect(Act_Konec, &QAction::changed, B_Konec, [this] { B_Konec->setEnabled(Act_Konec->isEnabled()); });
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(B_Konec);
  hlavni->addLayout(tlacitka);
  resize(460, 260);
  // Without a connected data module m_spojeni stays empty; the window still opens, and
  // nabidniCiselniky reports the missing database when it needs it.
  if (HX_F_DM && HX_F_DM->jePripojeno())
    m_spojeni = HX_F_DM->VytvorADOConnection();
  NactiPoziciOkna(this, false);
}

TOknoAktualizace::~TOknoAktualizace() {
  UlozPoziciOkna(this, false);
  if (m_spojeni)
    THX_F_DM::UkonciSpojeniForm(*m_spojeni);
}

void TOknoAktualizace::ukazPrubeh(const QString &text) {
  L_Prubeh->setText(text);
  // Lets the label repaint during a long step. It also delivers waiting clicks, so a close request
  // can reach FormCloseQuery in the middle of a run.
  QCoreApplication::processEvents();
}

void TOknoAktualizace::cekej(int ms) {
  if (ms <= 0)
    return;
  // A nested loop keeps timers and painting alive while waiting. User input is held back until
  // later, so no click can start or close something during the pause.
  QEventLoop smycka;
  QTimer::singleShot(ms, &smycka, &QEventLoop::quit);
  smycka.exec(QEventLoop::ExcludeUserInputEvents);
}

// The folder is made at the first request and shared by later calls; QTemporaryDir deletes it with
// its contents when it is destroyed. An empty string means it could not be created, so callers
// must test for that before appending a file name.
QString TOknoAktualizace::docasnaSlozka() {
  if (!m_docasna)
    m_docasna = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/hx-aktualizace-XXXXXX"));
  return m_docasna->isValid() ? m_docasna->path() + QLatin1Char('/') : QString();
}

void TOknoAktualizace::zobrazChybu(const QString &titulek, const QString &text) {
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, text});
}

QString TOknoAktualizace::textNabidkyAplikace(bool varovatPrazdnouVerziDB) const {
  QString text = QStringLiteral("K dispozici je nová verze aplikace.\n\nVerze: ") + Manifest.id + QStringLiteral("\n") +
                 QStringLiteral("Datum vydání: ") +
                 (Manifest.datum.isNull() ? Manifest.datumText : TextDatumu(Manifest.datum)) + QStringLiteral("\n\n");
  const QString verzeDB = HX_F_DM ? HX_F_DM->DatabaseVersion : QString();
  // The flag matters only when the manifest names no database version. With an empty
  // Manifest.verzeDB and a database at "5", true gives the warning and false does not; a manifest
  // version that is filled in and differs warns either way.
  const bool varovat = (varovatPrazdnouVerziDB || !Manifest.verzeDB.isEmpty()) && Manifest.verzeDB != verzeDB;
  if (varovat) {
    const QString upozorneni =
        QStringLiteral("Po instalaci této verze bude aplikace vyžadovat aktualizaci databázové struktury!");
    // The callback may be unset; the user then counts as an ordinary one and gets the longer text
    // about administrator access.
    const auto &jeSpravce = KontextAktualizace().jeSpravceDatabaze;
    if (jeSpravce && jeSpravce())
      text += upozorneni + QStringLiteral("\n\n");
    else
      text += upozorneni + QStringLiteral("\n") +
              QStringLiteral("K aktualizaci databázové struktury bude nezbytné použít administrátorského přístupu!") +
              QStringLiteral("\n\n");
  }
  return text + m_texty.otazkaAplikace;
}

bool TOknoAktualizace::overManifestAplikace(const QString &zdroj) {
  QString proc;
  bool ok = OverPodpisManifestu(verze_Stream, verze_Podpis, &proc);
  // The text is parsed only after its signature holds, so nothing from an unsigned list reaches
  // Manifest.
  if (ok)
    ok = NactiManifestAplikace(verze_Stream, Manifest, &proc);
  // A version that is not newer passes without these checks. For a newer one, names must be plain,
  // without a folder, and each hash must have 64 characters, the length of SHA-256 in hexadecimal.
  if (ok && Manifest.maVerze && JeNovejsiVerze(Manifest.id, KontextAktualizace().verzeProgramu)) {
    // What is downloaded or copied next must be named and hashed by the signed text.
    if (!JeBezpecnyNazevPolozky(Manifest.soubor) || Manifest.soubor.contains(QLatin1Char('/')) ||
        Manifest.souborSha256.size() != 64) {
      ok = false;
      proc = QStringLiteral("Balíček aktualizace není v podepsaném seznamu řádně uveden");
    }
    // The test of ok keeps the first reason found: later items neither replace proc nor undo the
    // failure.
    for (const TPolozkaManifestu &p : Manifest.obsah)
      if (ok && (!JeBezpecnyNazevPolozky(p.nazev) || p.nazev.contains(QLatin1Char('/')) || p.sha256.size() != 64)) {
        ok = false;
        proc = QStringLiteral("Soubor %1 není v podepsaném seznamu řádně uveden").arg(p.nazev);
      }
  }
  if (ok)
    return true;
  // Emptied before the message, so that no later step can work with the names or hashes of a
  // refused list.
  Manifest = TManifestAplikace{};
  zobrazChybu(QStringLiteral("Chyba"), QStringLiteral("Podpis aktualizace nebyl ověřen.\n\n") + zdroj +
                                           QStringLiteral("\n") + proc +
                                           QStringLiteral("\n\nAktualizace nebude provedena."));
  return false;
}

bool TOknoAktualizace::overOtisk(const QString &soubor, const QString &sha256, const QString &nazev) {
  // An empty expected hash is refused before the comparison; otherwise it would match an empty
  // result for the file.
  if (!sha256.isEmpty() && Sha256Souboru(soubor) == sha256)
    return true;
  zobrazChybu(QStringLiteral("Chyba"),
              QStringLiteral("Soubor aktualizace neodpovídá podepsanému seznamu.\n\nSoubor: ") + nazev +
                  QStringLiteral("\n\nSoubor nebude použit."));
  return false;
}

bool TOknoAktualizace::nactiPodepsanyManifestCiselniku(const QByteArray &xml, const QByteArray &podpis,
                                                       const QString &zdroj, QList<TPolozkaManifestu> &soubory) {
  QString proc;
  if (OverPodpisManifestu(xml, podpis, &proc) && NactiManifestCiselniku(xml, soubory, &proc))
    return true;
  // The caller's list may already be partly filled when reading fails, so it is emptied together
  // with the false result.
  soubory.clear();
  zobrazChybu(QStringLiteral("Chyba"), QStringLiteral("Podpis seznamu číselníků nebyl ověřen.\n\n") + zdroj +
                                           QStringLiteral("\n") + proc +
                                           QStringLiteral("\n\nAktualizace číselníků nebude provedena."));
  return false;
}

bool TOknoAktualizace::DekomprimujSoubor(const QString &balicek, bool aplikace, qint64 velikost) {
  ukazPrubeh(QStringLiteral("Dekomprimuji aktualizační soubor..."));
  const QString slozka = KontextAktualizace().slozkaAktualizace();
  bool ok = QDir().mkpath(slozka);
  QString proc;
  // What a package unpacks to is capped by the size the signed list gives for it.
  bool podpis = velikost < 0;
  // From here podpis means "the failure is a disagreement with the signed list" and selects the
  // error text below. A negative size says that the list gives none; the package is then not
  // unpacked at all, even if the folder was created.
  if (podpis) {
    ok = false;
    proc = QStringLiteral("Balíček %1 nemá v podepsaném seznamu uvedenou velikost.").arg(QFileInfo(balicek).fileName());
  }
  if (ok)
    ok = RozbalArchiv(balicek, slozka, &proc, nullptr, velikost);
  if (ok && aplikace) {
    // The unpacked files are compared with the manifest only now, as they must exist first. A
    // mismatch sets podpis, whereas a failure in RozbalArchiv leaves it false and gets the general
    // message.
    podpis = !OverSouboryManifestu(slozka, Manifest, &proc);
    ok = !podpis;
  }
  if (ok && aplikace) {
    // The signed text and its signature are stored beside the unpacked files, byte for byte as
    // they were verified. A short write counts as a failure, and after one failure the other file
    // is not opened.
    const QDir dir(slozka);
    const QString nazev = QString::fromLatin1(kManifestAplikace);
    for (const auto &[soubor, obsah] :
         {std::pair{nazev, &verze_Stream}, std::pair{nazev + QString::fromLatin1(kPriponaPodpisu), &verze_Podpis}}) {
      QSaveFile f(dir.filePath(soubor));
      ok = ok && f.open(QIODevice::WriteOnly) && f.write(*obsah) == obsah->size() && hx::platform::potvrdSoubor(f);
    }
  }
  // A codebook package that fails takes back only what it unpacked itself (RozbalArchiv does): the
  // program and the codebooks prepared before it stay, as the closing question says they are ready.
  if (!ok && aplikace) {
    // An application package clears the whole folder on failure. probehniAktualizaci handles it
    // before the codebooks, so none from the same run are lost. A link to a folder is removed as a
    // link, leaving its target alone.
    SmazSouboryMaska(slozka, QStringLiteral("*"));
    // The package's folders go too, whatever they hold.
    for (const QFileInfo &d : QDir(slozka).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
      d.isSymLink() ? QFile::remove(d.filePath()) : QDir(d.filePath()).removeRecursively();
  }
  if (!ok) {
    if (podpis)
      zobrazChybu(QStringLiteral("Chyba"), QStringLiteral("Soubor aktualizace neodpovídá podepsanému seznamu.\n\n") +
                                               proc + QStringLiteral("\n\nPrůběh aktualizace bude přerušen."));
    else
      zobrazChybu(QStringLiteral("Chyba"),
                  QStringLiteral(
                      "Při dekomprimaci aktualizačního souboru došlo k chybě.\n\nPrůběh aktualizace bude přerušen."));
  }
  // The package goes after success and failure alike, so another attempt has to transfer it again.
  SmazSoubor(balicek);
  ukazPrubeh(QString());
  return ok;
}

// Sets neniNova only to true and otherwise leaves it alone, so the caller must initialise it. An
// application failure does not stop the codebooks.
void TOknoAktualizace::probehniAktualizaci(bool &neniNova, bool hlasit) {
  m_chyba = false;
  bool aplikaceHotovo = false, ciselnikyHotovo = false, novaAplikace = false, noveCiselniky = false;
  TRec_Verze verze;
  if (ZjistiNovouVerziAplikace(verze, novaAplikace)) {
    QString soubor = verze.soubor;
    if (prenesSoubor(soubor, Manifest.souborSha256, true) && DekomprimujSoubor(soubor, true, Manifest.souborVelikost))
      aplikaceHotovo = true;
    else
      m_chyba = true;
  }
  if (maPravoCiselniky() && ZjistiNoveVerziCiselniku(noveCiselniky)) {
    if (prenesSouboryCiselniku())
      ciselnikyHotovo = true;
    else
      m_chyba = true;
  }
  // One finished part is enough for the question: if the application failed but the codebooks are
  // ready, it is asked for the codebooks alone. "Nothing new" requires that no error occurred and
  // neither search reported a newer version, so a declined offer is not announced as such.
  if (aplikaceHotovo || ciselnikyHotovo) {
    zaverecnaOtazka(aplikaceHotovo, ciselnikyHotovo);
  } else if (!m_chyba && !novaAplikace && !noveCiselniky) {
    neniNova = true;
    if (hlasit)
      hx::ui::informace(this, QStringLiteral("Aktualizace aplikace, číselníků HX"), m_texty.nicNovehoText);
  }
}

bool TOknoAktualizace::prenesSouboryCiselniku() {
  // Stops at the first failure, leaving files already prepared in place. The suffix is compared in
  // lower case, so "A.ZIP" is unpacked; a suffix other than zip or xml fails the whole step, and
  // an empty list succeeds.
  for (const TRec_AktSoubor &s : MD_AktSoubory) {
    const QString pripona = QFileInfo(s.soubor).suffix().toLower();
    QString soubor = s.soubor;
    if (pripona == QLatin1String("zip")) {
      if (!prenesSoubor(soubor, s.sha256, true) || !DekomprimujSoubor(soubor, false, s.velikost))
        return false;
    } else if (pripona == QLatin1String("xml")) {
      if (!prenesSoubor(soubor, s.sha256, false))
        return false;
    } else {
      return false;
    }
  }
  return true;
}

bool TOknoAktualizace::maPravoCiselniky() const {
  const auto &pravo = KontextAktualizace().maPravoAktualizace;
  // An unset callback means no right, and the codebooks are then skipped silently.
  return pravo && pravo(QStringLiteral("AKTCISVZP"));
}

// The two results differ: novejsi says that newer codebooks exist, the return value that the user
// wants them. Answering No gives novejsi true and a false return.
bool TOknoAktualizace::nabidniCiselniky(bool &novejsi) {
  novejsi = false;
  try {
    // Thrown here so that a missing connection takes the same path as a failed query: the list is
    // emptied and one message is shown.
    if (!m_spojeni)
      throw EHX_Databaze(QStringLiteral("Databáze není připojena."));
    ProverRegistrCiselniku(MD_AktSoubory, *m_spojeni);
  } catch (const EHX_Databaze &e) {
    MD_AktSoubory.clear();
    zobrazChybu(QStringLiteral("Chyba"),
                QStringLiteral("Při zjišťování existence nové verze číselníků došlo k chybě.\n\n") + e.zprava());
    return false;
  }
  novejsi = !MD_AktSoubory.isEmpty();
  if (!novejsi)
    return false;
  QString text = QStringLiteral("K dispozici jsou nové verze číselníků.\n\n");
  if (UpozorneniNaOpravneni(KontextAktualizace().maPravoAktualizace))
    text += TextUpozorneniNaOpravneni();
  text += m_texty.otazkaCiselniky;
  return hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Nové verze číselníků"), text,
                                     QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
}

// Expects at least one part to be ready, as the last branch takes codebooks for granted. The
// answer is only stored; ukonciBeh acts on it.
void TOknoAktualizace::zaverecnaOtazka(bool aplikace, bool ciselniky) {
  QString text, titulek, prubeh;
  if (aplikace && ciselniky) {
    text = m_texty.obeHotovo;
    titulek = m_texty.obeTitulek;
    prubeh = m_texty.prubehObe;
  } else if (aplikace) {
    text = m_texty.aplikaceHotovo;
    titulek = m_texty.aplikaceTitulek;
    prubeh = m_texty.prubehAplikace;
  } else {
    text = m_texty.ciselnikyHotovo;
    titulek = m_texty.ciselnikyTitulek;
    prubeh = m_texty.prubehCiselniky;
  }
  if (!prubeh.isEmpty())
    ukazPrubeh(prubeh);
  SpustitProcesAktualizace = hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, text,
                                                         QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
}

void TOknoAktualizace::ukonciBeh(const std::function<void()> &callback) {
  // Cleared before Zavri, because FormCloseQuery turns a close down while the run is marked as
  // active.
  m_beh = false;
  if (SpustitProcesAktualizace && callback) {
    try {
      callback();
    } catch (...) {
      // The update process reports its own failures; the run is over either way.
    }
  }
  Zavri();
}

bool TOknoAktualizace::FormCloseQuery() {
  if (!m_beh)
    return true;
  // The run still uses the window: a close only asks the running transfer to stop.
  m_preruseno = true;
  return false;
}

// Deletion waits for the event loop, so code still running in the window's methods can return
// first; the destructor then saves the position.
void TOknoAktualizace::FormClose() { deleteLater(); }

// Case is ignored and the first match wins. An unknown name gives a default item rather than an
// error, so the caller has to recognise it.
TPolozkaManifestu PolozkaSeznamu(const QList<TPolozkaManifestu> &seznam, const QString &nazev) {
  for (const TPolozkaManifestu &p : seznam)
    if (p.nazev.compare(nazev, Qt::CaseInsensitive) == 0)
      return p;
  return {};
}

} // namespace hx::shell
