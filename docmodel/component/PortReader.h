/*
 * Offers one public call that turns a port element into a model object, with private steps for
 * each part of the element. The steps come in two kinds: some return a new object for the caller
 * to attach, the others fill an object handed to them. The class declares no fields, so the
 * arguments and results carry everything between the steps.
 */
#pragma once

#include "Port.h"

#include <docmodel/common/CommonItemsReader.h>
#include <docmodel/common/DocmodelExport.h>

#include <QDomElement>
#include <QDomNode>
#include <QSharedPointer>

// Reads an "ipxact:port" element into a new port. Never fails: what is missing keeps its default.
class DOCMODEL_EXPORT PortReader : public CommonItemsReader
{
    Q_OBJECT
public:
    explicit PortReader(QObject* parent = nullptr);
    ~PortReader() override = default;

    QSharedPointer<Port> createPortFrom(const QDomNode& portNode) const;

private:
    QSharedPointer<Wire> createWireFrom(const QDomElement& wireElement) const;
    void parseWireVectors(const QDomElement& vectorsElement, QSharedPointer<Wire> wire) const;
    // Shared by wires and transactional ports; entryName selects the entries and flagAttribute the
    // attribute read from the type name.
    QSharedPointer<QList<QSharedPointer<WireTypeDef>>> parseWireTypeDefinitions(
        const QDomElement& listElement, const QString& entryName, const QString& flagAttribute) const;
    QSharedPointer<WireTypeDef> parseTypeDefinitions(const QDomElement& entryElement,
                                                     const QString& flagAttribute) const;
    void parseViewReferences(const QDomElement& entryElement, QSharedPointer<WireTypeDef> entry) const;
    // Sets a value only if some driver is plain; the remaining drivers go to the wire's retained
    // drivers.
    void parseWireDefaultValue(const QDomElement& driversElement, QSharedPointer<Wire> wire) const;

    // Attaches its result to the port itself, unlike createWireFrom, which returns the wire.
    void parseTransactional(const QDomElement& transactionalElement, QSharedPointer<Port> port) const;
    void parseTransactionalKind(const QDomElement& kindElement, QSharedPointer<Transactional> transactional) const;
    void parseTransactionalProtocol(const QDomElement& protocolElement,
                                    QSharedPointer<Transactional> transactional) const;
    void parseTransactionalConnectionsMinMax(const QDomElement& connectionElement,
                                             QSharedPointer<Transactional> transactional) const;

    void parseArrays(const QDomElement& arraysElement, QSharedPointer<Port> port) const;
    void parsePortExtensions(const QDomElement& extensions, QSharedPointer<Port> port) const;
    QPointF parsePosition(const QDomElement& positionElement) const;
};
