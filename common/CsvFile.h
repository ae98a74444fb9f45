#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The CSV files of the editor tables: a header line of the column titles, then a line per row,
// every value composed and split by CsvLine.
namespace CsvFile
{
// Writes through a save file, so that a failed write leaves the old file as it was; false when
// the file could not be opened or written, with the file system's reason.
bool write(const QString& path, const QStringList& header, const QList<QStringList>& rows, QString& reason);

// The records after the header line, a quoted value over several lines read whole; false when
// the file cannot be opened.
bool read(const QString& path, QList<QStringList>& records);
}
