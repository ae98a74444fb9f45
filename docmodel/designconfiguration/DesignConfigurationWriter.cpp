/*
 * Turns a design configuration into an XML document through a QXmlStreamWriter. The public call
 * hands a lambda to RetainedOutput, and the lambda runs the section writers one after another, so
 * their call order is the element order in the file. The configuration's lists are dereferenced
 * directly and must exist, while null entries in them are skipped. Retained elements are attached
 * right after an element's start tag and attributes, before its first child. Where a RetainedList
 * is used, it is told about each child as it is written, and the helpers share it by reference.
 */
#include "DesignConfigurationWriter.h"

#include "AbstractorInstance.h"
#include "DesignConfiguration.h"
#include "InterconnectionConfiguration.h"
#include "MultipleAbstractorInstances.h"
#include "ViewConfiguration.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/InterfaceRef.h>
#include <docmodel/common/RetainedList.h>
#include <docmodel/common/RetainedOutput.h>

#include <QXmlStreamWriter>

namespace
{
// Leaves the element out when the text is empty, so an empty value and a missing one look the same
// in the document. An instance with display name "" and description "x" gets only the description
// element.
void writeOptional(QXmlStreamWriter& writer, const QString& name, const QString& text)
{
    if (!text.isEmpty())
    {
        writer.writeTextElement(name, text);
    }
}
}

DesignConfigurationWriter::DesignConfigurationWriter(QObject* parent) : DocumentWriter(parent) {}

DesignConfigurationWriter::~DesignConfigurationWriter() = default;

void DesignConfigurationWriter::writeDesignConfiguration(QXmlStreamWriter& writer,
    QSharedPointer<DesignConfiguration> configuration) const
{
    // The lambda holds the configuration by reference, so it may run only while this call is
    // active. Content has to go to the writer passed in as buffer, not to the outer one.
    RetainedOutput::write(writer,
        [this, &configuration](QXmlStreamWriter& buffer) { writeDocumentContent(buffer, configuration); });
}

void DesignConfigurationWriter::writeDocumentContent(QXmlStreamWriter& writer,
    QSharedPointer<DesignConfiguration> configuration) const
{
    writer.writeStartDocument();
    writeDesignConfigurationStart(writer, configuration);
    // Has to follow the root's start element directly: QXmlStreamWriter closes a start tag as soon
    // as content is written, and nothing can be added to the tag after that.
    writeNamespaceDeclarations(writer, configuration);
    writeVLNVElements(writer, configuration->getVlnv());
    writeDesignReference(writer, configuration->getDesignRef());
    writeGeneratorChainConfiguration(writer, configuration);
    writeInterConnectionConfiguration(writer, configuration);
    writeViewConfigurations(writer, configuration);
    // The schema places the description after the view configurations, not after the VLNV.
    writeDescription(writer, configuration);
    writeParameters(writer, configuration);
    writeAssertions(writer, configuration);
    writeVendorExtensions(writer, configuration);
    // Closes the root element that writeDesignConfigurationStart() left open.
    writer.writeEndElement();
    writer.writeEndDocument();
}

// Opens the root element and leaves it open for the caller to close. The top comments and
// processing instructions go first so that they stay outside the root.
void DesignConfigurationWriter::writeDesignConfigurationStart(QXmlStreamWriter& writer,
    QSharedPointer<DesignConfiguration> configuration) const
{
    writeTopComments(writer, configuration);
    writeXMLProcessingInstructions(writer, configuration);
    writer.writeStartElement(QStringLiteral("ipxact:designConfiguration"));
}

void DesignConfigurationWriter::writeDesignReference(QXmlStreamWriter& writer, const VLNV& designRef) const
{
    if (designRef.isValid())
    {
        // An empty element takes no writeEndElement(); one here would close the root instead. The
        // attributes still land on it because they are written straight afterwards.
        writer.writeEmptyElement(QStringLiteral("ipxact:designRef"));
        writeVLNVAttributes(writer, designRef);
    }
}

void DesignConfigurationWriter::writeGeneratorChainConfiguration(QXmlStreamWriter& writer,
    QSharedPointer<DesignConfiguration> configuration) const
{
    for (const QSharedPointer<ConfigurableVLNVReference>& chain : *configuration->getGeneratorChainConfs())
    {
        if (chain)
        {
            writer.writeStartElement(QStringLiteral("ipxact:generatorChainConfiguration"));
            // The attributes must precede the configurable values, since the first child closes
            // the start tag.
            writeVLNVAttributes(writer, *chain);
            chain->getRetainedElements().attachTo(writer);
            writeConfigurableElementValues(writer, *chain);
            writer.writeEndElement();
        }
    }
}

