/*
 * Declares the reader that turns a design's DOM document into a Design. One public method does the
 * whole job, and the private ones form a tree below it: the design's lists lead to single
 * connections, and these lead to interfaces, port references and routes. Methods returning a
 * pointer build an object, while those returning nothing fill the object passed in, which must not
 * be null. The class adds no data members, so what the private methods share passes through their
 * parameters.
 */
#pragma once

#include <docmodel/common/DocumentReader.h>

#include <QList>
#include <QPointF>

// Forward declarations are enough for the signatures here; code that uses the returned objects
// needs the headers of their classes.
class ActiveInterface;
class AdHocConnection;
class Design;
class HierInterface;
class Interconnection;
class MonitorInterconnection;
class MonitorInterface;
class PortReference;
class QDomDocument;
class QDomElement;

// Reads an "ipxact:design" document. It never fails: what is missing stays empty.
class DOCMODEL_EXPORT DesignReader : public DocumentReader
{
    Q_OBJECT
public:
    explicit DesignReader(QObject* parent = nullptr);

    // Returns a new design on each call and never null, even for a document without a root
    // element.
    QSharedPointer<Design> createDesignFrom(const QDomDocument& document) const;

private:
    void parseComponentInstances(const QDomElement& designElement, QSharedPointer<Design> design) const;

    void parseInterconnections(const QDomElement& designElement, QSharedPointer<Design> design) const;
    QSharedPointer<Interconnection> parseSingleInterconnection(const QDomElement& interconnectionElement) const;
    // Leaves out the first active interface, which parseSingleInterconnection has already placed
    // in the interconnection.
    void parseComponentInterconnection(const QDomElement& interconnectionElement,
        QSharedPointer<Interconnection> interconnection) const;
    QSharedPointer<ActiveInterface> parseActiveInterface(const QDomElement& interfaceElement) const;
    // Fills the part common to hierarchical and active interfaces; the derived parts remain for
    // the caller.
    void parseHierInterface(const QDomElement& interfaceElement, QSharedPointer<HierInterface> hierInterface) const;
    void parseHierInterfaceExtensions(const QDomElement& interfaceElement,
        QSharedPointer<HierInterface> hierInterface) const;
    void parseInterconnectionExtensions(const QDomElement& interconnectionElement,
        QSharedPointer<Interconnection> interconnection) const;
    QSharedPointer<MonitorInterconnection> parseMonitorInterconnection(const QDomElement& element) const;
    QSharedPointer<MonitorInterface> parseMonitorInterface(const QDomElement& interfaceElement) const;

    void parseAdHocConnections(const QDomElement& designElement, QSharedPointer<Design> design) const;
    QSharedPointer<AdHocConnection> parseSingleAdHocConnection(const QDomElement& connectionElement) const;
    void parseInternalPortReferences(const QDomElement& referencesElement,
        QSharedPointer<AdHocConnection> connection) const;
    void parseExternalPortReferences(const QDomElement& referencesElement,
        QSharedPointer<AdHocConnection> connection) const;
    // Does not read the component reference, which belongs to internal references only.
    QSharedPointer<PortReference> createPortReference(const QDomElement& referenceElement) const;
    void parseAdHocConnectionExtensions(const QDomElement& connectionElement,
        QSharedPointer<AdHocConnection> connection) const;

    // The points of the first "corvena:route" among the element's vendor extensions.
    QList<QPointF> parseRoute(const QDomElement& element) const;
    // Takes the design element, whereas the methods after it take its vendor extensions element,
    // which may be null.
    void parseDesignExtensions(const QDomElement& designElement, QSharedPointer<Design> design) const;
    void parseColumnLayout(const QDomElement& extensionsElement, QSharedPointer<Design> design) const;
    void parseRoutes(const QDomElement& extensionsElement, QSharedPointer<Design> design) const;
    void parseSwInstances(const QDomElement& extensionsElement, QSharedPointer<Design> design) const;
    void parseAdHocPortPositions(const QDomElement& extensionsElement, QSharedPointer<Design> design) const;
    void parseApiConnections(const QDomElement& extensionsElement, QSharedPointer<Design> design) const;
    void parseComConnections(const QDomElement& extensionsElement, QSharedPointer<Design> design) const;
    // Interface graphics and notes at any depth, but not inside an element that is kept whole
    // (a note, another tool's extension), which would keep and add them twice.
    void parseInterfaceGraphicsAndNotes(const QDomElement& extensionsElement, QSharedPointer<Design> design) const;
    void parseInterfaceGraphics(const QDomElement& graphicsElement, QSharedPointer<Design> design) const;
    void parseNotes(const QDomElement& noteElement, QSharedPointer<Design> design) const;
};
