#include "LineContentAssistWidget.h"

#include "AssistedLineEdit.h"
#include "ILineContentMatcher.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace
{
bool isSingleWordCharacter(const QString& text)
{
    return text.size() == 1 && LineContentAssistWidget::isWordCharacter(text.at(0));
}
}

LineContentAssistWidget::LineContentAssistWidget(AssistedLineEdit* target, QWidget* parentWindow)
    : QListWidget(parentWindow), target_(target)
{
    setFrameShadow(QFrame::Raised);
    setFocusPolicy(Qt::NoFocus);
    setFont(QFont(QStringLiteral("Tahoma"), 10));
    setStyleSheet(QStringLiteral("selection-color: black; selection-background-color: "
                                 "QLinearGradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #d6e7ff, stop: 1 #84aede);"));
    hide();
    connect(this, &QListWidget::itemDoubleClicked, this, &LineContentAssistWidget::onItemDoubleClicked,
        Qt::QueuedConnection);
}

void LineContentAssistWidget::setContentMatcher(ILineContentMatcher* matcher)
{
    matcher_ = matcher;
}

bool LineContentAssistWidget::isWordCharacter(QChar character)
{
    const ushort code = character.unicode();
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')
        || code == '_' || QStringLiteral("ÄäÖöÅå").contains(character);
}

bool LineContentAssistWidget::handleKey(QKeyEvent* event)
{
    if (!matcher_)
    {
        return false;
    }
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::ControlModifier)
    {
        updateAssist(nullptr);
        return true;
    }

    const QString comingText = target_->text().left(target_->cursorPosition()) + event->text();
    const bool returnOrTab = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Tab;
    if (contentFound_ && (returnOrTab || (isCommitKey(event) && !matcher_->canComplete(comingText))))
    {
        commitSelection();
        if (returnOrTab)
        {
            return true;
        }
    }

    if (isVisible())
    {
        if (event->matches(QKeySequence::SelectAll))
        {
            cancelAssist();
        }
        else if (event->key() == Qt::Key_Escape)
        {
            cancelAssist();
            return true;
        }
        else if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End || event->key() == Qt::Key_Left
            || event->key() == Qt::Key_Right)
        {
            cancelAssist();
        }
        else if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        {
            keyPressEvent(event);
            return true;
        }
    }
    return false;
}

void LineContentAssistWidget::updateAssist(QKeyEvent* event)
{
    if (!matcher_)
    {
        return;
    }
    if (!event || triggersCompletion(event))
    {
        showCompletions();
    }
    else if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)
    {
        cancelAssist();
    }
}

void LineContentAssistWidget::cancelAssist()
{
    hide();
    clear();
    contentFound_ = false;
}

void LineContentAssistWidget::onItemDoubleClicked()
{
    if (contentFound_ && target_)
    {
        commitSelection();
    }
}

bool LineContentAssistWidget::isCommitKey(const QKeyEvent* event) const
{
    static const QList<int> neverCommit{Qt::Key_Space, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Left,
        Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    return !isSingleWordCharacter(event->text()) && !neverCommit.contains(event->key())
        && event->modifiers() != Qt::ControlModifier;
}

bool LineContentAssistWidget::triggersCompletion(const QKeyEvent* event) const
{
    const QString text = event->text();
    if (isSingleWordCharacter(text) || (text.size() == 1 && QStringLiteral("(),&").contains(text)))
    {
        return true;
    }
    const int key = event->key();
    return key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Up || key == Qt::Key_Down
        || (contentFound_ && text.contains(QLatin1Char(' ')));
}

void LineContentAssistWidget::showCompletions()
{
    clear();
    const QString text = target_->text().left(target_->cursorPosition());
    contentFound_ = matcher_->fillCompletions(text, *this, lastStartIndex_);
    if (contentFound_ && count() > 0)
    {
        updateSize();
        updatePosition();
        setCurrentRow(0);
        raise();
        show();
    }
    else
    {
        cancelAssist();
    }
}

void LineContentAssistWidget::updateSize()
{
    fitToItems(*this, maxVisibleItems_, 5);
}

void LineContentAssistWidget::fitToItems(QListWidget& list, int maxRows, int extraWidth)
{
    if (list.count() == 0)
    {
        return;
    }
    const int rows = qMin(list.count(), maxRows);
    list.setFixedHeight(rows * list.sizeHintForRow(0) + 2 * list.frameWidth());
    list.setFixedWidth(list.verticalScrollBar()->sizeHint().width() + list.sizeHintForColumn(0)
        + 2 * list.frameWidth() + extraWidth);
}

void LineContentAssistWidget::updatePosition()
{
    QWidget* window = parentWidget();
    // The pop-up's window need not hold the field (a page shown apart from the main window).
    QPoint corner = target_->mapToGlobal(QPoint(0, 0));
    if (window)
    {
        corner = window->isAncestorOf(target_) ? target_->mapTo(window, QPoint(0, 0)) : window->mapFromGlobal(corner);
    }
    const int windowWidth = window ? window->width() : width();
    const int windowHeight = window ? window->height() : corner.y() + target_->height() + height();

    const int x = qBound(0, corner.x(), qMax(0, windowWidth - width()));
    int y = corner.y() + target_->height();
    if (y + height() > windowHeight)
    {
        y = corner.y() - height() - 10;
    }
    move(x, y);
}

void LineContentAssistWidget::commitSelection()
{
    if (QListWidgetItem* item = currentItem())
    {
        const int start = qMax(0, lastStartIndex_);
        const int cursor = target_->cursorPosition();
        target_->setSelection(start, cursor - start);
        target_->insert(item->text());
    }
    cancelAssist();
}
