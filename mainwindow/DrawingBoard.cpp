/*
 * Holds the open documents as tabs and runs the commands that act on them: saving, printing,
 * refreshing and closing. A document enters through addAndOpenDocument, which sets its protection
 * and relays its signals to the board's own. Saves started by the save commands pass
 * validateBeforeSave first, and the ways of closing a tab end in closeDocument, which asks about
 * unsaved changes and deletes the document. After a document reports that it was saved, the other
 * tabs related to it are asked to refresh.
 */
#include "DrawingBoard.h"

#include <common/IEditProvider.h>
#include <common/TabDocument.h>
#include <common/UserDialogs.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>
#include <QTabBar>

namespace
{
// Two messages "a" and "b" become "* a" and "* b" on separate lines. An empty list would still
// give a lone bullet, so call it only when validation has failed.
QString bulletList(const QVector<QString>& messages)
{
    return QStringLiteral("* ") + messages.toList().join(QStringLiteral("\n* "));
}
}

DrawingBoard::DrawingBoard(QWidget* parent)
    : QTabWidget(parent),
      closeAllAction_(new QAction(tr("Close All Tabs"), this))
{
    // The tabs' close buttons and Ctrl+W both arrive through this signal.
    connect(this, &QTabWidget::tabCloseRequested, this, &DrawingBoard::closeAndRemoveDocument, Qt::UniqueConnection);
    connect(closeAllAction_, &QAction::triggered, this, &DrawingBoard::closeAll);
    // Context menu events over the tabs go to the tab bar, a child widget, so the board has to
    // filter them there.
    tabBar()->installEventFilter(this);
}

void DrawingBoard::addAndOpenDocument(TabDocument* document)
{
    // A version other than exactly "draft" opens protected: "1.0" is locked, "draft" can be
    // edited.
    document->setProtection(document->getDocumentVLNV().getVersion() != QLatin1String("draft"));

    connect(document, &TabDocument::errorMessage, this, &DrawingBoard::errorMessage, Qt::UniqueConnection);
    connect(document, &TabDocument::noticeMessage, this, &DrawingBoard::noticeMessage, Qt::UniqueConnection);
    connect(document, &TabDocument::helpUrlRequested, this, &DrawingBoard::helpUrlRequested, Qt::UniqueConnection);
    connect(document, &TabDocument::contentChanged, this, &DrawingBoard::documentContentChanged, Qt::UniqueConnection);
    connect(document, &TabDocument::modifiedChanged, this, &DrawingBoard::documentModifiedChanged,
        Qt::UniqueConnection);
    connect(document, &TabDocument::documentSaved, this, &DrawingBoard::onDocumentSaved, Qt::UniqueConnection);
    connect(document, &TabDocument::titleChanged, this, &DrawingBoard::onDocumentTitleChanged, Qt::UniqueConnection);

    // A document may have no edit provider, and then it reports no edit state.
    if (const QSharedPointer<IEditProvider> provider = document->getEditProvider())
    {
        connect(provider.data(), &IEditProvider::editStateChanged, this, &DrawingBoard::documentEditStateChanged,
            Qt::UniqueConnection);
    }

    // addTab makes the document a child of the tab widget, which owns it from here on, and returns
    // the index to select.
    setCurrentIndex(addTab(document, document->getTitle()));
}

void DrawingBoard::applySettingsToDocuments()
{
    QSettings settings;
    for (int index = 0; index < count(); ++index)
    {
        if (TabDocument* document = documentAt(index))
        {
            document->applySettings(settings);
        }
    }
}

// True means the save may go on: either the document is valid, or the user accepted the listed
// errors. Any answer but Yes stops the save.
bool DrawingBoard::validateBeforeSave(TabDocument* document)
{
    QVector<QString> errors;
    if (document->validate(errors))
    {
        return true;
    }

    UserDialogs::Message message;
    message.icon = QMessageBox::Warning;
    message.title = QCoreApplication::applicationName();
    message.text = tr("Document %1 contained %2 error(s). The document can be saved but may not be opened with "
        "other IP-XACT tools. Continue save?").arg(document->getDocumentName()).arg(errors.size());
    message.detailedText = tr("The document contained the following error(s):\n") + bulletList(errors);
    message.buttons = QMessageBox::Yes | QMessageBox::No;
    message.parent = this;
    return UserDialogs::instance().showMessage(message) == QMessageBox::Yes;
}

bool DrawingBoard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabBar() && event->type() == QEvent::ContextMenu)
    {
        QMenu menu;
        menu.addActions(tabBarMenuActions());
        menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        // Marks the event as handled, so the tab bar does not process it as well. The action
        // belongs to the board and outlives this temporary menu.
        return true;
    }
    return QTabWidget::eventFilter(watched, event);
}

QList<QAction*> DrawingBoard::tabBarMenuActions()
{
    return {closeAllAction_};
}

void DrawingBoard::saveCurrentDocument()
{
    TabDocument* document = currentDocument();
    if (document && validateBeforeSave(document))
    {
        document->save();
        // The index has not changed; the signal is sent by hand so that whatever follows the
        // current tab updates after the save.
        emit currentChanged(currentIndex());
    }
}

void DrawingBoard::saveCurrentDocumentAs()
{
    TabDocument* document = currentDocument();
    // The order matters: the file dialog or write behind saveAs is reached only after validation
    // passes, and the refresh only after saveAs succeeds.
    if (document && validateBeforeSave(document) && document->saveAs())
    {
        emit currentChanged(currentIndex());
        document->refresh();
    }
}

