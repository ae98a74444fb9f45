/*
 * Turns a component, and the design behind one of its views, into the text of a VHDL file. parse()
 * builds the model in memory: first the entity's generics and ports and the instances, then the
 * names, then signalTable, which maps a slice of an instance port to the signal it shares, and
 * from that table the port maps. The names are claimed in one region, so the order of the steps
 * decides which of two equal names gives way. generate() needs a successful parse() and takes the
 * user's code out of an existing file before replacing it.
 */
#include "VhdlGenerator2.h"

#include "VhdlComponentDeclaration.h"
#include "VhdlComponentInstance.h"
#include "VhdlDeclarationBuilder.h"
#include "VhdlDeclarativeRegion.h"
#include "VhdlFileWriter.h"
#include "VhdlGeneral.h"
#include "VhdlGeneric.h"
#include "VhdlInstanceReader.h"
#include "VhdlMetadataRecorder.h"
#include "VhdlPort.h"
#include "VhdlPortMap.h"
#include "VhdlPortMapCompleter.h"
#include "VhdlSignal.h"
#include "VhdlTopPortConnector.h"
#include "VhdlUserCode.h"
#include "VhdlValueResolver.h"

#include <common/RegularFile.h>
#include <common/SafeFileWriter.h>
#include <common/SystemReason.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/DesignValidator.h>
#include <docmodel/design/HierarchyCycleCheck.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/DesignConfigurationValidator.h>
#include <expressions/ComponentParameterFinder.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <limits>

namespace
{

// True only for one scalar and one vector, in either order. Two equal types give false, so a
// caller has to test for equality itself.
bool isLogicPair(const QString& first, const QString& second)
{
    const QString logic = QStringLiteral("std_logic");
    const QString vector = QStringLiteral("std_logic_vector");
    return (first == logic && second == vector) || (first == vector && second == logic);
}

QSharedPointer<View> findView(const Component& component, const QString& name)
{
    for (const QSharedPointer<View>& view : *component.getViews())
    {
        if (view->name() == name)
        {
            return view;
        }
    }
    return QSharedPointer<View>();
}

// The first item of that name wins. A null pointer means that none has it, which the callers treat
// as a reference that leads nowhere.
template <typename T>
QSharedPointer<T> findNamed(const QList<QSharedPointer<T>>& items, const QString& name)
{
    for (const QSharedPointer<T>& item : items)
    {
        if (item->name() == name)
        {
            return item;
        }
    }
    return QSharedPointer<T>();
}
}

// The parser given here serves the two validators only. The expressions of the top component are
// evaluated by the resolver that parse() creates for it.
VhdlGenerator2::VhdlGenerator2(QSharedPointer<ExpressionParser> parser, LibraryInterface* library,
    QObject* parent) :
    QObject(parent),
    library(library),
    designValidator(QSharedPointer<DesignValidator>::create(parser, library)),
    configurationValidator(QSharedPointer<DesignConfigurationValidator>::create(parser, library))
{
}

VhdlGenerator2::~VhdlGenerator2() = default;

// An empty viewName asks for a flat run: the entity is built from the component alone, design is
// not loaded and the steps for instances and connections are left out.
bool VhdlGenerator2::parse(QSharedPointer<Component> topComponent, const QString& viewName)
{
    if (!topComponent)
    {
        emit errorMessage(tr("No component was given to the vhdl generator."));
        return false;
    }
    this->topComponent = topComponent;
    topResolver_ = QSharedPointer<VhdlValueResolver>::create(QSharedPointer<ComponentParameterFinder>::create(topComponent));
    connect(topResolver_.data(), &VhdlValueResolver::errorMessage, this, &VhdlGenerator2::errorMessage);
    topParser = topResolver_->parser();
    region_ = QSharedPointer<VhdlDeclarativeRegion>::create();
    connect(region_.data(), &VhdlDeclarativeRegion::noticeMessage, this, &VhdlGenerator2::noticeMessage);
    connect(region_.data(), &VhdlDeclarativeRegion::errorMessage, this, &VhdlGenerator2::errorMessage);

    emit noticeMessage(tr("Parsing the IP-Xact models..."));

    // The entity and architecture names follow the rule of every other name of the file.
    entityName = vhdlLegalName(topComponent->getVlnv().getName());
    // Set before the next step, because parseDesignAndConfiguration() reads the member and not the
    // parameter.
    this->viewName = viewName;

    // The order of the three tests counts: instantiatesItself() looks into the design that
    // parseDesignAndConfiguration() loads. The first one that fails ends the run before anything
    // is read from the ports.
    if (!parseDesignAndConfiguration() || !isWritableAsVhdl(*topComponent) || instantiatesItself())
    {
        return false;
    }

    addTypeDefinitions(*topComponent, vhdlViewNames(*topComponent, viewName));
    parseTopGenerics(viewName);
    parseTopPorts();

    if (design)
    {
        VhdlInstanceReader(*this).read();
    }
    // Tested only here, after the instances too have been read, so that a top port or generic that
    // cannot be declared does not keep the messages about the instances from the user.
    if (unwritable_)
    {
        return false;
    }
    // Names are settled before the first signal is made. signalNameFor() claims from the same
    // region, so a signal that wants the name of the entity, a component or an instance is the one
    // to give way.
    nameRegion();
    nameReferences();
    if (design)
    {
        parseInterconnections();
        VhdlTopPortConnector(*this).connectAdHocConnections();
        // The port maps wait until the interconnections and ad hoc connections are through. A
        // later connection can still widen a signal or merge it into another one, and
        // mapPortsToSignals() compares slices with the signal's final bounds to decide whether an
        // index is needed.
        mapPortsToSignals();
        VhdlPortMapCompleter completer(*this);
        completer.joinSignalsToTopPorts();
        completer.coverPartialFormals();
        completer.mapDefaultValues();
        for (const QSharedPointer<VhdlComponentDeclaration>& declaration : qAsConst(componentDeclarations))
        {
            declaration->checkPortConnections();
        }
    }
    declareEveryTopPort();
    // Tested last, since signals go on claiming names in the region while the connections are
    // made. The message points back to the ones already sent about the single names.
    if (!region_->isWritable() || !declarationNamesWritable_)
    {
        emit errorMessage(tr("No vhdl file is written for component %1: the names above have no VHDL form.")
            .arg(topComponent->getVlnv().toString()));
        return false;
    }
    return true;
}

