#include "SourceLineEnds.h"

#include <QHash>
#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextDocument>
#include <QVector>

namespace
{
class LineEnd : public QTextBlockUserData
{
public:
    explicit LineEnd(const QString& end) : end_(end) {}

    const QString& end() const { return end_; }

private:
    QString end_;
};

// The length of the line end at the position, 0 when there is none: the characters at which
// the text document starts a new block.
int lineEndLength(const QString& text, int position)
{
    const QChar character = text.at(position);
    if (character == QLatin1Char('\r'))
    {
        return position + 1 < text.size() && text.at(position + 1) == QLatin1Char('\n') ? 2 : 1;
    }
    const bool breaksBlock = character == QLatin1Char('\n') || character == QChar::ParagraphSeparator ||
        character == QChar(0xfdd0) || character == QChar(0xfdd1);
    return breaksBlock ? 1 : 0;
}
}

void SourceLineEnds::read(const QString& text, QTextDocument& document)
{
    QVector<QString> ends;
    QHash<QString, int> counts;
    for (int position = 0; position < text.size(); ++position)
    {
        const int length = lineEndLength(text, position);
        if (length > 0)
        {
            ends.append(text.mid(position, length));
            ++counts[ends.last()];
            position += length - 1;
        }
    }

    // The most frequent of the usual ends; on a tie the first one the file uses.
    defaultEnd_ = QStringLiteral("\n");
    int most = 0;
    for (const QString& end : qAsConst(ends))
    {
        const bool usual = end == QLatin1String("\n") || end == QLatin1String("\r\n") || end == QLatin1String("\r");
        if (usual && counts.value(end) > most)
        {
            most = counts.value(end);
            defaultEnd_ = end;
        }
    }

    // Should the document have split the text otherwise, every line ends alike.
    if (ends.size() + 1 != document.blockCount())
    {
        return;
    }
    int line = 0;
    for (QTextBlock block = document.begin(); block.isValid() && line < ends.size(); block = block.next(), ++line)
    {
        block.setUserData(new LineEnd(ends.at(line)));
    }
}

QString SourceLineEnds::text(const QTextDocument& document) const
{
    // The blocks' own text: the document's plain text would turn no-break spaces into spaces.
    QString result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        result += block.text();
        if (block.next().isValid())
        {
            const auto* end = dynamic_cast<const LineEnd*>(block.userData());
            result += end ? end->end() : defaultEnd_;
        }
    }
    return result;
}
