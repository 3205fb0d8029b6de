// The prescriptions page's traffic with the state e-prescription repository: submitting a saved prescription and
// keeping the identifiers it returns, the guide sheet's channel, reading its state, the electronic half of
// cancelling and the connection tests, over the page's own client and connection.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/records_patients.h"
#include "core/data/records_prescriptions.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <memory>

namespace hx::erp::lekar {
struct NacteniPredpisuOdpoved;
}

namespace hx::recepty {

class TeRp_Lekar;

class TOdeslaniERp {
public:
  /// Messages and questions are shown over the page.
  explicit TOdeslaniERp(QWidget *okno);
  ~TOdeslaniERp();

  /// Opens the connection and makes the client; the page does it once it is built.
  void Otevri();
  void Zavri();

  /// Submits the saved prescription and stores what the repository returned; the guide sheet's channel and
  /// address the repository sends it to (none: it is printed).
  bool ZalozeniEReceptu(const QUuid &recId, const TRec_Kartoteka &karta, QString &kanal, QString &adresa);
  /// Tells where the repository sends the guide sheet; false when it goes by neither channel and is to be printed.
  bool OznamPruvodku(const QString &kanal, const QString &adresa);
  bool NacteniEReceptu(const TRec_Recepty &rec, hx::erp::lekar::NacteniPredpisuOdpoved &odpoved);
  /// "Stav eReceptu": the prescription's state at the repository.
  void StavEReceptu(const TRec_Recepty &rec);
  /// An electronic prescription may be cancelled: its state at the repository is "Předepsaný" or cannot be read.
  bool LzeZrusitEReceptem(const TRec_Recepty &rec);
  bool ZrusEReceptVUlozisti(const TRec_Recepty &rec, TDateTime casZruseni);
  void TestSpojeniCUER(bool sPodpisem);

  /// The e-prescription client of the page, living as long as the page.
  std::unique_ptr<TeRp_Lekar> eRp_Lekar;
  THX_Spojeni ADO_Spojeni_eRecept{QStringLiteral("desk13_erecept")};

private:
  /// The repository's address (tested unless the practice says not to); false when none answers (told).
  bool UrlERecept(QString &url);
  void ZobrazChybu(const QString &titulek, const QString &text);
  QPointer<QWidget> m_okno;
};

} // namespace hx::recepty