void VhdlGenerator2::declareEveryTopPort()
{
    // The entity holds every port of its component, as the declarations of the component in its
    // parents do, so that they bind; a port that the design leaves open is read by nothing, or
    // driven by nothing.
    for (const QSharedPointer<VhdlPort>& port : qAsConst(topPorts))
    {
        // The notice needs a design to speak about. In a flat run the mark is taken away without a
        // word, as no port could have been connected there.
        if (design && port->isCommented())
        {
            emit noticeMessage(tr("Port %1 of component %2 is connected to nothing in design %3.")
                .arg(port->getName(), topComponent->getVlnv().toString(), design->getVlnv().toString()));
        }
        port->setCommented(false);
    }
}

bool VhdlGenerator2::instantiatesItself()
{
    // An entity instantiated inside itself never ends elaborating.
    VLNV cycle;
    // A flat run has no design and so no cycle. The VLNV is filled in by the search and is read
    // only when a cycle was found.
    if (design && HierarchyCycleCheck(*library).findCycle(topComponent->getVlnv(), *design, &cycle))
    {
        emit errorMessage(tr("Cyclic instantiation for vlnv %1 was found").arg(cycle.toString(QStringLiteral(":"))));
        return true;
    }
    return false;
}

// The names are collected first, so that one message lists all the offending ports. A port that
// has a wire description passes, even if it has a transactional one as well.
bool VhdlGenerator2::isWritableAsVhdl(const Component& component)
{
    QStringList transactional;
    for (const QSharedPointer<Port>& port : *component.getPorts())
    {
        if (!port->getWire() && port->getTransactional())
        {
            transactional.append(port->name());
        }
    }
    if (transactional.isEmpty())
    {
        return true;
    }
    emit errorMessage(tr("Component %1 has transactional ports (%2), as a SystemC or TLM view has; VHDL cannot "
        "express them, so no vhdl file is written.").arg(component.getVlnv().toString(), transactional.join(", ")));
    return false;
}

// Sorts the type definitions of the ports into use clauses and libraries. The definition
// my_lib.types.all gives the use clause my_lib.types.all and the library my_lib, while
// ieee.numeric_std.all gives a use clause only. Blank definitions are passed over without a
// notice.
void VhdlGenerator2::addTypeDefinitions(const Component& component, const QStringList& viewNames)
{
    // Two or more plain identifiers joined by dots: my_lib.types passes, while a lone types is
    // refused because it names no library.
    static const QRegularExpression selectedName(
        QStringLiteral("^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+$"));
    // Needed beside the pattern above, because a file name such as types.vhd also reads as two
    // identifiers joined by a dot.
    static const QRegularExpression fileSuffix(QStringLiteral("\\.(h|hh|hpp|hxx|vh|svh|v|sv|c|cc|cpp|vhd|vhdl)$"),
        QRegularExpression::CaseInsensitiveOption);
    // These are not added to the libraries. VHDL makes std and work visible without a library
    // clause, and the comparison below ignores case because VHDL names do.
    static const QStringList builtInLibraries = {QStringLiteral("ieee"), QStringLiteral("std"), QStringLiteral("work")};
    QStringList fileNames;
    for (const QSharedPointer<FileSet>& fileSet : *component.getFileSets())
    {
        for (const QSharedPointer<File>& file : *fileSet->getFiles())
        {
            // Both the listed path and its last part are kept. A definition defs.inc is then
            // recognised as the listed file rtl/defs.inc, although it has the form of a selected
            // name and its suffix is not among those above.
            fileNames << file->name() << QFileInfo(file->name()).fileName();
        }
    }

    for (const QSharedPointer<Port>& port : *component.getPorts())
    {
        for (const QString& definition : vhdlPortTypeDefinitions(*port, viewNames))
        {
            const QString text = definition.trimmed();
            if (text.isEmpty())
            {
                continue;
            }
            if (fileNames.contains(text) || fileSuffix.match(text).hasMatch() || !selectedName.match(text).hasMatch())
            {
                // A header or source file holds the type for another language; VHDL has no
                // use clause for a file.
                emit noticeMessage(tr("The type definition %1 of port %2 in component %3 is no VHDL package; no use "
                    "clause is written for it.").arg(text, port->name(), component.getVlnv().toString()));
                continue;
            }
            useClauses.append(text);
            // A use clause names its library first; the library must be declared to be visible.
            const QString libraryName = text.section(QLatin1Char('.'), 0, 0);
            if (!builtInLibraries.contains(libraryName, Qt::CaseInsensitive))
            {
                libraries.append(libraryName);
            }
        }
    }
}

