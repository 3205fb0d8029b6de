// Where a page finds the desk's interface, and how a window beside the desk follows its patient.
#include "desk/rozhrani_desky.h"

namespace hx::desk {

TRozhraniDesky::TRozhraniDesky(QObject *deska) : QObject(deska) {
  setObjectName(QStringLiteral("RozhraniDesky"));
}

TRozhraniDesky::~TRozhraniDesky() = default;

TRozhraniDesky *RozhraniDesky(const QObject *okno) {
  return okno ? okno->findChild<TRozhraniDesky *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TSledovaniDesky::sleduj(QObject *kontext, const Prevezmi &prevezmi) {
  TRozhraniDesky *deska = RozhraniOtevreneDesky();
  if (!deska || deska == m_deska)
    return;
  ukonci();
  m_deska = deska;
  m_spojeni = QObject::connect(deska, &TRozhraniDesky::PacientZmenen, kontext, prevezmi);
}

void TSledovaniDesky::ukonci() {
  QObject::disconnect(m_spojeni);
  m_deska = nullptr;
}

} // namespace hx::desk
