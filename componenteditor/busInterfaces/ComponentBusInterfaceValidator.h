#pragma once

#include <QSharedPointer>

class BusInterfaceValidator;
class Component;
class ExpressionParser;
class LibraryInterface;

// The one validator of a component's bus interfaces, over the component's live lists, so that it
// sees later additions to them.
namespace ComponentBusInterfaceValidator
{
QSharedPointer<BusInterfaceValidator> create(QSharedPointer<ExpressionParser> parser,
    QSharedPointer<Component> component, LibraryInterface* library);
}
