/*
 * Passes each key to the completion pop-up first and to the line edit only if the pop-up leaves
 * it. An event filter on the window and on the field itself catches what the key handler would not
 * see. Losing the focus, or moving or resizing the window, closes a visible pop-up.
 */
#include "AssistedLineEdit.h"

#include "LineContentAssistWidget.h"

#include <QKeyEvent>

AssistedLineEdit::AssistedLineEdit(QWidget* parentWindow, QWidget* parent)
    : QLineEdit(parent), parentWindow_(parentWindow), assist_(new LineContentAssistWidget(this, parentWindow))
{
    if (parentWindow_)
    {
        parentWindow_->installEventFilter(this);
        // QWidget::event() turns Tab into a focus change before keyPressEvent() is reached, so the
        // field filters its own events to see Tab first.
        installEventFilter(this);
    }
}

AssistedLineEdit::~AssistedLineEdit()
{
    if (parentWindow_)
    {
        parentWindow_->removeEventFilter(this);
        removeEventFilter(this);
    }
    else
    {
        // Without a window nothing else deletes the pop-up.
        delete assist_;
    }
}

void AssistedLineEdit::setContentMatcher(ILineContentMatcher* matcher)
{
    matcher_ = matcher;
    if (assist_)
    {
        assist_->setContentMatcher(matcher);
    }
}

LineContentAssistWidget* AssistedLineEdit::assistWidget() const
{
    return assist_;
}

bool AssistedLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (assist_ && assist_->isVisible())
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
        {
            // Tab takes the completion, then moves the focus as usual.
            keyPressEvent(static_cast<QKeyEvent*>(event));
        }
        else if (watched == parentWindow_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        {
            assist_->cancelAssist();
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

void AssistedLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (assist_ && assist_->handleKey(event))
    {
        return;
    }
    QLineEdit::keyPressEvent(event);
    if (assist_)
    {
        // Comes after the base class has handled the key, so the pop-up works from the text and
        // cursor as the key left them.
        assist_->updateAssist(event);
    }
}

void AssistedLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Focus that returns only because the window became active again opens no list; other ways of
    // gaining focus do, with no key event to pass on.
    if (assist_ && event->reason() != Qt::ActiveWindowFocusReason)
    {
        assist_->updateAssist(nullptr);
    }
}

void AssistedLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (assist_ && assist_->isVisible())
    {
        assist_->cancelAssist();
    }
}
