/*
 * Puts whole design hierarchies on disk as XML. The small functions build components, views,
 * designs and configurations from short texts such as "instance.bus" or "name[l:r]";
 * writeEveryCase() and writeRealPatterns() combine them into complete libraries and hand each
 * finished document to a LibraryFolder. Documents refer to one another only by VLNV, and views and
 * instantiations only by name, so these texts have to agree exactly. A document is written as it
 * stands at that moment: changes made after the call do not reach the file.
 */
#pragma once

// Documents of design hierarchies for the generator tests, built in code and written into a
// library folder with the document model's writers.

#include "ComponentFixture.h"

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/General.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/Range.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/ComponentWriter.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/AbstractionDefinitionWriter.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/BusDefinitionWriter.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/DesignWriter.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/DesignConfigurationWriter.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace HierarchyFixture
{
// Uses the same vendor, library and version as ComponentFixture::component(), so a reference built
// from a bare name matches a component built there under that name.
inline VLNV vlnv(VLNV::IPXactType type, const QString& name)
{
    return VLNV(type, "corvena.org", "ip", name, "1.0");
}

inline QSharedPointer<ConfigurableVLNVReference> reference(VLNV::IPXactType type, const QString& name)
{
    return QSharedPointer<ConfigurableVLNVReference>::create(vlnv(type, name));
}

// Writes each document as <name>.xml into the folder.
class LibraryFolder
{
public:
    // Creates the folder together with missing parents; an existing one is kept with its files.
    explicit LibraryFolder(const QString& path) : path_(path) { QDir().mkpath(path); }

    void write(QSharedPointer<Document> document) const
    {
        // Only the name part of the VLNV goes into the file name, so documents of one folder need
        // different names even when their types differ. That is why a bus is called "data" and its
        // abstraction "data.absDef".
        QFile file(path_ + "/" + document->getVlnv().getName() + ".xml");
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QXmlStreamWriter writer(&file);
        // The casts find the real type of the document, since each type has its own writer. A
        // further type of document needs a branch here; without one, its file would be created but
        // stay empty.
        if (auto component = document.dynamicCast<Component>())
        {
            ComponentWriter().writeComponent(writer, component);
        }
        else if (auto design = document.dynamicCast<Design>())
        {
            DesignWriter().writeDesign(writer, design);
        }
        else if (auto configuration = document.dynamicCast<DesignConfiguration>())
        {
            DesignConfigurationWriter().writeDesignConfiguration(writer, configuration);
        }
        else if (auto abstraction = document.dynamicCast<AbstractionDefinition>())
        {
            AbstractionDefinitionWriter().writeAbstractionDefinition(writer, abstraction);
        }
        else if (auto bus = document.dynamicCast<BusDefinition>())
        {
            BusDefinitionWriter().writeBusDefinition(writer, bus);
        }
    }

private:
    QString path_;
};

inline QSharedPointer<Parameter> addParameter(QSharedPointer<Component> component, const QString& name,
                                              const QString& value, const QString& resolve = QString())
{
    // The id comes from the name: "WIDTH" becomes "id_width", and that is the text which bounds
    // and other values have to use.
    QSharedPointer<Parameter> parameter = ComponentFixture::parameter(name, "id_" + name.toLower(), value);
    // Without a resolve text the parameter keeps the setting it was created with.
    if (!resolve.isEmpty())
    {
        parameter->setValueResolve(resolve);
    }
    component->getParameters()->append(parameter);
    return parameter;
}

// "name[l:r]" into the name and the range; no brackets give empty bounds.
inline QString splitRange(const QString& text, QString& left, QString& right)
{
    // For "irq[3:0]" the captures are "irq", "3" and "0". Both brackets and the colon are
    // required: "irq[3]" does not match and comes back whole as the name.
    const QRegularExpressionMatch match = QRegularExpression("^([^\\[]*)\\[([^:]*):([^\\]]*)\\]$").match(text);
    if (!match.hasMatch())
    {
        // Clearing matters because callers pass the same two variables again for a second text;
        // bounds of the first would otherwise stick to the second.
        left.clear();
        right.clear();
        return text;
    }
    left = match.captured(2);
    right = match.captured(3);
    return match.captured(1);
}

// Port maps written "LOGICAL[l:r]=physical[l:r]", each range optional, on the abstraction
// definition "data.absDef" unless another reference is given.
inline QSharedPointer<BusInterface> addBusInterface(QSharedPointer<Component> component, const QString& name,
                                                    const QStringList& maps,
                                                    const QString& abstraction = QStringLiteral("data.absDef"))
{
    QSharedPointer<BusInterface> busInterface = QSharedPointer<BusInterface>::create();
    busInterface->setName(name);
    // The mode is the same for all interfaces built here, so a test that needs another one has to
    // set it on the returned object.
    busInterface->setInterfaceMode(General::SLAVE);
    busInterface->setBusType(ConfigurableVLNVReference(vlnv(VLNV::BUSDEFINITION, "data")));
    QSharedPointer<AbstractionType> type = QSharedPointer<AbstractionType>::create();
    type->setAbstractionRef(reference(VLNV::ABSTRACTIONDEFINITION, abstraction));
    for (const QString& map : maps)
    {
        QString left;
        QString right;
        QSharedPointer<PortMap> portMap = QSharedPointer<PortMap>::create();
        // For "VALID=irq[2:2]", the logical side is "VALID" with no range and the physical side is
        // "irq" with the part select 2:2.
        auto logical = QSharedPointer<PortMap::LogicalPort>::create(splitRange(map.section('=', 0, 0), left, right));
        // The logical bounds must be used before the physical text is split, since that call
        // overwrites both variables.
        if (!left.isEmpty())
        {
            logical->range = QSharedPointer<Range>::create(left, right);
        }
        auto physical = QSharedPointer<PortMap::PhysicalPort>::create(splitRange(map.section('=', 1), left, right));
        if (!left.isEmpty())
        {
            // The physical side keeps its bounds as a part select, the logical side as a range;
            // the two are different types in the document model.
            physical->partSelect = QSharedPointer<PartSelect>::create(left, right);
        }
        portMap->setLogicalPort(logical);
        portMap->setPhysicalPort(physical);
        type->getPortMaps()->append(portMap);
    }
    busInterface->getAbstractionTypes()->append(type);
    component->getBusInterfaces()->append(busInterface);
    return busInterface;
}

// A view that names the design and configuration instantiations it adds; an empty name adds none.
inline QSharedPointer<View> addHierarchicalView(QSharedPointer<Component> component, const QString& viewName,
                                                const QString& design, const QString& configuration)
{
    // The instantiations take their names from the view: "structure" gives "structure_design" and
    // "structure_configuration". Two views of one component therefore need different names.
    QSharedPointer<View> view = QSharedPointer<View>::create(viewName);
    if (!design.isEmpty())
    {
        QSharedPointer<DesignInstantiation> instantiation =
            QSharedPointer<DesignInstantiation>::create(viewName + "_design");
        instantiation->setDesignReference(reference(VLNV::DESIGN, design));
        component->getDesignInstantiations()->append(instantiation);
        // The view refers to the instantiation by name, so renaming the instantiation later would
        // break the link unless the view is changed too.
        view->setDesignInstantiationRef(instantiation->name());
    }
    if (!configuration.isEmpty())
    {
        QSharedPointer<DesignConfigurationInstantiation> instantiation =
            QSharedPointer<DesignConfigurationInstantiation>::create(viewName + "_configuration");
        instantiation->setDesignConfigurationReference(reference(VLNV::DESIGNCONFIGURATION, configuration));
        component->getDesignConfigurationInstantiations()->append(instantiation);
        view->setDesignConfigurationInstantiationRef(instantiation->name());
    }
    component->getViews()->append(view);
    return view;
}

// Values written "id=value".
inline QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>> values(const QStringList& texts)
{
    auto list = QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>>::create();
    for (const QString& text : texts)
    {
        // The constructor takes the value first and the id second, the reverse of the text.
        // "type=8" gives the value "8" for the id "type". The text is split at the first equals
        // sign, so a value may contain further ones.
        list->append(QSharedPointer<ConfigurableElementValue>::create(text.section('=', 1), text.section('=', 0, 0)));
    }
    return list;
}

// The component is named without its version or vendor, as reference() fills those in. The
// configurable values address parameters by id, not by name.
inline void addInstance(QSharedPointer<Design> design, const QString& name, const QString& component,
                        const QStringList& configurableValues = QStringList(), const QString& description = QString())
{
    QSharedPointer<ComponentInstance> instance =
        QSharedPointer<ComponentInstance>::create(name, reference(VLNV::COMPONENT, component));
    instance->setConfigurableElementValues(values(configurableValues));
    instance->setDescription(description);
    design->getComponentInstances()->append(instance);
}

// Interfaces written "instance.bus"; hierarchical ones name the top's bus interface alone.
inline void addInterconnection(QSharedPointer<Design> design, const QString& name, const QString& start,
                               const QStringList& active, const QStringList& hierarchical = QStringList())
{
    // Splits at the first dot: "u_sink.irq0" becomes the instance "u_sink" and its bus interface
    // "irq0".
    auto activeInterface = [](const QString& text) {
        return QSharedPointer<ActiveInterface>::create(text.section('.', 0, 0), text.section('.', 1));
    };
    // The start interface is part of the constructor, so the lists below hold only the further
    // ends. An empty active list is valid when the other end is an interface of the top.
    QSharedPointer<Interconnection> interconnection =
        QSharedPointer<Interconnection>::create(name, activeInterface(start));
    for (const QString& text : active)
    {
        interconnection->getActiveInterfaces()->append(activeInterface(text));
    }
    for (const QString& text : hierarchical)
    {
        interconnection->getHierInterfaces()->append(QSharedPointer<HierInterface>::create(text));
    }
    design->getInterconnections()->append(interconnection);
}

// Internal references written "instance.port[l:r]", external ones "port[l:r]"; ranges optional.
inline void addAdHoc(QSharedPointer<Design> design, const QString& name, const QStringList& internal,
                     const QStringList& external, const QString& tiedValue = QString())
{
    QSharedPointer<AdHocConnection> connection = QSharedPointer<AdHocConnection>::create(name);
    // Set in each case; an empty text stands for a connection without a tie-off.
    connection->setTiedValue(tiedValue);
    // Serves both kinds of reference: internal ones pass the name of their instance, external ones
    // an empty string.
    auto portReference = [](const QString& text, const QString& instance) {
        QString left;
        QString right;
        QSharedPointer<PortReference> reference =
            QSharedPointer<PortReference>::create(splitRange(text, left, right), instance);
        // No range means that the reference has no part select and so names the port as a whole.
        if (!left.isEmpty())
        {
            reference->setPartSelect(QSharedPointer<PartSelect>::create(left, right));
        }
        return reference;
    };
    for (const QString& text : internal)
    {
        // The instance is cut off at the first dot before the range is split. "u_a.p[3:0]" passes
        // "p[3:0]" and "u_a".
        connection->getInternalPortReferences()->append(portReference(text.section('.', 1), text.section('.', 0, 0)));
    }
    for (const QString& text : external)
    {
        connection->getExternalPortReferences()->append(portReference(text, QString()));
    }
    design->getAdHocConnections()->append(connection);
}

// View configurations written "instance=view" or "instance=view:id=value,id=value".
inline QSharedPointer<DesignConfiguration> configuration(const QString& name, const QString& design,
                                                         const QStringList& viewConfigurations)
{
    QSharedPointer<DesignConfiguration> configuration =
        QSharedPointer<DesignConfiguration>::create(vlnv(VLNV::DESIGNCONFIGURATION, name));
    configuration->setDesignRef(vlnv(VLNV::DESIGN, design));
    for (const QString& text : viewConfigurations)
    {
        const QString instance = text.section('=', 0, 0);
        // Everything after the first equals sign stays together, so the equals signs in the values
        // survive. "u_a=rtl:x=1,y=2" leaves "rtl:x=1,y=2", which gives the view "rtl" and the
        // values "x=1" and "y=2".
        const QString rest = text.section('=', 1);
        QSharedPointer<ViewConfiguration> viewConfiguration = QSharedPointer<ViewConfiguration>::create(instance);
        viewConfiguration->setViewReference(rest.section(':', 0, 0));
        const QString valueTexts = rest.section(':', 1);
        // For "u_sink=rtl" there is no text after a colon. Splitting an empty string would give
        // one empty entry and with it a value without an id, so empty parts are skipped.
        viewConfiguration->setViewConfigurableElements(values(valueTexts.split(',', Qt::SkipEmptyParts)));
        configuration->getViewConfigurations()->append(viewConfiguration);
    }
    return configuration;
}

inline QSharedPointer<Design> design(const QString& name)
{
    return QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, name));
}

