// The download window "Aktualizace HX": report, manifests, packages and codebook files from the update server.
#include "app/shell/HX_U_StazeniAktualizace.h"

#include "app/shell/http.h"
#include "app/shell/verzeprogramu.h"
#include "core/data/HX_U_DM.h"
#include "platform/system.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QSaveFile>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

#include <algorithm>
#include <limits>

// Runs one update download: StazeniAktualizace fixes the base address, empties the update folder
// and starts the base window's run, whose virtual steps are filled in here. The two check steps
// fetch a signed manifest through stahniManifest, have it verified and ask the user whether to go
// on. prenesSoubor then fetches a file with StahniSoubor, which stores it in the temporary folder
// and keeps it only when its hash agrees. The steps build their requests on AktualizaceURL, so it
// must be set first. During a transfer prubehStahovani lets clicks reach the window.
HX_FORMULAR(THX_F_StazeniAktualizace, HX_F_StazeniAktualizace)

using namespace hx::shell;

namespace {

// A free function, because the texts are an argument of the base constructor and must exist before
// the window does.
TTextyOknaAktualizace textyStazeni() {
  const QString spustit = QStringLiteral("\n\nPřejete si nyní spustit aktualizační proces?");
  TTextyOknaAktualizace t;
  t.otazkaAplikace = QStringLiteral("Přejete si ji stáhnout?");
  t.otazkaCiselniky = QStringLiteral("Přejete si je stáhnout?");
  t.obeHotovo = QStringLiteral("Aktualizační soubory byly úspěšně staženy a dekomprimovány.") + spustit;
  t.obeTitulek = QStringLiteral("Aktualizace aplikace, číselníků HX");
  t.aplikaceHotovo = QStringLiteral("Aktualizační soubor byl úspěšně stažen a dekomprimován.") + spustit;
  t.aplikaceTitulek = QStringLiteral("Aktualizace aplikace HX");
  t.ciselnikyHotovo = QStringLiteral("Aktualizační soubory byly úspěšně staženy a dekomprimovány.") + spustit;
  t.ciselnikyTitulek = QStringLiteral("Aktualizace číselníků");
  t.nicNovehoText = QStringLiteral("Na určeném místě není k dispozici nová verze aplikace, číselníků.");
  return t;
}

// Thousands in groups of three separated by blanks, as "### ### ##0" writes them.
QString skupiny(qint64 cele) {
  QString text = QString::number(cele);
  // Goes from the right, so an insertion does not shift the places still to come: 1234567 becomes
  // "1234 567" at 4 and "1 234 567" at 1. A minus sign would count as a digit, so the number is
  // expected to be zero or more.
  for (qsizetype i = text.size() - 3; i > 0; i -= 3)
    text.insert(i, QLatin1Char(' '));
  return text;
}

// Rounds once to a whole number of hundredths or tenths and splits that, so a carry reaches the
// whole part: 1.996 with two places gives 200, hence 2 and "00". A `mist` other than 2 is scaled
// by ten.
QString desetinne(double hodnota, int mist) {
  const qint64 nasobek = mist == 2 ? 100 : 10;
  const qint64 zaokrouhleno = qRound64(hodnota * double(nasobek));
  // The padding keeps a leading zero of the fraction: 5 hundredths are written "05", not "5".
  const QString zlomek = QString::number(zaokrouhleno % nasobek).rightJustified(mist, QLatin1Char('0'));
  return skupiny(zaokrouhleno / nasobek) + QLocale().decimalPoint() + zlomek;
}

// Covers the blank and the control characters below it, tabs and line ends among them; a no-break
// space (160) is not trimmed.
bool jeMezeraNeboRidici(QChar ch) { return ch.unicode() <= 32; }

// A text of blanks alone ends the first loop with `od` equal to `do_`, so the second does not run
// and the result is empty.
QString orizni(const QString &text) {
  qsizetype od = 0, do_ = text.size();
  while (od < do_ && jeMezeraNeboRidici(text.at(od)))
    ++od;
  while (do_ > od && jeMezeraNeboRidici(text.at(do_ - 1)))
    --do_;
  return text.mid(od, do_ - od);
}

} // namespace

