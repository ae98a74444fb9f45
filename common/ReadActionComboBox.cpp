/*
 * Offers four fixed choices without typing; "clear", the first, starts out selected.
 */
#include "ReadActionComboBox.h"

ReadActionComboBox::ReadActionComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    addItems({QStringLiteral("clear"), QStringLiteral("set"), QStringLiteral("modify"), QString()});
}
