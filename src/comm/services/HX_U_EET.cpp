// The sales-registration client: the message of one receipt with its signed control codes, the call with its
// progress window and log rows, and the answer's codes kept in the receipt.
#include "comm/services/HX_U_EET.h"

#include "comm/services/HX_U_EETKom.h"
#include "comm/services/HX_U_FCE_LOGEET.h"
#include "core/data/HX_U_DM.h"
#include "platform/crypto/podpis_wss.h"
#include "platform/crypto/uloziste.h"
#include "platform/soap/klient.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <openssl/evp.h>

#include <stdexcept>

namespace hx::eet {

namespace {

// Registers one receipt with the tax portal and keeps the returned codes in it. ZaregistrujTrzbu
// drives the run: Registruj fills the data and header, signs the control codes and sends the
// message, and the codes are then written to the receipt's row. Two hooks set in the constructor
// surround the call: the one before it signs the envelope, opens the progress window and logs the
// request, the one after it logs the answer. They share the certificate, the receipt id and the
// global communication flag with Registruj, which sets the id before the call and clears the flag
// on each way out of it.
const QString kTitulekChyby = QStringLiteral("Funkce ZaregistrujTrzbu v daňovém portálu");
const QString kTextChyby = QStringLiteral("Při pokusu o provedení funkce ZaregistrujTrzbu v daňovém portálu došlo k chybě!");

// Without a session or its parameters the defaults of TParametryEET are returned, so callers need
// no check of their own.
TParametryEET zRelace() {
  TParametryEET p;
  if (HX_F_DM && HX_F_DM->Akt_Parametry) {
    const TRec_Parametry_eet &e = HX_F_DM->Akt_Parametry->Rec_Parametry.eet;
    p.eetURL = e.eetURL;
    p.eetPodpisCertifikatSN = e.eetPodpisCertifikatSN;
    p.eetTimeout = e.eetTimeout;
  }
  return p;
}

// The source is asked anew each time, so changed settings are seen on the next read; an emptied
// source gives default parameters.
TParametryEET parametry() { return ZdrojParametruEET() ? ZdrojParametruEET()() : TParametryEET{}; }

QString sLomitkem(QString url) {
  if (!url.endsWith(QLatin1Char('/')))
    url += QLatin1Char('/');
  return url;
}

void chybovyBox(const QString &text) {
  hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, kTitulekChyby, kTextChyby + QStringLiteral("\n\n") + text});
}

} // namespace

// Returns a reference to the stored function, so assigning to it replaces the source for the whole
// process. Until then the session supplies the parameters.
std::function<TParametryEET()> &ZdrojParametruEET() {
  static std::function<TParametryEET()> z = zRelace;
  return z;
}

QString TextCastky(const Currency &c) {
  // Ten-thousandths rounded half away from zero to hundredths.
  const qint64 r = c.raw();
  // A raw 1234550 (123.455) becomes 12346 and prints as "123.46"; a raw -50 becomes -1. Integer
  // division cuts toward zero, so the added 50 has to carry the sign of the amount.
  const qint64 setiny = (r >= 0 ? r + 50 : r - 50) / 100;
  const qint64 a = std::abs(setiny);
  // The sign is written separately because -1 / 100 is 0 and would lose it: -1 gives "-0.01". It
  // comes from the rounded value, so a raw -49 prints "0.00" without a minus.
  return (setiny < 0 ? QStringLiteral("-") : QString()) +
         QStringLiteral("%1.%2").arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}

// The order of the fields is part of what is signed. The texts come from the same structure that
// is sent, so the signature and the message cannot differ in formatting; premises 11, till 2 and
// receipt 7 give "…|11|2|7|…".
QString PodpisovyRetezec(const TrzbaDataType &d) {
  return QStringList{d.dic_popl, QString::number(d.id_provoz.value_or(0)), d.id_pokl, d.porad_cis, d.dat_trzby, d.celk_trzba}
      .join(QLatin1Char('|'));
}

