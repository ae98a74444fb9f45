/*
 * Builds a library on disk from documents made in code, then has a real handler scan it. The
 * constructor fixes the order: the settings that name the folder, the handler, the listener for
 * its errors, the definitions, the components and last the scan. Every document passes through
 * add, which derives its folder from its identifier unless one is given. The static identifier
 * functions are public, so a test can name a document without knowing how it was built.
 */
#include "TestLibrary.h"

#include <library/LibraryHandler.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/Catalog.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QDir>
#include <QSettings>

namespace
{
VLNV typed(VLNV::IPXactType type, const QString& text)
{
    return VLNV(type, text, QStringLiteral(":"));
}

QSharedPointer<BusDefinition> busDefinitionOf(const VLNV& vlnv)
{
    auto bus = QSharedPointer<BusDefinition>::create();
    bus->setVlnv(vlnv);
    return bus;
}

QSharedPointer<Component> componentOf(const QString& text, CorvenaAttribute::Implementation implementation)
{
    auto component = QSharedPointer<Component>::create(typed(VLNV::COMPONENT, text));
    component->setImplementation(implementation);
    return component;
}
}

TestLibrary::TestLibrary()
{
    {
        // Stored before the handler exists, so that it cannot meet other locations first. The
        // inner block destroys the settings object, whose destructor writes out what is pending.
        QSettings settings;
        settings.setValue(QStringLiteral("Library/Locations"), QStringList{path()});
        settings.setValue(QStringLiteral("Library/ActiveLocations"), QStringList{path()});
        settings.setValue(QStringLiteral("Library/DefaultLocation"), path());
    }
    handler_.reset(new LibraryHandler);
    // Connected ahead of the first write, so errors reported while writing are kept as well as
    // those from the scan. The lambda holds this, so the object must stay where it was built.
    QObject::connect(handler_.data(), &LibraryHandler::errorMessage,
        [this](const QString& message) { errors_.append(message); });

    writeDefinitions();
    writeComponents();
    // A real scan, so the library is found as a user's would be.
    handler_->rescanLibrary();
}

// Defaulted here because the scoped pointer needs the complete LibraryHandler to delete it, and
// the header only declares that class. Members go in reverse order, so the handler is gone before
// the temporary folder is removed.
TestLibrary::~TestLibrary() = default;

LibraryHandler* TestLibrary::handler() const
{
    return handler_.data();
}

QString TestLibrary::path() const
{
    return QDir::cleanPath(QDir(folder_.path()).absolutePath());
}

const QStringList& TestLibrary::errors() const
{
    return errors_;
}

bool TestLibrary::add(const QSharedPointer<Document>& document, const QString& folder)
{
    const VLNV vlnv = document->getVlnv();
    // The version takes no part in the folder: cpu.comp:1.0 and cpu.comp:draft both go to
    // acme/ip/cpu.comp.
    const QString below = folder.isEmpty() ? vlnv.getVendor() + "/" + vlnv.getLibrary() + "/" + vlnv.getName()
                                           : folder;
    return handler_->writeModelToFile(path() + "/" + below, document);
}

VLNV TestLibrary::busDefinition(const QString& name, const QString& version)
{
    return VLNV(VLNV::BUSDEFINITION, QStringLiteral("acme"), QStringLiteral("buses"), name, version);
}

VLNV TestLibrary::abstractionDefinition(const QString& name, const QString& version)
{
    return VLNV(VLNV::ABSTRACTIONDEFINITION, QStringLiteral("acme"), QStringLiteral("buses"), name, version);
}

VLNV TestLibrary::component(const QString& text)
{
    return typed(VLNV::COMPONENT, text);
}

VLNV TestLibrary::design(const QString& text)
{
    return typed(VLNV::DESIGN, text);
}

VLNV TestLibrary::designConfiguration(const QString& text)
{
    return typed(VLNV::DESIGNCONFIGURATION, text);
}

