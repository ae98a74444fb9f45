#pragma once

// A component over the shared test library, with the finder, parser and validator that the bus
// interface pages are given in the editor.

#include "expressions/editors/EditorFixture.h"
#include "support/TestLibrary.h"

#include <componenteditor/busInterfaces/ComponentBusInterfaceValidator.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/BusInterfaceValidator.h>
#include <docmodel/component/Component.h>
#include <library/LibraryHandler.h>

struct BusInterfaceFixture : EditorFixture
{
    TestLibrary library;
    QSharedPointer<Component> component{
        new Component(VLNV(VLNV::COMPONENT, "acme.example", "ip", "bridge", "1.0"))};

    QSharedPointer<BusInterfaceValidator> validator() const
    {
        return ComponentBusInterfaceValidator::create(parser, component, handler());
    }

    LibraryHandler* handler() const { return library.handler(); }

    QSharedPointer<BusInterface> addInterface(const QString& name, General::InterfaceMode mode)
    {
        QSharedPointer<BusInterface> busInterface(new BusInterface());
        busInterface->setName(name);
        busInterface->setInterfaceMode(mode);
        component->getBusInterfaces()->append(busInterface);
        return busInterface;
    }
};
