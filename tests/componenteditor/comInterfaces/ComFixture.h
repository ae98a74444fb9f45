/*
 * Sets up a library and a component for the COM interface tests, with VLNVs for definitions that
 * can be found and for one that cannot. The constructor registers the definitions through
 * addDefinition and property and then puts the interface into the component. The interface starts
 * without a COM type, so each test picks one before it loads an editor.
 */
#pragma once

#include "support/TestLibrary.h"

#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/ComProperty.h>
#include <library/LibraryHandler.h>

// The test library with two COM definitions and a component holding one COM interface.
struct ComFixture
{
    TestLibrary library;
    VLNV serial{VLNV::COMDEFINITION, QStringLiteral("acme.example"), QStringLiteral("com"), QStringLiteral("serial"),
        QStringLiteral("1.0")};
    VLNV stream{VLNV::COMDEFINITION, QStringLiteral("acme.example"), QStringLiteral("com"), QStringLiteral("stream"),
        QStringLiteral("1.0")};
    // Never added to the library, so looking it up fails although the VLNV is complete.
    VLNV missing{VLNV::COMDEFINITION, QStringLiteral("acme.example"), QStringLiteral("com"), QStringLiteral("gone"),
        QStringLiteral("1.0")};
    QSharedPointer<Component> component{new Component(VLNV(VLNV::COMPONENT, QStringLiteral("acme.example"),
        QStringLiteral("sw"), QStringLiteral("driver"), QStringLiteral("1.0")))};
    // The component refers to this same object, so tests can read here what an editor has written.
    QSharedPointer<ComInterface> comInterface{new ComInterface()};

    ComFixture()
    {
        // "packet" is in both definitions while "byte" is in this one alone, which lets a test
        // switch definitions with a transfer type that survives and one that does not. "baud" is
        // required and has a default; "host" is optional and has none.
        addDefinition(serial, {"byte", "packet"},
            {property("baud", true, "integer", "9600"), property("host", false, "ip_address", "")});
        addDefinition(stream, {"packet", "frame"}, {property("depth", true, "integer", "4")});
        comInterface->setName(QStringLiteral("uart"));
        component->setComInterfaces({comInterface});
    }

    LibraryInterface* handler() const { return library.handler(); }

    void addDefinition(const VLNV& vlnv, const QStringList& transferTypes,
        const QList<QSharedPointer<ComProperty>>& properties)
    {
        auto definition = QSharedPointer<ComDefinition>::create(vlnv);
        definition->setTransferTypes(transferTypes);
        definition->setProperties(properties);
        library.add(definition, QStringLiteral("com"));
    }

    static QSharedPointer<ComProperty> property(const QString& name, bool required, const QString& type,
        const QString& defaultValue)
    {
        auto added = QSharedPointer<ComProperty>::create();
        added->setName(name);
        added->setRequired(required);
        added->setType(type);
        added->setDefaultValue(defaultValue);
        return added;
    }
};