void TestLibrary::writeDefinitions()
{
    const QList<QPair<QString, QStringList>> buses{{"apb", {"apb.absDef"}},
        {"axi", {"axi.absDef", "axi_lite.absDef"}}, {"gpio", {}}};
    for (const auto& bus : buses)
    {
        add(busDefinitionOf(busDefinition(bus.first)));
        for (const QString& abstractionName : bus.second)
        {
            auto abstraction = QSharedPointer<AbstractionDefinition>::create();
            abstraction->setVlnv(abstractionDefinition(abstractionName));
            // Made by the same call that named the bus above, with the same default version 1.0,
            // so that the reference matches the written bus.
            abstraction->setBusType(busDefinition(bus.first));
            auto port = QSharedPointer<PortAbstraction>::create();
            port->setLogicalName(QStringLiteral("clk"));
            port->setWire(QSharedPointer<WireAbstraction>::create());
            abstraction->getLogicalPorts()->append(port);
            add(abstraction);
        }
    }
    // No abstraction definition refers to this version, since the loop links to 1.0 only.
    add(busDefinitionOf(busDefinition("apb", "draft")));

    add(QSharedPointer<Catalog>::create(typed(VLNV::CATALOG, "acme:catalogs:all:1.0")));
    add(QSharedPointer<ComDefinition>::create(typed(VLNV::COMDEFINITION, "acme:sw:messages:1.0")));
    add(QSharedPointer<ApiDefinition>::create(typed(VLNV::APIDEFINITION, "acme:sw:driverApi:1.0")));
}

void TestLibrary::writeComponents()
{
    // These four get no view and so lead to no design; cpu.comp comes in two versions.
    add(componentOf("acme:ip:cpu.comp:1.0", CorvenaAttribute::HW));
    add(componentOf("acme:ip:cpu.comp:draft", CorvenaAttribute::HW));
    add(componentOf("acme:ip:timer:1.0", CorvenaAttribute::HW));
    add(componentOf("ace:misc:widget:1.0", CorvenaAttribute::HW));

    writeHierarchy(component("acme:ip:soc:1.0"), "structure", ".design", ".designcfg", CorvenaAttribute::HW);
    writeHierarchy(component("acme:sw:stack:1.0"), "software", ".swdesign", ".swdesigncfg", CorvenaAttribute::SW);
    writeHierarchy(component("acme:sys:platform:1.0"), "system", ".sysdesign", ".sysdesigncfg",
        CorvenaAttribute::SYSTEM);
}

// Writes three linked documents: the component's view names an instantiation, which refers to the
// configuration, which refers to the design. For acme:ip:soc:1.0 with ".design" and ".designcfg"
// the lower two are acme:ip:soc.design:1.0 and acme:ip:soc.designcfg:1.0. Each is written before
// the document that refers to it.
void TestLibrary::writeHierarchy(const VLNV& componentVLNV, const QString& viewName, const QString& designSuffix,
    const QString& configurationSuffix, CorvenaAttribute::Implementation implementation)
{
    const QString base = componentVLNV.getVendor() + ":" + componentVLNV.getLibrary() + ":"
        + componentVLNV.getName();
    // Made before the local variable design below hides the function of that name.
    const VLNV designVLNV = design(base + designSuffix + ":" + componentVLNV.getVersion());
    const VLNV configurationVLNV = designConfiguration(base + configurationSuffix + ":" + componentVLNV.getVersion());

    auto design = QSharedPointer<Design>::create(designVLNV);
    design->setDesignImplementation(implementation);
    add(design);

    auto configuration = QSharedPointer<DesignConfiguration>::create(configurationVLNV);
    configuration->setDesignRef(designVLNV);
    configuration->setDesignConfigImplementation(implementation);
    add(configuration);

    auto component = componentOf(componentVLNV.toString(), implementation);
    auto view = QSharedPointer<View>::create();
    view->setName(viewName);
    // The view finds its instantiation by this text, so it must equal the name the instantiation
    // is created with below: structure_config for the view structure.
    view->setDesignConfigurationInstantiationRef(viewName + "_config");
    component->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create(viewName + "_config");
    instantiation->setDesignConfigurationReference(
        QSharedPointer<ConfigurableVLNVReference>::create(configurationVLNV));
    component->getDesignConfigurationInstantiations()->append(instantiation);
    // Comes last because add writes the document as it stands; a view appended later would not
    // reach the file.
    add(component);
}