// The bus of every fixture: DATA, VALID and DFLT, whose default is 1.
inline void writeBus(const LibraryFolder& folder)
{
    QSharedPointer<BusDefinition> bus = QSharedPointer<BusDefinition>::create();
    bus->setVlnv(vlnv(VLNV::BUSDEFINITION, "data"));
    // The definition is written under the name that addBusInterface() refers to; the abstraction
    // below points back to it through its bus type.
    folder.write(bus);

    QSharedPointer<AbstractionDefinition> abstraction = QSharedPointer<AbstractionDefinition>::create();
    abstraction->setVlnv(vlnv(VLNV::ABSTRACTIONDEFINITION, "data.absDef"));
    abstraction->setBusType(bus->getVlnv());
    for (const QString& name : {QStringLiteral("DATA"), QStringLiteral("VALID"), QStringLiteral("DFLT")})
    {
        QSharedPointer<PortAbstraction> port = QSharedPointer<PortAbstraction>::create();
        port->setLogicalName(name);
        port->setWire(QSharedPointer<WireAbstraction>::create());
        // Only DFLT has a default, so an interface that leaves DFLT unmapped can be told apart
        // from one that leaves DATA or VALID unmapped.
        if (name == "DFLT")
        {
            port->setDefaultValue("1");
        }
        abstraction->getLogicalPorts()->append(port);
    }
    folder.write(abstraction);
}

