/*
 * Declares a writer with one public entry point and a private method for each level of the design
 * document. They are const and pass the same stream writer down, so the order of calls alone
 * determines the order of the output.
 */
#pragma once

#include <docmodel/common/DocumentWriter.h>

// The signatures mention these types only inside QSharedPointer, so their headers are needed in
// the source file and not here.
class ActiveInterface;
class AdHocConnection;
class Design;
class HierInterface;
class Interconnection;
class MonitorInterconnection;
class MonitorInterface;
class PartSelect;
class PortReference;

// Writes a design document, from the XML declaration to the end.
class DOCMODEL_EXPORT DesignWriter : public DocumentWriter
{
    Q_OBJECT
public:
    explicit DesignWriter(QObject* parent = nullptr);

    void writeDesign(QXmlStreamWriter& writer, QSharedPointer<Design> design) const;

private:
    // The document itself, written into the buffer of a RetainedOutput.
    void writeDocumentContent(QXmlStreamWriter& writer, QSharedPointer<Design> design) const;
    // Returns with the root element still open; writeDocumentContent closes it.
    void writeDesignStart(QXmlStreamWriter& writer, QSharedPointer<Design> design) const;
    void writeComponentInstances(QXmlStreamWriter& writer, QSharedPointer<Design> design) const;
    void writeInterconnections(QXmlStreamWriter& writer, QSharedPointer<Design> design) const;
    void writeSingleInterconncetion(QXmlStreamWriter& writer, QSharedPointer<Interconnection> interconnection) const;
    void writeActiveInterface(QXmlStreamWriter& writer, QSharedPointer<ActiveInterface> activeInterface) const;
    void writeHierInterface(QXmlStreamWriter& writer, QSharedPointer<HierInterface> hierInterface) const;
    void writeMonitorInterconnection(QXmlStreamWriter& writer,
        QSharedPointer<MonitorInterconnection> interconnection) const;
    // The element name distinguishes the monitored interface from the monitoring ones.
    void writeMonitorInterface(QXmlStreamWriter& writer, QSharedPointer<MonitorInterface> monitorInterface,
        const QString& elementName) const;
    void writeAdHocConnections(QXmlStreamWriter& writer, QSharedPointer<Design> design) const;
    void writeSingleAdHocConnection(QXmlStreamWriter& writer, QSharedPointer<AdHocConnection> connection) const;
    // Writes nothing when neither kind of reference has a non-null entry.
    void writeAdHocPortReferences(QXmlStreamWriter& writer, QSharedPointer<AdHocConnection> connection) const;
    // The element name decides as well whether a componentRef attribute is written.
    void writePortReference(QXmlStreamWriter& writer, QSharedPointer<PortReference> reference,
        const QString& elementName) const;
    void writePartSelect(QXmlStreamWriter& writer, QSharedPointer<PartSelect> partSelect) const;
};