// Loads and validates what the view refers to. True with an empty view name means that there is
// nothing to load; true with a named view means that design is set and valid, which the later
// steps rely on when they test design alone.
bool VhdlGenerator2::parseDesignAndConfiguration()
{
    if (viewName.isEmpty())
    {
        return true;
    }
    const QSharedPointer<View> view = findView(*topComponent, viewName);
    if (!view || !view->isHierarchical())
    {
        return false;
    }

    const QSharedPointer<DesignInstantiation> designInstantiation =
        findNamed(*topComponent->getDesignInstantiations(), view->getDesignInstantiationRef());
    const QSharedPointer<DesignConfigurationInstantiation> configurationInstantiation =
        findNamed(*topComponent->getDesignConfigurationInstantiations(),
            view->getDesignConfigurationInstantiationRef());

    VLNV reference;
    // A configuration reference wins over a design reference. In that case reference holds the
    // VLNV of the configuration, and getDesign() below is asked with that VLNV to find the design
    // behind it.
    if (configurationInstantiation && configurationInstantiation->getDesignConfigurationReference())
    {
        reference = *configurationInstantiation->getDesignConfigurationReference();
        // The cast gives null when the library has no such model or one of another kind. The check
        // of the configuration is then skipped, and the run depends on whether a design is found
        // for the reference.
        designConfiguration = library->getModel(reference).dynamicCast<DesignConfiguration>();
    }
    else if (designInstantiation && designInstantiation->getDesignReference())
    {
        reference = *designInstantiation->getDesignReference();
    }
    else
    {
        emit errorMessage(tr("The design or design configuration reference within component %1's view %2 was "
            "not found in library.").arg(topComponent->getVlnv().toString(), viewName));
        return false;
    }

    design = library->getDesign(reference);
    if (!design)
    {
        // The message names the design itself where the library can derive it from the reference,
        // and otherwise falls back on the reference as the view gives it.
        const VLNV designVlnv = library->getDesignVLNV(reference);
        emit errorMessage(tr("The design %1 referenced in component %2 was not found in library.")
            .arg((designVlnv.isValid() ? designVlnv : reference).toString(), topComponent->getVlnv().toString()));
        return false;
    }

    // validate() gives only a yes or no, so a failure takes a second pass through findErrorsIn()
    // to get the texts. The notice goes out first, as a heading for the errors that follow one by
    // one.
    if (!designValidator->validate(design))
    {
        emit noticeMessage(tr("The design '%1' contained the following errors:").arg(design->getVlnv().toString()));
        QVector<QString> errors;
        designValidator->findErrorsIn(errors, design);
        for (const QString& error : errors)
        {
            emit errorMessage(error);
        }
        return false;
    }
    if (designConfiguration && !configurationValidator->validate(designConfiguration))
    {
        emit noticeMessage(tr("The design configuration '%1' contained the following errors:")
            .arg(designConfiguration->getVlnv().toString()));
        QVector<QString> errors;
        configurationValidator->findErrorsIn(errors, designConfiguration);
        for (const QString& error : errors)
        {
            emit errorMessage(error);
        }
        return false;
    }
    return true;
}

// The generics are the module parameters of the component instantiation that the view refers to.
// If the view refers to none, or a flat run finds several instantiations and so has no single one
// to take, the entity gets no generics.
void VhdlGenerator2::parseTopGenerics(const QString& viewName)
{
    QSharedPointer<ComponentInstantiation> instantiation;
    const QSharedPointer<View> view = findView(*topComponent, viewName);
    if (view)
    {
        instantiation = findNamed(*topComponent->getComponentInstantiations(), view->getComponentInstantiationRef());
    }
    else if (viewName.isEmpty() && topComponent->getComponentInstantiations()->size() == 1)
    {
        // A flat run declares the generics that a component declaration of the component
        // declares, so that the entity binds to it: those of its only instantiation.
        instantiation = topComponent->getComponentInstantiations()->first();
    }
    if (!instantiation)
    {
        return;
    }
    for (const QSharedPointer<ModuleParameter>& parameter : *instantiation->getModuleParameters())
    {
        topGenerics.insert(parameter->name(), QSharedPointer<VhdlGeneric>::create(parameter));
    }
}

void VhdlGenerator2::parseTopPorts()
{
    // Keeps the ports in the order of the component. topPorts cannot serve for that, as it is
    // keyed by interface name, port name and direction.
    QList<QSharedPointer<VhdlPort>> inOrder;
    for (const QSharedPointer<Port>& port : *topComponent->getPorts())
    {
        // A phantom port belongs to the model only and has no counterpart in the HDL, so the
        // entity does not declare it; a port without a valid direction could not be declared at
        // all.
        if (port->getDirection() == DirectionTypes::PHANTOM ||
            port->getDirection() == DirectionTypes::DIRECTION_INVALID)
        {
            continue;
        }
        QSharedPointer<VhdlPort> vhdlPort = QSharedPointer<VhdlPort>::create(port, vhdlViewNames(*topComponent, viewName));
        const VhdlPortSorter key(interfaceNameForPort(topComponent, port->name()), vhdlPort->getName(),
            port->getDirection());
        const auto lost = topPorts.constFind(key);
        // With equal keys the later port takes the place of the earlier one. The earlier one must
        // leave inOrder too, so that both collections hold the same ports, and this has to happen
        // before insert() overwrites the value that the iterator points to.
        if (lost != topPorts.cend())
        {
            emit errorMessage(tr("Port %1 of component %2 is left out of the entity: port %3 has the same name.")
                .arg(lost.value()->getName(), topComponent->getVlnv().toString(), port->name()));
            inOrder.removeOne(lost.value());
        }
        topPorts.insert(key, vhdlPort);
        inOrder.append(vhdlPort);
    }
    // VHDL ignores case, so Data and data would be one name in the entity. Such twins are dealt
    // with before the builder declares the ports.
    nameVhdlCaseTwins(inOrder);
    VhdlDeclarationBuilder builder(*topResolver_, topComponent->getVlnv().toString(), *region_);
    connect(&builder, &VhdlDeclarationBuilder::errorMessage, this, &VhdlGenerator2::errorMessage);
    // The builder stands on the left of the operator so that it runs even when unwritable_ is
    // already set. The right side keeps an earlier failure from being cleared by a success here.
    unwritable_ = !builder.declare(topGenerics, topPorts) || unwritable_;
}

