#pragma once

#include <QString>
#include <QStringList>

// The lines of the tables' CSV files: every value followed by ";". A value holding ";", a line
// break or a double quote is quoted, with inner quotes doubled, so it reads back whole.
namespace CsvLine
{
QString quoted(const QString& value);
QString compose(const QStringList& values);
// Splits one record, keeping empty parts. A quoted value may span lines: while the record ends
// inside quotes, more is true and the caller appends the next line (with "\n") and splits again.
QStringList split(const QString& record, bool* more = nullptr);
}