// Fills kody only on success; otherwise chyba holds the reason. The key stays the caller's.
bool VytvorKontrolniKody(EVP_PKEY *klic, const QString &retezec, TKontrolniKody &kody, QString &chyba) {
  if (!klic) {
    chyba = QStringLiteral("Certifikát pro podpis tržeb nemá soukromý klíč.");
    return false;
  }
  const QByteArray data = retezec.toUtf8();
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  size_t delka = 0;
  // The call with a null buffer only asks for the largest signature length; the second call below
  // signs into a buffer of that size.
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, klic) != 1 ||
      EVP_DigestSign(ctx.get(), nullptr, &delka, reinterpret_cast<const unsigned char *>(data.constData()), data.size()) != 1) {
    chyba = QStringLiteral("Podpisový kód poplatníka nelze vytvořit.");
    return false;
  }
  QByteArray podpis(qsizetype(delka), Qt::Uninitialized);
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(podpis.data()), &delka,
                     reinterpret_cast<const unsigned char *>(data.constData()), data.size()) != 1) {
    chyba = QStringLiteral("Podpisový kód poplatníka nelze vytvořit.");
    return false;
  }
  // The second call stores the real length, which may be smaller than the one asked for; leftover
  // bytes would corrupt both codes.
  podpis.truncate(qsizetype(delka));
  kody.pkp = podpis.toBase64();
  // The hash is taken from the raw signature bytes, not from their base64 text. SHA-1 gives 20
  // bytes, so 40 hex digits, cut into five groups of eight and joined by hyphens to 44 characters.
  const QByteArray hex = QCryptographicHash::hash(podpis, QCryptographicHash::Sha1).toHex().toUpper();
  QStringList skupiny;
  for (int i = 0; i < 5; ++i)
    skupiny << QString::fromLatin1(hex.mid(i * 8, 8));
  kody.bkp = skupiny.join(QLatin1Char('-'));
  return true;
}

// The client is created in the initializer list because SetAktPodpisCert passes the certificate on
// to its transport.
TEET::TEET() : EET_HttpRio(std::make_unique<hx::soap::TSoapKlient>(RozhraniEET())) {
  SetAktPodpisCert();
  const TParametryEET p = parametry();
  // The setting is multiplied by 1000, so 5 gives 5000; zero or a negative value falls back to
  // 30000.
  EET_HttpRio->prenos().SocketTimeout = p.eetTimeout > 0 ? p.eetTimeout * 1000 : 30000;
  // The signed envelope replaces the request, so the log row holds the same text that is sent. The
  // hook reads m_cert at the time of the call and so uses a certificate changed later.
  EET_HttpRio->PredVolanim = [this](const QString &, QByteArray &pozadavek) {
    // The portal accepts only an envelope whose Body the taxpayer's certificate signs; a failed signature ends the
    // call before anything is shown, logged or sent.
    pozadavek = crypto::PodepisWsSecurity(pozadavek, m_cert);
    KomunikaceProbiha() = true;
    auto *okno = new THX_F_EETKom;
    okno->ZacatekKomunikace();
    TRec_LogEET r;
    r.ucetDokladId = m_dokladId;
    r.metoda = QStringLiteral("OdeslaniTrzby");
    r.datumCasPodani = TDateTime::now();
    r.obsah = QString::fromUtf8(pozadavek);
    ZaznamLogEET(r, true);
  };
  // The answer is logged as received, before it is evaluated, so a refusal by the portal is in the
  // log too.
  EET_HttpRio->PoVolani = [this](const QString &, const QByteArray &odpoved) {
    KomunikaceProbiha() = false;
    TRec_LogEET r;
    r.ucetDokladId = m_dokladId;
    r.metoda = QStringLiteral("OdeslaniTrzby");
    r.datumCasPodani = TDateTime::now();
    r.obsah = QString::fromUtf8(odpoved);
    ZaznamLogEET(r, false);
  };
}

