#include "ImportHighlighter.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

ImportHighlighter::ImportHighlighter(QPlainTextEdit* display, QObject* parent)
    : QObject(parent),
      display_(display),
      length_(display->document()->characterCount() - 1),
      occurrences_(display->toPlainText())
{
}

void ImportHighlighter::applyHighlight(int beginPosition, int endPosition, const QColor& highlightColor)
{
    // Negative or crossed ranges are taken as "not found", like -1.
    if (beginPosition < 0 || endPosition < 0 || endPosition > length_ || beginPosition > endPosition)
    {
        return;
    }

    // The cursor reports the format of the character before its position: the one at the begin
    // is found one further on.
    QTextCursor cursor(display_->document());
    cursor.setPosition(beginPosition < length_ ? beginPosition + 1 : beginPosition);
    QTextCharFormat format = cursor.charFormat();
    format.setBackground(QBrush(highlightColor));
    cursor.setPosition(beginPosition);
    cursor.setPosition(endPosition, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
}

void ImportHighlighter::applyHighlight(const QString& text, const QColor& highlightColor)
{
    const int begin = occurrences_.indexOf(text);
    applyHighlight(begin, begin == -1 ? -1 : begin + text.length(), highlightColor);
}

void ImportHighlighter::applyFontColor(const QString& text, const QColor& color)
{
    const int begin = occurrences_.indexOf(text);
    if (begin == -1)
    {
        return;
    }
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    QTextCursor cursor(display_->document());
    cursor.setPosition(begin);
    cursor.setPosition(begin + text.length(), QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
}
