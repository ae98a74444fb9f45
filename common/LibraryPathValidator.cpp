/*
 * Turns a partial match into a refusal: with the path "/lib", "/LIB/a" is acceptable, while "/li",
 * which QRegExpValidator calls intermediate, comes back invalid.
 */
#include "LibraryPathValidator.h"

LibraryPathValidator::LibraryPathValidator(QObject* parent) : QRegExpValidator(parent)
{
}

QValidator::State LibraryPathValidator::validate(QString& input, int& pos) const
{
    const State state = QRegExpValidator::validate(input, pos);
    return state == Intermediate ? Invalid : state;
}

void LibraryPathValidator::setUnmodifiablePath(const QString& path)
{
    // The path is taken literally: folder names may hold "[", "?" or "*".
    setRegExp(QRegExp(QRegExp::escape(path) + QStringLiteral(".*"), Qt::CaseInsensitive, QRegExp::RegExp2));
}
