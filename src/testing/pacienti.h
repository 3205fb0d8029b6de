// The fictional-patient builder of the tests: a row of the card file with the fields a test names, and valid
// Czech birth numbers for it.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>

#include <optional>
#include <utility>

namespace hx::testing {

/// A ten-digit birth number of the six date digits (yymmdd, women's months + 50), divisible by 11; `poradi`
/// tells apart people born on one day.
QString RodneCislo(const char *datum6, int poradi = 100);

/// A fictional patient of `Kartoteka`. Only the fields set go into the row; the others keep the table's
/// defaults, so that a test states exactly what it relies on.
struct FiktivniPacient {
  std::optional<qint32> id{};
  std::optional<QString> prijmeni{};
  std::optional<QString> jmeno{};
  std::optional<QString> titul{};
  std::optional<QString> titulZa{};
  std::optional<QString> rodCis{};
  std::optional<QString> kodPoj{};
  std::optional<QString> pohlavi{};
  std::optional<QDate> datNar{};
  std::optional<qint32> archiv{};
  std::optional<qint32> kontrolaPoj{};
  std::optional<QString> tUlice{};
  std::optional<QString> tObec{};
  std::optional<QString> tPSC{};
  /// Further columns by name with their values (an invalid QVariant of a type stores NULL).
  QList<std::pair<QString, QVariant>> dalsi{};
};

/// Inserts the patient and returns his id; a refused row throws std::runtime_error with the server's reason.
qint32 VlozPacienta(const QSqlDatabase &db, const FiktivniPacient &pacient);

} // namespace hx::testing