TEET::~TEET() = default;

// The old certificate is dropped first, so a missing serial number or a failed search leaves it
// empty, which Registruj reports. The transport is given the result even then and does not keep
// the previous one.
void TEET::SetAktPodpisCert() {
  m_cert = {};
  const TParametryEET p = parametry();
  if (!p.eetPodpisCertifikatSN.isEmpty()) {
    crypto::TCertifikat c;
    if (crypto::NactiCertifikatBySn(p.eetPodpisCertifikatSN, c, false))
      m_cert = c;
  }
  if (EET_HttpRio)
    EET_HttpRio->prenos().NastavKlientskyCertifikat(m_cert);
}

QString TEET::URL() const { return EET_HttpRio->prenos().URL; }

int TEET::SocketTimeout() const { return EET_HttpRio->prenos().SocketTimeout; }

// Each message gets a new identifier and the current time.
TrzbaHlavickaType TEET::Dopln_TrzbaHlavicka() {
  TrzbaHlavickaType h;
  h.uuid_zpravy = QUuid::createUuid().toString(QUuid::WithoutBraces);
  h.dat_odesl = TextDataCasuEET(QDateTime::currentDateTime());
  h.prvni_zaslani = true;
  return h;
}

// "cz123" and "123" both become "CZ123". Premises that are not a positive whole number, such as
// "12a" or "0", raise invalid_argument, which Registruj turns into its error text.
TrzbaDataType TEET::Dopln_TrzbaData(const TRec_UctyDoklady &doklad, const Currency &celkTrzba) {
  TrzbaDataType d;
  const QString dic = doklad.poskytDic.trimmed();
  d.dic_popl = dic.startsWith(QLatin1String("CZ"), Qt::CaseInsensitive) ? dic.toUpper() : QStringLiteral("CZ") + dic;
  bool cislo = false;
  const qint32 provoz = doklad.eetProvozovna.trimmed().toInt(&cislo);
  if (!cislo || provoz <= 0)
    throw std::invalid_argument(
        QStringLiteral("Číslo provozovny „%1“ není kladné celé číslo.").arg(doklad.eetProvozovna).toStdString());
  d.id_provoz = provoz;
  d.id_pokl = doklad.eetPokladna;
  d.porad_cis = doklad.eetCisloUctenky;
  d.dat_trzby = TextDataCasuEET(doklad.datVys.toDateTime());
  d.celk_trzba = TextCastky(celkTrzba);
  // The ordinary mode; the simplified one is for practices the authority allows it.
  d.rezim = 0;
  return d;
}

// A refusal is checked first, as it carries the portal's own reason. An answer without an error
// still counts as failed when it brings no FIK.
bool TEET::EET_ZaregistrujTrzbu_VyhodnotOdpoved(const Odpoved &o, QString &duvod) {
  if (o.Chyba) {
    duvod = QStringLiteral("Daňový portál tržbu odmítl (kód %1): %2")
                .arg(o.Chyba->kod ? QString::number(*o.Chyba->kod) : QStringLiteral("?"), o.Chyba->text.trimmed());
    return false;
  }
  if (!o.Potvrzeni || o.Potvrzeni->fik.isEmpty()) {
    duvod = QStringLiteral("Odpověď daňového portálu neobsahuje fiskální identifikační kód (FIK).");
    return false;
  }
  return true;
}

