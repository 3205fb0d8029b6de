// Spreadsheet export of a model, written with libxlsxwriter.
#include "core/data/export_xlsx.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDateTime>
#include <QtSql/QSqlField>
#include <QtSql/QSqlQueryModel>
#include <QtSql/QSqlRecord>

#include <xlsxwriter.h>

namespace {

// Builds a workbook in memory from a model and puts it on disk when it is closed, so the result of
// the close decides success. Titles go to sheet row 0 and model row r to sheet row r + 1. A cell
// is classed as whole, fractional or text, by the column's database type for a query model and by
// the value itself for other models. A number that does not convert falls back to its display
// text.
enum class Druh { Cele, Desetinne, Text };

Druh druhTypu(int typ) {
  switch (typ) {
  case QMetaType::Int:
  case QMetaType::Short:
  case QMetaType::UShort:
  case QMetaType::SChar:
  case QMetaType::UChar:
  case QMetaType::LongLong:
  case QMetaType::UInt:
  case QMetaType::ULongLong:
    return Druh::Cele;
  case QMetaType::Double:
  case QMetaType::Float:
    return Druh::Desetinne;
  default:
    return Druh::Text;
  }
}

// Money columns of a query arrive as text with a decimal point; the column type tells them apart.
Druh druhSloupce(const QAbstractItemModel &data, int column, const QVariant &v) {
  // A proxy placed over a query model fails this cast, and its cells are then classed by their
  // values.
  if (const auto *sql = qobject_cast<const QSqlQueryModel *>(&data))
    return druhTypu(sql->record().field(column).metaType().id());
  return druhTypu(v.typeId());
}

} // namespace

namespace hx::data {

bool ExportujDoXlsx(const QAbstractItemModel &data, const QString &sheetName, const QString &fileName) {
  const int rows = data.rowCount();
  const int cols = data.columnCount();
  // Returns before the workbook exists, so an empty model leaves no file behind.
  if (rows == 0)
    return false;
  const QByteArray path = fileName.toLocal8Bit();
  lxw_workbook *wb = workbook_new(path.constData());
  if (!wb)
    return false;
  // The format allows 31 characters; the cut comes before UTF-8 turns one accented letter into two
  // bytes.
  const QByteArray sheet = sheetName.left(31).toUtf8();
  lxw_worksheet *ws = workbook_add_worksheet(wb, sheet.isEmpty() ? nullptr : sheet.constData());
  // A name the spreadsheet refuses (one of []:*?/\, too long) gives no sheet; the rows then go to a
  // sheet of the default name.
  if (!ws)
    ws = workbook_add_worksheet(wb, nullptr);
  if (!ws) {
    // The close also frees the workbook, so this path needs it too.
    workbook_close(wb);
    return false;
  }
  lxw_format *cele = workbook_add_format(wb);
  format_set_num_format(cele, "0");
  lxw_format *desetinne = workbook_add_format(wb);
  format_set_num_format(desetinne, "0.00");
  for (int c = 0; c < cols; ++c)
    worksheet_write_string(ws, 0, lxw_col_t(c), data.headerData(c, Qt::Horizontal).toString().toUtf8().constData(), nullptr);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const QModelIndex i = data.index(r, c);
      const QVariant edit = data.data(i, Qt::EditRole);
      const QVariant shown = data.data(i, Qt::DisplayRole);
      const auto row = lxw_row_t(r + 1);
      const auto col = lxw_col_t(c);
      // A NULL leaves the cell blank; a null integer would otherwise convert to 0.
      if (edit.isNull())
        continue;
      bool ok = false;
      switch (druhSloupce(data, c, edit)) {
      case Druh::Cele: {
        const double n = edit.toDouble(&ok);
        if (ok) {
          worksheet_write_number(ws, row, col, n, cele);
          continue;
        }
        break;
      }
      case Druh::Desetinne: {
        // The text "1234.5000" converts to 1234.5 in any locale and shows as 1234.50.
        const double n = edit.toDouble(&ok);
        if (ok) {
          worksheet_write_number(ws, row, col, n, desetinne);
          continue;
        }
        break;
      }
      case Druh::Text:
        break;
      }
      // Reached by text and by numbers that failed to convert; written numbers have already
      // continued with the next column.
      worksheet_write_string(ws, row, col, shown.toString().toUtf8().constData(), nullptr);
    }
  }
  return workbook_close(wb) == LXW_NO_ERROR;
}

} // namespace hx::data
