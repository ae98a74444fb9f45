#pragma once

#include <QString>

#include <initializer_list>

class QStringList;
class QTextStream;

// The building blocks of the documentation page: indented lines, tables and descriptions.
// Texts handed in as plain text are escaped here; HTML handed in is written as it is.
namespace HtmlPage
{
extern const QString Q;
extern const QString INDENT;

void writeLine(QTextStream& stream, int tabs, const QString& text);

// A heading's number, as "1.2.3".
QString headingNumber(std::initializer_list<unsigned int> numbers);

// The opening and the header row of a table; the rows and the closing tag follow.
void writeTableElement(const QStringList& headers, const QString& title, QTextStream& stream);
void writeCell(QTextStream& stream, const QString& html);
// A row of plain texts.
void writeRow(QTextStream& stream, const QStringList& texts);
void endTable(QTextStream& stream);

void writeDescriptionLine(QTextStream& stream, const QString& description);
// A description in a paragraph of its own, as blocks and registers have it.
void writeDescriptionParagraph(QTextStream& stream, const QString& description);
}
