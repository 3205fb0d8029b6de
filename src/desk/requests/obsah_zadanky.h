// The request content document: the table of a type's elements, the one writer and the one reader of all
// request types, the fixed text forms of their values, and the error of a document that cannot be read.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QString>
#include <QtCore/QTime>
#include <QtCore/QtGlobal>

#include <span>
#include <stdexcept>

namespace hx::desk::zadanky {

/// How an element's value is written and read.
enum class DruhPrvku : quint8 {
  Text,            ///< the text itself
  Datum,           ///< d.M.yyyy; read with one or two digits of day and month; 0 is an empty element
  Cas,             ///< a time of day alone, H:mm:ss (see CasZadanky)
  DenOkamziku,     ///< the whole days of a moment, as Datum
  CasOkamziku,     ///< the time of day of the same moment, H:mm:ss
  Cele32,          ///< decimal digits, "-" when negative
  Cele16,
  Logicka,         ///< "true" or "false"; read also in any letter case or as a number (0 = false)
  Desetinne,       ///< "." as the decimal point, up to 15 significant digits (2, 1.5, 150.25)
  Castka,          ///< as Desetinne, exact to the fourth decimal
  DesetinneCarkou, ///< the spectacles' lens values: a decimal comma ("-1,25"); read with a comma or a point
};

/// One element of a type's document: its name, kind and where the content record keeps its value.
struct TPrvekObsahu {
  const char *nazev;
  DruhPrvku druh;
  void *(*pole)(void *obsah);
};

/// The elements of one request type in the order the writer writes them, and how strictly they are read.
struct TPopisObsahu {
  const char *typ; ///< "DESK16_OB"
  std::span<const TPrvekObsahu> prvky;
  /// A Boolean that does not convert reads as false; otherwise it makes the document unreadable.
  bool volneLogicke = false;
  /// A number or Boolean that does not convert makes the document unreadable; otherwise a number reads as 0.
  bool prisnaCisla = false;
};

/// A content document that cannot be read: not well-formed, too long, or a value that does not convert where
/// the type reads it strictly. The message is Czech and names the request by its type and, when known, its date.
class EHX_Zadanka : public std::runtime_error {
public:
  EHX_Zadanka(const QString &typ, TDateTime datZad, const QString &duvod);
  QString typ() const { return m_typ; }
  TDateTime datZad() const { return m_datZad; }
  /// What is wrong with the document, without the request's name.
  QString duvod() const { return m_duvod; }
  /// "Žádanku „Poukaz na vyšetření/ošetření K“ ze dne 7.1.2025 nelze přečíst: …"
  QString zprava() const;
  /// The request's date from its row, for a document whose own date could not be read.
  void doplnDatum(TDateTime datZad);

private:
  QString m_typ;
  TDateTime m_datZad;
  QString m_duvod;
};

/// The longest document the reader takes (characters); a stored content is a few kilobytes.
inline constexpr qsizetype MaxDelkaObsahu = 1 << 20;

/// The document of a content record: the declaration (version 1.0, encoding Windows-1250, standalone), the root
/// "Zadanka" and every element of the type in its order, empty ones as empty elements, no indentation.
QString ZapisObsah(const TPopisObsahu &popis, const void *obsah);
/// Fills the record (which the caller starts empty) from the document. The declared encoding is ignored: the
/// column holds text. A missing or empty element leaves its field as it is; unknown elements are ignored; the
/// first of two elements of one name counts. Throws EHX_Zadanka.
void CtiObsah(const QString &dokument, const TPopisObsahu &popis, void *obsah);

/// The title of a request type by its code ("DESK16_K"); the code itself for an unknown one.
QString NazevTypuZadanky(const QString &typ);

// The fixed text forms of the documents and the printouts; no setting of the workstation changes them.

/// d.M.yyyy; empty for a date not set.
QString DatumZadanky(TDateTime datum);
/// A date written as day.month.year (one or two digits each of day and month, four of the year); 0 when the
/// text is no such date.
TDateTime PrectiDatumZadanky(QStringView text);
/// A time of day as the requests keep it. 0 means "no time", so midnight is kept as one millisecond past it.
TDateTime CasZadanky(const QTime &cas);
/// The time of day as hh:mm; empty for 0.
QString HodinaZadanky(TDateTime cas);

} // namespace hx::desk::zadanky
