#include "OtherClockDriversEditor.h"

#include <docmodel/component/OtherClockDriver.h>
#include <docmodel/component/Component.h>

OtherClockDriversEditor::OtherClockDriversEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    QSharedPointer<OtherClockDriverValidator> validator) :
    PendingItemEditor(tr("Other clock drivers"), component, handler),
    validator_(validator)
{
    refresh();
}

QStringList OtherClockDriversEditor::elementNames() const
{
    QStringList names;
    for (const auto& driver : *component()->getOtherClockDrivers())
    {
        names.append(driver->getClockName());
    }
    return names;
}
