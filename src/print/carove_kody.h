// The bars and modules of the codes a report prints: Code 39, Code 128 and QR.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace hx::tisk {

/// The bars of a 1D code as module widths, starting with a bar; empty for data the code cannot hold.
QList<quint8> pruhyCode39(const QString &data);
QList<quint8> pruhyCode128(const QString &data);
/// A QR symbol's modules row by row; `strana` is its side; empty when the data do not fit.
QList<bool> modulyQR(const QString &data, int &strana);

} // namespace hx::tisk