// A port outside any bus interface gets the text none. The result is part of the key of topPorts,
// so parseTopPorts() and findTopPort() must both take it from here, or the lookup would miss ports
// that are there.
QString VhdlGenerator2::interfaceNameForPort(QSharedPointer<Component> component, const QString& portName) const
{
    const QSharedPointer<BusInterface> busInterface = component->getInterfaceForPort(portName);
    return busInterface ? busInterface->name() : QStringLiteral("none");
}

// The model's port is fetched first because the key needs its interface and direction. Null stands
// for an unknown port and also for one that parseTopPorts() passed over, such as a phantom port.
QSharedPointer<VhdlPort> VhdlGenerator2::findTopPort(const QString& portName) const
{
    const QSharedPointer<Port> port = topComponent->getPort(portName);
    if (!port)
    {
        return QSharedPointer<VhdlPort>();
    }
    return topPorts.value(VhdlPortSorter(interfaceNameForPort(topComponent, portName), portName,
        port->getDirection()));
}

// The instance must already have its resolver entered under its name; a reference cannot stand for
// a missing one. Resolvers are kept by instance and not by component, so two instances of one
// component can give the same port bound different values.
VhdlValueResolver& VhdlGenerator2::resolverOf(QSharedPointer<VhdlComponentInstance> instance) const
{
    return *instanceResolvers_.value(instance->getName());
}

QSharedPointer<ExpressionParser> VhdlGenerator2::parserOf(QSharedPointer<VhdlComponentInstance> instance) const
{
    return resolverOf(instance).parser();
}

// Connects the ends of the design's interconnections in one of two ways. Without an interface of
// the top, the start is paired with each further end: with start A and ends B and C, the pairs are
// A-B and A-C, and where both use the same slice of A, the second finds the signal of the first in
// signalTable. With an interface of the top, the instance ends go to the top's ports instead and
// are not paired with each other.
void VhdlGenerator2::parseInterconnections()
{
    QStringList names;
    for (const QSharedPointer<Interconnection>& interconnection : *design->getInterconnections())
    {
        // A repeated name is only reported. The interconnection is still connected, and its
        // signals claim their names in the region like any others.
        if (names.contains(interconnection->name()))
        {
            emit errorMessage(tr("Design %1 contained more than one interconnection named %2")
                .arg(design->getVlnv().toString(), interconnection->name()));
        }
        else
        {
            names.append(interconnection->name());
        }

        const QSharedPointer<ActiveInterface> start = interconnection->getStartInterface();
        if (!start)
        {
            continue;
        }
        QSharedPointer<VhdlComponentInstance> instance1;
        const QSharedPointer<BusInterface> interface1 = endInterface(start, instance1);
        // Passed on by reference, so that one end that cannot be found stops the connecting of the
        // ends after it. Ends connected before it stay connected.
        bool invalid = !interface1;

        if (interconnection->getHierInterfaces()->isEmpty())
        {
            // Every further end connects to the start, so that all ends share the start's signals.
            for (const QSharedPointer<ActiveInterface>& otherEnd : *interconnection->getActiveInterfaces())
            {
                connectInstanceInterfaces(interconnection, invalid, instance1, interface1, otherEnd);
            }
            continue;
        }
        // With the top's interfaces among the ends, every instance end maps to the top ports.
        for (const QSharedPointer<HierInterface>& hierInterface : *interconnection->getHierInterfaces())
        {
            connectHierarchicalInterface(instance1, interface1, hierInterface);
        }
        for (const QSharedPointer<ActiveInterface>& otherEnd : *interconnection->getActiveInterfaces())
        {
            QSharedPointer<VhdlComponentInstance> instance2;
            const QSharedPointer<BusInterface> interface2 = endInterface(otherEnd, instance2);
            for (const QSharedPointer<HierInterface>& hierInterface : *interconnection->getHierInterfaces())
            {
                connectHierarchicalInterface(instance2, interface2, hierInterface);
            }
        }
    }
}

// Gives two results, the interface as the return value and the instance through the parameter. The
// instance can be set while the interface is null, when the component lacks that interface, so
// callers have to test the interface and not the instance. A null end gives null for both, without
// a message.
QSharedPointer<BusInterface> VhdlGenerator2::endInterface(QSharedPointer<ActiveInterface> end,
    QSharedPointer<VhdlComponentInstance>& instance)
{
    instance = end ? instances.value(end->getComponentReference()) : nullptr;
    if (!end)
    {
        return QSharedPointer<BusInterface>();
    }
    if (!instance)
    {
        emit errorMessage(tr("Instance %1 was not found in component %2.")
            .arg(end->getComponentReference(), topComponent->getVlnv().toString()));
        return QSharedPointer<BusInterface>();
    }
    const QSharedPointer<BusInterface> busInterface = instance->getBusInterface(end->getBusReference());
    if (!busInterface)
    {
        emit errorMessage(tr("Bus interface %1 was not found in component %2.")
            .arg(end->getBusReference(), instance->componentModelVLNV().toString()));
    }
    return busInterface;
}

void VhdlGenerator2::connectInstanceInterfaces(QSharedPointer<Interconnection> interconnection, bool& invalid,
    QSharedPointer<VhdlComponentInstance> instance1, QSharedPointer<BusInterface> interface1,
    QSharedPointer<ActiveInterface> otherEnd)
{
    QSharedPointer<VhdlComponentInstance> instance2;
    // The lookup runs even when an earlier end has failed, so that the remaining ends still get
    // their own messages.
    const QSharedPointer<BusInterface> interface2 = endInterface(otherEnd, instance2);
    if (!interface2)
    {
        invalid = true;
        return;
    }
    if (!invalid)
    {
        connectInterfacePorts(interconnection->name(), interconnection->description(), instance1, interface1,
            instance2, interface2);
    }
}

