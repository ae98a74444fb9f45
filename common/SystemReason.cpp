#include "SystemReason.h"

#include <QtGlobal>

QString SystemReason::of(int errorNumber)
{
    return sentence(qt_error_string(errorNumber));
}

QString SystemReason::sentence(const QString& text)
{
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}