THX_F_StazeniAktualizace::THX_F_StazeniAktualizace(QWidget *parent)
    : TOknoAktualizace(QStringLiteral("HX_F_StazeniAktualizace"), textyStazeni(), parent) {
  L_URL = hx::ui::VytvorPopisek(this, "L_URL");
  L_Status = hx::ui::VytvorPopisek(this, "L_Status");
  L_Velikost = hx::ui::VytvorPopisek(this, "L_Velikost");
  L_Prijato = hx::ui::VytvorPopisek(this, "L_Prijato");
  L_Rychlost = hx::ui::VytvorPopisek(this, "L_Rychlost");
  L_CasStraveny = hx::ui::VytvorPopisek(this, "L_CasStraveny");
  L_CasZbyvajici = hx::ui::VytvorPopisek(this, "L_CasZbyvajici");
  PB_Stahovani = new QProgressBar(this);
  PB_Stahovani->setObjectName(QStringLiteral("PB_Stahovani"));
  PB_Stahovani->setValue(0);
  obsah()->addWidget(L_URL);
  obsah()->addWidget(L_Status);
  auto *tabulka = new QFormLayout;
  tabulka->addRow(QStringLiteral("Velikost:"), L_Velikost);
  tabulka->addRow(QStringLiteral("Přijato bytů:"), L_Prijato);
  tabulka->addRow(QStringLiteral("Rychlost:"), L_Rychlost);
  tabulka->addRow(QStringLiteral("Strávený čas:"), L_CasStraveny);
  tabulka->addRow(QStringLiteral("Zbývající čas:"), L_CasZbyvajici);
  obsah()->addLayout(tabulka);
  obsah()->addWidget(PB_Stahovani);
  // "Konec" sets the stop flag only while a file is being transferred; prubehStahovani reads it at
  // its next call and ends the transfer.
  connect(Act_Konec, &QAction::triggered, this, [this] {
    if (StahovaniSouboru)
      StahniSoubor_Preruseno = true;
  });
}

void THX_F_StazeniAktualizace::StazeniAktualizace(bool Automat, const QString &url, bool &neniNova,
                                                  const std::function<void()> &callback) {
  m_beh = true;
  neniNova = false;
  QString adresa = Automat ? (HX_F_DM ? HX_F_DM->AktualizaceURL : QString()) : url;
  // Manifest and file names are appended to the address directly, so it has to end with a slash.
  if (!adresa.endsWith(QLatin1Char('/')))
    adresa += QLatin1Char('/');
  AktualizaceURL = adresa;
  ZobrazMDI();
  L_URL->setText(adresa);
  // Lets the window and its address be painted before the wait and the first request.
  QCoreApplication::processEvents();
  cekej(KontextAktualizace().prodlevaMs);
  SpustitProcesAktualizace = false;
  OverSpojeni();
  // What an earlier run left in the update folder is deleted before this run puts its own files
  // there, so the two never mix.
  const QString slozka = KontextAktualizace().slozkaAktualizace();
  if (QFileInfo::exists(slozka))
    SmazSouboryMaska(slozka, QStringLiteral("*"));

  probehniAktualizaci(neniNova, !Automat);
  L_URL->clear();
  ukonciBeh(callback);
}

bool THX_F_StazeniAktualizace::OverSpojeni() {
  ukazPrubeh(QStringLiteral("Ověřuji spojení..."));
  return true;
}

QList<std::pair<QString, QString>> THX_F_StazeniAktualizace::HodnotyOznameni() {
  QString ico, nazev, uzivatel, zdroj, databaze, verzeDB;
  // Without the data module or its parameters the values stay empty, but their pairs are still
  // sent, so the query has the same keys every time.
  if (HX_F_DM) {
    if (HX_F_DM->Akt_Parametry) {
      ico = HX_F_DM->Akt_Parametry->Rec_Parametry.ic;
      nazev = HX_F_DM->Akt_Parametry->Rec_Parametry.nazev;
    }
    uzivatel = HX_F_DM->Rec_Akt_Uzivatel.UserName;
    zdroj = HX_F_DM->DataSource;
    databaze = HX_F_DM->DatabaseName;
    verzeDB = HX_F_DM->DatabaseVersion;
  }
  return {{QStringLiteral("ico"), ico},
          {QStringLiteral("naz"), nazev},
          {QStringLiteral("hostName"), hx::platform::computerName()},
          {QStringLiteral("userName"), uzivatel},
          {QStringLiteral("applicationVersion"), KontextAktualizace().verzeProgramu},
          {QStringLiteral("dataSource"), zdroj},
          {QStringLiteral("databaseName"), databaze},
          {QStringLiteral("databaseVersion"), verzeDB}};
}

