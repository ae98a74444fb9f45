/*
 * Declares the reader that fills a new ComponentInstance in one const call. The class adds no
 * fields of its own: each private step receives the XML element for one kind of data and the
 * instance to write to.
 */
#pragma once

#include <docmodel/common/CommonItemsReader.h>

#include <QMap>
#include <QPointF>

class ComponentInstance;
class QDomElement;

// Reads one "ipxact:componentInstance" element.
class DOCMODEL_EXPORT ComponentInstanceReader : public CommonItemsReader
{
    Q_OBJECT
public:
    // With a parent given, Qt's object tree deletes the reader when the parent is destroyed.
    explicit ComponentInstanceReader(QObject* parent = nullptr);

    // Never null; what is missing stays empty.
    QSharedPointer<ComponentInstance> createComponentInstanceFrom(const QDomNode& instanceNode) const;

private:
    // Looks up the known extension elements and hands each to its step; needs the instance to
    // exist already.
    void parseExtensions(const QDomNode& instanceNode, QSharedPointer<ComponentInstance> instance) const;
    // This and the following steps accept a null element and then leave the instance as it is.
    void parseDraft(const QDomElement& draftElement, QSharedPointer<ComponentInstance> instance) const;
    void parsePosition(const QDomElement& positionElement, QSharedPointer<ComponentInstance> instance) const;
    void parseImport(const QDomElement& importElement, QSharedPointer<ComponentInstance> instance) const;
    void parsePortPositions(const QDomElement& groupElement, QSharedPointer<ComponentInstance> instance) const;
    void parseAdHocVisibilities(const QDomElement& groupElement, QSharedPointer<ComponentInstance> instance) const;
    void parseApiInterfacePositions(const QDomElement& groupElement,
        QSharedPointer<ComponentInstance> instance) const;
    void parseComInterfacePositions(const QDomElement& groupElement,
        QSharedPointer<ComponentInstance> instance) const;
    void parsePropertyValues(const QDomElement& groupElement, QSharedPointer<ComponentInstance> instance) const;

    // Entries of the item name at any depth; a later entry of a name wins.
    QMap<QString, QPointF> createMappedPositions(const QDomElement& groupElement, const QString& itemName,
        const QString& referenceAttribute) const;
};
