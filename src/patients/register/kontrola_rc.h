// The birth-number check files exchanged with the general health insurer, without their windows: the list of
// birth numbers sent ("*.I01"), the answer read back ("*.O01") with the insurance periods it gives, the rewrite
// of a patient's insurance and registration histories from them, and the wrong numbers with their patients.
#pragma once

#include "core/data/records_patients.h"
#include "core/types/datetime.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

class QIODevice;

namespace hx::registr {

// --- the list sent ---------------------------------------------------------------------------------

/// The birth numbers of the patients marked for the check, in ascending order as stored (equal numbers twice).
QStringList NactiRodnaCislaProKontrolu(const QSqlDatabase &db);
/// One line of the list: the number and CR LF; nothing for a number shorter than 9 characters. False when the
/// file refuses the bytes.
bool ZapisRadkuI01(QIODevice &soubor, const QString &rodCis);

// --- the answer ------------------------------------------------------------------------------------

/// One line of the answer at its fixed positions.
struct TRec_Pojisteni {
  QString rodCis;        ///< positions 1-10, as sent
  QString pojisten;      ///< 11
  QString kodPoj;        ///< 12-14
  QString pojisteniAN;   ///< 15
  QString druhPojisteni; ///< 16
  TDateTime platnostOd;  ///< 17-24, DDMMYYYY
  TDateTime platnostDo;  ///< 25-32; a year from 3000 on is the open end
};

/// Cuts the line (without its line end) into the fields before the dates and gives the two date fields as
/// they stand; shared by every reader of this answer layout, which then applies its own rules.
void RozdelPoleO01(const QByteArray &radka, TRec_Pojisteni &rec, QString &od, QString &po);

/// What a line of the answer is.
enum class TDruhRadkyO01 { Prazdny, ChybneCislo, Obdobi, Jiny };

/// Cuts the line (without its line end) into its fields and tells its kind. A period whose dates are no valid
/// DDMMYYYY dates gives false, with the message in `chyba`.
bool RozlozRadkuO01(const QByteArray &radka, TRec_Pojisteni &rec, TDruhRadkyO01 &druh, QString &chyba);

/// One insurance period of a birth number in the answer.
struct TObdobiPojisteni {
  QString kodPoj;
  QString druhPojisteni;
  TDateTime platnostOd;
  TDateTime platnostDo;
};

/// The periods of one birth number, in file order.
struct TSkupinaRC {
  QString rodCis; ///< trimmed
  QList<TObdobiPojisteni> pojisteni;
};

/// The answer as read: the periods by birth number, and the wrong numbers (one entry per marking line).
struct TOdpovedO01 {
  QList<TSkupinaRC> skupiny;
  QStringList chybnaRC;
  qint32 pocetRadku = 0;
};

/// Reads the answer line after line. The lines of one birth number that another number's lines split apart are
/// gathered into the number's first group, so that its rewrite keeps every period. False at the first line whose
/// period has invalid dates, with the message naming the line; nothing of the answer is then used.
class CteniO01 {
public:
  /// One line, without its line end; the line number counts from 1.
  bool pridejRadku(const QByteArray &radka, QString &chyba);
  const TOdpovedO01 &odpoved() const { return m_odpoved; }

private:
  TOdpovedO01 m_odpoved;
  QString m_posledni;
  QHash<QString, int> m_indexSkupin;
};

/// Reads a whole answer from its bytes (CR LF or LF line ends).
bool NactiOdpovedO01(const QByteArray &obsah, TOdpovedO01 &odpoved, QString &chyba);

/// What the rewrite of one birth number did.
enum class TVysledekPrepisu { BezPacienta, Prepsano };

/// Rewrites the patient of the group in one transaction of its own on `db`: his insurance history from the
/// periods (insured number and insurance code carried over from his earlier rows of the same insurer), his
/// registrations split at the insurer changes when the answer no longer covers them, his current insurer and
/// the cleared check flag. A patient held by another workstation or any server error is thrown (EHX_Databaze)
/// with everything of the patient rolled back.
TVysledekPrepisu PrepisPacienta(const QSqlDatabase &db, const TSkupinaRC &skupina);
/// Rewrites the patients of up to `pocet` groups from `od` as `PrepisPacienta` does each, with one statement per
/// table for all of them in one transaction. When that fails (a patient held by another workstation, a server
/// error), the block is rolled back and its patients are rewritten one by one: those before the failing one keep
/// their new histories and his error is thrown. `hotovo` counts the groups done, also when an error is thrown;
/// `bezPacienta`, when given, grows by the groups done whose birth number no patient of the register has.
void PrepisPacienty(const QSqlDatabase &db, const QList<TSkupinaRC> &skupiny, qsizetype od, qsizetype pocet,
                    qsizetype &hotovo, qsizetype *bezPacienta = nullptr);

/// The registrations the rewrite writes for the stored ones and the periods of the answer; the stored ones when
/// the answer covers each of them by its insurer without a gap. Exposed for the tests of its rules.
QList<TRec_KartotekaRegistrace> NoveRegistrace(const QList<TRec_KartotekaRegistrace> &puvodni,
                                               const QList<TObdobiPojisteni> &pojisteni, bool &prestavet);

/// One wrong birth number with the patient who has it.
struct TChybneRC {
  QString rodCis;     ///< 10
  QString pacient;    ///< 40: title, first name and surname
  QString pracoviste; ///< 30: the name of his first workplace
};

/// The patient and workplace of a wrong number; only the number when no patient has it.
TChybneRC PopisChybnehoRC(const QSqlDatabase &db, const QString &rodCis);

} // namespace hx::registr