void DrawingBoard::saveAll()
{
    for (int index = 0; index < count(); ++index)
    {
        TabDocument* document = documentAt(index);
        if (!document || !document->isModified())
        {
            continue;
        }
        // One refusal ends the whole run. With tabs 0, 1 and 2 modified, refusing tab 1 leaves 0
        // already handled and 2 untouched.
        if (!validateBeforeSave(document))
        {
            return;
        }
        document->save();
    }
}

void DrawingBoard::printCurrentDocument()
{
    if (TabDocument* document = currentDocument())
    {
        document->print();
    }
}

void DrawingBoard::refreshCurrentDocument()
{
    TabDocument* document = currentDocument();
    if (!document)
    {
        return;
    }

    if (document->isModified())
    {
        QVector<QString> errors;
        // The result only extends the question below; errors do not prevent the save here, and the
        // user is asked once instead of twice.
        const bool valid = document->validate(errors);

        UserDialogs::Message message;
        message.icon = QMessageBox::Warning;
        message.title = QCoreApplication::applicationName();
        message.text = tr("The document has been modified. Save changes before refresh?");
        if (!valid)
        {
            message.text += QStringLiteral("\n") + tr("%1 error(s) located within the document.").arg(errors.size());
            message.detailedText = bulletList(errors);
        }
        message.buttons = QMessageBox::Yes | QMessageBox::No;
        message.parent = this;

        // A failed save keeps the edits the user chose to keep: no refresh then.
        if (UserDialogs::instance().showMessage(message) == QMessageBox::Yes && !document->save())
        {
            return;
        }
    }
    document->refresh();
}

void DrawingBoard::closeAndRemoveDocument(int index)
{
    closeDocument(index);
}

void DrawingBoard::closeAll()
{
    // Closing a tab shifts the later ones down, so the loop runs from the end. Counting up over
    // three tabs, closing 0 would move the old tab 1 to 0 and skip it.
    for (int index = count() - 1; index >= 0; --index)
    {
        // A tab that stays open stops the loop; those closed before it remain closed.
        if (!closeDocument(index))
        {
            return;
        }
    }
}

bool DrawingBoard::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
    {
        QKeyEvent* keyEvent = static_cast<QKeyEvent*>(event);
        // The comparison is exact, so Ctrl+Shift+Tab does not match and goes to QTabWidget.
        if (keyEvent->modifiers() == Qt::ControlModifier)
        {
            if (keyEvent->key() == Qt::Key_Tab)
            {
                // Guards the modulo against zero. With three tabs, index 2 wraps to (2 + 1) % 3 =
                // 0.
                if (count() > 0)
                {
                    setCurrentIndex((currentIndex() + 1) % count());
                }
                return true;
            }
            if (keyEvent->key() == Qt::Key_W)
            {
                if (currentIndex() >= 0)
                {
                    // Goes through the signal rather than closing directly, so the shortcut takes
                    // the same route as the close button.
                    emit tabCloseRequested(currentIndex());
                }
                return true;
            }
        }
    }
    return QTabWidget::event(event);
}

void DrawingBoard::onDocumentTitleChanged(TabDocument* document, const QString& newTitle)
{
    const int index = indexOf(document);
    // indexOf gives -1 for a document that is not among the tabs.
    if (index >= 0)
    {
        setTabText(index, newTitle);
    }
}

void DrawingBoard::onDocumentSaved(TabDocument* document)
{
    const VLNV saved = document->getDocumentVLNV();
    for (int index = 0; index < count(); ++index)
    {
        TabDocument* other = documentAt(index);
        // The saved document is skipped, and only tabs that list its VLNV as related are asked to
        // refresh.
        if (other && other != document && other->getRelatedVLNVs().contains(saved))
        {
            other->requestRefresh();
        }
    }
}

TabDocument* DrawingBoard::documentAt(int index) const
{
    // Gives null for an index out of range, including the -1 of an empty board, and for a page
    // that is not a TabDocument. Callers test for that.
    return qobject_cast<TabDocument*>(widget(index));
}

TabDocument* DrawingBoard::currentDocument() const
{
    return documentAt(currentIndex());
}

// Returns true only once the tab is gone; closeAll relies on this to know whether to continue.
bool DrawingBoard::closeDocument(int index)
{
    TabDocument* document = documentAt(index);
    if (!document)
    {
        return false;
    }

    if (document->isModified())
    {
        UserDialogs::Message message;
        message.icon = QMessageBox::Warning;
        message.title = QCoreApplication::applicationName();
        message.text = tr("Do you want to save changes to ") + document->getDocumentName() + QStringLiteral("?");
        message.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        message.parent = this;

        // Anything but Yes or No (Cancel, or the box closed otherwise) keeps the tab.
        const QMessageBox::StandardButton answer = UserDialogs::instance().showMessage(message);
        if (answer == QMessageBox::Yes)
        {
            // A failed save keeps the tab open, since deleting it would lose the edits the user
            // wanted stored.
            if (!document->save())
            {
                return false;
            }
        }
        else if (answer == QMessageBox::No)
        {
            document->setModified(false);
        }
        else
        {
            return false;
        }
    }

    // Deleting the page also removes its tab, so count() below is already the new number. The
    // pointer must not be used after this.
    delete document;
    if (count() == 0)
    {
        emit lastDocumentClosed();
    }
    return true;
}
