#pragma once
// A control whose enabled state more than one owner keeps: each owner puts it in a frame of its
// own, in its place, and disables the frame; the control's own setEnabled, which its window
// keeps, still holds besides.
class QWidget;

namespace molduraHabilitacao {
// The frame now around `w`, in the place `w` had in its layout (or at its geometry).
QWidget* emoldurar(QWidget* w);
}  // namespace molduraHabilitacao