void VhdlGenerator2::connectHierarchicalInterface(QSharedPointer<VhdlComponentInstance> instance1,
    QSharedPointer<BusInterface> interface1, QSharedPointer<HierInterface> hierInterface)
{
    if (!hierInterface)
    {
        return;
    }
    // The top's interface is looked up before the instance end is tested, so its absence is
    // reported whether or not that end exists. A missing instance end passes silently here,
    // because endInterface() has already sent the message for it.
    const QSharedPointer<BusInterface> topInterface = topComponent->getBusInterface(hierInterface->getBusReference());
    if (!topInterface)
    {
        emit errorMessage(tr("Interface %1 was not found in top component %2.")
            .arg(hierInterface->getBusReference(), topComponent->getVlnv().toString()));
        return;
    }
    if (instance1 && interface1)
    {
        VhdlTopPortConnector(*this).connectHierarchicalPorts(instance1, interface1, topInterface);
    }
}

// Null tells the caller to skip this port map. An unknown port is an error and is reported; a
// phantom port is skipped without a message, as it has no bits to connect. The map must have a
// physical port, because its name is read at once.
QSharedPointer<Port> VhdlGenerator2::mappedPort(QSharedPointer<Component> component, QSharedPointer<PortMap> portMap)
{
    const QSharedPointer<Port> port = component->getPort(portMap->getPhysicalPort()->name);
    if (!port)
    {
        emit errorMessage(tr("Port %1 was not defined in component %2.")
            .arg(portMap->getPhysicalPort()->name, component->getVlnv().toString()));
    }
    else if (port->getDirection() == DirectionTypes::PHANTOM)
    {
        return QSharedPointer<Port>();
    }
    return port;
}

void VhdlGenerator2::reportMisalignment(QSharedPointer<PortMap> portMap, const QString& name1, const QString& port1,
    const QString& name2, const QString& port2)
{
    emit errorMessage(tr("The logical port %1 maps port %2 of %3 and port %4 of %5 onto bits that do not line up; "
        "these ports are not connected.").arg(portMap->getLogicalPort()->name, port1, name1, port2, name2));
}

// Compares every port map of one interface with every one of the other, because several maps may
// carry different slices of the same logical port. A pair that cannot be connected is skipped and
// the remaining pairs still get their turn.
void VhdlGenerator2::connectInterfacePorts(const QString& name, const QString& description,
    QSharedPointer<VhdlComponentInstance> instance1, QSharedPointer<BusInterface> interface1,
    QSharedPointer<VhdlComponentInstance> instance2, QSharedPointer<BusInterface> interface2)
{
    const QSharedPointer<ExpressionParser> parser1 = parserOf(instance1);
    const QSharedPointer<ExpressionParser> parser2 = parserOf(instance2);
    for (const QSharedPointer<PortMap>& portMap1 : portMapsOf(interface1))
    {
        for (const QSharedPointer<PortMap>& portMap2 : portMapsOf(interface2))
        {
            // Tried in both directions, since either end may be the one that holds the value. This
            // comes before the physical ports are looked up, as a tied map has none.
            tieOffPort(name, instance1, portMap1, portMap2);
            tieOffPort(name, instance2, portMap2, portMap1);
            if (!sameLogicalPort(portMap1, portMap2))
            {
                continue;
            }
            const QSharedPointer<Port> port1 = mappedPort(instance1->componentModel(), portMap1);
            // The second port is looked up only when the first was found, so the one test of port2
            // below covers both.
            const QSharedPointer<Port> port2 = port1 ? mappedPort(instance2->componentModel(), portMap2) : nullptr;
            if (!port2)
            {
                continue;
            }
            // Each side is evaluated with the parser of its own instance, because the bounds may
            // be expressions over that instance's parameters. The result holds, for each port, the
            // bits that meet the other.
            const General::PortAlignment alignment = alignPortMaps(portMap1, port1->getLeftBound(),
                port1->getRightBound(), parser1, portMap2, port2->getLeftBound(), port2->getRightBound(), parser2);
            if (alignment.misaligned)
            {
                reportMisalignment(portMap1, tr("instance %1").arg(instance1->getName()), port1->name(),
                    tr("instance %1").arg(instance2->getName()), port2->name());
                continue;
            }
            // Interconnection bus1 and logical port DATA propose bus1_DATA. The proposal counts
            // only if connectEndPoints() has to make a new signal.
            const QString signalName = name + QLatin1Char('_') + portMap1->getLogicalPort()->name;
            QList<InstancePortSlice> slices;
            slices.append({instance1, port1->name(), alignment.firstLeft.toLongLong(),
                alignment.firstRight.toLongLong()});
            slices.append({instance2, port2->name(), alignment.secondLeft.toLongLong(),
                alignment.secondRight.toLongLong()});
            connectEndPoints(signalName, description, slices);
        }
    }
}

// portMap is the end that may receive a value, tiedMap the opposite end that may hold one. The
// latter counts as tied when it has a logical port, no physical port and a tie-off that is not
// blank. Both must name the same logical port, otherwise nothing happens.
void VhdlGenerator2::tieOffPort(const QString& connectionName, QSharedPointer<VhdlComponentInstance> instance,
    QSharedPointer<PortMap> portMap, QSharedPointer<PortMap> tiedMap)
{
    const bool tied = tiedMap->getLogicalPort() && !tiedMap->getPhysicalPort() &&
        !tiedMap->getLogicalTieOff().trimmed().isEmpty();
    if (!tied || !portMap->getLogicalPort() || !portMap->getPhysicalPort() ||
        portMap->getLogicalPort()->name != tiedMap->getLogicalPort()->name)
    {
        return;
    }
    // Only an input takes a value; an output that the other end does not take stays open.
    const QSharedPointer<Port> port = mappedPort(instance->componentModel(), portMap);
    if (port && port->getDirection() == DirectionTypes::IN)
    {
        // Only the bits that this map covers are tied, so a map over part of a port leaves the
        // rest to other connections.
        const PortSlice bits = physicalBounds(portMap, port->getLeftBound(), port->getRightBound(), parserOf(instance));
        VhdlPortMapCompleter(*this).tieToValue(connectionName, tiedMap->getLogicalTieOff(),
            {{instance, port->name(), bits.left, bits.right}}, {});
    }
}

