/*
 * Installs a pattern of ASCII letters, digits, colon, underscore, dot and hyphen.
 */
#include "NMTokenValidator.h"

NMTokenValidator::NMTokenValidator(QObject* parent) : QRegExpValidator(parent)
{
    setRegExp(QRegExp(QStringLiteral("[a-zA-Z0-9:_.-]*$"), Qt::CaseSensitive,
        QRegExp::W3CXmlSchema11));
}
