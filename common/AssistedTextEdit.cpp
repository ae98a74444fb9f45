/*
 * Offers each key to the pop-up first, then applies the indentation rules, then lets the pop-up
 * refresh from the changed text. The indentation is worked out from the braces of the whole text
 * before a position, not copied from the line above. The rules for ":" and "}" insert the
 * character first and then rewrite the leading white space of the cursor's line.
 */
#include "AssistedTextEdit.h"

#include "ITextContentMatcher.h"
#include "TextContentAssistWidget.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextBlock>

AssistedTextEdit::AssistedTextEdit(QSharedPointer<ITextContentMatcher> contentMatcher, QWidget* mainWindow,
    QWidget* parent)
    : QPlainTextEdit(parent),
      matcher_(contentMatcher),
      mainWindow_(mainWindow),
      assist_(new TextContentAssistWidget(this, mainWindow, contentMatcher))
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    if (mainWindow_)
    {
        mainWindow_->installEventFilter(this);
    }
}

AssistedTextEdit::~AssistedTextEdit()
{
    if (mainWindow_)
    {
        mainWindow_->removeEventFilter(this);
    }
    delete assist_;
}

void AssistedTextEdit::setIndentStyle(int style, int width)
{
    indentStyle_ = style;
    indentWidth_ = width;
}

TextContentAssistWidget* AssistedTextEdit::assistWidget() const
{
    return assist_;
}

// Walks two matches side by side, the next brace and the next string, character or comment, and
// counts a brace only when it lies outside the latter. For "{ "}" {" and position 7, the brace at
// 0 gives 1, the one at 3 lies in the string from 2 to 5 and is passed over, and the one at 6
// gives 2. A brace at the position itself is not counted.
int AssistedTextEdit::braceDepth(const QString& text, int position)
{
    static const QRegularExpression braces(QStringLiteral("(\\{|\\})"));
    // An escape inside a string or character is taken before the closing quote, so "a\"{" hides
    // its brace too.
    static const QRegularExpression skipped(QStringLiteral(R"(("(\\.|[^"\\])*")|('(\\.|[^'\\])*')|(//[^)")
        + QLatin1Char('\n') + QStringLiteral(R"(]*\n)|(/\*[^*/]*\*/))"));

    int depth = 0;
    QRegularExpressionMatch brace = braces.match(text);
    QRegularExpressionMatch skip = skipped.match(text);
    while (brace.hasMatch() && brace.capturedStart() < position)
    {
        const int at = brace.capturedStart();
        // Each search starts where the last skipped piece ended, so a quote inside a matched
        // comment does not open a string.
        while (skip.hasMatch() && skip.capturedEnd() <= at)
        {
            skip = skipped.match(text, skip.capturedEnd());
        }
        const bool insideSkipped = skip.hasMatch() && skip.capturedStart() <= at && at < skip.capturedEnd();
        if (!insideSkipped)
        {
            depth += text.at(at) == QLatin1Char('{') ? 1 : -1;
        }
        brace = braces.match(text, at + 1);
    }
    // Clamped only here, not on the way: "}{" counts -1 and then 0, so a surplus closing brace
    // still uses up a later opening one.
    return qMax(0, depth);
}

// Two levels at width 4 give two tabs or eight spaces; a style that is neither of the two gives no
// indentation at all.
QString AssistedTextEdit::indentation(int levels) const
{
    if (indentStyle_ == INDENT_TABS)
    {
        return QString(levels, QLatin1Char('\t'));
    }
    if (indentStyle_ == INDENT_SPACES)
    {
        return QString(levels * indentWidth_, QLatin1Char(' '));
    }
    return QString();
}

bool AssistedTextEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mainWindow_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        && assist_ && assist_->isAssistVisible())
    {
        assist_->cancelAssist();
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

void AssistedTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (assist_ && assist_->handleKey(event))
    {
        return;
    }

    // Compares the typed text, not the key code, so the rules hold on keyboard layouts that put
    // these characters on other keys.
    if (event->text() == QLatin1String(":"))
    {
        QPlainTextEdit::keyPressEvent(event);
        applyLabelRule();
    }
    else if (event->text() == QLatin1String("}"))
    {
        QPlainTextEdit::keyPressEvent(event);
        applyClosingBraceRule();
    }
    else if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::NoModifier)
    {
        // In the tabs style one tab character is one level.
        insertPlainText(indentStyle_ == INDENT_SPACES ? indentation(1) : QStringLiteral("\t"));
    }
    else if (event->key() == Qt::Key_Return)
    {
        // Taken at the cursor, so Return right after the first "{" finds depth 1 and the new line
        // starts one level in.
        const int depth = braceDepth(toPlainText(), textCursor().position());
        QPlainTextEdit::keyPressEvent(event);
        if (depth > 0)
        {
            insertPlainText(indentation(depth));
        }
    }
    else
    {
        QPlainTextEdit::keyPressEvent(event);
    }
    if (assist_)
    {
        assist_->updateAssist(event);
    }
}

void AssistedTextEdit::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit::mousePressEvent(event);
    if (assist_)
    {
        // A click may move the cursor away from the text that the completions were made for.
        assist_->cancelAssist();
    }
}

void AssistedTextEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (assist_)
    {
        assist_->cancelAssist();
    }
}

// Acts only when the brace is the first non-blank character of its line; in "foo(); }" the white
// space stays as typed.
void AssistedTextEdit::applyClosingBraceRule()
{
    static const QRegularExpression closingLine(QStringLiteral("^\\s*(?=\\})"));
    const QTextBlock line = textCursor().block();
    const QRegularExpressionMatch match = closingLine.match(line.text());
    if (match.hasMatch())
    {
        // The look-ahead leaves the brace out of the match, so the captured length is the white
        // space alone and the 1 steps past the brace. For "{", a new line and "    }", the line
        // starts at 2 and the position is 2 + 4 + 1 = 7; both braces count, the depth is 0 and the
        // brace moves to the margin.
        const int afterBrace = line.position() + match.capturedLength() + 1;
        replaceLeadingWhiteSpace(braceDepth(toPlainText(), afterBrace));
    }
}

// Puts the line one level left of its surroundings: a "case 1:" at depth 2 gets one level. A line
// whose first semicolon comes before its first colon is left alone.
void AssistedTextEdit::applyLabelRule()
{
    static const QRegularExpression labelLine(QStringLiteral("^\\s*(?=[^;]*:)"));
    const QTextBlock line = textCursor().block();
    const QRegularExpressionMatch match = labelLine.match(line.text());
    if (match.hasMatch())
    {
        // Counts up to the first non-blank character, so braces on the label's own line do not
        // shift it.
        const int firstNonBlank = line.position() + match.capturedLength();
        replaceLeadingWhiteSpace(qMax(0, braceDepth(toPlainText(), firstNonBlank) - 1));
    }
}

// Edits through a cursor of its own, so the user's cursor stays behind the character just typed.
void AssistedTextEdit::replaceLeadingWhiteSpace(int levels)
{
    const QTextBlock line = textCursor().block();
    QTextCursor whiteSpace(line);
    whiteSpace.setPosition(line.position() + leadingWhiteSpace(line.text()), QTextCursor::KeepAnchor);
    const QString indent = indentation(levels);
    if (indent.isEmpty())
    {
        whiteSpace.removeSelectedText();
    }
    else
    {
        whiteSpace.insertText(indent);
    }
}

int AssistedTextEdit::leadingWhiteSpace(const QString& line) const
{
    int count = 0;
    while (count < line.size() && line.at(count).isSpace())
    {
        ++count;
    }
    return count;
}