// The encoding keeps a value from breaking the query: "A&B" is sent as "A%26B", and letters with
// diacritics go as their UTF-8 bytes. The encoded text is pure ASCII, so reading it as Latin-1
// loses nothing. The keys are written as they stand and must need no encoding.
QString THX_F_StazeniAktualizace::DotazOznameni(const QList<std::pair<QString, QString>> &hodnoty) {
  QStringList pary;
  for (const auto &[klic, hodnota] : hodnoty)
    pary.append(klic + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(orizni(hodnota))));
  return pary.join(QLatin1Char('&'));
}

void THX_F_StazeniAktualizace::OznamPristup() {
  // The report names the practice and its server: it goes over a checked HTTPS connection or not at all.
  if (!AktualizaceURL.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
    return;
  HttpKlient klient;
  klient.jenHttps = true;
  L_Status->setText(QStringLiteral("Odesílám informace o instalaci..."));
  klient.get(AktualizaceURL + QStringLiteral("pristup.php?") + DotazOznameni(HodnotyOznameni()));
  L_Status->clear();
}

bool THX_F_StazeniAktualizace::stahniManifest(const QString &nazev, const QString &chybaKroku, QByteArray &xml,
                                              QByteArray &podpis, bool &nalezen) {
  nalezen = false;
  HttpKlient klient;
  L_Status->setText(QStringLiteral("Spojuji se se serverem..."));
  // Paints the status text before the request starts.
  QCoreApplication::processEvents();
  const QString url = AktualizaceURL + nazev;
  const HttpOdpoved o = klient.get(url);
  L_Status->clear();
  // The server has no such manifest: true with `nalezen` false tells the caller that nothing is
  // offered and that no error occurred.
  if (o.provedeno && o.status == 404)
    return true;
  // A failed connection shows the client's own error text, an answer other than 200 its HTTP code.
  // Either way m_chyba is set, so the run does not count as one that merely found nothing new.
  if (!o.provedeno || o.status != 200) {
    m_chyba = true;
    zobrazChybu(QStringLiteral("Chyba"), chybaKroku + url + QStringLiteral("\n") +
                                             (o.provedeno ? QStringLiteral("HTTP %1").arg(o.status) : o.chyba) +
                                             QStringLiteral("\n") + QStringLiteral("\nOpakujte aktualizaci později."));
    return false;
  }
  nalezen = true;
  xml = o.data;
  const HttpOdpoved p = klient.get(url + QString::fromLatin1(kPriponaPodpisu));
  // A signature that cannot be fetched is handed on as an empty array and not reported here;
  // judging it belongs to the caller's verification step.
  podpis = p.provedeno && p.status == 200 ? p.data : QByteArray();
  return true;
}

// Tells two things apart: `novejsi` says that a newer version exists, the return value that the
// user also wants it. A refused offer therefore gives true in the first and false in the second,
// and `rec` is filled only on consent.
bool THX_F_StazeniAktualizace::ZjistiNovouVerziAplikace(TRec_Verze &rec, bool &novejsi) {
  novejsi = false;
  OznamPristup();
  ukazPrubeh(QStringLiteral("Kontroluji existenci nové verze aplikace..."));
  // "Konec" is off while the manifest is fetched and comes back right after it, on success and on
  // error alike.
  Act_Konec->setEnabled(false);
  m_preruseno = false;
  QByteArray xml, podpis;
  bool nalezen = false;
  const bool ok = stahniManifest(QString::fromLatin1(kManifestAplikace),
                                 QStringLiteral("Při zjišťování existence nové verze aplikace došlo k chybě.\n\n"), xml,
                                 podpis, nalezen);
  Act_Konec->setEnabled(true);
  bool prijato = false;
  if (ok && nalezen && !m_preruseno) {
    // Both members must be filled before overManifestAplikace, which is given only the address for
    // its messages; `Manifest` is read after it has succeeded.
    verze_Stream = xml;
    verze_Podpis = podpis;
    if (!overManifestAplikace(AktualizaceURL + QString::fromLatin1(kManifestAplikace))) {
      m_chyba = true;
    } else if (Manifest.maVerze && JeNovejsiVerze(Manifest.id, KontextAktualizace().verzeProgramu)) {
      novejsi = true;
      if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Nová verze aplikace"),
                                      textNabidkyAplikace(false), QMessageBox::Yes | QMessageBox::No}) ==
          QMessageBox::Yes) {
        rec = TRec_Verze{Manifest.id, Manifest.datum, Manifest.soubor, {}};
        prijato = true;
      }
    }
  }
  ukazPrubeh(QString());
  return prijato;
}

