/*
 * Adds each message as a new block at the end of the text and offers three actions of its own in
 * place of the standard context menu.
 */
#include "MessageConsole.h"

#include <common/UiColors.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTextCharFormat>
#include <QTextCursor>

MessageConsole::MessageConsole(QWidget* parent)
    : QPlainTextEdit(parent),
      copyAction_(new QAction(tr("Copy"), this)),
      selectAllAction_(new QAction(tr("Select all"), this)),
      clearAction_(new QAction(tr("Clear"), this))
{
    setReadOnly(true);
    // Keeps the growing log from also filling an undo history.
    setUndoRedoEnabled(false);

    // Nothing is selected yet, and copyAvailable is emitted only on a change, so the starting
    // state is set by hand.
    copyAction_->setEnabled(false);
    connect(copyAction_, &QAction::triggered, this, &QPlainTextEdit::copy);
    connect(selectAllAction_, &QAction::triggered, this, &QPlainTextEdit::selectAll);
    connect(clearAction_, &QAction::triggered, this, &QPlainTextEdit::clear);
    connect(this, &QPlainTextEdit::copyAvailable, copyAction_, &QAction::setEnabled);
}

QList<QAction*> MessageConsole::menuActions() const
{
    return {copyAction_, selectAllAction_, clearAction_};
}

void MessageConsole::onErrorMessage(const QString& message)
{
    append(message, UiColors::ERROR_TEXT);
}

void MessageConsole::onNoticeMessage(const QString& message)
{
    append(message, UiColors::NOTICE_TEXT);
}

void MessageConsole::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // The menu does not take ownership; the actions belong to the console and outlive this local
    // menu.
    menu.addActions(menuActions());
    menu.exec(event->globalPos());
}

void MessageConsole::append(const QString& message, const QColor& colour)
{
    // An empty message would otherwise leave a blank line.
    if (message.isEmpty())
    {
        return;
    }
    // Drops any selection the user has made, since inserted text would replace it, and keeps old
    // lines from being split.
    moveCursor(QTextCursor::End);
    QTextCharFormat format = currentCharFormat();
    format.setForeground(colour);
    setCurrentCharFormat(format);

    // Appending through the widget would take the format of the text before; the cursor takes
    // the colour of this message.
    QTextCursor cursor = textCursor();
    // The first message fills the block an empty document already has, so the log does not begin
    // with a blank line.
    if (!document()->isEmpty())
    {
        cursor.insertBlock();
    }
    cursor.insertText(message, format);
    setTextCursor(cursor);
    ensureCursorVisible();
}
