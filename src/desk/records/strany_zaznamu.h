// Entering the clinical record pages into the desk.
#pragma once

namespace hx::desk::records {
/// Enters the factories of the record pages that are built into the desk's page table.
void RegistrujStranyZaznamu();
} // namespace hx::desk::records
