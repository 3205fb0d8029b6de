// The database certificates: reading files, the import in one transaction, opening a stored certificate,
// the export, the pick list's rows and the store's services of the session.
#include "codebooks/practice/certifikaty.h"

#include "codebooks/practice/ciselnik_data.h"
#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "core/session/uzivatele.h"
#include "platform/crypto/HX_U_FCE_CERT.h"
#include "platform/system.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtSql/QSqlQuery>

using namespace hx::crypto;

namespace hx::ciselniky {

namespace {

// Fills what the "PFX" and "CER" rows have in common, under a fresh GUID made here and not by the
// server. The caller still has to set format and certifikat, and heslo for a "PFX" row.
TRec_CisCertifikaty radekCertifikatu(const TCertifikat &c) {
  TRec_CisCertifikaty r;
  r.id = QUuid::createUuid();
  r.sn = c.serioveCislo();
  r.nazev = c.nazevSubjektu();
  r.vydavatel = c.nazevVydavatele();
  r.platnostOd = TDateTime::fromDateTime(c.platnostOd());
  r.platnostDo = TDateTime::fromDateTime(c.platnostDo());
  r.privatniKlic = c.maPrivatniKlic();
  return r;
}

// One list serves both kinds of row, so their inserts write the same columns. Each name must be a
// field of TRec_CisCertifikaty, letter case aside, or hodnotyZaznamu throws.
const QStringList &sloupce() {
  static const QStringList s{QStringLiteral("id"),         QStringLiteral("sn"),         QStringLiteral("nazev"),
                             QStringLiteral("vydavatel"),  QStringLiteral("platnostOd"), QStringLiteral("platnostDo"),
                             QStringLiteral("format"),     QStringLiteral("certifikat"), QStringLiteral("privatniKlic"),
                             QStringLiteral("heslo")};
  return s;
}

} // namespace

TFormatSouboru FormatSouboruCertifikatu(const QString &soubor) {
  // Only the part after the last dot counts, and it comes without the dot: "praxe.2.p12" gives
  // "P12" and so PKCS12. A name with no extension falls through to Zadny.
  const QString p = QFileInfo(soubor).suffix().toUpper();
  if (p == QLatin1String("CER") || p == QLatin1String("DER") || p == QLatin1String("KEY"))
    return TFormatSouboru::DER;
  if (p == QLatin1String("PEM"))
    return TFormatSouboru::PEM;
  if (p == QLatin1String("PFX") || p == QLatin1String("P12"))
    return TFormatSouboru::PKCS12;
  return TFormatSouboru::Zadny;
}

TNacteniCertifikatu NactiSouborCertifikatu(const QByteArray &data, TFormatSouboru format, const QByteArray &heslo) {
  switch (format) {
  // The password is not passed on for DER, so whatever the caller gives has no effect there.
  case TFormatSouboru::DER: return NactiDER(data);
  case TFormatSouboru::PEM: return NactiPEM(data, heslo);
  case TFormatSouboru::PKCS12: return NactiPKCS12(data, heslo);
  case TFormatSouboru::Zadny: break;
  }
  // With no known format the data is not looked at; the caller gets the code NeniCertifikat in the
  // result instead of an exception.
  TNacteniCertifikatu n;
  n.kod = TNacteniCertifikatu::NeniCertifikat;
  return n;
}

TRec_CisCertifikaty ImportujCertifikat(const QSqlDatabase &db, const TCertifikat &cert, const QString &heslo) {
  QByteArray h = heslo.toUtf8();
  QByteArray p12;
  // The PKCS#12 is built before the transaction begins, so a certificate that cannot be packed
  // never touches the database. The error is turned into EHX_Databaze, which lets the caller
  // handle it together with the server's errors.
  try {
    p12 = UlozPKCS12(cert, h);
  } catch (const ECertifikat &e) {
    Vymaz(h);
    throw EHX_Databaze(e.zprava());
  }
  Vymaz(h);
  TRec_CisCertifikaty pfx = radekCertifikatu(cert);
  pfx.format = QStringLiteral("PFX");
  pfx.certifikat = p12;
  // An exception from here on leaves t uncommitted, and its end rolls back the "PFX" row along
  // with any "CER" rows already inserted.
  hx::data::Transakce t(db);
  pfx.heslo = hx::session::ZakodujHesloUzivatele(db, heslo);
  const QSqlRecord ulozeny = vlozRadek(db, QStringLiteral("CisCertifikaty"), hodnotyZaznamu(pfx, sloupce()));
  // A certificate that brought two others with it makes three rows: one "PFX" and two "CER". The
  // latter carry only the DER bytes, without a password.
  for (const TCertifikat &c : cert.pripojene()) {
    TRec_CisCertifikaty cer = radekCertifikatu(c);
    cer.format = QStringLiteral("CER");
    cer.certifikat = c.der();
    vlozRadek(db, QStringLiteral("CisCertifikaty"), hodnotyZaznamu(cer, sloupce()));
  }
  t.commit();
  TRec_CisCertifikaty out;
  // Filled from the row the insert returned, not from pfx, so the caller sees the values as the
  // server stored them.
  hx::data::NaplnRec(ulozeny, out);
  return out;
}

TCertifikat OtevriCertifikat(const QSqlDatabase &db, const TRec_CisCertifikaty &rec) {
  if (rec.format.compare(QLatin1String("PFX"), Qt::CaseInsensitive) != 0)
    return {};
  QString heslo;
  try {
    // A password that cannot be decoded gives an empty certificate instead of an exception, so one
    // such row does not stop CertifikatyDatabaze from listing the rest.
    heslo = hx::session::DekodujHesloUzivatele(db, rec.heslo);
  } catch (const EHX_Databaze &) {
    return {};
  }
  QByteArray h = heslo.toUtf8();
  // Each form of the password is wiped once the next step no longer needs it: the text after its
  // conversion to bytes, the bytes after the PKCS#12 was read.
  Vymaz(heslo);
  const TNacteniCertifikatu n = NactiPKCS12(rec.certifikat, h);
  Vymaz(h);
  // The result code of the read is dropped here. Callers learn of a failure only through
  // jePrazdny() and cannot tell its reason.
  return n.certifikat;
}

bool NactiCertifikatZTabulky(const QSqlDatabase &db, const QString &serioveCislo, TCertifikat &cert) {
  // Several rows may share a serial; descending platnostDo takes the one valid longest. If that
  // one does not open, older rows are not tried, and cert keeps its former value whenever the
  // result is false.
  TRec_CisCertifikaty rec;
  if (!hx::data::nactiRec(db, rec, {Podminka{QStringLiteral("upper(sn) = ?"), {serioveCislo.toUpper()}}},
                          QStringLiteral("platnostDo desc")))
    return false;
  const TCertifikat c = OtevriCertifikat(db, rec);
  if (c.jePrazdny())
    return false;
  cert = c;
  return true;
}

void ExportujCertifikat(const TCertifikat &cert, const QString &heslo, const QString &soubor) {
  QByteArray h = heslo.toUtf8();
  QByteArray data;
  try {
    data = UlozPKCS12(cert, h);
  } catch (...) {
    Vymaz(h);
    throw;
  }
  Vymaz(h);
  // Written beside and renamed over it, so that a failed write leaves the old file whole.
  QSaveFile f(soubor);
  // The order matters: the write is tried only on an open file, and the file is confirmed only
  // after all the bytes went in. On failure QSaveFile goes out of scope unconfirmed and drops its
  // temporary file.
  if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !hx::platform::potvrdSoubor(f))
    throw ECertifikat(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(soubor, f.errorString()));
}

