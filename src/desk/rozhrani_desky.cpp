// Where a page finds the desk's interface.
#include "desk/rozhrani_desky.h"

namespace hx::desk {

TRozhraniDesky::TRozhraniDesky(QObject *deska) : QObject(deska) {
  setObjectName(QStringLiteral("RozhraniDesky"));
}

TRozhraniDesky::~TRozhraniDesky() = default;

TRozhraniDesky *RozhraniDesky(const QObject *okno) {
  return okno ? okno->findChild<TRozhraniDesky *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace hx::desk
