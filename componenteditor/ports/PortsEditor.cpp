#include "PortsEditor.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>

PortsEditor::PortsEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<PortValidator> portValidator, QWidget* parent) :
    PendingItemEditor(tr("Ports"), component, handler, parent),
    parameterFinder_(parameterFinder),
    expressionFormatter_(expressionFormatter),
    portValidator_(portValidator)
{
    refresh();
}

QStringList PortsEditor::elementNames() const
{
    QStringList names;
    for (const QSharedPointer<Port>& port : *component()->getPorts())
    {
        names.append(port->name());
    }
    return names;
}