QList<TCertifikatVyberu> CertifikatyDatabaze(const QSqlDatabase &db) {
  QList<TCertifikatVyberu> out;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from CisCertifikaty"));
  while (q.next()) {
    TRec_CisCertifikaty rec;
    hx::data::NaplnRec(q.record(), rec);
    out << TCertifikatVyberu{QStringLiteral("Databáze"), OtevriCertifikat(db, rec)};
  }
  return out;
}

void VytvorUzivCert(QObject *owner) {
  // The old store is deleted before the new one is made, so two never exist side by side.
  UvolniUzivCert();
  HX_UzivCert = new THX_UzivCert(owner);
}

void UvolniUzivCert() {
  // The store forgets the PIN and closes the token as it goes.
  delete HX_UzivCert;
  HX_UzivCert = nullptr;
}

void KontrolaCertifikatuPrihlaseni() {
  if (!HX_F_DM)
    return;
  const THX_F_DM &dm = *HX_F_DM;
  const TRec_Param_DigitalniPodpis &p = dm.Rec_Param_DigitalniPodpis;
  const TRec_Parametry prazdne;
  // Without loaded parameters the practice's three serials are empty texts, while the user's own
  // from p are still checked. prazdne has to be a named local because par may refer to it until
  // the end.
  const TRec_Parametry &par = dm.Akt_Parametry ? dm.Akt_Parametry->Rec_Parametry : prazdne;
  // Six plain texts told apart only by position: two swapped ones would still compile and be
  // checked as the wrong certificate.
  KontrolaCertifikatuUzivatele(RadkyKontrolyCertifikatu(
      par.eRp.eRpSslCertifikatSN.trimmed(), par.eNeschop.eNeschopSslCertifikatSN.trimmed(),
      par.VZPB2B.VZPB2BSerioveCisloCertifikatu.trimmed(), p.SerioveCisloCertifikatu.trimmed(),
      p.SerioveCisloCertifikatu_PortalZP_VZP.trimmed(), p.SerioveCisloCertifikatu_PortalZP_OstZP.trimmed()));
}

} // namespace hx::ciselniky
