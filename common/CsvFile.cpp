/*
 * Turns lists of values into CSV text and back, one record at a time; write() composes the whole
 * text in memory before it opens the file.
 */
#include "CsvFile.h"

#include "CsvLine.h"
#include "SafeFileWriter.h"

#include <QFile>
#include <QTextStream>

namespace
{
QStringList readRecord(QTextStream& stream)
{
    bool more = false;
    QString record = stream.readLine();
    QStringList parts = CsvLine::split(record, &more);
    // An open quote at the end of a line means the value goes on: the next line is joined and the
    // record split again from its start. An unclosed quote ends with the file.
    while (more && !stream.atEnd())
    {
        record += QLatin1Char('\n') + stream.readLine();
        parts = CsvLine::split(record, &more);
    }
    return parts;
}
}

namespace CsvFile
{
bool write(const QString& path, const QStringList& header, const QList<QStringList>& rows, QString& reason)
{
    // Encoded as a text stream on the file would encode it.
    QByteArray content;
    QTextStream stream(&content, QIODevice::WriteOnly);
    stream << CsvLine::compose(header) << '\n';
    for (const QStringList& row : rows)
    {
        stream << CsvLine::compose(row) << '\n';
    }
    // The stream buffers, so content is complete only after this.
    stream.flush();

    SafeFileWriter file(path);
    if (file.open() && file.write(content) && file.commit())
    {
        return true;
    }
    reason = file.reason();
    return false;
}

bool read(const QString& path, QList<QStringList>& records)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        return false;
    }
    QTextStream stream(&file);
    // The header is read as a record too, since a quoted title may span lines.
    readRecord(stream);
    while (!stream.atEnd())
    {
        records.append(readRecord(stream));
    }
    return true;
}
}
