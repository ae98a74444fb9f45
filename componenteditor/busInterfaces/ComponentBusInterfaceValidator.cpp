#include "ComponentBusInterfaceValidator.h"

#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/BusInterfaceValidator.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/PortMapValidator.h>

namespace ComponentBusInterfaceValidator
{
QSharedPointer<BusInterfaceValidator> create(QSharedPointer<ExpressionParser> parser,
    QSharedPointer<Component> component, LibraryInterface* library)
{
    QSharedPointer<PortMapValidator> portMapValidator(new PortMapValidator(parser, component->getPorts(), library));
    QSharedPointer<ParameterValidator2014> parameterValidator(
        new ParameterValidator2014(parser, component->getChoices()));
    return QSharedPointer<BusInterfaceValidator>(new BusInterfaceValidator(parser, component->getChoices(),
        component->getViews(), component->getPorts(), component->getAddressSpaces(), component->getMemoryMaps(),
        component->getBusInterfaces(), component->getFileSets(), component->getRemapStates(), portMapValidator,
        parameterValidator, library));
}
}
