#include "ui/main/scomboevento.h"

sComboEvento::sComboEvento(QWidget* parent) : QComboBox(parent) {}
