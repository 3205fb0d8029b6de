// Invoice files FDAVKA.<code> without their window: the file header F, the requests for payment of batches
// (V and D records) and for advance payment (Z), one file per insurer, to a folder or into a stream.
#pragma once

#include "billing/run/faktury_poj.h"
#include "billing/run/zapis_davek.h"

namespace hx::billing {

struct THX_F_VYUC07_Nastaveni {
  QList<TRec_Faktury> ExportovaneFaktury;
  QString CilFaktur;
  TTypVystupuSouboru TypVystupuSouboru = VystupSouboruNone;
  qint32 CisloExportu = 0;
  bool AutomatickyCislovat = false;
};

/// An account "prefix-number" or a bare number split into its prefix and number.
void RozdelUcet(const QString &ucet, QString &predcisli, QString &cislo);
/// Insurers whose period invoices are written as requests for payment with pseudo-batches.
bool PojistovnaSPseudoDavkami(const QString &expKodPoj);

class TZapisFaktur {
public:
  explicit TZapisFaktur(const QSqlDatabase &db);

  std::function<THX_F_VYUC08_Akce(const QString &kodPoj, QString &soubor)> existujiciSoubor;
  std::function<void(const QString &titulek, const QString &text)> chyba;
  /// Invoices written of all, after each one.
  std::function<void(int hotovo, int celkem)> prubeh;
  /// A diskette target made ready; false abandons the export with nothing written.
  std::function<bool(const QString &cil)> pripravMedium;

  /// Writes the invoices, one file per paying insurer; true when every file was written.
  bool ExportFaktur(THX_F_VYUC07_Nastaveni &nastaveni, QIODevice *stream);

  QList<QUuid> PoleVyexportovanychSouboru;

private:
  void zapisFakturu(const TRec_Faktury &f, const QString &expKodPoj, TRec_KDAV_Faktura_Zahlavi &hlavicka,
                    QList<TRec_KDAVTXT> &vety);

  QSqlDatabase m_db;
  TFaktura_ZadostOVyuctovani m_vyuctovani;
  TFaktura_ZadostOPredbeznouUhradu m_predbezna;
};

} // namespace hx::billing
