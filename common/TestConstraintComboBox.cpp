#include "TestConstraintComboBox.h"

TestConstraintComboBox::TestConstraintComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    addItems({QStringLiteral("unConstrained"), QStringLiteral("restore"), QStringLiteral("writeAsRead"), QStringLiteral("readOnly"), QString()});
}
