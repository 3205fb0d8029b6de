// What the clinical records share: tolerances, the doctor and date rules, signature states, signing and the BMI.
#include "desk/records/zaznamy.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "core/session/HX_U_DMOPR.h"
#include "platform/crypto/HX_U_FCE_CAPICOM.h"
#include "ui/infra/zprava.h"

#include <cmath>

namespace hx::desk::zaznamy {

// Checks, signs and calculates for the clinical records without keeping any state of its own. The
// rule check returns the first failure instead of collecting them, so the order of its tests is
// part of the result. PodepisText finds or asks for a certificate, signs, then verifies the new
// signature, and hands it out only when the last step has passed. StavPodpisu later judges a
// stored pair of text and signature. The certificate number and the current user come from the
// data module.
bool JePredToleranciVzad(TDateTime datum, qint32 toleranceVzad, TDateTime dnes) {
  return datum.datePart() < dnes.datePart().addDays(-toleranceVzad);
}

// Only days are compared, the time is cut off. With today 10 March and a tolerance of 2, 12 March
// is still accepted and 13 March is too late.
bool JePoToleranciVpred(TDateTime datum, qint32 toleranceVpred, TDateTime dnes) {
  return datum.datePart() > dnes.datePart().addDays(toleranceVpred);
}

TChybaZaznamu KontrolaLekareADne(const QString &icp, TDateTime datum, qint32 toleranceVpred, const QString &poleICP,
                                 const QString &poleData, TDateTime dnes) {
  if (icp.trimmed().isEmpty())
    return {1, QStringLiteral("IČL/IČP provádějícího vyšetření musí být vyplněné!"), poleICP};
  // The record is both key and result: the code and the day go in before the lookup, the specialty
  // and contract code are read from it afterwards.
  TRec_CisLek lekar;
  lekar.kod_icl = icp.trimmed();
  lekar.datz = datum.datePart();
  if (!NactiRec_CisLek(lekar))
    return {2, QStringLiteral("Zadané IČL/IČP provádějícího vyšetření neexistuje!"), poleICP};
  // One of the two codes is enough; rule 3 is broken only when both are blank.
  if (lekar.kod_odb.trimmed().isEmpty() && lekar.kod_var.trimmed().isEmpty())
    return {3, QStringLiteral("Chybně zadané IČL/IČP provádějícího vyšetření!"), poleICP};
  if (datum.isNull())
    return {4, QStringLiteral("Datum provedení vyšetření musí být vyplněn!"), poleData};
  if (JePoToleranciVpred(datum, toleranceVpred, dnes))
    return {5, QStringLiteral("Příliš vysoké datum provedení vyšetření!"), poleData};
  return {};
}

qint32 StavPodpisu(const QString &text, const QString &podpis) {
  // A blank signature is answered before any verification, so an unsigned text is not reported as
  // one with a bad signature.
  if (podpis.trimmed().isEmpty())
    return -1;
  QString cas;
  hx::crypto::TCertifikat cert;
  return hx::crypto::OverPodpisCAPICOM(text, podpis, false, cas, cert) ? 1 : 0;
}

double VypocetBMI(qint32 vaha, qint32 vyska) {
  if (vaha == 0 || vyska == 0)
    return 0;
  // The height comes in centimetres. For 80 kg and 180 cm: m is 1.8, 80 / 3.24 = 24.69, times ten
  // 246.9, rounded to 247, result 24.7. The zero test above also keeps this division defined.
  const double m = vyska / 100.0;
  // Halves go to even, as the stored values always were rounded.
  return std::nearbyint(vaha / (m * m) * 10.0) / 10.0;
}

TPodpisTextu PodepisText(QWidget *rodic, const QString &text, const QString &titulek, const QString &otazka,
                         const QString &titulekVyberu, TDotazPodpisu dotaz) {
  TPodpisTextu v;
  hx::crypto::TCertifikat cert;
  // Without a data module the serial number stays empty, and the user picks a certificate instead.
  const QString serial = HX_F_DM ? HX_F_DM->Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu : QString();
  if (!serial.isEmpty() && hx::crypto::NajdiCertifikatCAPICOM(serial, cert)) {
    QString popis;
    hx::crypto::PopisCertifikatuCAPICOM(cert, popis);
    const bool ok = dotaz == TDotazPodpisu::OkZrusit;
    const auto odpoved = hx::ui::zobrazZpravu(
        rodic, {QMessageBox::Information, titulek, otazka + popis,
                ok ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                ok ? QMessageBox::Ok : QMessageBox::Yes});
    if (odpoved == QMessageBox::Cancel) {
      v.zruseno = true;
      return v;
    }
    // A "No" ends with an empty signature but without zruseno, so the caller can tell it from
    // Cancel.
    if (odpoved != QMessageBox::Yes && odpoved != QMessageBox::Ok)
      return v;
  } else if (!hx::crypto::VyberCertifikatCAPICOM(titulekVyberu, cert)) {
    // Leaving the picker without a choice does not set zruseno either; that flag speaks only of
    // the confirmation box.
    return v;
  }
  QString podpis;
  if (!hx::crypto::PodepisTextCAPICOM(text, cert, podpis))
    return v;
  // A signature is kept only when the certificate that made it stands up to the same check as any stored one.
  const hx::crypto::TOvereniPodpisu over = hx::crypto::OverPodpis(text, podpis);
  if (!over.platny()) {
    hx::ui::zobrazZpravu(rodic, {QMessageBox::Critical, titulek,
                                 QStringLiteral("Zvolený certifikát nelze použít k digitálnímu podpisu!\n\n") + over.chyba});
    return v;
  }
  v.podpis = podpis;
  return v;
}

bool SmiPodepsat(const QString &autor) {
  const QString uzivatel = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
  // An empty author never counts as the user's own record, even when the user name is empty too;
  // the right then decides.
  if (!autor.isEmpty() && autor.compare(uzivatel, Qt::CaseInsensitive) == 0)
    return true;
  return HX_F_DMOPR && HX_F_DMOPR->OpravneniFce(uzivatel, QString::fromLatin1(kPravoPodpisuCizichZaznamu)).a;
}

void ZobrazZakazPodpisu(QWidget *rodic, const QString &titulek) {
  hx::ui::zobrazZpravu(rodic, {QMessageBox::Information, titulek,
                               QStringLiteral("Záznam uložil jiný uživatel. Digitálně jej může podepsat jen jeho autor!")});
}

} // namespace hx::desk::zaznamy
