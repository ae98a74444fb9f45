#include "DockHeight.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QScrollArea>

namespace
{
QDockWidget* holder(const QWidget* editor)
{
    return qobject_cast<QDockWidget*>(editor->parentWidget());
}

// The layouts keep the hints that the dock's content gave before its parts showed or hid: they
// are asked anew, from each scroll area that holds content up to the dock.
void renewHints(QDockWidget* dock)
{
    for (QScrollArea* area : dock->findChildren<QScrollArea*>())
    {
        for (QWidget* level = area; level && level != dock; level = level->parentWidget())
        {
            level->updateGeometry();
        }
    }
}
}

namespace DockHeight
{
void limit(const QWidget* editor, int height)
{
    if (QDockWidget* dock = holder(editor))
    {
        renewHints(dock);
        dock->setMaximumHeight(height);
    }
}

void release(const QWidget* editor)
{
    QDockWidget* dock = holder(editor);
    if (!dock)
    {
        return;
    }
    const bool folded = dock->maximumHeight() <= FOLDED;
    renewHints(dock);
    dock->setMaximumHeight(QWIDGETSIZE_MAX);
    // A dock that opens takes the height its content asks for, as far as the open docks beside
    // it can give it down to their minimum; its content scrolls in what it gets.
    auto* window = qobject_cast<QMainWindow*>(dock->parentWidget());
    if (folded && window && !dock->isFloating() && dock->isVisible())
    {
        QList<QDockWidget*> docks{dock};
        QList<int> heights{dock->sizeHint().height()};
        const Qt::DockWidgetArea area = window->dockWidgetArea(dock);
        for (QDockWidget* other : window->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        {
            if (other != dock && other->isVisible() && !other->isFloating() && window->dockWidgetArea(other) == area
                && other->maximumHeight() > FOLDED)
            {
                docks.append(other);
                heights.append(other->minimumSizeHint().height());
            }
        }
        window->resizeDocks(docks, heights, Qt::Vertical);
    }
}
}