// Whatever can fail locally, the data, certificate and codes, is checked before the call, so such
// a failure sends nothing. The output odpoved is written only on success.
bool TEET::Registruj(const TRec_UctyDoklady &doklad, const Currency &celkTrzba, TOdpovedRegistrace &odpoved,
                     QString &chyba) {
  EET_HttpRio->prenos().URL = sLomitkem(parametry().eetURL);
  EET_HttpRio->prenos().PoleAdresy = QStringLiteral("Primární přístupový bod daňového portálu (URL)");
  Trzba t;
  try {
    t.Data = Dopln_TrzbaData(doklad, celkTrzba);
  } catch (const std::invalid_argument &e) {
    chyba = QString::fromStdString(e.what());
    return false;
  }
  t.Hlavicka = Dopln_TrzbaHlavicka();
  if (m_cert.jePrazdny()) {
    chyba = QStringLiteral("Certifikát pro podpis tržeb (sériové číslo „%1“) nebyl nalezen.").arg(parametry().eetPodpisCertifikatSN);
    return false;
  }
  TKontrolniKody kody;
  // The key obtained here has to be freed on both outcomes, so the result is kept and tested only
  // after the release.
  EVP_PKEY *klic = m_cert.ziskejKlic();
  const bool podepsano = VytvorKontrolniKody(klic, PodpisovyRetezec(t.Data), kody, chyba);
  EVP_PKEY_free(klic);
  if (!podepsano)
    return false;
  t.KontrolniKody.pkp = {QStringLiteral("SHA256"), QStringLiteral("RSA2048"), QStringLiteral("base64"),
                         QString::fromLatin1(kody.pkp)};
  t.KontrolniKody.bkp = {QStringLiteral("SHA1"), QStringLiteral("base16"), kody.bkp};
  // Both log rows take the receipt id from this member, so it has to be set before the call.
  m_dokladId = doklad.id;
  Odpoved o;
  try {
    o = EET_HttpRio->Volej<Trzba, Odpoved>(QString::fromLatin1(kAkceOdeslaniTrzby), t);
  } catch (const hx::soap::ESoap &e) {
    // After an exception the closing hook may not have run, so the flag is cleared here; left set,
    // it would report a communication that has ended.
    KomunikaceProbiha() = false;
    QCoreApplication::processEvents();
    chyba = e.zprava();
    return false;
  } catch (const crypto::ECertifikat &e) {
    KomunikaceProbiha() = false;
    chyba = QStringLiteral("Zprávu pro daňový portál nelze podepsat: ") + e.zprava();
    return false;
  }
  KomunikaceProbiha() = false;
  QCoreApplication::processEvents();
  if (!EET_ZaregistrujTrzbu_VyhodnotOdpoved(o, chyba))
    return false;
  odpoved = {o.Potvrzeni->fik, kody.bkp, QString::fromLatin1(kody.pkp)};
  return true;
}

// The receipt passed in changes only when everything succeeded. False can also mean that the sale
// was registered but its codes were not stored; the message then shows the FIK and BKP.
bool TEET::ZaregistrujTrzbu(TRec_UctyDoklady &doklad, const Currency &celkTrzba, const QSqlDatabase &spojeni) {
  TOdpovedRegistrace kody;
  QString chyba;
  if (!Registruj(doklad, celkTrzba, kody, chyba)) {
    chybovyBox(chyba);
    return false;
  }
  TRec_UctyDoklady novy = doklad;
  novy.eetFik = kody.fik;
  novy.eetBpk = kody.bkp;
  novy.eetPpk = kody.pkp;
  // Without a valid connection the codes go only into the record and storing them is left to the
  // caller. The values are bound by position, so their order has to follow the statement.
  if (spojeni.isValid()) {
    QSqlQuery q(spojeni);
    q.prepare(QStringLiteral("update UctyDoklady set eetPpk = ?, eetBpk = ?, eetFik = ? where id = ?"));
    q.addBindValue(novy.eetPpk);
    q.addBindValue(novy.eetBpk);
    q.addBindValue(novy.eetFik);
    q.addBindValue(doklad.id);
    if (!q.exec()) {
      hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, kTitulekChyby,
                                     QStringLiteral("Tržba byla zaregistrována, kódy se však nepodařilo uložit k dokladu. "
                                                    "FIK: %1\nBKP: %2\n\n%3")
                                         .arg(novy.eetFik, novy.eetBpk, q.lastError().text())});
      return false;
    }
  }
  doklad = novy;
  return true;
}

} // namespace hx::eet
