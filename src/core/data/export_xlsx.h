// Spreadsheet export of a model: the rows of any list as an XLSX workbook of one sheet.
#pragma once

#include <QtCore/QString>

class QAbstractItemModel;

namespace hx::data {

/// Writes the rows of a model into an XLSX workbook of one sheet: a header row of the column
/// titles, whole numbers with 0 decimals, fractional and money values with 2, everything else as its
/// display text. False when the model has no rows or the file cannot be written.
bool ExportujDoXlsx(const QAbstractItemModel &data, const QString &sheetName, const QString &fileName);

} // namespace hx::data
