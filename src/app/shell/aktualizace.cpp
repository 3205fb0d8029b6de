// The main window's half of the program update: offer at start, the /update and /finishUpdate steps, codebooks.
#include "app/shell/aktualizace.h"

#include "app/shell/aktsoubory.h"
#include "app/shell/aktualizacesoubory.h"
#include "app/shell/podpis.h"
#include "app/shell/rozbaleni.h"
#include "app/shell/verzeprogramu.h"
#include "core/data/HX_U_DM.h"
#include "platform/system.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTimer>

using namespace hx::shell;

namespace {

// Carries a program update through three runs of the program. The installed program checks the
// prepared set, starts the program lying in the update folder with /update and closes; that run
// replaces the files in the parent folder and starts the installed program with /finishUpdate,
// which clears the update away. The runs share no memory: state passes through the command line,
// the signed manifest and a small result file. When the folder has no program manifest, it is
// handed to the codebook update instead. An empty slot function is skipped.
const QString kNova = QStringLiteral(".hxnew");
const QString kStara = QStringLiteral(".hxold");
const QString kStavNakopirovano = QStringLiteral("stav=nakopirovano");

void chyba(const QString &text) {
  hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, QStringLiteral("Chyba"), text});
}

QString sDuvodem(const QString &text, const QString &duvod) {
  return duvod.isEmpty() ? text : text + QStringLiteral("\n\n") + duvod;
}

const QString kChybaSpusteni =
    QStringLiteral("Během spouštění procesu aktualizace došlo k chybě.\n\nKontaktujte technickou podporu.");
const QString kChybaKopie =
    QStringLiteral("Během procesu aktualizace aplikace došlo k chybě.\n\nKontaktujte technickou podporu.");
const QString kNekompatibilita = QStringLiteral("Aktualizaci nelze provést z důvodu nekompatibility aktualizační sady "
                                                "souborů.\n\nKontaktujte technickou podporu.");

