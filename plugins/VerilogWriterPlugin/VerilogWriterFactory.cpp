/*
 * Turns a component or a design into a VerilogDocument, a tree of writers that produces the text
 * later. A component gets a header and a module writer plus the text kept from an existing file; a
 * design also gets groups of wires, assignments and instances, which are filled first and then
 * added to the module writer in a fixed order. ModuleNets decides which nets exist and what they
 * are called. Problems go to the message passer and, where they are refusals, into the document as
 * well. The sets of reported keys belong to the factory, so one factory does not repeat a message
 * over several documents.
 */
#include "VerilogWriterFactory.h"

#include "CommentWriter.h"
#include "ComponentInstanceVerilogWriter.h"
#include "ComponentVerilogWriter.h"
#include "InterfaceDirectionNameSorter.h"
#include "MessagePasser.h"
#include "MetaDesign.h"
#include "MetaInstance.h"
#include "MetaInterconnection.h"
#include "MetaPort.h"
#include "MetaRemapState.h"
#include "MetaWire.h"
#include "ModuleNets.h"
#include "TextBodyWriter.h"
#include "VerilogAssignmentWriter.h"
#include "VerilogDocument.h"
#include "VerilogHeaderWriter.h"
#include "VerilogSyntax.h"
#include "VerilogTopDefaultWriter.h"
#include "VerilogWireWriter.h"
#include "WriterGroup.h"

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/design/ComponentInstance.h>

#include <common/Utils.h>

#include <QSet>
#include <QSettings>

namespace
{
QSharedPointer<CommentWriter> indentedComment(const QString& text)
{
    auto writer = QSharedPointer<CommentWriter>::create(text);
    writer->setIndent(4);
    return writer;
}

bool isInout(const QSharedPointer<MetaPort>& port)
{
    return port->port->getDirection() == DirectionTypes::INOUT;
}

// True when at least one hierarchical port of the wire is an inout. The design writers declare no
// wire of their own in that case. Each port in the list must hold a model port, since isInout
// follows the pointer unchecked.
bool reachesInout(const QSharedPointer<MetaWire>& wire)
{
    for (const QSharedPointer<MetaPort>& port : wire->hierarchicalPorts)
    {
        if (isInout(port))
        {
            return true;
        }
    }
    return false;
}

// The names that the module's header declares in its scope: each parameter once, as the writer
// declares it, and every port that is declared.
QStringList declaredNames(const QSharedPointer<MetaComponent>& component)
{
    QStringList names;
    for (const QSharedPointer<Parameter>& parameter : *component->getParameters())
    {
        if (!parameter->name().isEmpty() && !names.contains(parameter->name()))
        {
            names.append(parameter->name());
        }
    }
    for (const QSharedPointer<MetaPort>& port : *component->getPorts())
    {
        const DirectionTypes::Direction direction = port->port->getDirection();
        if (direction == DirectionTypes::IN || direction == DirectionTypes::OUT || direction == DirectionTypes::INOUT)
        {
            // Unlike parameters, ports are added without a check for duplicates or empty names: a
            // repeated name must stay twice for sameIdentifiers to pair it, and an empty one must
            // reach reportNames to be refused.
            names.append(port->port->name());
        }
    }
    return names;
}
}

// The flag is kept as a pointer and read when writers are created, so it must not be null and must
// outlive the factory's use. The one sorter is shared by all instance writers.
VerilogWriterFactory::VerilogWriterFactory(LibraryInterface* library, MessagePasser* messages, bool* writerFlag,
                                           const QString& toolVersion, const QString& generatorVersion)
    : library(library), messages(messages), writerFlag(writerFlag), generatorVersion(generatorVersion),
      toolVersion(toolVersion), sorter(QSharedPointer<InterfaceDirectionNameSorter>::create())
{
}

QSharedPointer<GenerationOutput> VerilogWriterFactory::createComponentOutput(const QString& outputPath,
                                                                             QSharedPointer<MetaComponent> component)
{
    QSharedPointer<VerilogDocument> document = initializeDocument(component);
    document->fileName = component->getModuleName() + ".v";
    document->vlnvText = component->getComponent()->getVlnv().toString();
    // A file that cannot be read is not written over; the document says so until another folder
    // or file name is chosen.
    document->setKeptText(QString(), QString());
    QString error;
    // A failed read does not stop the method: the caller still gets a document, and the reason is
    // sent as an error message.
    if (!document->readKeptText(outputPath, error))
    {
        emit messages->errorMessage(error);
    }

    reportRefusedModuleName(component);
    document->refusals.append(component->getRefusals());
    reportNames(component, QStringList(), *document);
    reportRemapStates(component, *document);
    return document;
}

