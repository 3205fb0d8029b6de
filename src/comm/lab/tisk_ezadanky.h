// The print of a stored electronic lab request with its requested methods.
#pragma once

#include <QtCore/QUuid>

namespace hx::lab {

/// Reads the request with its number, patient and doctor and its items into the report datasets and shows the
/// preview of the request's template (one copy, the default printer). False when nothing could be printed
/// (the request not found, no template); server and print errors are thrown.
bool TiskEZadanky(const QUuid &elZadankaId);

} // namespace hx::lab
