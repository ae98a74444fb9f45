#include "SnippetHighlighter.h"

#include <QRegularExpression>

SnippetHighlighter::SnippetHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
{
}

void SnippetHighlighter::addWords(const QStringList& words)
{
    words_.append(words);
}

void SnippetHighlighter::clearWords()
{
    words_.clear();
}

void SnippetHighlighter::highlightBlock(const QString& text)
{
    QTextCharFormat magicFormat;
    magicFormat.setForeground(QColor(Qt::blue));
    for (const QString& word : words_)
    {
        // Taken literally: a word is a name, not a pattern.
        const QRegularExpression pattern(
            QStringLiteral("\\$") + QRegularExpression::escape(word) + QStringLiteral("(_\\d+)?\\$"));
        QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
        while (matches.hasNext())
        {
            const QRegularExpressionMatch match = matches.next();
            setFormat(match.capturedStart(), match.capturedLength(), magicFormat);
        }
    }
}
