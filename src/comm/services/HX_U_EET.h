// The client of the tax authority's electronic sales registration (EET v3, operation `OdeslaniTrzby`): one
// receipt sent at a time with its control codes signed by the practice's certificate, the answer's codes kept in
// the receipt, every message written to `LogEET`, and the small window shown while the portal is asked.
#pragma once

#include "comm/services/HX_U_EET_3_1.h"
#include "core/data/records_invoices.h"
#include "core/types/currency.h"
#include "platform/crypto/certifikat.h"

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <memory>

namespace hx::soap {
class TSoapKlient;
}

namespace hx::eet {

/// The values of the practice parameters the client reads (group `eet`).
struct TParametryEET {
  QString eetURL;
  QString eetPodpisCertifikatSN;
  qint32 eetTimeout = 0;
};

/// Where the client takes its parameters from: the practice parameters of the session unless a test
/// installs its own.
std::function<TParametryEET()> &ZdrojParametruEET();

/// The control codes of one receipt as the EET v3 standard makes them: `pkp` the RSA-SHA256 signature of
/// "dic_popl|id_provoz|id_pokl|porad_cis|dat_trzby|celk_trzba" in Base64, `bkp` the SHA-1 of the
/// signature's bytes in five groups of eight hexadecimal digits.
struct TKontrolniKody {
  QByteArray pkp;
  QString bkp;
};
/// False with the reason when the key cannot sign.
bool VytvorKontrolniKody(EVP_PKEY *klic, const QString &retezec, TKontrolniKody &kody, QString &chyba);
/// The text the signature is made over.
QString PodpisovyRetezec(const TrzbaDataType &data);
/// An amount as the standard writes it: two decimal places, "." as the separator.
QString TextCastky(const Currency &c);

/// The codes of an accepted receipt.
struct TOdpovedRegistrace {
  QString fik, bkp, pkp;
};

class TEET {
public:
  TEET();
  ~TEET();
  TEET(const TEET &) = delete;
  TEET &operator=(const TEET &) = delete;

  /// (Re)loads the certificate whose serial number the parameters name; none when it is not found.
  void SetAktPodpisCert();
  const crypto::TCertifikat &EET_SSLCert() const { return m_cert; }

  static TrzbaHlavickaType Dopln_TrzbaHlavicka();
  /// The sale data of the receipt and its total. Throws std::invalid_argument when the establishment
  /// number is not a whole number, before anything is sent.
  static TrzbaDataType Dopln_TrzbaData(const TRec_UctyDoklady &doklad, const Currency &celkTrzba);

  /// Sends the receipt with its total. On acceptance `eetFik`, `eetBpk` and `eetPpk` of the receipt are filled,
  /// stored in `UctyDoklady` on `spojeni` (the caller's, which may hold the row) when it is valid, and true is
  /// returned. A refusal, a failed call or an unreadable answer shows its box and returns false; nothing of the
  /// receipt changes then.
  bool ZaregistrujTrzbu(TRec_UctyDoklady &doklad, const Currency &celkTrzba, const QSqlDatabase &spojeni = {});
  /// The same call without boxes and without storing (for a caller that shows and stores itself): true with the
  /// codes of the accepted receipt, false with the Czech reason. The progress window and the log work as above.
  bool Registruj(const TRec_UctyDoklady &doklad, const Currency &celkTrzba, TOdpovedRegistrace &odpoved, QString &chyba);

  /// The answer accepted: it names a `fik` and holds no `Chyba`. Otherwise false with the Czech reason.
  static bool EET_ZaregistrujTrzbu_VyhodnotOdpoved(const Odpoved &odpoved, QString &duvod);

  /// The address of the last call (the parameter with one final "/"), and its socket time-out in ms.
  QString URL() const;
  int SocketTimeout() const;

private:
  crypto::TCertifikat m_cert;
  std::unique_ptr<hx::soap::TSoapKlient> EET_HttpRio;
  QUuid m_dokladId;
};

} // namespace hx::eet
