#pragma once
// Menu entries whose command exists but whose answer opens a window that is not built yet:
// they stand disabled like an entry without its slot, and come alive by themselves once the
// window is built (it then no longer derives from janelaPendente) or the main window answers.
#include <cstdint>

class QWidget;

namespace entradasAguardando {
// The grid slot `slot` waits for a window; `grade` is the grid the menu belongs to.
bool slotAguarda(const char* slot, const QWidget* grade);
}  // namespace entradasAguardando
