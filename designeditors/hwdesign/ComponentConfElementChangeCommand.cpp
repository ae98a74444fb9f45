/*
 * Replaces the configurable element values of an instance and, if there is one, of its view
 * configuration. The constructor takes the old values as maps from reference id to value, redo
 * applies the new maps and undo restores the old ones. Both work on the live lists in place: an
 * element whose id stays keeps its object and gets a new value, and a missing one is created. The
 * two directions differ in when they remove elements, so they use separate helpers.
 */
#include "ComponentConfElementChangeCommand.h"

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>

#include <QSet>

#include <algorithm>

namespace
{
using ValueList = QList<QSharedPointer<ConfigurableElementValue>>;

// The map holds one value per reference id; if an id occurs twice in the list, the later value
// wins.
QMap<QString, QString> valuesOf(const ValueList& elements)
{
    QMap<QString, QString> values;
    for (const QSharedPointer<ConfigurableElementValue>& element : elements)
    {
        values.insert(element->getReferenceId(), element->getConfigurableValue());
    }
    return values;
}

// Drops what the values lack, then adds what the list lacks. With elements a=5, c=1 and old values
// a=2, b=3, a is set to 2, c is erased and b=3 is appended. Added elements go to the end in key
// order.
void restore(ValueList& elements, const QMap<QString, QString>& values)
{
    QSet<QString> kept;
    for (auto element = elements.begin(); element != elements.end();)
    {
        const QString id = (*element)->getReferenceId();
        if (values.contains(id))
        {
            (*element)->setConfigurableValue(values.value(id));
            kept.insert(id);
            ++element;
        }
        else
        {
            // Erasing yields the iterator to the next element, which is why the loop header does
            // not advance it.
            element = elements.erase(element);
        }
    }
    if (elements.size() >= values.size())
    {
        return;
    }
    for (auto value = values.cbegin(); value != values.cend(); ++value)
    {
        if (!kept.contains(value.key()))
        {
            elements.append(QSharedPointer<ConfigurableElementValue>::create(value.value(), value.key()));
        }
    }
}

// Removes elements only if there are fewer values than elements. Elements a=1, b=2 with the value
// a=5 become a=5 alone; with a=5, c=3 the counts are equal, so b stays and the result is a=5, b=2,
// c=3.
void apply(ValueList& elements, const QMap<QString, QString>& values)
{
    if (values.size() < elements.size())
    {
        for (auto element = elements.begin(); element != elements.end();)
        {
            element = values.contains((*element)->getReferenceId()) ? element + 1 : elements.erase(element);
        }
    }
    for (auto value = values.cbegin(); value != values.cend(); ++value)
    {
        auto element = std::find_if(elements.begin(), elements.end(),
            [&value](const QSharedPointer<ConfigurableElementValue>& candidate)
            { return candidate->getReferenceId() == value.key(); });
        if (element != elements.end())
        {
            (*element)->setConfigurableValue(value.value());
        }
        else
        {
            elements.append(QSharedPointer<ConfigurableElementValue>::create(value.value(), value.key()));
        }
    }
}
}

// The old values are read here, so the command must be made before the lists are edited. The
// instance must not be null; the view configuration may be, and then its values are left out of
// undo and redo.
ComponentConfElementChangeCommand::ComponentConfElementChangeCommand(QSharedPointer<ComponentInstance> instance,
    QSharedPointer<ViewConfiguration> viewConfiguration, const QMap<QString, QString>& newInstanceValues,
    const QMap<QString, QString>& newViewValues)
    : QUndoCommand(),
      instance_(instance),
      viewConfiguration_(viewConfiguration),
      oldInstanceValues_(valuesOf(*instance->getConfigurableElementValues())),
      newInstanceValues_(newInstanceValues),
      newViewValues_(newViewValues)
{
    if (viewConfiguration_)
    {
        oldViewValues_ = valuesOf(*viewConfiguration_->getViewConfigurableElements());
    }
}

void ComponentConfElementChangeCommand::undo()
{
    restore(*instance_->getConfigurableElementValues(), oldInstanceValues_);
    if (viewConfiguration_)
    {
        restore(*viewConfiguration_->getViewConfigurableElements(), oldViewValues_);
    }
}

void ComponentConfElementChangeCommand::redo()
{
    apply(*instance_->getConfigurableElementValues(), newInstanceValues_);
    if (viewConfiguration_)
    {
        apply(*viewConfiguration_->getViewConfigurableElements(), newViewValues_);
    }
}