// Puts all the slices on one signal, with the first slice setting its type and width. For port a
// of u1 with bits 7 to 0 and port b of u2 with bits 15 to 8, both are 8 wide: the signal runs from
// 7 to 0, and each end point pairs that range with its own port bits, 7 to 0 for a and 15 to 8 for
// b.
void VhdlGenerator2::connectEndPoints(const QString& signalName, const QString& description,
    const QList<InstancePortSlice>& slices)
{
    if (slices.isEmpty())
    {
        return;
    }
    const InstancePortSlice& first = slices.first();
    QString type = first.instance->portType(first.portName);
    // A slice of an ascending port runs upwards; its width is the same. A signal holds no more
    // bits than VHDL indexes.
    const auto widthOf = [](const InstancePortSlice& slice) {
        // The limit is applied in 64 bits, before the cast, because a larger count would not keep
        // its value as an int.
        return int(qMin(vhdlBitCount(slice.left, slice.right), qint64(std::numeric_limits<int>::max())));
    };
    const int firstWidth = widthOf(first);
    int minWidth = firstWidth;
    for (const InstancePortSlice& slice : slices)
    {
        minWidth = qMin(minWidth, widthOf(slice));
    }

    QList<VhdlConnectionEndPoint> endPoints;
    for (const InstancePortSlice& slice : slices)
    {
        const QString sliceType = slice.instance->portType(slice.portName);
        // A scalar meeting a vector is no mismatch here, as the choice of the signal's type below
        // settles it. Other differing types are reported, and the end point is added all the same.
        if (sliceType != type && !isLogicPair(type, sliceType))
        {
            const QString side = QStringLiteral("instance %1 port %2 type %3");
            emit errorMessage(tr("Type mismatch: %1 - %2.")
                .arg(side.arg(first.instance->getName(), first.portName, type),
                    side.arg(slice.instance->getName(), slice.portName, sliceType)));
        }
        endPoints.append(VhdlConnectionEndPoint(slice.instance->getName(), slice.portName,
            QString::number(firstWidth - 1), QStringLiteral("0"), QString::number(slice.left),
            QString::number(slice.right)));
    }

    // The narrowest slice decides between scalar and vector. Bit 3 of a vector, joined to a
    // std_logic port, has width 1 and gives a std_logic signal. This holds for a new signal only;
    // one found in the table below keeps the type it was made with.
    if (type == QLatin1String("std_logic_vector") && minWidth == 1)
    {
        type = QStringLiteral("std_logic");
    }
    else if (type == QLatin1String("std_logic") && minWidth > 1)
    {
        type = QStringLiteral("std_logic_vector");
    }

    QSharedPointer<VhdlSignal> signal;
    // The first end point that already has a signal lends it to the whole connection. Its bounds
    // can only grow: a signal from 3 to 0 that meets a first slice 8 bits wide then runs from 7 to
    // 0.
    for (const VhdlConnectionEndPoint& endPoint : endPoints)
    {
        if (signalTable.contains(endPoint))
        {
            signal = signalTable.value(endPoint);
            signal->setBounds(qMax(signal->getLeft(), firstWidth - 1), qMin(signal->getRight(), 0));
            break;
        }
    }
    if (!signal)
    {
        // The name is claimed only here, so a connection that joins an existing signal uses up no
        // name.
        signal = QSharedPointer<VhdlSignal>::create(signalNameFor(signalName), type, firstWidth - 1, 0, description);
    }
    for (const VhdlConnectionEndPoint& endPoint : endPoints)
    {
        assignEndPointToSignal(endPoint, signal);
    }
}

// Enters the end point, or merges two signals when it already has another one. Say A and B share
// s1, C and D share s2, and B is now connected to C: s1 is the signal passed in, the entries of C
// and D both change from s2 to s1, and s1 takes the wider bounds of the two. Changing C alone
// would cut it off from D.
void VhdlGenerator2::assignEndPointToSignal(const VhdlConnectionEndPoint& endPoint,
    QSharedPointer<VhdlSignal> signal)
{
    const auto existing = signalTable.constFind(endPoint);
    if (existing == signalTable.cend())
    {
        signalTable.insert(endPoint, signal);
        return;
    }
    // This must be a copy. The loop overwrites the very entry that the iterator points to, and the
    // entries after it still have to be compared with the old signal.
    const QSharedPointer<VhdlSignal> oldSignal = existing.value();
    for (auto entry = signalTable.begin(); entry != signalTable.end(); ++entry)
    {
        if (entry.value() == oldSignal)
        {
            entry.value() = signal;
        }
    }
    if (oldSignal != signal)
    {
        signal->setBounds(qMax(signal->getLeft(), oldSignal->getLeft()),
            qMin(signal->getRight(), oldSignal->getRight()));
    }
}

namespace
{
// The same bits, whichever way each pair runs.
bool sameBits(qint64 left, qint64 right, qint64 otherLeft, qint64 otherRight)
{
    // Ordering each pair first makes 7 to 0 and 0 to 7 both come out as 0 and 7.
    return qMin(left, right) == qMin(otherLeft, otherRight) && qMax(left, right) == qMax(otherLeft, otherRight);
}
}

// left and right are numbers in text form, as connectEndPoints() stores them, while the declared
// bounds are expressions and go through the instance's resolver. The owner text tells the
// resolver's messages which port they are about.
bool VhdlGenerator2::isWholePort(QSharedPointer<VhdlComponentInstance> instance, const QString& portName,
    const QString& left, const QString& right)
{
    VhdlValueResolver& resolver = resolverOf(instance);
    const QString owner = tr("port %1 of instance %2").arg(portName, instance->getName());
    return sameBits(left.toLongLong(), right.toLongLong(), resolver.evaluate(instance->portLeftBound(portName), owner),
        resolver.evaluate(instance->portRightBound(portName), owner));
}

