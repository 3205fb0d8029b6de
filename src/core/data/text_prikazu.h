// The text of a statement as the data layer sends it: placeholders, numbers the server keeps, how it may be sent.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVariantList>

namespace hx::data {

/// Qt's positional placeholders as the server's numbered ones, outside quoted text as Qt itself counts them.
/// False for a statement Qt binds otherwise (named placeholders) or whose count does not match `pocet`.
bool cislovaneParametry(const QString &sql, qsizetype pocet, QByteArray &vystup);
/// Whether a value stands for a number the server keeps for the open transaction (`CisloTransakce`).
bool maCislaTransakce(const QVariantList &hodnoty);
/// Those numbers written into the text in place of their placeholders, read from their settings; the other
/// values stay bound. A text whose placeholders do not match its values is left as it is, to fail where it would.
void vlozCislaTransakce(QString &sql, QVariantList &hodnoty);
/// One statement: a text with a semicolon anywhere but at its end may hold several.
bool jedinyPrikaz(const QString &sql);
/// A statement that may change the structure, after which the connection's statements are prepared anew.
bool meniStrukturu(const QString &sql);

} // namespace hx::data
