// Cutting a dekurs or finding text into the sections of the health-record service by the user's text keys.
#pragma once

#include "core/data/IZipKlice.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace hx::lab {

/// Replaces the text by its sections: after each key's heading, up to the next heading of any key, the
/// piece trimmed and headed by the key's code; keys without a code only end other sections. A text with
/// none of the headings is headed by the default key's code, or stays when there is none.
void ZpracujTextDleKlicu(QString &text, const QList<TRec_IZipKlice> &klice);

/// The section codes the key editor offers.
QStringList HodnotyKlicuIZip();

} // namespace hx::lab
