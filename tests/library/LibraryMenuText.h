#pragma once

// Menus of the library views as text, so that tests compare whole menus at once.

#include <QAction>
#include <QMenu>
#include <QStringList>

namespace LibraryMenuText
{
// Action texts, "-" for a separator, "Title[entries]" for a submenu.
inline QStringList describe(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions())
    {
        if (action->isSeparator())
        {
            entries << QStringLiteral("-");
        }
        else if (action->menu())
        {
            entries << action->text() + "[" + describe(action->menu()).join(",") + "]";
        }
        else
        {
            entries << action->text();
        }
    }
    return entries;
}

inline QAction* findAction(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
    {
        if (action->menu())
        {
            if (QAction* found = findAction(action->menu(), text))
            {
                return found;
            }
        }
        else if (action->text() == text)
        {
            return action;
        }
    }
    return nullptr;
}
}
