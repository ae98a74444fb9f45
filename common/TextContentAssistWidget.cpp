#include "TextContentAssistWidget.h"

#include "ITextContentMatcher.h"
#include "LineContentAssistWidget.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace
{
// In code, ";" ends no word: typing it never takes a completion by itself.
bool isCodeWordCharacter(QChar character)
{
    return character == QLatin1Char(';') || LineContentAssistWidget::isWordCharacter(character);
}

bool isSingleCodeWordCharacter(const QString& text)
{
    return text.size() == 1 && isCodeWordCharacter(text.at(0));
}
}

TextContentAssistWidget::TextContentAssistWidget(QPlainTextEdit* target, QWidget* parentWindow,
    QSharedPointer<ITextContentMatcher> matcher)
    : QListWidget(parentWindow), target_(target), matcher_(matcher)
{
    setFrameShadow(QFrame::Raised);
    setFocusPolicy(Qt::NoFocus);
    setFont(QFont(QStringLiteral("Tahoma"), 10));
    QPalette listPalette = palette();
    listPalette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::darkBlue);
    listPalette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
    setPalette(listPalette);
    hide();
    connect(this, &QListWidget::itemDoubleClicked, this, &TextContentAssistWidget::onItemDoubleClicked,
        Qt::QueuedConnection);
}

bool TextContentAssistWidget::handleKey(QKeyEvent* event)
{
    if (!matcher_)
    {
        return false;
    }
    const QString comingText = textLeftOfCursor() + event->text();
    const bool returnOrTab = event->key() == Qt::Key_Return || event->key() == Qt::Key_Tab;
    if (contentFound_ && (returnOrTab || (isCommitKey(event) && !matcher_->canComplete(comingText))))
    {
        commitSelection();
        if (returnOrTab)
        {
            return true;
        }
    }

    if (isVisible() || hint_.isVisible())
    {
        const int key = event->key();
        if (event->matches(QKeySequence::SelectAll) || key == Qt::Key_Home || key == Qt::Key_End
            || key == Qt::Key_Left || key == Qt::Key_Right)
        {
            cancelAssist();
        }
        else if (key == Qt::Key_Escape)
        {
            cancelAssist();
            return true;
        }
        else if (isVisible() && (key == Qt::Key_Up || key == Qt::Key_Down))
        {
            keyPressEvent(event);
            return true;
        }
    }
    return false;
}

void TextContentAssistWidget::updateAssist(QKeyEvent* event)
{
    if (!matcher_ || !event)
    {
        return;
    }
    const QString text = event->text();
    const int key = event->key();
    if (isSingleCodeWordCharacter(text) || (text.size() == 1 && QStringLiteral("(),.&").contains(text))
        || key == Qt::Key_Backspace || key == Qt::Key_Return)
    {
        showCompletions();
        return;
    }
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier)
    {
        return;
    }
    if (!contentFound_)
    {
        closeList();
    }
    else if (key == Qt::Key_Up || key == Qt::Key_Down || text.contains(QLatin1Char(' ')))
    {
        showCompletions();
    }
    else
    {
        closeList();
    }
}

void TextContentAssistWidget::cancelAssist()
{
    hint_.hide();
    closeList();
}

bool TextContentAssistWidget::isAssistVisible() const
{
    return isVisible() || hint_.isVisible();
}

const ToolTipHintWidget& TextContentAssistWidget::hint() const
{
    return hint_;
}

void TextContentAssistWidget::onItemDoubleClicked()
{
    if (contentFound_)
    {
        commitSelection();
    }
}

bool TextContentAssistWidget::isCommitKey(const QKeyEvent* event) const
{
    static const QList<int> neverCommit{Qt::Key_Space, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Left,
        Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    return !isSingleCodeWordCharacter(event->text()) && !neverCommit.contains(event->key())
        && event->modifiers() != Qt::ControlModifier;
}

void TextContentAssistWidget::showCompletions()
{
    clear();
    QString hintText;
    int hintIndex = -1;
    contentFound_ = matcher_->fillCompletions(textLeftOfCursor(), *this, lastStartIndex_, hintText, hintIndex);

    if (hintIndex < 1)
    {
        hint_.hide();
    }
    else
    {
        showHint(hintText, hintIndex);
    }

    if (contentFound_ && count() > 0)
    {
        updateSize();
        updatePosition(lastStartIndex_);
        setCurrentRow(0);
        raise();
        show();
    }
    else
    {
        closeList();
    }
}

void TextContentAssistWidget::showHint(const QString& text, int index)
{
    QWidget* window = parentWidget();
    hint_.setText(text);
    hint_.adjustSize();

    auto toWindow = [&](const QPoint& point) { return window ? target_->viewport()->mapTo(window, point) : point; };
    int y = toWindow(target_->cursorRect().bottomLeft()).y() + 5;
    const QRect atHint = cursorRectAt(index);
    const int windowWidth = window ? window->width() : hint_.width();
    const int x = qBound(0, toWindow(atHint.topLeft()).x(), qMax(0, windowWidth - hint_.width()));
    if (window && window->height() < y + hint_.height())
    {
        y = toWindow(atHint.topLeft()).y() - hint_.height() - 5;
    }
    hint_.move(window ? window->mapToGlobal(QPoint(x, y)) : QPoint(x, y));
    hint_.show();
}

void TextContentAssistWidget::updateSize()
{
    LineContentAssistWidget::fitToItems(*this, maxVisibleItems_, 0);
}

void TextContentAssistWidget::updatePosition(int startIndex)
{
    QWidget* window = parentWidget();
    if (!window)
    {
        return;
    }
    const QRect cursor = cursorRectAt(startIndex);
    const QPoint bottomLeft = target_->viewport()->mapTo(window, cursor.bottomLeft());
    const int top = target_->viewport()->mapTo(window, cursor.topLeft()).y();
    const int x = qBound(0, bottomLeft.x() - 10, qMax(0, window->width() - width()));

    int y = 0;
    if (hint_.isVisible())
    {
        const QRect hintRect(window->mapFromGlobal(hint_.pos()), hint_.size());
        y = qMin(top - height() - 10, hintRect.top() - height());
        if (y < 0)
        {
            y = hintRect.bottom();
        }
    }
    else
    {
        y = bottomLeft.y() + 10;
        if (y + height() > window->height())
        {
            y = top - height() - 10;
        }
    }
    move(x, y);
}

void TextContentAssistWidget::commitSelection()
{
    if (QListWidgetItem* item = currentItem())
    {
        QTextCursor cursor = target_->textCursor();
        cursor.setPosition(qMax(0, lastStartIndex_), QTextCursor::KeepAnchor);
        cursor.insertText(item->text());
        target_->setTextCursor(cursor);
    }
    closeList();
}

void TextContentAssistWidget::closeList()
{
    hide();
    clear();
    contentFound_ = false;
}

QRect TextContentAssistWidget::cursorRectAt(int position) const
{
    QTextCursor cursor = target_->textCursor();
    cursor.setPosition(qBound(0, position, target_->document()->characterCount() - 1));
    return target_->cursorRect(cursor);
}

QString TextContentAssistWidget::textLeftOfCursor() const
{
    return target_->toPlainText().left(target_->textCursor().position());
}
