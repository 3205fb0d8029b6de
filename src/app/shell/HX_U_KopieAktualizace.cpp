// The copy window "Aktualizace HX": an update taken from a folder into the update folder.
#include "app/shell/HX_U_KopieAktualizace.h"

#include "app/shell/verzeprogramu.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

HX_FORMULAR(THX_F_KopieAktualizace, HX_F_KopieAktualizace)

using namespace hx::shell;

namespace {

TTextyOknaAktualizace textyKopie() {
  const QString spustit = QStringLiteral("\n\nPřejete si nyní spustit aktualizační proces?");
  TTextyOknaAktualizace t;
  t.otazkaAplikace = QStringLiteral("Přejete si ji nakopírovat?");
  t.otazkaCiselniky = QStringLiteral("Přejete si je nakopírovat?");
  t.obeHotovo = QStringLiteral("Aktualizační soubory byly úspěšně nakopírovány a dekomprimovány.") + spustit;
  t.obeTitulek = QStringLiteral("Aktualizace aplikace, číselníků");
  t.aplikaceHotovo = QStringLiteral("Aktualizační soubor byl úspěšně nakopírován a dekomprimován.") + spustit;
  t.aplikaceTitulek = QStringLiteral("Aktualizace aplikace");
  t.ciselnikyHotovo = QStringLiteral("Aktualizační soubory byly úspěšně nakopírovány a dekomprimovány.") + spustit;
  t.ciselnikyTitulek = QStringLiteral("Aktualizace číselníků");
  t.nicNovehoText = QStringLiteral("V určené složce pro aktualizaci není k dispozici nová verze aplikace, číselníků.");
  t.prubehObe = QStringLiteral("Aktualizace aplikace, číselníků HX");
  t.prubehAplikace = QStringLiteral("Aktualizace aplikace HX");
  t.prubehCiselniky = QStringLiteral("Aktualizace číselníků HX");
  return t;
}

} // namespace

THX_F_KopieAktualizace::THX_F_KopieAktualizace(QWidget *parent)
    : TOknoAktualizace(QStringLiteral("HX_F_KopieAktualizace"), textyKopie(), parent) {
  L_Cesta = new QLabel(this);
  L_Cesta->setObjectName(QStringLiteral("L_Cesta"));
  obsah()->addWidget(L_Cesta);
  connect(Act_Konec, &QAction::triggered, this, [this] {
    if (KopirovaniSouboru)
      NakopirujSoubor_Preruseno = true;
  });
}

void THX_F_KopieAktualizace::KopieAktualizace(const QString &cesta, bool &neniNova,
                                              const std::function<void()> &callback) {
  m_beh = true;
  neniNova = false;
  AktualizaceCesta = cesta.endsWith(QLatin1Char('/')) ? cesta : cesta + QLatin1Char('/');
  ZobrazMDI();
  L_Cesta->setText(cesta);
  QCoreApplication::processEvents();
  cekej(KontextAktualizace().prodlevaMs);
  SpustitProcesAktualizace = false;
  verze_Stream.clear();
  if (OverCestu()) {
    const QString slozka = KontextAktualizace().slozkaAktualizace();
    if (QFileInfo::exists(slozka))
      SmazSouboryMaska(slozka, QStringLiteral("*"));
    probehniAktualizaci(neniNova, true);
  }
  L_Cesta->clear();
  verze_Stream.clear();
  ukonciBeh(callback);
}

bool THX_F_KopieAktualizace::OverCestu() {
  ukazPrubeh(QStringLiteral("Ověřuji cestu..."));
  if (QFileInfo(AktualizaceCesta).isDir())
    return true;
  zobrazChybu(QStringLiteral("Aktualizace HX"), QStringLiteral("Složka umístění aktualizace neexistuje!"));
  return false;
}

bool THX_F_KopieAktualizace::ZjistiNovouVerziAplikace(TRec_Verze &rec, bool &novejsi) {
  novejsi = false;
  ukazPrubeh(QStringLiteral("Kontroluji existenci nové verze aplikace..."));
  const QString manifest = AktualizaceCesta + QString::fromLatin1(kManifestAplikace);
  bool prijato = false;
  bool ok = false;
  if (QFileInfo::exists(manifest))
    verze_Stream = PrectiSoubor(manifest, &ok);
  if (ok) {
    verze_Podpis = PrectiSoubor(manifest + QString::fromLatin1(kPriponaPodpisu));
    if (!overManifestAplikace(manifest)) {
      m_chyba = true;
    } else if (Manifest.maVerze && JeNovejsiVerze(Manifest.id, KontextAktualizace().verzeProgramu)) {
      novejsi = true;
      if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Nová verze aplikace"),
                                      textNabidkyAplikace(true), QMessageBox::Yes | QMessageBox::No}) ==
          QMessageBox::Yes) {
        rec = TRec_Verze{Manifest.id, Manifest.datum, Manifest.soubor, {}};
        prijato = true;
      }
    }
  }
  ukazPrubeh(QString());
  return prijato;
}