// A flat view "rtl" on an instantiation of that module name, with module parameters written
// "NAME=value:resolve" whose ids are "id_" + the lower-case name + "_module".
inline QSharedPointer<ComponentInstantiation> addRtlView(QSharedPointer<Component> component, const QString& moduleName,
                                                        const QStringList& moduleParameters = QStringList())
{
    // The instantiation is named after the component, not after the module. A second call on the
    // same component gives the same name again, and also a second view "rtl", so the caller has to
    // rename one of each.
    QSharedPointer<ComponentInstantiation> instantiation =
        QSharedPointer<ComponentInstantiation>::create(component->getVlnv().getName() + "_rtl");
    instantiation->setLanguage("verilog");
    instantiation->setModuleName(moduleName);
    for (const QString& text : moduleParameters)
    {
        QSharedPointer<ModuleParameter> parameter = QSharedPointer<ModuleParameter>::create();
        const QString name = text.section('=', 0, 0);
        parameter->setName(name);
        // The suffix keeps this id apart from that of a component parameter of the same name. In
        // "WIDTH=id_width:generated", the value id_width means the component's WIDTH, while the
        // module parameter itself is id_width_module.
        parameter->setValueId("id_" + name.toLower() + "_module");
        // The value ends at the first colon, so it cannot contain one itself; what follows is the
        // resolve text, empty when there is no colon.
        parameter->setValue(text.section('=', 1).section(':', 0, 0));
        parameter->setValueResolve(text.section(':', 1));
        instantiation->getModuleParameters()->append(parameter);
    }
    component->getComponentInstantiations()->append(instantiation);
    QSharedPointer<View> view = QSharedPointer<View>::create("rtl");
    view->setComponentInstantiationRef(instantiation->name());
    component->getViews()->append(view);
    return instantiation;
}

