/*
 * Declares the writer that turns a component object into an IP-XACT document on a
 * QXmlStreamWriter. One public call takes the stream and the component, and the private steps
 * split the work by section. The class declares no data of its own, so the steps share nothing but
 * the two arguments handed down to them. All of them are const: whatever a step has to pass on to
 * a later one must travel through the stream or the component.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/DocumentWriter.h>

#include <QSharedPointer>

// Named here without its header, since the declarations below need it just as the argument of
// QSharedPointer; code that looks inside a component must include the full type.
class Component;

// Writes a component as one whole "ipxact:component" document, in the standard's order, leaving
// out every empty section.
class DOCMODEL_EXPORT ComponentWriter : public DocumentWriter
{
    Q_OBJECT
public:
    explicit ComponentWriter(QObject* parent = nullptr);
    ~ComponentWriter() override;

    // A null component writes nothing.
    void writeComponent(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;

private:
    // The document itself, written into the buffer of a RetainedOutput.
    void writeDocumentContent(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writeBusInterfaces(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writeChannels(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writeRemapStates(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writeAddressSpaces(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writeMemoryMaps(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writeModel(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writeViews(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writeInstantiations(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writePorts(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writeComponentGenerators(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writeChoices(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writeFileSets(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writeCPUs(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writeOtherClockDrivers(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
    void writeComponentExtensions(QXmlStreamWriter& writer, QSharedPointer<Component> component) const;
};
