#include "ShownText.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>

namespace
{
// The line breaks of a text box's document.
const QRegularExpression& lineBreaks()
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\r\n\\x{2028}\\x{2029}]"));
    return breaks;
}

struct Lines
{
    QStringList texts;
    // breaks[i] ends texts[i]; the last line ends the text.
    QStringList breaks;
};

Lines linesOf(const QString& text)
{
    Lines lines;
    int start = 0;
    QRegularExpressionMatchIterator found = lineBreaks().globalMatch(text);
    while (found.hasNext())
    {
        const QRegularExpressionMatch lineBreak = found.next();
        lines.texts.append(text.mid(start, lineBreak.capturedStart() - start));
        lines.breaks.append(lineBreak.captured());
        start = lineBreak.capturedEnd();
    }
    lines.texts.append(text.mid(start));
    return lines;
}
}

namespace ShownText
{
QString of(const QString& text)
{
    QTextDocument box;
    box.setPlainText(text);
    return box.toPlainText();
}

QString edited(const QString& stored, const QString& shown)
{
    const QString shownBefore = of(stored);
    if (shown == shownBefore)
    {
        return stored;
    }
    const Lines original = linesOf(stored);
    const QStringList before = shownBefore.split(QLatin1Char('\n'));
    const QStringList now = shown.split(QLatin1Char('\n'));
    if (before.size() != original.texts.size())
    {
        return shown;
    }

    int leading = 0;
    while (leading < before.size() && leading < now.size() && before.at(leading) == now.at(leading))
    {
        ++leading;
    }
    int trailing = 0;
    while (trailing < before.size() - leading && trailing < now.size() - leading &&
        before.at(before.size() - 1 - trailing) == now.at(now.size() - 1 - trailing))
    {
        ++trailing;
    }

    // Line i of the box stands for line i + offset of the stored text in the trailing run.
    const int offset = before.size() - now.size();
    QString text;
    for (int i = 0; i < now.size(); ++i)
    {
        const bool leadingLine = i < leading;
        const bool trailingLine = i >= now.size() - trailing;
        text += leadingLine ? original.texts.at(i) : trailingLine ? original.texts.at(i + offset) : now.at(i);
        if (i + 1 == now.size())
        {
            break;
        }
        // A line break next to a line left as it was stays as it stood.
        if (leadingLine && i < original.breaks.size())
        {
            text += original.breaks.at(i);
        }
        else if (i + 1 >= now.size() - trailing && i + offset >= 0)
        {
            text += original.breaks.at(i + offset);
        }
        else
        {
            text += QLatin1Char('\n');
        }
    }
    // A kept carriage return before a new line feed would read as one break: the box's own lines
    // then.
    return of(text) == shown ? text : shown;
}
}