// One hierarchy that holds every case the generator must write as legal Verilog: ports that
// several interfaces map bit by bit, wires named after ports and instances, names Verilog
// refuses, ports driven twice, tie-offs, parameters of one name and a VHDL module name.
inline void writeEveryCase(const LibraryFolder& folder)
{
    writeBus(folder);

    QSharedPointer<Component> source = ComponentFixture::component("source");
    // The port q belongs to no interface and is reached by ad-hoc connections alone, whereas irq
    // is reached through the bus.
    ComponentFixture::addPort(source, "q", DirectionTypes::OUT);
    ComponentFixture::addPort(source, "irq", DirectionTypes::OUT);
    addBusInterface(source, "irq_out", {"VALID=irq"});
    addRtlView(source, "source(rtl)");
    folder.write(source);

    QSharedPointer<Component> sink = ComponentFixture::component("sink");
    // The id is id_width, the same that the top gives its own WIDTH further down. The defaults
    // differ, 8 here and 4 there, so a mix-up shows in the port t: [7:0] would become [3:0].
    addParameter(sink, "WIDTH", "8", "user");
    addParameter(sink, "SEED", "3", "user");
    ComponentFixture::addPort(sink, "clk", DirectionTypes::IN);
    ComponentFixture::addPort(sink, "d", DirectionTypes::IN);
    ComponentFixture::addPort(sink, "irq", DirectionTypes::IN, "3", "0");
    ComponentFixture::addPort(sink, "t", DirectionTypes::IN, "id_width - 1", "0");
    ComponentFixture::addPort(sink, "en0", DirectionTypes::IN);
    ComponentFixture::addPort(sink, "en1", DirectionTypes::IN);
    ComponentFixture::addPort(sink, "en2", DirectionTypes::IN);
    // Each interface maps VALID to a single bit of the same port: irq2 takes irq[2:2]. Together
    // the four cover irq[3:0] once.
    for (int bit = 0; bit < 4; ++bit)
    {
        const QString slice = QString::number(bit);
        QSharedPointer<BusInterface> irq = addBusInterface(sink, "irq" + slice,
                                                           {"VALID=irq[" + slice + ":" + slice + "]"});
        if (bit == 0)
        {
            // This parameter belongs to the interface, not to the component, and the module
            // parameter DEPTH refers to its id. It sits on the first interface only, because an id
            // should occur once in a document.
            irq->getParameters()->append(ComponentFixture::parameter("BUS_DEPTH", "id_bus_depth", "4"));
        }
    }
    addBusInterface(sink, "clk_if", {"VALID=clk"});
    // WIDTH and DEPTH take their values by id, from the component (8) and from the interface (4);
    // FLAG holds a literal.
    QSharedPointer<ComponentInstantiation> sinkRtl =
        addRtlView(sink, "sink", {"WIDTH=id_width:generated", "DEPTH=id_bus_depth:generated", "FLAG=1:user"});
    // The boolean type is meant for FLAG, which is reached as the last entry, so it has to stay at
    // the end of the list above.
    sinkRtl->getModuleParameters()->last()->setAttribute("dataType", "boolean");
    folder.write(sink);

    QSharedPointer<Component> chip = ComponentFixture::component("chip");
    addParameter(chip, "WIDTH", "4");
    ComponentFixture::addPort(chip, "clk", DirectionTypes::IN);
    // Carries the very name that the wire for port q of the instance u_src0 would get from joining
    // instance and port.
    ComponentFixture::addPort(chip, "u_src0_q", DirectionTypes::OUT);
    // The range runs from 8 down to 1, so its lowest bit has the index 1, not 0.
    ComponentFixture::addPort(chip, "led", DirectionTypes::OUT, "8", "1");
    ComponentFixture::addPort(chip, "flag", DirectionTypes::OUT);
    ComponentFixture::addPort(chip, "tied", DirectionTypes::OUT);
    addBusInterface(chip, "clk_top", {"VALID=clk"});
    QSharedPointer<View> structure = addHierarchicalView(chip, "structure", "chip_design", "chip_cfg");
    // addRtlView() is called for its instantiation, which the view "structure" then shares: one
    // view leads both to the design and to the module name.
    structure->setComponentInstantiationRef(addRtlView(chip, "chip", {"WIDTH=id_width:generated"})->name());
    // Drops the view "rtl" that addRtlView() has just appended and keeps its instantiation. This
    // works only while that view is the last one, so no other view may be added in between.
    chip->getViews()->removeLast();
    folder.write(chip);

    QSharedPointer<Design> design = HierarchyFixture::design("chip_design");
    QStringList views;
    for (int index = 0; index < 4; ++index)
    {
        const QString name = "u_src" + QString::number(index);
        addInstance(design, name, "source");
        views.append(name + "=rtl");
        // Source number N drives bit N of the sink's irq port, since interface irqN maps just that
        // bit.
        addInterconnection(design, "ic" + QString::number(index), name + ".irq_out",
                           {"u_sink.irq" + QString::number(index)});
    }
    addInstance(design, "u_sink", "sink");
    views.append("u_sink=rtl");
    // There is no second instance on this connection: its other end is the interface clk_top of
    // the chip.
    addInterconnection(design, "icclk", "u_sink.clk_if", {}, {"clk_top"});
    // The sink's clk is now connected twice to the chip's clk, once through the bus above and once
    // here.
    addAdHoc(design, "clk", {"u_sink.clk"}, {"clk"});
    addAdHoc(design, "q_out", {"u_src0.q"}, {"u_src0_q"});
    // The connection shares its name with an instance. Nets and instances share one name space
    // within a Verilog module, so the wire cannot simply take this name.
    addAdHoc(design, "u_sink", {"u_src1.q", "u_sink.d"}, {});
    // A one-bit output meets bit 1 of led, the lowest of [8:1]; the other seven bits have no
    // driver.
    addAdHoc(design, "led", {"u_src2.q"}, {"led[1:1]"});
    // Two outputs meet on one port of the top, and u_src1.q already feeds the sink through the
    // connection above. The hyphen is not allowed in a plain Verilog identifier.
    addAdHoc(design, "two-drivers", {"u_src3.q", "u_src1.q"}, {"flag"});
    // The value is eight bits wide, as is the port t at its default width.
    addAdHoc(design, "tie_t", {"u_sink.t"}, {}, "8'hA5");
    // One value for two inputs, given without a size.
    addAdHoc(design, "tie_both", {"u_sink.en0", "u_sink.en1"}, {}, "1");
    // The constant goes both into an instance and out through a port of the top.
    addAdHoc(design, "tied", {"u_sink.en2"}, {"tied"}, "1'b0");
    folder.write(design);
    // Comes after the loop and the sink, because the list of views must name all five instances by
    // then.
    folder.write(configuration("chip_cfg", "chip_design", views));
}

