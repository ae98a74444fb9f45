#include "ModWriteComboBox.h"

ModWriteComboBox::ModWriteComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    addItems({QStringLiteral("oneToClear"), QStringLiteral("oneToSet"), QStringLiteral("oneToToggle"), QStringLiteral("zeroToClear"), QStringLiteral("zeroToSet"), QStringLiteral("zeroToToggle"), QStringLiteral("clear"), QStringLiteral("set"), QStringLiteral("modify"), QString()});
}