bool THX_F_StazeniAktualizace::prubehStahovani(qint64 prijato, qint64 celkem, long status) {
  // Runs once a file, at the first call with status 200 and a known size. The body of an error
  // answer therefore never moves the bar, and the clock starts with the data, not with the
  // request.
  if (status == 200 && celkem > 0 && !StahniSoubor_PrubehInicializovan) {
    // The bar counts in int, so a size above 2147483647 is cut to that, and the value below is
    // held to the same maximum.
    PB_Stahovani->setRange(0, int(std::min<qint64>(celkem, std::numeric_limits<int>::max())));
    PB_Stahovani->setValue(0);
    L_Velikost->setText(FormatujVelikost(celkem));
    StahniSoubor_VelikostSouboru = celkem;
    StahniSoubor_StartStahovani = QDateTime::currentDateTime();
    StahniSoubor_PrubehInicializovan = true;
  }
  if (status == 200 && StahniSoubor_PrubehInicializovan) {
    StahniSoubor_Nacteno = prijato;
    const qint64 stravenoMs = StahniSoubor_StartStahovani.msecsTo(QDateTime::currentDateTime());
    L_Prijato->setText(skupiny(prijato));
    L_CasStraveny->setText(FormatujCas(stravenoMs));
    // At least one second, which avoids a division by zero at the start. The speed is the average
    // since the start: 3072000 bytes in 1500 ms count as one second and show 3.00 MB/s with the
    // local decimal sign.
    const qint64 sekundy = std::max<qint64>(1, stravenoMs / 1000);
    L_Rychlost->setText(FormatujVelikost(qRound64(double(prijato) / double(sekundy))) + QStringLiteral("/s"));
    L_CasZbyvajici->setText(OdhadZbyvajicihoCasu(stravenoMs, prijato, StahniSoubor_VelikostSouboru));
    PB_Stahovani->setValue(int(std::min<qint64>(prijato, PB_Stahovani->maximum())));
  }
  // Must come before the flags are read: a click on "Konec" is handled here and stops the transfer
  // in this same call.
  QCoreApplication::processEvents();
  // Closing the window during the run asks the transfer to stop as the "Konec" button does.
  return !(StahniSoubor_Preruseno || m_preruseno);
}