bool THX_F_KopieAktualizace::NakopirujSoubor(QString &soubor, bool balicek, const QString &sha256) {
  ukazPrubeh(QStringLiteral("Kopíruji novou verzi aplikace, číselníků..."));
  KopirovaniSouboru = true;
  const QString zdroj = AktualizaceCesta + soubor;
  const QString docasna = docasnaSlozka();
  const QString kopie = docasna + soubor;
  bool ok = !docasna.isEmpty() && SmazSoubor(kopie);
  if (ok) {
    QFile f(zdroj);
    ok = f.copy(kopie);
    if (!ok)
      zobrazChybu(QStringLiteral("Kopie nové verze aplikace, číselníků"),
                  QStringLiteral("Během kopírování nové verze aplikace, číselníků došlo k chybě!\n\n") +
                      f.errorString());
  }
  // The copy is checked where nobody else writes, before it goes anywhere else.
  ok = ok && overOtisk(kopie, sha256, soubor);
  QString cil = kopie;
  if (ok && !balicek) {
    const QString slozka = KontextAktualizace().slozkaAktualizace();
    cil = slozka + soubor;
    QDir().mkpath(slozka);
    ok = SmazSoubor(cil);
    if (ok) {
      QFile f(kopie);
      ok = f.rename(cil) || (QFile::copy(kopie, cil) && QFile::remove(kopie));
      if (!ok)
        zobrazChybu(QStringLiteral("Kopie nové verze aplikace, číselníků"),
                    QStringLiteral("Během kopírování nové verze aplikace, číselníků došlo k chybě!\n\n") +
                        f.errorString());
    }
  }
  if (!ok)
    SmazSoubor(kopie);
  else
    soubor = cil;
  KopirovaniSouboru = false;
  ukazPrubeh(QString());
  return ok;
}

bool THX_F_KopieAktualizace::ZjistiNoveVerziCiselniku(bool &novejsi) {
  novejsi = false;
  MD_AktSoubory.clear();
  ukazPrubeh(QStringLiteral("Kontroluji existenci nové verze číselníků..."));
  const TRec_Parametry parametry =
      HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry : TRec_Parametry{};
  for (const TDruhCiselniku &d : DruhyCiselniku())
    if (d.skupina == QLatin1String("VZP") && JeZapnutaAktualizaceCiselniku(parametry, d))
      NajdiSouboryCiselniku(AktualizaceCesta, d, MD_AktSoubory);
  for (const TDruhCiselniku &d : DruhyCiselniku())
    if (d.skupina == QLatin1String("SUKL") && JeZapnutaAktualizaceCiselniku(parametry, d))
      NajdiSouboryCiselniku(AktualizaceCesta, d, MD_AktSoubory);
  bool prijato = false;
  if (!MD_AktSoubory.isEmpty()) {
    // The folder's files are used only as far as the folder's signed list names them with their hashes.
    const QString manifest = AktualizaceCesta + QString::fromLatin1(kManifestCiselniku);
    QList<TPolozkaManifestu> seznam;
    if (!nactiPodepsanyManifestCiselniku(
            PrectiSoubor(manifest), PrectiSoubor(manifest + QString::fromLatin1(kPriponaPodpisu)), manifest, seznam)) {
      m_chyba = true;
      MD_AktSoubory.clear();
    }
    QStringList neovereno;
    for (qsizetype i = 0; i < MD_AktSoubory.size();) {
      const TPolozkaManifestu p = PolozkaSeznamu(seznam, MD_AktSoubory.at(i).soubor);
      MD_AktSoubory[i].sha256 = p.sha256;
      MD_AktSoubory[i].velikost = p.velikost;
      if (MD_AktSoubory.at(i).sha256.isEmpty()) {
        neovereno.append(MD_AktSoubory.at(i).soubor);
        MD_AktSoubory.removeAt(i);
      } else {
        ++i;
      }
    }
    if (!neovereno.isEmpty())
      hx::ui::zobrazZpravu(
          this, {QMessageBox::Warning, QStringLiteral("Aktualizace HX"),
                 QStringLiteral("Tyto soubory číselníků nejsou v podepsaném seznamu složky a nebudou použity:\n\n") +
                     neovereno.join(QLatin1Char('\n'))});
    prijato = nabidniCiselniky(novejsi);
  }
  ukazPrubeh(QString());
  return prijato;
}

bool THX_F_KopieAktualizace::prenesSoubor(QString &soubor, const QString &sha256, bool balicek) {
  return NakopirujSoubor(soubor, balicek, sha256);
}
