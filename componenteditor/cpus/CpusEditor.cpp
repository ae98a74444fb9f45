#include "CpusEditor.h"

#include <docmodel/component/Cpu.h>
#include <docmodel/component/Component.h>

CpusEditor::CpusEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    QSharedPointer<CPUValidator> validator) :
    PendingItemEditor(tr("Cpus"), component, handler),
    validator_(validator)
{
    refresh();
}

QStringList CpusEditor::elementNames() const
{
    QStringList names;
    for (const auto& cpu : *component()->getCpus())
    {
        names.append(cpu->name());
    }
    return names;
}
