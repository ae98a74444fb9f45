#pragma once

#include <QRegularExpression>
#include <QString>

namespace Utils
{
// A file reference written as a URL; matched without regard to letter case.
const QString URL_VALIDITY_REG_EXP = QStringLiteral(
    "^[a-z]{3,9}[:][/]{2}[a-z0-9]+([-.][a-z0-9]+)*([/][-a-z0-9_.;,?=&%#~+]*)*$");

inline QRegularExpression urlExpression()
{
    return QRegularExpression(URL_VALIDITY_REG_EXP, QRegularExpression::CaseInsensitiveOption);
}
}