// Builds the document in two steps, writers first and their order second, and then collects the
// refusals of the sub-instances, the top component and the nets. It takes no output path and reads
// no existing file.
QSharedPointer<GenerationOutput> VerilogWriterFactory::createDesignOutput(QSharedPointer<MetaDesign> design)
{
    QSharedPointer<MetaInstance> top = design->getTopInstance();
    QSharedPointer<VerilogDocument> document = initializeDocument(top);
    document->fileName = top->getModuleName() + ".v";
    document->vlnvText = top->getComponent()->getVlnv().toString();

    // Needed before the writers are set up, because they ask it for wire names and for which nets
    // to declare. Its refusals are appended at the end.
    const ModuleNets nets(design, messages);
    initializeDesignWriters(design, document, nets);
    addWritersToTopInDesiredOrder(document);

    reportRefusedModuleName(top);
    QStringList instanceNames;
    for (const QSharedPointer<MetaInstance>& instance : *design->getSubInstances())
    {
        reportRefusedModuleName(instance);
        // The instance names are left out here, since they belong to the top module's scope and
        // not to that of the instantiated component. A component used several times passes here
        // each time; the reported keys keep its messages from repeating.
        reportNames(instance, QStringList(), *document);
        instanceNames.append(instance->getComponentInstance()->getInstanceName());
        document->refusals.append(instance->getRefusals());
    }
    document->refusals.append(top->getRefusals());
    // The module's own scope, with its instances; the nets keep clear of these names and say
    // where two of them meet.
    reportNames(top, instanceNames, *document, false);
    document->refusals.append(nets.refusals());
    return document;
}

QString VerilogWriterFactory::getLanguageName() const
{
    return VerilogSyntax::languageName;
}

QSharedPointer<VerilogDocument> VerilogWriterFactory::initializeDocument(QSharedPointer<MetaComponent> component)
{
    const QString author = Utils::getUserName(QSettings());
    const VLNV vlnv = component->getComponent()->getVlnv();
    const QString xmlPath = library->getPath(vlnv);

    auto document = QSharedPointer<VerilogDocument>::create();
    document->headerWriter = QSharedPointer<VerilogHeaderWriter>::create(vlnv, xmlPath, author,
        component->getComponent()->getDescription(), toolVersion, generatorVersion);
    document->topWriter = QSharedPointer<ComponentVerilogWriter>::create(component, *writerFlag);
    return document;
}