// The same test for a port of the entity, with the top's own resolver. An unknown port gives false
// without a message.
bool VhdlGenerator2::isWholeTopPort(const QString& portName, const QString& left, const QString& right)
{
    const QSharedPointer<VhdlPort> port = findTopPort(portName);
    const QString owner = tr("top port %1").arg(portName);
    return port && sameBits(left.toLongLong(), right.toLongLong(), topResolver_->evaluate(port->getLeftBound(), owner),
        topResolver_->evaluate(port->getRightBound(), owner));
}

// Makes one port map from each entry of signalTable. It reads the signal's type and bounds as they
// are now, so connections made after it would not show in the maps.
void VhdlGenerator2::mapPortsToSignals()
{
    for (auto entry = signalTable.cbegin(); entry != signalTable.cend(); ++entry)
    {
        const VhdlConnectionEndPoint& endPoint = entry.key();
        const QSharedPointer<VhdlComponentInstance> instance = instances.value(endPoint.instanceName());
        if (!instance)
        {
            emit errorMessage(tr("Instance %1 was not found in design.").arg(endPoint.instanceName()));
            continue;
        }
        const QSharedPointer<VhdlSignal> signal = entry.value();
        // The two ends are judged separately, since a scalar port may sit on a vector signal and
        // the other way round. A scalar has no index in VHDL, so its bounds give way to
        // SCALAR_BOUND.
        const bool scalarPort = instance->declaration()->isScalarPort(endPoint.portName());
        const bool scalarSignal = isScalarVhdlType(signal->getType());
        const QString portLeft = scalarPort ? VhdlPortMap::SCALAR_BOUND : endPoint.portLeft();
        const QString portRight = scalarPort ? VhdlPortMap::SCALAR_BOUND : endPoint.portRight();
        const QString signalLeft = scalarSignal ? VhdlPortMap::SCALAR_BOUND : endPoint.signalLeft();
        const QString signalRight = scalarSignal ? VhdlPortMap::SCALAR_BOUND : endPoint.signalRight();

        VhdlPortMap portEnd(endPoint.portName(), portLeft, portRight, instance->portType(endPoint.portName()));
        VhdlPortMap signalEnd(signal->getName(), signalLeft, signalRight, signal->getType());
        // An end is partial when it must be written with an index. A slice 7 to 0 of a port
        // declared 15 to 0 is partial; so is a whole one-bit vector port on a std_logic signal,
        // because VHDL does not let a vector take a scalar. The scalar tests come first, so
        // isWholePort() only sees real numbers.
        portEnd.setPartial(!scalarPort &&
            (scalarSignal || !isWholePort(instance, endPoint.portName(), portLeft, portRight)));
        // The same rule seen from the signal: a slice 7 to 0 is partial once other connections
        // have widened the signal to 15 to 0, or when the port is a scalar.
        signalEnd.setPartial(!scalarSignal && (scalarPort || signalLeft.toLongLong() != signal->getLeft() ||
            signalRight.toLongLong() != signal->getRight()));
        instance->addPortMap(portEnd, signalEnd);
    }
}

// Used for the report in nameRegion() and for the metadata, so that both speak of the same
// architecture. An empty view name, as in a flat run, gives structural.
QString VhdlGenerator2::architectureName() const
{
    return viewName.isEmpty() ? QStringLiteral("structural") : vhdlLegalName(viewName);
}

// Names that must stay as they are get held first, then the components claim theirs and the
// instances come last. If a component and an instance both want fifo, the component was there
// first and the instance has to give way, with _inst as its suffix.
void VhdlGenerator2::nameRegion()
{
    region_->report(tr("entity"), topComponent->getVlnv().getName(), entityName);
    if (!viewName.isEmpty())
    {
        region_->report(tr("architecture"), viewName, architectureName());
    }
    // The entity's generics and ports are named already; the architecture's names give way to them.
    for (const QSharedPointer<VhdlComponentDeclaration>& declaration : qAsConst(componentDeclarations))
    {
        for (const QSharedPointer<VhdlPort>& port : declaration->ports())
        {
            // The component declarations stand inside the architecture and name these types, so no
            // label or signal there may take a type's name.
            region_->holdType(port->getType());
        }
    }
    region_->hold(tr("entity"), entityName);
    // Labels are declared at the start of the architecture, so a name of its own hides a type
    // from every declaration there.
    for (const QString& type : vhdlTypeNames())
    {
        region_->hold(tr("type"), type);
    }

    // A component that gives way is bound to its entity explicitly.
    for (const QSharedPointer<VhdlComponentDeclaration>& declaration : qAsConst(componentDeclarations))
    {
        const QString legal = declaration->getVhdlLegalName();
        const QString name = region_->claim(tr("component"), declaration->getName(), legal, QStringLiteral("_comp"));
        // A different result means that the legal name was taken. Only then is a new name set;
        // otherwise the declaration keeps the one it has.
        if (name != legal)
        {
            declaration->setVhdlName(name);
        }
    }
    for (const QSharedPointer<VhdlComponentInstance>& instance : qAsConst(instances))
    {
        const QString legal = instance->getVhdlLegalName();
        const QString name = region_->claim(tr("instance"), instance->getName(), legal, QStringLiteral("_inst"));
        if (name != legal)
        {
            instance->setVhdlName(name);
        }
    }
}

