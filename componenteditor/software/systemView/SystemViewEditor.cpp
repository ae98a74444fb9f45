#include "SystemViewEditor.h"

#include <docmodel/designconfiguration/SystemView.h>

SystemViewEditor::SystemViewEditor(QSharedPointer<Component> component, QSharedPointer<SystemView> systemView,
    LibraryInterface* handler) :
    PendingItemEditor(tr("System view"), component, handler),
    systemView_(systemView)
{
    refresh();
}

QStringList SystemViewEditor::elementNames() const
{
    return {systemView_->name(), systemView_->getHierarchyRef().toString()};
}