// Creates fresh groups and fills them from the design. It has to run before
// addWritersToTopInDesiredOrder, which hands these very groups to the module writer.
void VerilogWriterFactory::initializeDesignWriters(QSharedPointer<MetaDesign> design,
                                                   QSharedPointer<VerilogDocument> document, const ModuleNets& nets)
{
    document->instanceWriters.clear();
    document->topDefaultWriters = QSharedPointer<WriterGroup>::create();
    document->interconnectionWires = QSharedPointer<WriterGroup>::create();
    document->adHocWires = QSharedPointer<WriterGroup>::create();
    document->instancePortWires = QSharedPointer<WriterGroup>::create();
    document->topPortAssignments = QSharedPointer<WriterGroup>::create();
    document->instanceAssignments = QSharedPointer<WriterGroup>::create();

    const QSharedPointer<MetaInstance> top = design->getTopInstance();
    if (!top->getPorts()->isEmpty())
    {
        document->topPortAssignments->add(indentedComment("Assignments for the ports of the encompassing component:"));
    }
    for (const QSharedPointer<MetaPort>& port : *top->getPorts())
    {
        if (port->lowerAssignments.isEmpty())
        {
            // A port that nothing inside the design drives or reads falls back to its default. The
            // writer itself drops inputs and ports without a default value, so no check is needed
            // here.
            document->topDefaultWriters->add(QSharedPointer<VerilogTopDefaultWriter>::create(port));
            continue;
        }
        for (const QSharedPointer<MetaPortAssignment>& assignment : port->lowerAssignments)
        {
            // An inout joined to a wire gets no assign, while one whose assignment has no wire, as
            // with a constant, may still get it. In both directions the nets have the last word.
            if ((!isInout(port) || assignment->wire.isNull()) && nets.isWritten(assignment))
            {
                document->topPortAssignments->add(
                    QSharedPointer<VerilogAssignmentWriter>::create(VerilogSyntax::identifier(port->port->name()),
                                                                    assignment, port, true));
            }
        }
    }

    for (const QSharedPointer<MetaInstance>& instance : *design->getSubInstances())
    {
        const QString name = instance->getComponentInstance()->getInstanceName();
        auto instanceWriter = QSharedPointer<ComponentInstanceVerilogWriter>::create(instance, sorter, *writerFlag);
        document->instanceWriters.append(instanceWriter);
        document->instanceHeaderWriters.insert(instanceWriter, createHeaderWriterForInstance(instance));

        if (!instance->getPorts()->isEmpty())
        {
            document->instancePortWires->add(indentedComment(name + " port wires:"));
            document->instanceAssignments->add(indentedComment(name + " assignments:"));
        }
        for (const QSharedPointer<MetaPort>& port : *instance->getPorts())
        {
            // Skipped ports get neither a wire nor a wire name from this loop.
            if (port->upperAssignments.isEmpty() || isInout(port))
            {
                continue;
            }
            const QString wireName = nets.portWireName(name, port->port->name());
            // The name is set before the check below, because the instance connects through it
            // even when the net is declared elsewhere and the port needs no wire and no
            // assignments of its own.
            instanceWriter->setPortWireName(port->port->name(), wireName);
            if (!nets.declaresPortWire(name, port->port->name()))
            {
                continue;
            }
            document->instancePortWires->add(QSharedPointer<VerilogWireWriter>::create(wireName, port->vectorBounds));
            for (const QSharedPointer<MetaPortAssignment>& assignment : port->upperAssignments)
            {
                document->instanceAssignments->add(
                    QSharedPointer<VerilogAssignmentWriter>::create(wireName, assignment, port, false));
            }
        }
    }

    for (const QSharedPointer<MetaInterconnection>& interconnection : *design->getInterconnections())
    {
        // The heading depends only on the list being non-empty, so it is written even if the loop
        // below then declares none of the wires.
        if (!interconnection->wires.isEmpty())
        {
            document->interconnectionWires->add(indentedComment(interconnection->name + " wires:"));
        }
        for (const QSharedPointer<MetaWire>& wire : interconnection->wires)
        {
            if (!reachesInout(wire) && nets.isDeclared(wire))
            {
                document->interconnectionWires->add(QSharedPointer<VerilogWireWriter>::create(wire->name, wire->bounds));
            }
        }
    }

    if (!design->getAdHocWires()->isEmpty())
    {
        document->adHocWires->add(indentedComment("Ad-hoc wires:"));
    }
    // Tied wires are gathered first and assigned after the loop, so that all ad-hoc declarations
    // stand above the assigns: with two tied wires the text has both wire lines, then both assign
    // lines.
    QList<QSharedPointer<MetaWire>> tiedWires;
    for (const QSharedPointer<MetaWire>& wire : *design->getAdHocWires())
    {
        if (reachesInout(wire))
        {
            continue;
        }
        if (nets.isDeclared(wire))
        {
            document->adHocWires->add(QSharedPointer<VerilogWireWriter>::create(wire->name, wire->bounds));
        }
        // A wire written as the module's port is tied as that port.
        if (!wire->tiedValue.isEmpty())
        {
            tiedWires.append(wire);
        }
    }
    for (const QSharedPointer<MetaWire>& wire : tiedWires)
    {
        document->adHocWires->add(QSharedPointer<TextBodyWriter>::create(
            QStringLiteral("    assign ") + wire->name + QStringLiteral(" = ") + wire->tiedValue + QStringLiteral(";\n")));
    }
}

void VerilogWriterFactory::addWritersToTopInDesiredOrder(QSharedPointer<VerilogDocument> document) const
{
    // The wires come before the assignments and instances that use them. Verilog takes an
    // undeclared name in an assign or a port connection as an implicit scalar net, which would
    // clash with a declaration further down.
    for (const QSharedPointer<WriterGroup>& group : {document->interconnectionWires, document->adHocWires,
             document->instancePortWires, document->topPortAssignments, document->topDefaultWriters,
             document->instanceAssignments})
    {
        document->topWriter->add(group);
    }
    for (const QSharedPointer<ComponentInstanceVerilogWriter>& instanceWriter : document->instanceWriters)
    {
        // Comment and instance share a group so that each description stays directly above its
        // instance. The lookup relies on initializeDesignWriters having stored a header for every
        // instance writer.
        auto group = QSharedPointer<WriterGroup>::create();
        group->add(document->instanceHeaderWriters.value(instanceWriter));
        group->add(instanceWriter);
        document->topWriter->add(group);
    }
}

QSharedPointer<CommentWriter> VerilogWriterFactory::createHeaderWriterForInstance(
    QSharedPointer<MetaInstance> instance) const
{
    // The description, if there is one, takes the first lines and the VLNV the last; without it
    // the comment is the VLNV line alone.
    QString text = instance->getComponentInstance()->getDescription();
    if (!text.isEmpty())
    {
        text += "\n";
    }
    return indentedComment(text + "IP-XACT VLNV: " + instance->getComponent()->getVlnv().toString());
}