void VhdlGenerator2::nameReferences()
{
    // Names of units outside the file: each in its legal form, said once.
    QSet<QString> reported;
    // Reports a name the first time it is met for its kind and returns its legal form. The line
    // break in the key keeps kind and name apart, so the same name is reported once as an entity
    // and once as an architecture. An empty name is not reported.
    const auto legal = [this, &reported](const QString& kind, const QString& name) {
        const QString written = vhdlLegalName(name);
        if (!name.isEmpty() && !reported.contains(kind + QLatin1Char('\n') + name))
        {
            reported.insert(kind + QLatin1Char('\n') + name);
            region_->report(kind, name, written);
        }
        return written;
    };
    for (const QSharedPointer<VhdlComponentInstance>& instance : qAsConst(instances))
    {
        // The results are dropped, as these two calls serve the report alone. The libraries below
        // are different: they are replaced in the list by their legal form.
        legal(tr("entity"), instance->getTypeName());
        legal(tr("architecture"), instance->architecture());
    }
    for (QString& libraryName : libraries)
    {
        libraryName = legal(tr("library"), libraryName);
    }
}

// Calling this takes the name in the region, so it is meant for a signal that is really being made
// and not for a mere look at its name.
QString VhdlGenerator2::signalNameFor(const QString& name)
{
    return region_->claim(tr("signal"), name, vhdlLegalName(name), QStringLiteral("_sig"));
}

// Takes the user's declarations and assignments out of the earlier file. True means that the file
// can be replaced without losing them; a file that cannot be read, or whose markers are missing or
// repeated, gives false after the messages.
bool VhdlGenerator2::readUserCode(QIODevice& file)
{
    // A device that is no QFile has no name to check, so it goes straight to the reading and its
    // messages carry an empty file name.
    const QFile* named = qobject_cast<QFile*>(&file);
    const QString fileName = named ? named->fileName() : QString();
    // A named pipe would keep the read waiting for good; a folder says why in the system's words.
    QString refusal = named ? RegularFile::refusal(fileName) : QString();
    QHash<QString, QStringList> descriptions;
    for (const QSharedPointer<VhdlComponentInstance>& instance : qAsConst(instances))
    {
        const QStringList lines = instance->descriptionLinesOfEarlierFiles();
        if (!lines.isEmpty())
        {
            descriptions.insert(instance->getVhdlLegalName(), lines);
        }
    }
    VhdlUserCode code;
    // The refusal is tested first, so that read() is not started at all on a file that was
    // refused.
    const bool read = refusal.isEmpty() && code.read(file, descriptions);
    userDeclarations = code.declarations();
    userAssignments = code.assignments();
    if (!read)
    {
        // No refusal at this point means that the reading itself failed, so the reason comes from
        // the device instead.
        if (refusal.isEmpty())
        {
            refusal = SystemReason::sentence(file.errorString());
        }
        emit errorMessage(tr("File: %1 couldn't be opened for reading").arg(fileName) + QStringLiteral(": ")
            + refusal);
        return false;
    }
    // Both lists are gone through before the result is given, so that one run names everything
    // that has to be put right in the file.
    for (const QString& marker : code.missingMarkers())
    {
        emit errorMessage(tr("File: %1 lacks the marker %2 around the user's code; the file is left as it is.")
            .arg(fileName, marker));
    }
    for (const QString& marker : code.repeatedMarkers())
    {
        emit errorMessage(tr("File: %1 holds the marker %2 more than once; the file is left as it is.")
            .arg(fileName, marker));
    }
    return code.missingMarkers().isEmpty() && code.repeatedMarkers().isEmpty();
}

// Relies on the model that parse() leaves, and returns true only after the commit. Each failure
// after the test for an empty path sends its reason as an error message.
bool VhdlGenerator2::generate(const QString& outputPath)
{
    if (outputPath.isEmpty())
    {
        return false;
    }
    QFile existing(outputPath);
    // Without the old user code the file is not replaced, so that nothing of it is lost.
    if (existing.exists() && !readUserCode(existing))
    {
        return false;
    }

    SafeFileWriter file(outputPath);
    if (!file.open())
    {
        emit errorMessage(tr("File: ") + outputPath + tr(" couldn't be opened for writing") + QStringLiteral(": ")
            + file.reason());
        return false;
    }
    emit noticeMessage(tr("Writing the vhdl file..."));

    // The whole text first: the file takes it in one write, whose failure says why.
    QByteArray content;
    QTextStream stream(&content, QIODevice::WriteOnly);
    // Set before any text is written, as otherwise the stream would encode with the codec of the
    // system's locale. The encoding is taken from VhdlUserCode, the class that reads the user's
    // code back on the next run.
    stream.setCodec(VhdlUserCode::fileEncoding());
    VhdlFileWriter(*this).write(stream, QFileInfo(outputPath).fileName());
    // QTextStream buffers its output, so without the flush the end of the text could be missing
    // from content.
    stream.flush();
    // commit() is reached only when the whole text was taken, so a failed write is not committed.
    // Both failures share one message, with the reason from the writer.
    if (!file.write(content) || !file.commit())
    {
        emit errorMessage(tr("File: ") + outputPath + tr(" couldn't be written: %1").arg(file.reason()));
        return false;
    }
    emit noticeMessage(tr("Done writing the vhdl file."));
    return true;
}

// Must follow a successful parse(), since the component, the view name and the entity name come
// from there. Entity and architecture are handed over in their legal forms, not as the component
// and the view spell them.
bool VhdlGenerator2::addGeneratedFileToMetadata(const QString& vhdlFilePath)
{
    VhdlMetadataRecorder recorder(library, topComponent, viewName, entityName, architectureName());
    // Connected before record() runs, because the recorder lives only as long as this call and its
    // messages would otherwise reach nobody.
    connect(&recorder, &VhdlMetadataRecorder::noticeMessage, this, &VhdlGenerator2::noticeMessage);
    connect(&recorder, &VhdlMetadataRecorder::errorMessage, this, &VhdlGenerator2::errorMessage);
    return recorder.record(vhdlFilePath);
}