// On success `soubor` changes from the name on the server to the local path; on failure it keeps
// the name, the reason is shown where the transfer or the saving failed, and false is returned.
bool THX_F_StazeniAktualizace::StahniSoubor(QString &soubor, const QString &sha256) {
  ukazPrubeh(QStringLiteral("Stahuji novou verzi aplikace, číselníků..."));
  // The state of the previous file is cleared, otherwise its size and start time would serve for
  // this one and an old interruption would stop it at once.
  StahniSoubor_Preruseno = false;
  StahniSoubor_VelikostSouboru = 0;
  StahniSoubor_Nacteno = 0;
  StahniSoubor_PrubehInicializovan = false;
  StahovaniSouboru = true;
  HttpKlient klient;
  klient.prubeh = [this](qint64 prijato, qint64 celkem, long status) {
    return prubehStahovani(prijato, celkem, status);
  };
  const QString url = AktualizaceURL + soubor;
  const HttpOdpoved o = klient.get(url);
  bool ok = false;
  // Asked first, so a transfer the user stopped is reported as interrupted and not as a network
  // error.
  if (StahniSoubor_Preruseno || m_preruseno) {
    zobrazChybu(QStringLiteral("Chyba"), QStringLiteral("Stahování aktualizačního souboru přerušené uživatelem."));
  } else if (!o.provedeno || o.status != 200) {
    zobrazChybu(QStringLiteral("Chyba"), QStringLiteral("Během stahování souboru došlo k chybě.\n\n") + url +
                                             QStringLiteral("\n") +
                                             (o.provedeno ? QStringLiteral("HTTP %1").arg(o.status) : o.chyba) +
                                             QStringLiteral("\n") + QStringLiteral("\nSoubor nebyl stažen."));
  } else {
    // When the server gave no size, the bar is set up now from the data received. The minimum of 1
    // avoids the range 0 to 0, which Qt draws as a busy indicator.
    if (!StahniSoubor_PrubehInicializovan)
      prubehStahovani(0, std::max<qint64>(1, o.data.size()), 200);
    L_Prijato->setText(skupiny(o.data.size()));
    PB_Stahovani->setValue(PB_Stahovani->maximum());
    const QString slozka = docasnaSlozka();
    const QString cesta = slozka + soubor;
    QSaveFile f(cesta);
    // The order counts: with no folder nothing is deleted or opened, and a short write never
    // reaches potvrdSoubor. A QSaveFile that is not committed leaves nothing under the target
    // name.
    if (slozka.isEmpty() || !SmazSoubor(cesta) || !f.open(QIODevice::WriteOnly) || f.write(o.data) != o.data.size() ||
        !hx::platform::potvrdSoubor(f)) {
      zobrazChybu(QStringLiteral("Chyba"), QStringLiteral("Při ukládání staženého souboru došlo k chybě.\n\nSoubor: ") +
                                               cesta + QStringLiteral("\n\n") + f.errorString() +
                                               QStringLiteral("\n\nSoubor nebyl stažen."));
    } else if (overOtisk(cesta, sha256, soubor)) {
      soubor = cesta;
      ok = true;
    } else {
      // A file whose hash disagrees does not stay on the disk.
      SmazSoubor(cesta);
    }
  }
  StahovaniSouboru = false;
  ukazPrubeh(QString());
  return ok;
}

bool THX_F_StazeniAktualizace::ZjistiNoveVerziCiselniku(bool &novejsi) {
  // As with the application, `novejsi` and the return value are separate answers; nabidniCiselniky
  // sets the one and gives the other.
  novejsi = false;
  MD_AktSoubory.clear();
  ukazPrubeh(QStringLiteral("Kontroluji existenci nové verze číselníků..."));
  Act_Konec->setEnabled(false);
  m_preruseno = false;
  const QString chybaKroku = QStringLiteral("Při zjišťování existence nové verze číselníků došlo k chybě.\n\n");
  const QString url = AktualizaceURL + QString::fromLatin1(kManifestCiselniku);
  QByteArray xml, podpis;
  bool nalezen = false;
  const bool ok = stahniManifest(QString::fromLatin1(kManifestCiselniku), chybaKroku, xml, podpis, nalezen);
  Act_Konec->setEnabled(true);
  bool prijato = false;
  QList<TPolozkaManifestu> soubory;
  // A manifest that fails its verification counts as an error of the run, not as "nothing new".
  if (ok && nalezen && !m_preruseno && !nactiPodepsanyManifestCiselniku(xml, podpis, url, soubory))
    m_chyba = true;
  const TRec_Parametry parametry =
      HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry : TRec_Parametry{};
  const QList<TDruhCiselniku> druhy = DruhyCiselniku();
  bool chybnaVerze = false;
  for (const TPolozkaManifestu &p : soubory) {
    // Three results: a codebook file, an unknown name that is passed over, and a malformed
    // version. The last drops the whole list, also the files already accepted, so no partial set
    // is offered.
    std::optional<TRec_AktSoubor> s = RozpoznejPolozkuManifestu(p.nazev, &chybnaVerze);
    if (chybnaVerze) {
      m_chyba = true;
      MD_AktSoubory.clear();
      zobrazChybu(QStringLiteral("Chyba"),
                  chybaKroku + url + QStringLiteral("\n") + QStringLiteral("Chybná verze v názvu souboru ") + p.nazev +
                      QStringLiteral("\n") + QStringLiteral("\nOpakujte aktualizaci později."));
      break;
    }
    if (!s)
      continue;
    const auto druh =
        std::find_if(druhy.begin(), druhy.end(), [&](const TDruhCiselniku &d) { return d.typ == s->typ; });
    // Skips a kind the program does not know and one whose update is switched off in the
    // parameters.
    if (druh == druhy.end() || !JeZapnutaAktualizaceCiselniku(parametry, *druh))
      continue;
    // One file for each kind and version; the first in the manifest wins.
    if (std::any_of(MD_AktSoubory.begin(), MD_AktSoubory.end(),
                    [&](const TRec_AktSoubor &a) { return a.typ == s->typ && a.verze == s->verze; }))
      continue;
    // The hash and the size come from the verified manifest, while the kind and the version were
    // read from the file name.
    s->sha256 = p.sha256;
    s->velikost = p.velikost;
    MD_AktSoubory.append(*s);
  }
  if (!chybnaVerze && !MD_AktSoubory.isEmpty())
    prijato = nabidniCiselniky(novejsi);
  ukazPrubeh(QString());
  return prijato;
}

