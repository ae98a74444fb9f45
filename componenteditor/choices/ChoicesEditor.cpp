#include "ChoicesEditor.h"

#include <docmodel/common/Choice.h>
#include <docmodel/component/Component.h>

ChoicesEditor::ChoicesEditor(QSharedPointer<Component> component, QSharedPointer<ChoiceValidator> validator) :
    PendingItemEditor(tr("Choices"), component, nullptr),
    validator_(validator)
{
    refresh();
}

QStringList ChoicesEditor::elementNames() const
{
    QStringList names;
    for (const auto& choice : *component()->getChoices())
    {
        names.append(choice->name());
    }
    return names;
}