// The patterns of real libraries that a first pass let through: a leaf whose module name is
// unlike its component name, instantiated by a design without configuration; parameters
// holding booleans, file names, bare words and strings, with plain-name ids; and a module, its
// ports, a parameter, an instance, a wire and a port of the top named after keywords.
inline void writeRealPatterns(const LibraryFolder& folder)
{
    QSharedPointer<Component> ram = ComponentFixture::component("ahbram");
    // Each text reads "name=value:type", and the type may be empty. In "depth=2 ** abits:", the
    // value refers to another parameter by its id and gives 1024 with abits at 10.
    const QStringList ramParameters = {"split_slv0=false:bit", "code_file=master.tbl:", "mapfile=apbmstMapFile.map:",
        "endianness=TLM_BIG_ENDIAN:", "kind=ram:string", "abits=10:", "depth=2 ** abits:"};
    for (const QString& text : ramParameters)
    {
        const QString name = text.section('=', 0, 0);
        // The name serves as the id too, unlike in addParameter(). Expressions can then use
        // "abits" directly, and instances set "kind" rather than "id_kind".
        QSharedPointer<Parameter> parameter =
            ComponentFixture::parameter(name, name, text.section('=', 1).section(':', 0, 0));
        parameter->setType(text.section(':', 1));
        parameter->setValueResolve("user");
        ram->getParameters()->append(parameter);
    }
    ComponentFixture::addPort(ram, "clk", DirectionTypes::IN);
    // With abits at 10 the range is [9:0], which fits the ten-bit constant tied to it in the
    // design.
    ComponentFixture::addPort(ram, "addr", DirectionTypes::IN, "abits - 1", "0");
    ComponentFixture::addPort(ram, "q", DirectionTypes::OUT, "31", "0");
    addRtlView(ram, "ahbram_vhd")->setLanguage("vhdl");
    // Renamed before the next call, which adds another view called "rtl".
    ram->getViews()->last()->setName("behav");
    // Both calls name their instantiation "ahbram_rtl", so the second is renamed to keep the two
    // apart; the first keeps that name, and its view still finds it.
    addRtlView(ram, "leon2Ahbram")->setName("ahbram_verilog");
    // The view was linked to the old name when it was created. Without this line it would lead to
    // the VHDL instantiation.
    ram->getViews()->last()->setComponentInstantiationRef("ahbram_verilog");
    folder.write(ram);

    // This component gets neither a view nor an instantiation, so no module name is given apart
    // from the name of the component.
    QSharedPointer<Component> noc = ComponentFixture::component("interconnect");
    noc->getParameters()->append(ComponentFixture::parameter("type", "type", "4"));
    // W follows from type: 4 * 2 gives 8 and the port data the range [7:0]. An instance that sets
    // type to 8 gets 16 and [15:0].
    noc->getParameters()->append(ComponentFixture::parameter("W", "W", "type * 2"));
    // Only type, the first entry, is marked as set by the user; W is left to follow it.
    noc->getParameters()->first()->setValueResolve("user");
    ComponentFixture::addPort(noc, "logic", DirectionTypes::IN);
    ComponentFixture::addPort(noc, "output", DirectionTypes::OUT);
    ComponentFixture::addPort(noc, "data", DirectionTypes::OUT, "W - 1", "0");
    folder.write(noc);

    QSharedPointer<Component> chip = ComponentFixture::component("chip");
    ComponentFixture::addPort(chip, "clk", DirectionTypes::IN);
    ComponentFixture::addPort(chip, "interconnect", DirectionTypes::OUT);
    ComponentFixture::addPort(chip, "q", DirectionTypes::OUT, "31", "0");
    ComponentFixture::addPort(chip, "valid", DirectionTypes::OUT);
    // The empty last text means that no configuration is referenced, so nothing selects a view for
    // the instances below.
    addHierarchicalView(chip, "structure", "chip_design", "");
    folder.write(chip);

    QSharedPointer<Design> design = HierarchyFixture::design("chip_design");
    // Overrides a boolean, a file name and a string; mapfile, endianness, abits and depth keep
    // their defaults.
    addInstance(design, "u_ram", "ahbram", {"split_slv0=true", "code_file=boot.tbl", "kind=rom"});
    addInstance(design, "bit", "interconnect", {"type=8"});
    // The second instance sets nothing, so it keeps type at 4 while the one above has 8. The two
    // need different widths from the same module.
    addInstance(design, "u_noc", "interconnect");
    addAdHoc(design, "clk", {"u_ram.clk"}, {"clk"});
    addAdHoc(design, "q", {"u_ram.q"}, {"q"});
    // The connection, the port of the top and the instantiated component all have the same name
    // here.
    addAdHoc(design, "interconnect", {"bit.output"}, {"interconnect"});
    addAdHoc(design, "wire", {"u_noc.output"}, {"valid"});
    // The three tie-offs cover the inputs left over, so each input of the instances has a source.
    addAdHoc(design, "tie_addr", {"u_ram.addr"}, {}, "10'd0");
    addAdHoc(design, "tie_logic", {"bit.logic"}, {}, "1'b1");
    addAdHoc(design, "tie_noc", {"u_noc.logic"}, {}, "1'b0");
    folder.write(design);
}
}
