// The RTF reader's output: collected paragraphs, tables and pictures written into the document.
#include "ui/richtext/rtfparse.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>
#include <QtCore/QVariantMap>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtGui/QTextTable>

#include <algorithm>
#include <limits>

namespace hx::rtf::detail {

void Reader::writeParagraph(QTextCursor &cursor, bool &used, const ParaOut &para) {
  if (used) {
    cursor.insertBlock(para.block, para.blockChar);
  } else if (m_intoParagraph || (m_inserting && para.runs.isEmpty())) {
    used = true;
  } else if (cursor.currentTable()) {
    // The mark of a cell's first block is the cell's own format: only the font goes into it.
    cursor.setBlockFormat(para.block);
    QTextCharFormat font = para.blockChar;
    font.clearProperty(QTextFormat::BackgroundBrush);
    font.clearProperty(QTextFormat::TextVerticalAlignment);
    cursor.mergeBlockCharFormat(font);
    used = true;
  } else {
    cursor.setBlockFormat(para.block);
    cursor.setBlockCharFormat(para.blockChar);
    used = true;
  }
  for (const Run &run : para.runs) {
    if (run.image)
      cursor.insertImage(run.format.toImageFormat());
    else
      cursor.insertText(run.text, run.format);
  }
  if (para.listKey.isEmpty()) {
    // Old-style numbering restarts after a paragraph that is not numbered.
    m_pnLists.clear();
    return;
  }
  QHash<QString, QTextList *> &lists = para.listKey.startsWith(QLatin1String("pn:")) ? m_pnLists : m_lists;
  if (QTextList *list = lists.value(para.listKey))
    list->add(cursor.block());
  else
    lists.insert(para.listKey, cursor.createList(para.listFormat));
}

namespace {

// The grid of a table: every cell edge of every row is a column boundary; cells merged across or down
// take the places of those they cover.
struct Grid {
  // Edges in 64 bits: a cell one twip past another at the end of the 32-bit range stays a cell of its own.
  QList<qint64> edges;
  qint32 columns = 1;
  QList<PlacedCell> placed;
};

Grid placeCells(QList<RowOut> &rows) {
  Grid grid;
  QList<qint64> &edges = grid.edges;
  QList<QList<QPair<qint64, qint64>>> spans(rows.size());
  for (qsizetype r = 0; r < rows.size(); ++r) {
    RowOut &row = rows[r];
    while (row.def.cells.size() < row.cells.size()) {
      CellDef extra;
      extra.right = qint32(std::min<qint64>(
          qint64(row.def.cells.isEmpty() ? row.def.left : row.def.cells.last().right) + 1440, std::numeric_limits<qint32>::max()));
      row.def.cells.append(extra);
    }
    qint64 prev = row.def.left;
    edges.append(prev);
    for (qsizetype c = 0; c < row.cells.size(); ++c) {
      qint64 right = row.def.cells.at(c).right;
      if (right <= prev)
        right = prev + 1;
      spans[r].append({prev, right});
      edges.append(right);
      prev = right;
    }
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  while (edges.size() > kMaxColumns + 1)
    edges.removeLast();
  const qint32 columns = std::max<qint32>(1, qint32(edges.size()) - 1);
  grid.columns = columns;
  auto column = [&](qint64 edge) {
    const auto it = std::lower_bound(edges.begin(), edges.end(), edge);
    return std::min<qint32>(qint32(it - edges.begin()), columns);
  };

  QList<PlacedCell> &placed = grid.placed;
  QList<qint32> verticalHead(columns, -1);
  for (qsizetype r = 0; r < rows.size(); ++r) {
    RowOut &row = rows[r];
    qint32 lastInRow = -1;
    for (qsizetype c = 0; c < row.cells.size(); ++c) {
      const CellDef &def = row.def.cells.at(c);
      const qint32 first = std::min(column(spans[r][c].first), columns - 1);
      const qint32 span = std::max(1, column(spans[r][c].second) - first);
      if (def.hmergeCont && lastInRow >= 0) {
        PlacedCell &p = placed[lastInRow];
        p.colSpan = std::max(p.colSpan, first + span - p.col);
        continue;
      }
      if (def.vmergeCont && verticalHead[first] >= 0 && placed[verticalHead[first]].colSpan == span &&
          placed[verticalHead[first]].row + placed[verticalHead[first]].rowSpan == r) {
        ++placed[verticalHead[first]].rowSpan;
        continue;
      }
      placed.append(PlacedCell{qint32(r), first, 1, span, &def, &row.cells[c]});
      lastInRow = qint32(placed.size() - 1);
      verticalHead[first] = def.vmergeFirst ? lastInRow : -1;
    }
  }
  return grid;
}

// The table's format as its first row gives it, with the header rows and the column widths.
QTextTableFormat tableFormat(const QList<RowOut> &rows, const Grid &grid) {
  const RowDef &firstRow = rows.first().def;
  QTextTableFormat tf;
  tf.setBorderCollapse(true);
  tf.setCellSpacing(firstRow.spacingTwips ? twipsToPx(firstRow.spacing) : 0);
  tf.setCellPadding(twipsToPx(firstRow.gaph));
  if (firstRow.left > 0)
    tf.setLeftMargin(twipsToPx(firstRow.left));
  if (firstRow.align == 1)
    tf.setAlignment(Qt::AlignHCenter);
  else if (firstRow.align == 2)
    tf.setAlignment(Qt::AlignRight);
  int header = 0;
  while (header < rows.size() && rows.at(header).def.header)
    ++header;
  if (header > 0)
    tf.setHeaderRowCount(header);

  // Column widths: the type a single-column cell declares, else the grid's own width.
  QList<QTextLength> widths;
  for (qint32 c = 0; c < grid.columns; ++c) {
    QTextLength width(QTextLength::FixedLength, twipsToPx(grid.edges.at(c + 1) - grid.edges.at(c)));
    for (const PlacedCell &p : std::as_const(grid.placed))
      if (p.col == c && p.colSpan == 1 && p.def->widthType != 0) {
        if (p.def->widthType == 1)
          width = QTextLength(QTextLength::VariableLength, 0);
        else if (p.def->widthType == 2)
          width = QTextLength(QTextLength::PercentageLength, p.def->width / 50.0);
        else if (p.def->width > 0)
          width = QTextLength(QTextLength::FixedLength, twipsToPx(p.def->width));
        break;
      }
    widths.append(width);
  }
  tf.setColumnWidthConstraints(widths);
  return tf;
}

// A cell's border on one side (top, left, bottom, right): its own, else its row's inner or outer one.
Border cellBorder(const QList<RowOut> &rows, qint32 columns, const PlacedCell &p, int side) {
  if (p.def->hasBorder)
    return p.def->borders[side];
  const RowDef &rd = rows.at(p.row).def;
  const bool inner = side == 0 ? p.row > 0
                     : side == 2 ? p.row + p.rowSpan < rows.size()
                     : side == 1 ? p.col > 0
                                 : p.col + p.colSpan < columns;
  const Border &outer = rd.borders[side];
  const Border &in = rd.borders[side == 0 || side == 2 ? 4 : 5];
  return inner && in.style != 0 ? in : outer;
}

} // namespace

void Reader::writeTable() {
  if (!m_cell.paras.isEmpty() || !m_rowCells.isEmpty())
    endRow();
  QList<RowOut> rows = std::move(m_rows);
  m_rows.clear();
  if (rows.isEmpty())
    return;

  const Grid grid = placeCells(rows);
  const qint32 columns = grid.columns;
  const QList<PlacedCell> &placed = grid.placed;
  QTextTableFormat tf = tableFormat(rows, grid);

  // Borders: one set for the whole table when every cell has the same on every side.
  bool uniform = true;
  const Border reference = placed.isEmpty() ? Border() : cellBorder(rows, columns, placed.first(), 0);
  // Colours compare by value: two entries of the colour table may hold the same colour.
  auto same = [&](const Border &x, const Border &y) {
    return x.style == y.style &&
           (x.style == 0 || (std::max(x.width, 15) == std::max(y.width, 15) && color(x.color) == color(y.color)));
  };
  for (const PlacedCell &p : std::as_const(placed))
    for (int side = 0; side < 4 && uniform; ++side)
      uniform = same(cellBorder(rows, columns, p, side), reference);
  if (uniform && reference.style != QTextFrameFormat::BorderStyle_None) {
    tf.setBorder(twipsToPx(std::max(reference.width, 15)));
    tf.setBorderStyle(qtBorderStyle(reference.style));
    if (const QColor c = color(reference.color); c.isValid())
      tf.setBorderBrush(c);
  } else {
    tf.setBorder(0);
  }

  QTextTable *table = m_cursor.insertTable(int(rows.size()), columns, tf);
  QList<QList<bool>> taken(rows.size(), QList<bool>(columns, false));
  for (const PlacedCell &p : std::as_const(placed)) {
    bool free = true;
    for (qint32 r = p.row; r < p.row + p.rowSpan && free; ++r)
      for (qint32 c = p.col; c < p.col + p.colSpan && free; ++c)
        free = !taken[r][c];
    const qint32 rs = free ? p.rowSpan : 1;
    const qint32 cs = free ? p.colSpan : 1;
    if (taken[p.row][p.col])
      continue; // overlapping merges: the cell's text is not placed twice
    for (qint32 r = p.row; r < p.row + rs; ++r)
      for (qint32 c = p.col; c < p.col + cs; ++c)
        taken[r][c] = true;
    if (rs > 1 || cs > 1)
      table->mergeCells(p.row, p.col, rs, cs);
    QTextTableCell cell = table->cellAt(p.row, p.col);
    cell.setFormat(cellFormat(rows, columns, p, uniform));
    QTextCursor cc = cell.firstCursorPosition();
    bool used = false;
    for (const ParaOut &para : std::as_const(p.cell->paras))
      writeParagraph(cc, used, para);
  }
  m_cursor.setPosition(table->lastPosition() + 1);
  m_blockUsed = false;
}

// A cell's shading, vertical alignment and, where the table has no one set of borders, its own borders.
QTextTableCellFormat Reader::cellFormat(const QList<RowOut> &rows, qint32 columns, const PlacedCell &p, bool uniform) const {
  QTextTableCellFormat cf;
  QColor shade = color(p.def->cbpat);
  if (p.def->shading > 0) {
    // Pattern shading as a single colour: the pattern colour over the background by the given share.
    const QColor base = shade.isValid() ? shade : QColor(Qt::white);
    const QColor pattern = color(p.def->cfpat).isValid() ? color(p.def->cfpat) : QColor(Qt::black);
    const double k = p.def->shading / 10000.0;
    shade = QColor(qRound(base.red() * (1 - k) + pattern.red() * k), qRound(base.green() * (1 - k) + pattern.green() * k),
                   qRound(base.blue() * (1 - k) + pattern.blue() * k));
  }
  if (shade.isValid())
    cf.setBackground(shade);
  if (p.def->valign != QTextCharFormat::AlignTop)
    cf.setVerticalAlignment(QTextCharFormat::VerticalAlignment(p.def->valign));
  if (!uniform) {
    const Border top = cellBorder(rows, columns, p, 0), left = cellBorder(rows, columns, p, 1),
                 bottom = cellBorder(rows, columns, p, 2), right = cellBorder(rows, columns, p, 3);
    auto width = [](const Border &b) { return b.style ? twipsToPx(std::max(b.width, 15)) : 0.0; };
    cf.setTopBorder(width(top));
    cf.setLeftBorder(width(left));
    cf.setBottomBorder(width(bottom));
    cf.setRightBorder(width(right));
    cf.setTopBorderStyle(qtBorderStyle(top.style));
    cf.setLeftBorderStyle(qtBorderStyle(left.style));
    cf.setBottomBorderStyle(qtBorderStyle(bottom.style));
    cf.setRightBorderStyle(qtBorderStyle(right.style));
    if (const QColor c = color(top.color); c.isValid())
      cf.setTopBorderBrush(c);
    if (const QColor c = color(left.color); c.isValid())
      cf.setLeftBorderBrush(c);
    if (const QColor c = color(bottom.color); c.isValid())
      cf.setBottomBorderBrush(c);
    if (const QColor c = color(right.color); c.isValid())
      cf.setRightBorderBrush(c);
  }
  return cf;
}

namespace {

QImage placeholder(int width, int height) {
  QImage image(std::clamp(width, 1, kMaxPlaceholder), std::clamp(height, 1, kMaxPlaceholder), QImage::Format_RGB32);
  image.fill(QColor(0xEE, 0xEE, 0xEE));
  QPainter p(&image);
  p.setPen(QColor(0x99, 0x99, 0x99));
  p.drawRect(0, 0, image.width() - 1, image.height() - 1);
  p.drawLine(0, 0, image.width() - 1, image.height() - 1);
  p.drawLine(0, image.height() - 1, image.width() - 1, 0);
  return image;
}

// A device-independent bitmap becomes a BMP file by its 14-byte file header.
QByteArray bmpFromDib(const QByteArray &dib) {
  if (dib.size() < 40)
    return {};
  const quint32 headerSize = qFromLittleEndian<quint32>(dib.constData());
  const quint16 bits = qFromLittleEndian<quint16>(dib.constData() + 14);
  quint32 colors = dib.size() >= 36 ? qFromLittleEndian<quint32>(dib.constData() + 32) : 0;
  if (colors == 0 && bits <= 8)
    colors = 1u << bits;
  const quint32 offset = 14 + headerSize + colors * 4;
  QByteArray bmp("BM");
  bmp.resize(14);
  qToLittleEndian<quint32>(quint32(14 + dib.size()), bmp.data() + 2);
  qToLittleEndian<quint32>(0, bmp.data() + 6);
  qToLittleEndian<quint32>(offset, bmp.data() + 10);
  return bmp + dib;
}

} // namespace

void Reader::finishPicture() {
  Picture pict = std::move(m_pict);
  m_pict = Picture();
  QByteArray data = pict.binary;
  if (data.isEmpty()) {
    if (pict.hex.size() % 2)
      pict.hex.chop(1);
    data = QByteArray::fromHex(pict.hex);
  }
  if (data.isEmpty() || m_state.dest != Dest::Normal)
    return;
  QByteArray kind = pict.kind;
  QImage image;
  if (kind == "png" || kind == "jpeg" || kind == "dib") {
    if (kind == "dib") {
      image.loadFromData(bmpFromDib(data), "BMP");
      if (!image.isNull()) {
        data = encodeImage(image);
        kind = "png";
      }
    } else if (!image.loadFromData(data, kind == "png" ? "PNG" : "JPEG")) {
      image.loadFromData(data);
    }
    if (image.isNull()) {
      problem(Problem::BadPicture, m_pos, QStringLiteral("Obrázek před pozicí %1 nelze načíst; byl vynechán.").arg(m_pos));
      return;
    }
  }
  // The size the document shows the picture at, in whole twips as the writer gives it again. A
  // metafile measures itself in hundredths of a millimetre, a bitmap in pixels.
  auto shown = [](qint32 goal, qint32 source, bool metric, qint32 scale, int decoded) {
    qint64 twips = goal > 0 ? goal : metric ? qint64(source) * 1440 / 2540 : qint64(decoded) * 15;
    if (scale > 0 && scale != 100)
      twips = twips * scale / 100;
    if (twips <= 0)
      twips = 32 * 15;
    return twipsToPx(std::clamp<qint64>(twips, 15, 20000 * 15));
  };
  const double shownW = shown(pict.goalw, pict.picw, image.isNull(), pict.scalex, image.width());
  const double shownH = shown(pict.goalh, pict.pich, image.isNull(), pict.scaley, image.height());
  if (image.isNull()) {
    // A metafile or an old Macintosh picture: kept as it came, shown as a placeholder of its size.
    if (kind.isEmpty())
      kind = "wmf";
    image = placeholder(qRound(shownW), qRound(shownH));
  }
  const double naturalW = image.width();
  const double naturalH = image.height();
  const QString kindText = QString::fromLatin1(kind);
  const QUrl url = pictureUrl(data, kindText);
  QVariantMap encoded{{QStringLiteral("kind"), kindText},
                      {QStringLiteral("data"), data},
                      {QStringLiteral("picw"), pict.picw},
                      {QStringLiteral("pich"), pict.pich}};
  if (kind == "wmf")
    encoded.insert(QStringLiteral("mapmode"), pict.mapMode ? pict.mapMode : 8);
  addPicture(m_doc, url, image, encoded);
  QTextImageFormat f;
  f.setName(url.toString());
  if (shownW != naturalW || shownH != naturalH) {
    f.setWidth(shownW);
    f.setHeight(shownH);
  }
  syncRun();
  closeRun();
  m_para.append(Run{QString(), f, true});
  m_swallowPar = false;
}

} // namespace hx::rtf::detail
