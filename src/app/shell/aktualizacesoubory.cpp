// What the update windows and steps share: the update folder, signed manifests, their files and services.
#include "app/shell/aktualizacesoubory.h"

#include "app/shell/podpis.h"
#include "app/shell/rozbaleni.h"
#include "app/shell/verzeprogramu.h"
#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "platform/instance.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtXml/QDomDocument>

namespace hx::shell {

namespace {

// Reads the update manifests, checks them against their signature and file hashes, and works out
// the folders from the path of the running program. OverAktualizaciVeSlozce is the full check: it
// reads the manifest bytes, checks the signature over them, parses those same bytes, then tests
// the names and, on request, the files. The plain parsing functions check no signature, so their
// result is only what the file says. KontextAktualizace holds the one set of paths, arguments and
// services shared by the whole process.
QDomElement prvniPotomek(const QDomElement &rodic, const QString &nazev) { return rodic.firstChildElement(nazev); }

// The document element `verze`, null when the document has another one; false for XML that is not
// well-formed. The parser reads the encoding the declaration names and resolves no external entity.
bool korenVerze(const QByteArray &xml, QDomDocument &doc, QDomElement &verze, QString *chyba) {
  QString zprava;
  int radek = 0, sloupec = 0;
  if (!doc.setContent(xml, &zprava, &radek, &sloupec)) {
    if (chyba)
      *chyba = QStringLiteral("Řádek %1, sloupec %2: %3").arg(radek).arg(sloupec).arg(zprava);
    return false;
  }
  verze = doc.documentElement();
  // Another root element is not an error: NactiManifestAplikace then returns true with maVerze
  // false, and NactiManifestCiselniku finds no children in the null element and returns an empty
  // list.
  if (verze.tagName() != QLatin1String("verze"))
    verze = QDomElement();
  return true;
}

TPolozkaManifestu polozka(const QDomElement &e) {
  bool ok = false;
  // A size that is missing, not a number or negative becomes -1: 1024 stays 1024, while -5 and an
  // empty attribute both give -1. The hash is lowered because jeHash and the later comparison take
  // lower case only.
  const qint64 velikost = e.attribute(QStringLiteral("velikost")).trimmed().toLongLong(&ok);
  return {e.text().trimmed(), e.attribute(QStringLiteral("sha256")).trimmed().toLower(), ok && velikost >= 0 ? velikost : -1};
}

bool jeHash(const QString &text) {
  // SHA-256 has 256 bits, four to a hex digit, hence 64 characters.
  if (text.size() != 64)
    return false;
  for (const QChar ch : text)
    if (!((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || (ch >= QLatin1Char('a') && ch <= QLatin1Char('f'))))
      return false;
  return true;
}

} // namespace

bool NactiManifestAplikace(const QByteArray &xml, TManifestAplikace &m, QString *chyba) {
  m = TManifestAplikace{};
  QDomDocument doc;
  QDomElement verze;
  if (!korenVerze(xml, doc, verze, chyba))
    return false;
  if (verze.isNull())
    return true;
  m.maVerze = true;
  m.id = prvniPotomek(verze, QStringLiteral("id")).text().trimmed();
  m.datumText = prvniPotomek(verze, QStringLiteral("datum")).text().trimmed();
  // A date such as 5.3.2024 is read; an unreadable one leaves datum null, while datumText keeps
  // the text.
  const QDate d = QDate::fromString(m.datumText, QStringLiteral("d.M.yyyy"));
  m.datum = d.isValid() ? TDateTime::fromDate(d) : TDateTime();
  m.verzeDB = prvniPotomek(verze, QStringLiteral("verzeDB")).text().trimmed();
  const TPolozkaManifestu balicek = polozka(prvniPotomek(verze, QStringLiteral("soubor")));
  m.soubor = balicek.nazev;
  m.souborSha256 = balicek.sha256;
  m.souborVelikost = balicek.velikost;
  const QDomElement obsah = prvniPotomek(verze, QStringLiteral("obsah"));
  // Keeps a missing list apart from an empty one, since the update and copy steps refuse a
  // manifest without obsah.
  m.maObsah = !obsah.isNull();
  for (QDomElement e = obsah.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
    if (e.tagName().compare(QLatin1String("soubor"), Qt::CaseInsensitive) == 0)
      m.obsah.append(polozka(e));
  return true;
}

bool NactiManifestCiselniku(const QByteArray &xml, QList<TPolozkaManifestu> &soubory, QString *chyba) {
  soubory.clear();
  QDomDocument doc;
  QDomElement verze;
  if (!korenVerze(xml, doc, verze, chyba))
    return false;
  for (QDomElement e = verze.firstChildElement(QStringLiteral("soubor")); !e.isNull();
       e = e.nextSiblingElement(QStringLiteral("soubor")))
    soubory.append(polozka(e));
  return true;
}

bool OverPodpisManifestu(const QByteArray &manifest, const QByteArray &podpis, QString *chyba) {
  return OverPodpis(manifest, podpis, VerejnyKlicAktualizace(), chyba);
}

bool OverSouboryManifestu(const QString &slozka, const TManifestAplikace &m, QString *chyba) {
  const QDir dir(slozka);
  for (const TPolozkaManifestu &p : m.obsah) {
    // The name is joined to the folder as it stands, so OverAktualizaciVeSlozce tests the names
    // before it calls this. An empty hash is reported as a missing file.
    const QString hash = Sha256Souboru(dir.filePath(p.nazev));
    if (hash.isEmpty()) {
      if (chyba)
        *chyba = QStringLiteral("Soubor %1 chybí.").arg(p.nazev);
      return false;
    }
    if (hash != p.sha256) {
      if (chyba)
        *chyba = QStringLiteral("Soubor %1 neodpovídá podepsanému seznamu.").arg(p.nazev);
      return false;
    }
  }
  return true;
}

bool OverAktualizaciVeSlozce(const QString &slozka, TManifestAplikace &m, bool soubory, QString *chyba) {
  auto neuspech = [chyba](const QString &proc) {
    if (chyba)
      *chyba = proc;
    return false;
  };
  const QDir dir(slozka);
  bool ok = false;
  const QByteArray xml = PrectiSoubor(dir.filePath(QString::fromLatin1(kManifestAplikace)), &ok);
  if (!ok)
    return neuspech(QStringLiteral("Soubor %1 nelze přečíst.").arg(QString::fromLatin1(kManifestAplikace)));
  const QByteArray podpis =
      PrectiSoubor(dir.filePath(QString::fromLatin1(kManifestAplikace) + QString::fromLatin1(kPriponaPodpisu)), &ok);
  QString proc;
  // Here ok refers to the signature file. The signature is checked before parsing, so m is filled
  // only from bytes that passed.
  if (!ok || !OverPodpisManifestu(xml, podpis, &proc))
    return neuspech(QStringLiteral("Podpis souboru %1 nebyl ověřen: %2.")
                        .arg(QString::fromLatin1(kManifestAplikace), ok ? proc : QStringLiteral("chybí podpis")));
  if (!NactiManifestAplikace(xml, m, &proc))
    return neuspech(proc);
  // Names and hashes are tested even when the files are not compared, so a faulty list is refused
  // already at the offer.
  for (const TPolozkaManifestu &p : m.obsah) {
    if (!JeBezpecnyNazevPolozky(p.nazev) || p.nazev.contains(QLatin1Char('/')))
      return neuspech(QStringLiteral("Seznam souborů obsahuje nepřípustný název: %1").arg(p.nazev));
    if (!jeHash(p.sha256))
      return neuspech(QStringLiteral("Soubor %1 nemá v seznamu otisk.").arg(p.nazev));
  }
  return !soubory || OverSouboryManifestu(slozka, m, chyba);
}

QByteArray PrectiSoubor(const QString &soubor, bool *ok) {
  QFile f(soubor);
  const bool otevreno = f.open(QIODevice::ReadOnly);
  // An empty result alone does not tell an empty file from one that cannot be opened; ok does.
  if (ok)
    *ok = otevreno;
  return otevreno ? f.readAll() : QByteArray();
}

QString TextDatumu(TDateTime datum) {
  return datum.isNull() ? QString() : datum.toDate().toString(QStringLiteral("d.M.yyyy"));
}

QString TKontextAktualizace::slozkaProgramu() const {
  return QDir::cleanPath(QFileInfo(programSoubor).absolutePath()) + QLatin1Char('/');
}

// For C:/App/prog.exe this is C:/App/update.tmp/. The trailing slash matters, because callers
// append file names directly.
QString TKontextAktualizace::slozkaAktualizace() const { return slozkaProgramu() + QStringLiteral("update.tmp/"); }

QString TKontextAktualizace::nazevProgramu() const { return QFileInfo(programSoubor).fileName(); }

TKontextAktualizace &KontextAktualizace() {
  // Built on the first call, which must come after the QCoreApplication object exists, as its path
  // and arguments are read here once.
  static TKontextAktualizace kontext = [] {
    TKontextAktualizace k;
    k.programSoubor = QCoreApplication::applicationFilePath();
    k.verzeProgramu = VerzeProgramu();
    k.argumenty = QCoreApplication::arguments().mid(1);
    k.spustProgram = [](const QString &program, const QStringList &argumenty, const QString &slozka) {
      return hx::platform::spustNaslednouKopii(program, argumenty, slozka);
    };
    // The global modules are looked up at each call, so the answer follows the user current at
    // that moment; without them the right is refused.
    k.maPravoAktualizace = [](const QString &pravo) {
      return HX_F_DMOPR && HX_F_DM && HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, pravo).a;
    };
    k.jeSpravceDatabaze = [] { return HX_F_DM && HX_F_DM->IsUserSysAdmin(HX_F_DM->Rec_Akt_Uzivatel.UserName); };
    return k;
  }();
  return kontext;
}

} // namespace hx::shell
