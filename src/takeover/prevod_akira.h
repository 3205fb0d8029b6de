// The take-over from Akira2, a MySQL database: patients, visits with their reports and diagnoses, text macros and
// patient groups, each row keeping its source key so that a repeated run writes nothing twice; window-free, in one
// transaction of the practice database.
#pragma once

#include "takeover/prevod.h"

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

namespace hx::prevzeti {

class ZdrojMySql;

struct NastaveniPrevoduAkira {
  QString pracoviste;
  bool kartoteka = false, dekursy = false, vzory = false, skupiny = false;
  bool pouzeRok = false; ///< "Pouze vybrané": the visits of one year
  int rok = 2020;
  bool smazatKartoteku = false, smazatDekursy = false, smazatVzory = false, smazatSkupiny = false;
  QString protokol; ///< the path of "protokol.txt"
};

/// The report and macro texts of the source, HTML fragments, as plain text by the fixed replacements.
QString PrevedHTMLNaText(const QString &html);
/// Whether the macro of that key is one the practice takes over.
bool JeMakroPrevzate(qint64 id);

/// One run over the connected source.
VysledekPrevodu ProvedPrevodAkira(const QSqlDatabase &db, ZdrojMySql &zdroj, const NastaveniPrevoduAkira &n,
                                  ProtokolPrevodu &protokol);

} // namespace hx::prevzeti
