// The certificate stores as folders and files, the lookups by serial and by name, and the chain builder.
#include "platform/crypto/uloziste.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QStandardPaths>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

namespace hx::crypto {

namespace {

// A key that asks for a password is not the store's to open: OpenSSL must not prompt on a terminal.
int bezHesla(char *, int, int, void *) { return -1; }

// Reads all certificates first, then at most one private key, and gives the key to the first
// certificate it belongs to. A key that is missing, unreadable or protected by a password does not
// lose the certificates; they are returned without it.
QList<TCertifikat> nactiPEMSoubor(const QByteArray &data) {
  QList<TCertifikat> out;
  BIO *bio = BIO_new_mem_buf(data.constData(), int(data.size()));
  while (X509 *x = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
    out << TCertifikat(x, nullptr);
    // The wrapper is used after this release, so it holds its own reference and the one from the
    // reader has to be dropped here.
    X509_free(x);
  }
  BIO_free(bio);
  // The loop ends when no further certificate can be read, which leaves an error in OpenSSL's
  // queue that a later, unrelated message could pick up.
  ERR_clear_error();
  if (out.isEmpty() || !data.contains("PRIVATE KEY-----"))
    return out;
  // The first buffer was read to its end, and the key may stand before the certificates, so
  // reading restarts from the beginning.
  bio = BIO_new_mem_buf(data.constData(), int(data.size()));
  EVP_PKEY *klic = PEM_read_bio_PrivateKey(bio, nullptr, &bezHesla, nullptr);
  BIO_free(bio);
  ERR_clear_error();
  if (!klic)
    return out;
  // A file may hold issuers beside the leaf, in any order, so the key is matched by its public
  // half and not by position.
  for (TCertifikat &c : out)
    if (X509_check_private_key(c.x509(), klic) == 1) {
      TCertifikat s(c.x509(), klic);
      c = s;
      break;
    }
  EVP_PKEY_free(klic);
  ERR_clear_error();
  return out;
}

// The suffix decides for PKCS#12, the content for PEM, and what remains is tried as DER. A file
// that cannot be opened or parsed gives an empty list, so one bad file does not stop a store from
// loading.
QList<TCertifikat> nactiSoubor(const QString &cesta) {
  QFile f(cesta);
  if (!f.open(QIODevice::ReadOnly))
    return {};
  const QByteArray data = f.readAll();
  const QString pripona = QFileInfo(cesta).suffix().toLower();
  if (pripona == QLatin1String("p12") || pripona == QLatin1String("pfx")) {
    const TNacteniCertifikatu n = NactiPKCS12(data, {});
    return n.ok() ? QList<TCertifikat>{n.certifikat} : QList<TCertifikat>{};
  }
  if (data.contains("-----BEGIN"))
    return nactiPEMSoubor(data);
  const TNacteniCertifikatu n = NactiDER(data);
  return n.ok() ? QList<TCertifikat>{n.certifikat} : QList<TCertifikat>{};
}

// The system's bundle holds a hundred and more roots: a file is read again only when it changed.
struct ZaznamSouboru {
  QDateTime zmena;
  // No file has size -1, so a new record differs from its file and is loaded on first use.
  qint64 velikost = -1;
  QList<TCertifikat> certifikaty;
};

QList<TCertifikat> souborZPameti(const QString &cesta) {
  static QMutex zamek;
  static QHash<QString, ZaznamSouboru> pamet;
  const QFileInfo fi(cesta);
  // Held during loading as well, because z refers into the shared table and an insertion by
  // another thread could move it.
  const QMutexLocker l(&zamek);
  ZaznamSouboru &z = pamet[fi.absoluteFilePath()];
  // Either a new time or a new size triggers a reload. A file that gave no certificates is
  // remembered too and is not parsed again until it changes.
  if (z.zmena != fi.lastModified() || z.velikost != fi.size()) {
    z.zmena = fi.lastModified();
    z.velikost = fi.size();
    z.certifikaty = nactiSoubor(cesta);
  }
  return z.certifikaty;
}

// An entry may be a file or a folder; empty and nonexistent ones are passed over. Folders are read
// by file name and without subfolders, so the order is stable, which matters because the lookups
// take the first match.
QList<TCertifikat> nactiPolozky(const QStringList &polozky) {
  QList<TCertifikat> out;
  for (const QString &p : polozky) {
    if (p.isEmpty())
      continue;
    const QFileInfo fi(p);
    if (fi.isDir()) {
      const QFileInfoList soubory = QDir(p).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
      for (const QFileInfo &s : soubory)
        out << souborZPameti(s.filePath());
    } else if (fi.isFile()) {
      out << souborZPameti(p);
    }
  }
  return out;
}

const QStringList &polozkyUloziste(TUloziste u) {
  const TKonfiguraceUlozist &k = KonfiguraceUlozist();
  switch (u) {
  case TUloziste::MY: return k.osobni;
  case TUloziste::ROOT: return k.duveryhodne;
  case TUloziste::CA: break;
  }
  return k.mezilehle;
}

QString cestaDat() {
  QString d = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return d + QStringLiteral("/HX/certifikaty");
}

// A self-signed certificate has no issuer to look for and keeps its chain as it was. For others
// the builder may throw, and the callers let that pass.
void retezecKdyzTreba(TCertifikat &cert, bool retezec) {
  if (retezec && !cert.jeSamopodepsany())
    SestavRetezecCertifikatu(cert);
}

} // namespace

TKonfiguraceUlozist VychoziKonfiguraceUlozist() {
  const QString d = cestaDat();
  TKonfiguraceUlozist k;
  k.osobni = {d + QStringLiteral("/osobni")};
  k.duveryhodne = {QString::fromLocal8Bit(X509_get_default_cert_file()), d + QStringLiteral("/duveryhodne")};
  k.mezilehle = {d + QStringLiteral("/mezilehle")};
  k.vestavene = QCoreApplication::applicationDirPath() + QStringLiteral("/certifikaty");
  return k;
}

// The defaults are computed on first use and ask for the application's folder, so QCoreApplication
// should exist by then. The reference is writable, and later lookups read the changed paths.
TKonfiguraceUlozist &KonfiguraceUlozist() {
  static TKonfiguraceUlozist k = VychoziKonfiguraceUlozist();
  return k;
}

QList<TCertifikat> CertifikatyUloziste(TUloziste uloziste) { return nactiPolozky(polozkyUloziste(uloziste)); }

TZdrojDatabaze &ZdrojDatabaze() {
  static TZdrojDatabaze z;
  return z;
}

bool NajdiCertifikatVeWindowsBySn(const QString &serioveCislo, TCertifikat &cert, bool retezec) {
  const QString hledane = serioveCislo.toUpper();
  // MY comes first so that a certificate stored in several places is returned from the personal
  // store, where its key may be.
  for (const TUloziste u : {TUloziste::MY, TUloziste::ROOT, TUloziste::CA}) {
    for (const TCertifikat &c : CertifikatyUloziste(u)) {
      if (c.serioveCislo().toUpper() != hledane)
        continue;
      // The chain is built on a copy and cert is assigned last, so an exception leaves the
      // caller's certificate untouched.
      TCertifikat nalezeny = c.kopie();
      retezecKdyzTreba(nalezeny, retezec);
      cert = nalezeny;
      return true;
    }
  }
  return false;
}

bool NajdiCertifikatVeWindowsDleJmena(const QString &nazev, TCertifikat &cert) {
  for (const TUloziste u : {TUloziste::MY, TUloziste::ROOT, TUloziste::CA})
    for (const TCertifikat &c : CertifikatyUloziste(u))
      if (c.nazevSubjektu() == nazev) {
        cert = c.kopie();
        return true;
      }
  return false;
}

bool NactiCertifikatZeZdroju(const QString &nazevVydavatele, TCertifikat &cert) {
  // "HX Test Root CA" becomes "HX_Test_Root_CA" and matches hx_test_ROOT_ca.der, since case is
  // ignored. The base name runs to the last dot, so names containing dots work too.
  const QString zdroj = QString(nazevVydavatele).replace(QLatin1Char(' '), QLatin1Char('_'));
  const QString slozka = KonfiguraceUlozist().vestavene;
  if (zdroj.isEmpty() || slozka.isEmpty())
    return false;
  const QFileInfoList soubory = QDir(slozka).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
  for (const QFileInfo &s : soubory) {
    if (s.completeBaseName().compare(zdroj, Qt::CaseInsensitive) != 0)
      continue;
    const QList<TCertifikat> c = souborZPameti(s.filePath());
    // A matching file without a readable certificate does not end the search; another with the
    // same base name and a different suffix may follow.
    if (!c.isEmpty()) {
      cert = c.first().kopie();
      return true;
    }
  }
  return false;
}

// The serial goes to the callback as given, without upper-casing. No callback, a refusal and an
// empty certificate all count as not found and leave cert alone.
bool NactiCertifikatZDatabaze(const QString &serioveCislo, TCertifikat &cert, bool retezec) {
  const auto &zdroj = ZdrojDatabaze().nactiCertifikat;
  if (!zdroj)
    return false;
  TCertifikat c;
  if (!zdroj(serioveCislo, c) || c.jePrazdny())
    return false;
  retezecKdyzTreba(c, retezec);
  cert = c;
  return true;
}

bool NactiCertifikatBySn(const QString &serioveCislo, TCertifikat &cert, bool retezec) {
  // The database is asked just when the stores return false. If the chain of a store's certificate
  // cannot be built, the exception leaves this method before the database is reached.
  return NajdiCertifikatVeWindowsBySn(serioveCislo, cert, retezec) ||
         NactiCertifikatZDatabaze(serioveCislo, cert, retezec);
}

// Replaces the caller's list and returns true even for an empty store.
bool NactiCertifikatyWindowsMY(QList<TCertifikat> &certifikaty) {
  certifikaty = CertifikatyUloziste(TUloziste::MY);
  return true;
}

// Follows issuer names upward until a certificate names itself as issuer. Each issuer is sought
// among the attached certificates, then in the stores, then in the installation's files. For a
// leaf, an intermediate and a root the chain gets three entries; a self-issued input gives one. An
// empty certificate is left as it is.
void SestavRetezecCertifikatu(TCertifikat &cert) {
  if (cert.jePrazdny())
    return;
  TCertifikat kopie = cert.kopie();
  QList<TCertifikat> retezec{kopie};
  TCertifikat aktualni = kopie;
  // Kept apart from retezec because a certificate found by name may fail the issuer check below
  // and stay out of the chain, yet must still be recognised if the walk meets it again.
  QList<TCertifikat> navstivene{kopie};
  while (aktualni.nazevVydavatele() != aktualni.nazevSubjektu()) {
    const QString vydavatel = aktualni.nazevVydavatele();
    TCertifikat nalezeny;
    for (const TCertifikat &p : cert.pripojene())
      if (p.nazevSubjektu() == vydavatel) {
        nalezeny = p.kopie();
        break;
      }
    if (nalezeny.jePrazdny() && !NajdiCertifikatVeWindowsDleJmena(vydavatel, nalezeny) &&
        !NactiCertifikatZeZdroju(vydavatel, nalezeny)) {
      // The part found so far is stored before throwing, so a caller that catches the exception
      // can still use it.
      cert.nastavRetezec(retezec);
      throw ECertifikat(QStringLiteral("Nepodařilo se sestavit řetězec certifikátu: certifikát vydavatele „%1“ nebyl nalezen.")
                            .arg(vydavatel));
    }
    // Certificates that name each other as issuers would otherwise be walked for ever.
    for (const TCertifikat &n : std::as_const(navstivene))
      if (n.stejny(nalezeny)) {
        cert.nastavRetezec(retezec);
        throw ECertifikat(QStringLiteral("Nepodařilo se sestavit řetězec certifikátu: vydavatelé certifikátů „%1“ tvoří kruh.")
                              .arg(vydavatel));
      }
    navstivene << nalezeny;
    // As a chain does, it takes only the issuer of the last certificate; the walk goes on either way.
    if (X509_check_issued(nalezeny.x509(), retezec.last().x509()) == X509_V_OK)
      retezec << nalezeny;
    aktualni = nalezeny;
  }
  ERR_clear_error();
  cert.nastavRetezec(retezec);
}

// The caller owns the result and frees it with X509_STORE_free. The store takes its own reference
// to each certificate, so the temporary list may go; one that cannot be added is passed over.
X509_STORE *VytvorDuveryhodneUloziste() {
  X509_STORE *s = X509_STORE_new();
  for (const TCertifikat &c : CertifikatyUloziste(TUloziste::ROOT))
    X509_STORE_add_cert(s, c.x509());
  ERR_clear_error();
  return s;
}

// Takes everything in the installation's folder, so roots kept there are included. They do not
// become trust anchors this way, because VytvorDuveryhodneUloziste() reads ROOT alone.
QList<TCertifikat> MezilehleCertifikaty() {
  QList<TCertifikat> out = CertifikatyUloziste(TUloziste::CA);
  const QString slozka = KonfiguraceUlozist().vestavene;
  if (!slozka.isEmpty())
    out << nactiPolozky({slozka});
  return out;
}

} // namespace hx::crypto