bool jeVProgramu(const TManifestAplikace &m, const QString &program) {
  for (const TPolozkaManifestu &p : m.obsah)
    if (p.nazev.compare(program, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// Puts back what the swap had already replaced; the side copies go in any case.
void vratZpet(const QDir &cil, const QStringList &soubory, qsizetype vymeneno) {
  // Only the first vymeneno files were swapped; the targets from that index on still hold what
  // they held before.
  for (qsizetype i = 0; i < vymeneno; ++i) {
    const QString cesta = cil.filePath(soubory.at(i));
    // The new file goes first because QFile::rename does not overwrite. Without a .hxold copy the
    // target did not exist before the swap, so removing it is the whole undo.
    QFile::remove(cesta);
    if (QFileInfo::exists(cesta + kStara))
      QFile::rename(cesta + kStara, cesta);
  }
  for (const QString &s : soubory)
    QFile::remove(cil.filePath(s) + kNova);
}

} // namespace

THX_AktualizaceAplikace::THX_AktualizaceAplikace(QObject *parent) : QObject(parent) {
  TimerAktualizace = new QTimer(this);
  TimerAktualizace->setObjectName(QStringLiteral("TimerAktualizace"));
  TimerAktualizace->setSingleShot(true);
  TimerAktualizace->setInterval(2000);
  connect(TimerAktualizace, &QTimer::timeout, this, [this] {
    TimerAktualizace->stop();
    // False covers refusals, failures and the codebook case alike, so neprovedeno also runs after
    // codebooks were handed over.
    if (!AktualizaceAplikace() && neprovedeno)
      neprovedeno();
  });
}

// The path depends on where the running program lies. The installed program gets the right folder;
// the /update run already stands in update.tmp and would get a second update.tmp beneath it, so it
// uses only the file name.
QString THX_AktualizaceAplikace::SouborVysledku() {
  return KontextAktualizace().slozkaAktualizace() + QStringLiteral("aktualizace.vysledek");
}

bool THX_AktualizaceAplikace::ZjistiExistenciStazeniAktualizace(TRec_Verze &rec) {
  const TKontextAktualizace &k = KontextAktualizace();
  const QString slozka = k.slozkaAktualizace();
  bool ok = false;
  const QByteArray xml = PrectiSoubor(slozka + QString::fromLatin1(kManifestAplikace), &ok);
  TManifestAplikace m;
  // A missing, unreadable or not newer manifest ends quietly, because at start that simply means
  // there is nothing to offer.
  if (!ok || !NactiManifestAplikace(xml, m) || !m.maVerze || !JeNovejsiVerze(m.id, k.verzeProgramu))
    return false;
  // Only a prepared update that the maker signed is offered at all.
  QString duvod;
  // Passing false checks the signature, the names and the presence of hashes, but not the files'
  // contents, which AktualizaceAplikace does later. The call also refills m from the signed bytes,
  // so the question below shows the checked version and date.
  if (!OverAktualizaciVeSlozce(slozka, m, false, &duvod)) {
    chyba(sDuvodem(QStringLiteral("Aktualizaci připravenou v aktualizační složce nelze ověřit."), duvod));
    return false;
  }
  const QString text = QStringLiteral("V aktualizační složce je připravena nová verze aplikace.\n\nVerze: ") + m.id +
                       QStringLiteral("\n") + QStringLiteral("Datum vydání: ") + TextDatumu(m.datum) +
                       QStringLiteral("\n\n") + QStringLiteral("Přejete si provést aktualizaci?");
  if (hx::ui::zobrazZpravu(nullptr, {QMessageBox::Warning, QStringLiteral("Aktualizace aplikace"), text,
                                     QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
    return false;
  rec = TRec_Verze{m.id, m.datum, m.soubor, {}};
  return true;
}

void THX_AktualizaceAplikace::SpustProcesAktualizaceAplikace() { TimerAktualizace->start(); }

bool THX_AktualizaceAplikace::AktualizaceAplikace() {
  const TKontextAktualizace &k = KontextAktualizace();
  const QString slozka = k.slozkaAktualizace();
  if (!QFileInfo::exists(slozka + QString::fromLatin1(kManifestAplikace))) {
    AktualizaceCiselniku();
    return false;
  }
  TManifestAplikace m;
  QString duvod;
  if (!NactiManifestAplikace(PrectiSoubor(slozka + QString::fromLatin1(kManifestAplikace)), m, &duvod) || !m.maVerze ||
      !m.maObsah) {
    chyba(sDuvodem(kChybaSpusteni, duvod));
    return false;
  }
  const QString program = k.nazevProgramu();
  const bool programVSade = jeVProgramu(m, program);
  // The program in the folder must carry exactly the version the manifest states; a set mixed from
  // two releases stops here.
  if (programVSade && ZjistiVerziSouboru(slozka + program) != m.id) {
    chyba(kNekompatibilita);
    return false;
  }
  // In place of a code-signing check of the programs: every listed file against the signed manifest.
  if (!OverAktualizaciVeSlozce(slozka, m, true, &duvod)) {
    chyba(sDuvodem(kChybaSpusteni, duvod));
    return false;
  }
  // Without its own program in the set, the copy step runs as the installed program, not as a file
  // the set did not vouch for.
  if (!programVSade) {
    const QString kopie = slozka + program;
    // QFile::copy refuses an existing target, so a leftover from an earlier attempt is removed
    // first.
    QFile::remove(kopie);
    if (!QFile::copy(k.programSoubor, kopie)) {
      chyba(sDuvodem(kChybaSpusteni, QStringLiteral("Program nelze připravit v aktualizační složce.")));
      return false;
    }
  }
  // The user is signed out only after the set has passed its checks, so a refused set leaves the
  // session as it was. Sign-out comes before the connections are released, and a failed one stops
  // the update.
  if (uzivatelPrihlasen && uzivatelPrihlasen() && odhlaseniUzivatele && !odhlaseniUzivatele()) {
    chyba(kChybaSpusteni);
    return false;
  }
  if (uvolniSpojeni)
    uvolniSpojeni();
  QStringList argumenty;
  // The original arguments travel through both restarts, so the updated program ends up with the
  // command line this run had, plus the step switch.
  for (const QString &a : k.argumenty)
    if (!a.isEmpty())
      argumenty.append(a);
  argumenty.append(QStringLiteral("/update"));
  if (!k.spustProgram || !k.spustProgram(slozka + program, argumenty, slozka)) {
    chyba(sDuvodem(kChybaSpusteni, QStringLiteral("Program v aktualizační složce se nepodařilo spustit.")));
    return false;
  }
  if (zavriHlavniOkno)
    zavriHlavniOkno();
  return true;
}

THX_AktualizaceAplikace::TVysledekKopie THX_AktualizaceAplikace::ProvedKopiiAktualizace() {
  const TKontextAktualizace &k = KontextAktualizace();
  // This step runs from the update folder: a program in C:/App/update.tmp copies from there into
  // C:/App.
  const QDir zdroj(QFileInfo(k.programSoubor).absolutePath());
  QDir cil = zdroj;
  cil.cdUp();
  TManifestAplikace m;
  QString duvod;
  if (!NactiManifestAplikace(PrectiSoubor(zdroj.filePath(QString::fromLatin1(kManifestAplikace))), m, &duvod) ||
      !m.maVerze || !m.maObsah) {
    chyba(sDuvodem(kChybaKopie, duvod));
    return TVysledekKopie::NicNezmeneno;
  }
  const QString program = k.nazevProgramu();
  QStringList soubory;
  for (const TPolozkaManifestu &p : m.obsah)
    soubory.append(p.nazev);
  // A name listed twice is one file: swapped in a second time, it would throw away the old file's
  // backup, and the putting back would then leave no file of the name at all.
  soubory.removeDuplicates();
  if (jeVProgramu(m, program) && ZjistiVerziSouboru(k.programSoubor) != m.id) {
    chyba(kNekompatibilita);
    return TVysledekKopie::NicNezmeneno;
  }
  for (const QString &s : soubory)
    if (!QFileInfo(zdroj.filePath(s)).isFile()) {
      chyba(sDuvodem(kChybaKopie, QStringLiteral("Soubor %1 chybí.").arg(s)));
      return TVysledekKopie::NicNezmeneno;
    }
  // Checked again right before the copy: the folder may have changed since the first start.
  if (!OverAktualizaciVeSlozce(zdroj.absolutePath(), m, true, &duvod)) {
    chyba(sDuvodem(kChybaKopie, duvod));
    return TVysledekKopie::NicNezmeneno;
  }

  // Copy beside the targets first; nothing of the installation changes until every copy is there.
  for (const QString &s : soubory) {
    QCoreApplication::processEvents();
    const QString bokem = cil.filePath(s) + kNova;
    QFile::remove(bokem);
    QFile f(zdroj.filePath(s));
    if (!f.copy(bokem)) {
      const QString text = f.errorString();
      vratZpet(cil, soubory, 0);
      chyba(sDuvodem(kChybaKopie, QStringLiteral("Soubor %1: %2\n\nInstalace zůstala beze změny.").arg(s, text)));
      return TVysledekKopie::NicNezmeneno;
    }
  }
  // Then swap each one in by renaming, keeping the old file until all are in place.
  for (qsizetype i = 0; i < soubory.size(); ++i) {
    const QString cesta = cil.filePath(soubory.at(i));
    // A .hxold left from an earlier run would make the rename below fail.
    QFile::remove(cesta + kStara);
    const bool stary = QFileInfo::exists(cesta);
    if ((stary && !QFile::rename(cesta, cesta + kStara)) || !QFile::rename(cesta + kNova, cesta)) {
      // Handles the file at i itself, whose old version may already be moved aside; vratZpet
      // restores only those before it. If i = 2 fails, this brings back file 2, and vratZpet files
      // 0 and 1.
      if (stary && !QFileInfo::exists(cesta) && QFileInfo::exists(cesta + kStara))
        QFile::rename(cesta + kStara, cesta);
      vratZpet(cil, soubory, i);
      chyba(sDuvodem(kChybaKopie,
                     QStringLiteral("Soubor %1 nelze nahradit.\n\nInstalace zůstala beze změny.").arg(soubory.at(i))));
      return TVysledekKopie::NicNezmeneno;
    }
  }
  // From here there is no way back, which is why the backups go only after the last file is in
  // place.
  for (const QString &s : soubory)
    QFile::remove(cil.filePath(s) + kStara);

  // Written beside the running program, in the folder the installed program will see as its update
  // folder. If it cannot be written, DokonciAktualizaci reports the update as not finished.
  QSaveFile vysledek(zdroj.filePath(QFileInfo(SouborVysledku()).fileName()));
  if (vysledek.open(QIODevice::WriteOnly)) {
    // The state must stay at the very start, since DokonciAktualizaci tests only how the file
    // begins.
    vysledek.write((kStavNakopirovano + QStringLiteral("\nverze=") + m.id + QLatin1Char('\n')).toUtf8());
    hx::platform::potvrdSoubor(vysledek);
  }
  QStringList argumenty;
  // The /update switch is dropped in any letter case, so the next run receives only the finishing
  // one.
  for (const QString &a : k.argumenty)
    if (!a.isEmpty() && a.compare(QLatin1String("/update"), Qt::CaseInsensitive) != 0)
      argumenty.append(a);
  argumenty.append(QStringLiteral("/finishUpdate"));
  // A failed start changes only the message: the files are already replaced, so the result stays
  // Nakopirovano.
  if (!k.spustProgram || !k.spustProgram(cil.filePath(program), argumenty, cil.absolutePath()))
    chyba(QStringLiteral("Aplikace byla aktualizována, ale nepodařilo se ji spustit.\n\nSpusťte aplikaci znovu."));
  if (zavriHlavniOkno)
    zavriHlavniOkno();
  return TVysledekKopie::Nakopirovano;
}

bool THX_AktualizaceAplikace::DokonciAktualizaci() {
  const QString slozka = KontextAktualizace().slozkaAktualizace();
  bool hotovo = false;
  try {
    // Without the update folder there is nothing left to finish or clear away: the update is done.
    const bool slozkaExistuje = QFileInfo::exists(slozka);
    // A missing result file reads as empty and so counts as not copied.
    hotovo = !slozkaExistuje || PrectiSoubor(SouborVysledku()).startsWith(kStavNakopirovano.toUtf8());
    // Only an update that was copied is cleared away; anything else stays for a new attempt.
    if (slozkaExistuje && hotovo) {
      const QString manifest = slozka + QString::fromLatin1(kManifestAplikace);
      if (QFileInfo::exists(manifest)) {
        TManifestAplikace m;
        QString duvod;
        // A manifest that cannot be parsed goes to the catch below before anything is deleted, and
        // the run reports failure.
        if (!NactiManifestAplikace(PrectiSoubor(manifest), m, &duvod))
          throw std::runtime_error(duvod.toStdString());
        // The signature is not checked here, so the name rule is applied again: only bare names
        // directly in the update folder are deleted.
        for (const TPolozkaManifestu &p : m.obsah)
          if (JeBezpecnyNazevPolozky(p.nazev) && !p.nazev.contains(QLatin1Char('/')))
            SmazSoubor(slozka + p.nazev);
        SmazSoubor(manifest);
        SmazSoubor(manifest + QString::fromLatin1(kPriponaPodpisu));
      }
      // The copy of the installed program the first start may have placed there for the copy step.
      SmazSoubor(slozka + KontextAktualizace().nazevProgramu());
      SmazSoubor(SouborVysledku());
      // QDir::rmdir removes only an empty folder, so codebook files prepared in the same place
      // stay, and the folder with them.
      QDir().rmdir(slozka);
    }
  } catch (const std::exception &) {
    hotovo = false;
  }
  if (hotovo)
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Information, QStringLiteral("Aktualizace aplikace"),
                                   QStringLiteral("Aktualizace aplikace byla úspěšně dokončena.")});
  else
    chyba(QStringLiteral("Aktualizace aplikace nebyla dokončena."));
  return hotovo;
}

bool THX_AktualizaceAplikace::ZjistiExistenciStazeniAktualizaceCis() {
  if (!HX_F_DM)
    return false;
  const QString slozka = KontextAktualizace().slozkaAktualizace();
  const TRec_Parametry parametry = HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry : TRec_Parametry{};
  QList<TRec_AktSoubor> seznam;
  for (const QString &skupina : {QStringLiteral("VZP"), QStringLiteral("SUKL")})
    for (const TDruhCiselniku &d : DruhyCiselniku())
      if (d.skupina == skupina && JeZapnutaAktualizaceCiselniku(parametry, d))
        NajdiSouboryCiselniku(slozka, d, seznam);
  // Tested before connecting, so a folder without codebook files costs no database connection.
  if (seznam.isEmpty())
    return false;
  std::unique_ptr<THX_Spojeni> spojeni = HX_F_DM->VytvorADOConnection();
  if (!spojeni)
    return false;
  bool nove = false;
  try {
    ProverRegistrCiselniku(seznam, *spojeni);
    nove = !seznam.isEmpty();
  } catch (const EHX_Databaze &) {
    // A database error counts as nothing new and shows no message; the connection is ended on this
    // path too.
    nove = false;
  }
  THX_F_DM::UkonciSpojeniForm(*spojeni);
  return nove;
}

void THX_AktualizaceAplikace::AktualizaceCiselniku() {
  if (aktualizujCiselniky)
    aktualizujCiselniky(KontextAktualizace().slozkaAktualizace());
}

void THX_AktualizaceAplikace::NabidniAktualizaciCiselniku() {
  if (!ZjistiExistenciStazeniAktualizaceCis())
    return;
  if (hx::ui::zobrazZpravu(nullptr, {QMessageBox::Warning, QStringLiteral("Aktualizace číselníků"),
                                     QStringLiteral("V aktualizační složce jsou připraveny nové verze číselníků.\n\n"
                                                    "Přejete si provést aktualizaci číselníků?"),
                                     QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes)
    AktualizaceCiselniku();
}
