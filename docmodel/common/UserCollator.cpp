/*
 * Builds a collator from the default locale, with US English replacing C.
 */
#include "UserCollator.h"

#include <QLocale>

QCollator UserCollator::create()
{
    QLocale locale;
    if (locale.language() == QLocale::C)
    {
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    return QCollator(locale);
}