bool THX_F_StazeniAktualizace::prenesSoubor(QString &soubor, const QString &sha256, bool balicek) {
  // Kept because StahniSoubor overwrites `soubor` with the temporary path, and the name is needed
  // for the target.
  const QString nazev = soubor;
  if (!StahniSoubor(soubor, sha256))
    return false;
  // A package stays in the temporary folder; only the other files move on.
  if (balicek)
    return true;
  const QString slozka = KontextAktualizace().slozkaAktualizace();
  // Joined without a separator, so the folder's path has to end with one.
  const QString cil = slozka + nazev;
  QDir().mkpath(slozka);
  // QFile::rename and QFile::copy refuse an existing target, so it is deleted first. Copy and
  // delete step in when renaming fails.
  if (!SmazSoubor(cil) || !(QFile::rename(soubor, cil) || (QFile::copy(soubor, cil) && QFile::remove(soubor)))) {
    zobrazChybu(QStringLiteral("Chyba"), QStringLiteral("Soubor nelze přesunout do aktualizační složky.\n\nSoubor: ") + cil);
    return false;
  }
  return true;
}

// The limits are strict and a megabyte is counted as 1024000 bytes: 1024 gives "1 024 B", 1536
// gives 1.5 KB and 1536000 gives 1.50 MB, with the local decimal sign.
QString THX_F_StazeniAktualizace::FormatujVelikost(qint64 n) {
  if (n > 1024000)
    return desetinne(double(n) / 1024000.0, 2) + QStringLiteral(" MB");
  if (n > 1024)
    return desetinne(double(n) / 1024.0, 1) + QStringLiteral(" KB");
  return skupiny(n) + QStringLiteral(" B");
}

// 3725000 ms give 3725 s, written "01:02:05". Parts of a second are dropped, a negative span, as
// after the clock was set back, shows zero, and the hours may grow past two digits.
QString THX_F_StazeniAktualizace::FormatujCas(qint64 ms) {
  const qint64 s = std::max<qint64>(0, ms / 1000);
  return QStringLiteral("%1:%2:%3")
      .arg(s / 3600, 2, 10, QLatin1Char('0'))
      .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
      .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString THX_F_StazeniAktualizace::OdhadZbyvajicihoCasu(qint64 stravenoMs, qint64 prijato, qint64 celkem) {
  // Nothing received yet gives no rate to estimate from.
  if (prijato <= 0 || celkem <= 0)
    return {};
  // Assumes the average speed so far: 10000 ms for 250000 of 1000000 bytes leave 10000 * 750000 /
  // 250000 = 30000 ms, "00:00:30". More bytes than expected give zero, not a negative time.
  const double zbyva = double(stravenoMs) * double(std::max<qint64>(0, celkem - prijato)) / double(prijato);
  return FormatujCas(qint64(zbyva));
}