void DesignConfigurationWriter::writeInterConnectionConfiguration(QXmlStreamWriter& writer,
    QSharedPointer<DesignConfiguration> configuration) const
{
    for (const QSharedPointer<InterconnectionConfiguration>& interconnection : *configuration->getInterconnectionConfs())
    {
        if (!interconnection)
        {
            continue;
        }
        writer.writeStartElement(QStringLiteral("ipxact:interconnectionConfiguration"));
        interconnection->getRetainedElements().attachTo(writer);
        // Elements of other kinds it held go back after the child they followed.
        RetainedList children(writer, interconnection->getRetainedElements(), QString());
        // The list is used in a fixed order: opened() before the first child, itemWritten() after
        // each child with that child's element name, and end() after the last.
        children.opened();
        writeIsPresent(writer, interconnection->getIsPresent());
        // Reported whatever the presence expression holds, so the list passes this position in
        // every case.
        children.itemWritten(QStringLiteral("ipxact:isPresent"));
        writer.writeTextElement(QStringLiteral("ipxact:interconnectionRef"),
            interconnection->getInterconnectionReference());
        children.itemWritten(QStringLiteral("ipxact:interconnectionRef"));
        for (const QSharedPointer<MultipleAbstractorInstances>& group : *interconnection->getAbstractorInstances())
        {
            if (group)
            {
                writeMultipleAbstractorInstances(writer, group);
                // Reported once per group written, not per list entry: of three entries with the
                // second null, two groups are written and two reports made.
                children.itemWritten(QStringLiteral("ipxact:abstractorInstances"));
            }
        }
        children.end();
    }
}

void DesignConfigurationWriter::writeMultipleAbstractorInstances(QXmlStreamWriter& writer,
    QSharedPointer<MultipleAbstractorInstances> group) const
{
    writer.writeStartElement(QStringLiteral("ipxact:abstractorInstances"));
    group->getRetainedElements().attachTo(writer);
    // Elements of other kinds the group held go back after the child they followed.
    RetainedList children(writer, group->getRetainedElements(), QString());
    children.opened();
    writeIsPresent(writer, group->getIsPresent());
    children.itemWritten(QStringLiteral("ipxact:isPresent"));
    // Both helpers get the same list, so interface references and abstractor instances count as
    // children of one element. The references have to come first.
    writeInterfaceReferences(writer, group->getInterfaceReferences(), children);
    writeAbstractorInstances(writer, group->getAbstractorInstances(), children);
    children.end();
}

void DesignConfigurationWriter::writeInterfaceReferences(QXmlStreamWriter& writer,
    QSharedPointer<QList<QSharedPointer<InterfaceRef>>> references, RetainedList& group) const
{
    for (const QSharedPointer<InterfaceRef>& reference : *references)
    {
        // A null entry is neither written nor reported, which keeps the list's reports in step
        // with the output.
        if (!reference)
        {
            continue;
        }
        writer.writeStartElement(QStringLiteral("ipxact:interfaceRef"));
        writer.writeAttribute(QStringLiteral("componentRef"), reference->getComponentRef());
        writer.writeAttribute(QStringLiteral("busRef"), reference->getBusRef());
        reference->getRetainedElements().attachTo(writer);
        // A child element, so it can only come after the two attributes above.
        writeIsPresent(writer, reference->getIsPresent());
        writer.writeEndElement();
        group.itemWritten(QStringLiteral("ipxact:interfaceRef"));
    }
}

void DesignConfigurationWriter::writeAbstractorInstances(QXmlStreamWriter& writer,
    QSharedPointer<QList<QSharedPointer<AbstractorInstance>>> instances, RetainedList& group) const
{
    for (const QSharedPointer<AbstractorInstance>& instance : *instances)
    {
        if (!instance)
        {
            continue;
        }
        writer.writeStartElement(QStringLiteral("ipxact:abstractorInstance"));
        instance->getRetainedElements().attachTo(writer);
        // The instance name and the view name are written even when empty; only the display name
        // and description between them are optional.
        writer.writeTextElement(QStringLiteral("ipxact:instanceName"), instance->getInstanceName());
        writeOptional(writer, QStringLiteral("ipxact:displayName"), instance->getDisplayName());
        writeOptional(writer, QStringLiteral("ipxact:description"), instance->getDescription());

        writer.writeStartElement(QStringLiteral("ipxact:abstractorRef"));
        // The reference is dereferenced here and on the next line, so each instance must carry
        // one, even if its VLNV is empty.
        writeVLNVAttributes(writer, *instance->getAbstractorRef());
        writeConfigurableElementValues(writer, *instance->getAbstractorRef());
        writer.writeEndElement();

        writer.writeTextElement(QStringLiteral("ipxact:viewName"), instance->getViewName());
        writer.writeEndElement();
        group.itemWritten(QStringLiteral("ipxact:abstractorInstance"));
    }
}

void DesignConfigurationWriter::writeViewConfigurations(QXmlStreamWriter& writer,
    QSharedPointer<DesignConfiguration> configuration) const
{
    for (const QSharedPointer<ViewConfiguration>& view : *configuration->getViewConfigurations())
    {
        if (!view)
        {
            continue;
        }
        writer.writeStartElement(QStringLiteral("ipxact:viewConfiguration"));
        view->getRetainedElements().attachTo(writer);
        // The name comes before the presence expression here, the reverse of an interconnection
        // configuration, where the presence expression leads.
        writer.writeTextElement(QStringLiteral("ipxact:instanceName"), view->getInstanceName());
        writeIsPresent(writer, view->getIsPresent());
        writer.writeStartElement(QStringLiteral("ipxact:view"));
        writer.writeAttribute(QStringLiteral("viewRef"), view->getViewReference());
        // The retained elements belong to the view configuration, one level above the open view
        // element, so the path to the values is given from there and passes through ipxact:view.
        writeConfigurableElementValues(writer, view->getViewConfigurableElements(), view->getRetainedElements(),
            QStringLiteral("ipxact:view/ipxact:configurableElementValues"));
        // Closes the view element; the next call closes the view configuration around it.
        writer.writeEndElement();
        writer.writeEndElement();
    }
}
