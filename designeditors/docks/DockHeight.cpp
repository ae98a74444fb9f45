#include "DockHeight.h"

#include <QDockWidget>

namespace DockHeight
{
void limit(const QWidget* editor, int height)
{
    if (auto* dock = qobject_cast<QDockWidget*>(editor->parentWidget()))
    {
        dock->setMaximumHeight(height);
    }
}

void release(const QWidget* editor)
{
    limit(editor, QWIDGETSIZE_MAX);
}
}
