// What the daily notes, the findings and the anamneses share: the date tolerances, the doctor and date rules,
// the signature state of a stored text, the signing of a text with the user's certificate, and the BMI.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QString>

class QWidget;

namespace hx::desk::zaznamy {

/// The first broken rule of a record: its number in the record's own list (0 for none), the message and the
/// control that gets the focus.
struct TChybaZaznamu {
  int pravidlo = 0;
  QString zprava;
  QString pole;
  bool ok() const { return pravidlo == 0; }
};

/// The day of `datum` lies before today minus the back tolerance: such a record is neither corrected nor deleted.
bool JePredToleranciVzad(TDateTime datum, qint32 toleranceVzad, TDateTime dnes = TDateTime::today());
/// The day of `datum` lies after today plus the forward tolerance.
bool JePoToleranciVpred(TDateTime datum, qint32 toleranceVpred, TDateTime dnes = TDateTime::today());

/// The rules of the performing doctor and the examination date, in their order: the IČL/IČP filled, a doctor of
/// that code valid on the day, the doctor with a specialty or a contract code, the date filled, the date not too
/// far ahead.
TChybaZaznamu KontrolaLekareADne(const QString &icp, TDateTime datum, qint32 toleranceVpred, const QString &poleICP,
                                 const QString &poleData, TDateTime dnes = TDateTime::today());

/// -1 for an unsigned text, 1 when the signature verifies against the text, 0 when it does not.
qint32 StavPodpisu(const QString &text, const QString &podpis);

/// BMI with one decimal, halves to even; 0 when either value is 0.
double VypocetBMI(qint32 vaha, qint32 vyska);

/// How the confirmation of the certificate is asked.
enum class TDotazPodpisu { AnoNeZrusit, OkZrusit };

/// The outcome of a signing: the signature (empty when none was made) and the button the user answered with.
struct TPodpisTextu {
  QString podpis;
  bool zruseno = false; ///< the user pressed Cancel in the confirmation
};

/// Signs the text with the user's certificate: the one of the user's serial number after the confirmation, else
/// the one picked. A certificate that does not verify (chain, validity, signing use) signs nothing, with a box.
TPodpisTextu PodepisText(QWidget *rodic, const QString &text, const QString &titulek, const QString &otazka,
                         const QString &titulekVyberu, TDotazPodpisu dotaz);

/// Whether the signed-in user may sign a record saved by `autor`: the author always, others only with the right
/// to sign the records of others.
bool SmiPodepsat(const QString &autor);
/// The right that lets a user sign records saved by someone else.
inline constexpr char kPravoPodpisuCizichZaznamu[] = "ZAZ_PodpisCizich";

/// The box shown when the record is someone else's.
void ZobrazZakazPodpisu(QWidget *rodic, const QString &titulek);

} // namespace hx::desk::zaznamy
