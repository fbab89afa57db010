#pragma once
// Menu entries whose command exists but whose answer the main window shows: under a grid
// without that window (a grid on its own) they stand disabled like an entry without its slot.
#include <cstdint>

class QWidget;

namespace entradasAguardando {
// The grid slot `slot` waits for an answer slot its window lacks; `grade` is the grid the
// menu belongs to.
bool slotAguarda(const char* slot, const QWidget* grade);
}  // namespace entradasAguardando
