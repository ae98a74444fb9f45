/*
 * Ties the value to the item's index rather than its shown text, so translated items still give a
 * plain "true" or "false".
 */
#include "BooleanComboBox.h"

BooleanComboBox::BooleanComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    // The getter and the setter rely on this order.
    addItems({tr("true"), tr("false"), QString()});
}

QString BooleanComboBox::getCurrentValue() const
{
    switch (currentIndex())
    {
    case 0: return QStringLiteral("true");
    case 1: return QStringLiteral("false");
    default: return QString();
    }
}

void BooleanComboBox::setCurrentValue(const QString& value)
{
    if (value == QLatin1String("true"))
    {
        setCurrentIndex(0);
    }
    else if (value == QLatin1String("false"))
    {
        setCurrentIndex(1);
    }
    else
    {
        // Other texts, "TRUE" or "1" among them, select the empty item and read back as empty.
        setCurrentIndex(2);
    }
}
