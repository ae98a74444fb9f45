/*
 * Builds an HTML page piece by piece on a text stream, with every piece passing through writeLine.
 * The calls follow the nesting of the page: writeTableElement opens a table, writeRow or writeCell
 * fills it, and endTable closes it. Nothing is remembered between calls, so keeping that order is
 * up to the caller.
 */
#include "HtmlPage.h"

#include "HtmlText.h"

#include <QStringList>
#include <QTextStream>

namespace HtmlPage
{
const QString Q = QStringLiteral("\"");
const QString INDENT = QStringLiteral("&nbsp;&nbsp;&nbsp;");

// The tab count only indents the page source: 4 and "<tr>" give four tabs, the tag and a line
// break. The text goes out unescaped, so plain text must be escaped before it gets here.
void writeLine(QTextStream& stream, int tabs, const QString& text)
{
    stream << QString(tabs, QLatin1Char('\t')) << text << '\n';
}

// The opening and the header row of a table; the rows and the closing tag follow.
void writeTableElement(const QStringList& headers, const QString& title, QTextStream& stream)
{
    writeLine(stream, 3, QStringLiteral("<table frame=") + Q + QStringLiteral("box") + Q + QStringLiteral(" rules=")
        + Q + QStringLiteral("all") + Q + QStringLiteral(" border=") + Q + QStringLiteral("1") + Q
        + QStringLiteral(" cellPadding=") + Q + QStringLiteral("3") + Q + QStringLiteral(" title=") + Q
        + HtmlText::escape(title) + Q + QStringLiteral(">"));
    writeLine(stream, 4, QStringLiteral("<tr>"));
    for (const QString& header : headers)
    {
        writeLine(stream, 5, QStringLiteral("<th>") + HtmlText::escape(header) + QStringLiteral("</th>"));
    }
    writeLine(stream, 4, QStringLiteral("</tr>"));
}

// Takes markup, such as an anchor, and the row tags around the cell are the caller's.
void writeCell(QTextStream& stream, const QString& html)
{
    writeLine(stream, 5, QStringLiteral("<td>") + html + QStringLiteral("</td>"));
}

// A row of plain texts, escaped here.
void writeRow(QTextStream& stream, const QStringList& texts)
{
    writeLine(stream, 4, QStringLiteral("<tr>"));
    for (const QString& text : texts)
    {
        writeCell(stream, HtmlText::escape(text));
    }
    writeLine(stream, 4, QStringLiteral("</tr>"));
}

void endTable(QTextStream& stream)
{
    writeLine(stream, 3, QStringLiteral("</table>"));
}

void writeDescriptionLine(QTextStream& stream, const QString& description)
{
    if (!description.isEmpty())
    {
        writeLine(stream, 3, INDENT + QStringLiteral("<strong>Description:</strong> ") + HtmlText::escape(description)
            + QStringLiteral("<br>"));
    }
}

// A description in a paragraph of its own, as blocks and registers have it.
void writeDescriptionParagraph(QTextStream& stream, const QString& description)
{
    // Tested here too, since otherwise an empty description would leave an empty paragraph on the
    // page.
    if (!description.isEmpty())
    {
        writeLine(stream, 3, QStringLiteral("<p>"));
        writeDescriptionLine(stream, description);
        writeLine(stream, 3, QStringLiteral("</p>"));
    }
}

// The numbers 1, 2 and 3 give "1.2.3"; a single number gets no dot and an empty list gives an
// empty string.
QString headingNumber(std::initializer_list<unsigned int> numbers)
{
    QStringList parts;
    for (const unsigned int number : numbers)
    {
        parts.append(QString::number(number));
    }
    return parts.join(QLatin1Char('.'));
}
}
