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
#include <docmodel/design/ComponentInstance.h>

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

// The module name and the names declared in the module's header.
QStringList declaredNames(const QSharedPointer<MetaComponent>& component)
{
    QStringList names(component->getModuleName());
    for (const QSharedPointer<Parameter>& parameter : *component->getParameters())
    {
        names.append(parameter->name());
    }
    for (const QSharedPointer<MetaPort>& port : *component->getPorts())
    {
        names.append(port->port->name());
    }
    return names;
}
}

VerilogWriterFactory::VerilogWriterFactory(LibraryInterface* library, MessagePasser* messages, bool* writerFlag,
                                           const QString& toolVersion, const QString& generatorVersion)
    : library(library), messages(messages), writerFlag(writerFlag), generatorVersion(generatorVersion),
      toolVersion(toolVersion), sorter(QSharedPointer<InterfaceDirectionNameSorter>::create())
{
}

QSharedPointer<GenerationOutput> VerilogWriterFactory::createComponentOutput(const QString& outputPath,
                                                                             QSharedPointer<MetaComponent> component)
{
    const QString fileName = component->getModuleName() + ".v";
    QString implementation;
    QString postModule;
    QString error;
    if (!VerilogSyntax::readKeptText(outputPath + "/" + fileName, implementation, postModule, error))
    {
        emit messages->errorMessage(error);
        return QSharedPointer<GenerationOutput>();
    }

    QSharedPointer<VerilogDocument> document = initializeDocument(component);
    document->fileName = fileName;
    document->vlnvText = component->getComponent()->getVlnv().toString();
    document->setKeptText(implementation, postModule);

    reportRefusedModuleName(component);
    reportNames(component->getComponent()->getVlnv(), declaredNames(component), true);
    return document;
}

QSharedPointer<GenerationOutput> VerilogWriterFactory::createDesignOutput(QSharedPointer<MetaDesign> design)
{
    QSharedPointer<MetaInstance> top = design->getTopInstance();
    QSharedPointer<VerilogDocument> document = initializeDocument(top);
    document->fileName = top->getModuleName() + ".v";
    document->vlnvText = top->getComponent()->getVlnv().toString();

    const ModuleNets nets(design, messages);
    initializeDesignWriters(design, document, nets);
    addWritersToTopInDesiredOrder(document);

    reportRefusedModuleName(top);
    QStringList names = declaredNames(top);
    for (const QSharedPointer<MetaInstance>& instance : *design->getSubInstances())
    {
        reportRefusedModuleName(instance);
        reportNames(instance->getComponent()->getVlnv(), declaredNames(instance), false);
        names.append(instance->getComponentInstance()->getInstanceName());
    }
    // A wire that is not declared is a port of the module, written by the port's name.
    for (const QSharedPointer<MetaInterconnection>& interconnection : *design->getInterconnections())
    {
        for (const QSharedPointer<MetaWire>& wire : interconnection->wires)
        {
            if (nets.isDeclared(wire))
            {
                names.append(wire->name);
            }
        }
    }
    for (const QSharedPointer<MetaWire>& wire : *design->getAdHocWires())
    {
        if (nets.isDeclared(wire))
        {
            names.append(wire->name);
        }
    }
    reportNames(top->getComponent()->getVlnv(), names, true);
    return document;
}

QString VerilogWriterFactory::getLanguageName() const
{
    return VerilogSyntax::languageName;
}

QSharedPointer<VerilogDocument> VerilogWriterFactory::initializeDocument(QSharedPointer<MetaComponent> component)
{
    const QString author = QSettings().value(QStringLiteral("General/Username")).toString();
    const VLNV vlnv = component->getComponent()->getVlnv();
    const QString xmlPath = library->getPath(vlnv);

    auto document = QSharedPointer<VerilogDocument>::create();
    document->headerWriter = QSharedPointer<VerilogHeaderWriter>::create(vlnv, xmlPath, author,
        component->getComponent()->getDescription(), toolVersion, generatorVersion);
    document->topWriter = QSharedPointer<ComponentVerilogWriter>::create(component, *writerFlag);
    return document;
}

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
            document->topDefaultWriters->add(QSharedPointer<VerilogTopDefaultWriter>::create(port));
            continue;
        }
        for (const QSharedPointer<MetaPortAssignment>& assignment : port->lowerAssignments)
        {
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
            if (port->upperAssignments.isEmpty() || isInout(port))
            {
                continue;
            }
            const QString wireName = nets.portWireName(name, port->port->name());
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
    for (const QSharedPointer<WriterGroup>& group : {document->interconnectionWires, document->adHocWires,
             document->instancePortWires, document->topPortAssignments, document->topDefaultWriters,
             document->instanceAssignments})
    {
        document->topWriter->add(group);
    }
    for (const QSharedPointer<ComponentInstanceVerilogWriter>& instanceWriter : document->instanceWriters)
    {
        auto group = QSharedPointer<WriterGroup>::create();
        group->add(document->instanceHeaderWriters.value(instanceWriter));
        group->add(instanceWriter);
        document->topWriter->add(group);
    }
}

QSharedPointer<CommentWriter> VerilogWriterFactory::createHeaderWriterForInstance(
    QSharedPointer<MetaInstance> instance) const
{
    QString text = instance->getComponentInstance()->getDescription();
    if (!text.isEmpty())
    {
        text += "\n";
    }
    return indentedComment(text + "IP-XACT VLNV: " + instance->getComponent()->getVlnv().toString());
}

void VerilogWriterFactory::reportNames(const VLNV& owner, const QStringList& names, bool reportIllegal)
{
    QSet<QString> reported;
    for (const QString& name : names)
    {
        if (VerilogSyntax::isSimpleIdentifier(name) && VerilogSyntax::isKeyword(name))
        {
            const QString key = owner.toString() + QLatin1Char('\n') + name;
            if (!reportedKeywords.contains(key))
            {
                reportedKeywords.insert(key);
                emit messages->noticeMessage(QStringLiteral("Component %1: %2 is a keyword of Verilog or "
                                                            "SystemVerilog; it is written as the escaped "
                                                            "identifier \\%2.").arg(owner.toString(), name));
            }
        }
        else if (reportIllegal && !VerilogSyntax::isLegalIdentifier(name) && !reported.contains(name))
        {
            reported.insert(name);
            emit messages->errorMessage(QStringLiteral("Component %1: %2 is not a legal Verilog identifier.")
                                            .arg(owner.toString(), name));
        }
    }
}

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
