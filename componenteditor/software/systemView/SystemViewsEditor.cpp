#include "SystemViewsEditor.h"

#include <docmodel/designconfiguration/SystemView.h>
#include <docmodel/component/Component.h>

SystemViewsEditor::SystemViewsEditor(QSharedPointer<Component> component, LibraryInterface* handler) :
    PendingItemEditor(tr("System views"), component, handler)
{
    refresh();
}

QStringList SystemViewsEditor::elementNames() const
{
    QStringList names;
    for (const auto& view : component()->getSystemViews())
    {
        names.append(view->name());
    }
    return names;
}
