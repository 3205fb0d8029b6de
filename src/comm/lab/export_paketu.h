// The export of the received lab files of one year back to disk, one file per stored packet.
#pragma once

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <functional>

/// The year and the target folder of an export.
struct THX_F_ExpElKomIn_Nastaveni {
  qint32 rok = 0;
  QString slozka;
};

namespace hx::lab {

struct TVysledekExportu {
  qint32 paketu = 0;           ///< files written
  qint32 hlavicekBezPaketu = 0; ///< result headers of the year without a stored packet, skipped
};

/// The packets the result headers of the year (by their import day) refer to, each written once under its base
/// name (the folder part of a stored name is dropped), byte for byte, replacing a file of that name. `krok` is
/// told the position and the count after each file. A file that cannot be written or a server error is thrown
/// (std::runtime_error with a Czech text); the files written before stay.
TVysledekExportu ExportujPakety(const QSqlDatabase &db, const THX_F_ExpElKomIn_Nastaveni &nastaveni,
                                const std::function<void(qint32 pozice, qint32 pocet)> &krok = {});

} // namespace hx::lab
