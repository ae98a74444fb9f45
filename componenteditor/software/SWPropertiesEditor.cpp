#include "SWPropertiesEditor.h"

#include <docmodel/designconfiguration/ComProperty.h>
#include <docmodel/component/Component.h>

SWPropertiesEditor::SWPropertiesEditor(QSharedPointer<Component> component, LibraryInterface* handler) :
    PendingItemEditor(tr("Software properties"), component, handler)
{
    refresh();
}

QStringList SWPropertiesEditor::elementNames() const
{
    QStringList names;
    for (const auto& property : *component()->getSWProperties())
    {
        names.append(property->name());
    }
    return names;
}