// Sends a notice for each name that has to be written differently, refuses empty names, and on
// request refuses pairs that end up as the same identifier.
void VerilogWriterFactory::reportNames(const QSharedPointer<MetaComponent>& component, const QStringList& instanceNames,
                                       VerilogDocument& document, bool reportSameIdentifiers)
{
    const QString owner = component->getComponent()->getVlnv().toString();
    const QStringList scope = declaredNames(component) + instanceNames;
    // The module name is checked for its spelling but is not part of the scope, so a port named
    // like its module is not reported as a clash.
    for (const QString& name : QStringList(component->getModuleName()) + scope)
    {
        const QString written = VerilogSyntax::identifier(name);
        if (name.isEmpty())
        {
            refuse(document, owner + QLatin1Char('\n'),
                   QStringLiteral("Component %1: Module %2 declares a port or an instance without a name, which "
                                  "Verilog cannot write.").arg(owner, component->getModuleName()));
        }
        // An empty name also leaves here, after its refusal, because its written form is empty
        // too. The key joins owner and name, so five instances of one component give one notice
        // per name.
        if (written == name || reportedNames.contains(owner + QLatin1Char('\n') + name))
        {
            continue;
        }
        reportedNames.insert(owner + QLatin1Char('\n') + name);
        if (VerilogSyntax::isKeyword(name))
        {
            emit messages->noticeMessage(QStringLiteral("Component %1: %2 is a keyword of Verilog or SystemVerilog; it "
                                                        "is written as the escaped identifier \\%2.").arg(owner, name));
        }
        else
        {
            // An escaped identifier ends with a blank that is part of its syntax; trimming removes
            // it from the message only. A port data-in is shown as \data-in.
            emit messages->noticeMessage(QStringLiteral("Component %1: %2 is not a legal Verilog identifier; it is "
                                                        "written as %3.").arg(owner, name, written.trimmed()));
        }
    }

    if (!reportSameIdentifiers)
    {
        return;
    }
    for (const QPair<QString, QString>& pair : VerilogSyntax::sameIdentifiers(scope))
    {
        refuse(document, owner + QLatin1Char('\n') + pair.first + QLatin1Char('\n') + pair.second,
               QStringLiteral("Component %1: ").arg(owner) + ModuleNets::sameIdentifierMessage(pair, component->getModuleName()));
    }
}

void VerilogWriterFactory::reportRemapStates(const QSharedPointer<MetaComponent>& component, VerilogDocument& document)
{
    const QString owner = component->getComponent()->getVlnv().toString();
    for (const QSharedPointer<MetaRemapState>& state : *component->getRemapStates())
    {
        const QString name = state->state->name();
        const QString macro = VerilogSyntax::macroName(name);
        // The middle part keeps these keys apart from those of reportNames, which share the set:
        // without it a port and a remap state of the same name would silence each other's notice.
        const QString key = owner + QStringLiteral("\nremap state\n") + name;
        if (macro != name && !reportedNames.contains(key))
        {
            reportedNames.insert(key);
            emit messages->noticeMessage(QStringLiteral("Component %1: Remap state %2 is no legal macro name; it is "
                                                        "defined as %3.").arg(owner, name, macro));
        }
        for (const QSharedPointer<MetaRemapPort>& remapPort : state->ports)
        {
            // Escaping does not help in a define: a port a"b is written as \a"b, still holds the
            // quote and is refused. A remap port without a port is passed over.
            if (remapPort->port && !VerilogSyntax::fitsInDefine(VerilogSyntax::identifier(remapPort->port->name())))
            {
                refuse(document, key + QLatin1Char('\n') + remapPort->port->name(),
                       QStringLiteral("Component %1: Remap state %2 refers to port %3, whose name no define can hold.")
                           .arg(owner, name, remapPort->port->name()));
            }
        }
    }
}

// The refusal enters the document at every call, since each document must carry its own, but the
// error message goes out only the first time the key is seen.
void VerilogWriterFactory::refuse(VerilogDocument& document, const QString& key, const QString& refusal)
{
    document.refusals.append(refusal);
    if (!reportedRefusals.contains(key))
    {
        reportedRefusals.insert(key);
        emit messages->errorMessage(refusal);
    }
}

// Sends one error per VLNV when the component had to replace its module name. Nothing is added to
// the document's refusals here, as the module is still written under the replacement.
void VerilogWriterFactory::reportRefusedModuleName(const QSharedPointer<MetaComponent>& component)
{
    const QString refused = component->getRefusedModuleName();
    const QString vlnv = component->getComponent()->getVlnv().toString();
    if (refused.isEmpty() || reportedModuleNames.contains(vlnv))
    {
        return;
    }

    reportedModuleNames.insert(vlnv);
    emit messages->errorMessage(QStringLiteral("Component %1: Module name %2 is no legal Verilog identifier; the "
                                               "module is written as %3.")
                                    .arg(vlnv, refused, component->getModuleName()));
}
