#pragma once

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/VCollisionLayout.h>

#include <QList>
#include <QMap>
#include <QPointF>
#include <QSharedPointer>
#include <QString>

class HWMappingItem;
class SWPortItem;

// A component box of a system design: the instance's API and COM ports on its left and right
// edges, kept apart by a collision layout, and what the SW and mapping boxes share beside them.
class SystemComponentItem : public ComponentItem
{
    Q_OBJECT

public:
    SystemComponentItem(const QRectF& rectangle, LibraryInterface* library, QSharedPointer<ComponentInstance> instance,
        QSharedPointer<Component> component);
    ~SystemComponentItem() override;

    qreal getHeight() const override;
    void setPackaged() override;
    void setDraft() override;

    // The mapping box that holds this box; a mapping box is its own.
    virtual HWMappingItem* getMappingItem() = 0;

    void setImported(bool imported);
    bool isImported() const;
    void setImportRef(const QString& importRef);
    QString getImportRef() const;

    // Set while the box moves as a whole: its ports leave the re-routing to the box.
    bool isConnectionUpdateDisabled() const;

    // A new untyped port at the scene position, named "interface" or the next free
    // "interface_<n>"; its place is stored as an API position even though it has no type yet.
    SWPortItem* addPort(const QPointF& scenePosition);
    // Takes a port back into the box and stores its interface and place.
    void addPort(SWPortItem* port);
    // Takes the port out of the stacks and its interface out of the component; the item stays.
    void removePort(SWPortItem* port);
    // Settles a port that was dragged or moved: onto the grid, below the top, into its side's
    // stack, and stores its place.
    void onMovePort(ConnectionEndpoint* port) override;

    // The first child port of the name whose type matches; untyped ports and type 0 match any.
    SWPortItem* getSWPort(const QString& name, int endpointType) const;
    // The first child port of the endpoint's type with the same interface type and direction.
    SWPortItem* getSWPortMatchingEndpoint(ConnectionEndpoint* endpoint) const;

    // Moves every port above the height down by the height minus the first port's y.
    void shiftPortsDown(qreal y);

    // Required SW properties missing from the values get their defaults.
    void setPropertyValues(const QMap<QString, QString>& values);
    QMap<QString, QString> getPropertyValues() const;

    QList<SWPortItem*> leftPorts() const;
    QList<SWPortItem*> rightPorts() const;

    // Label widths of two ports that face each other at one height: (own, other's); a negative
    // other width means there is no partner and the own label gets the whole width.
    static QPair<qreal, qreal> fittedLabelWidths(qreal ownLength, qreal otherLength);

signals:
    void propertyValuesChanged(const QMap<QString, QString>& propertyValues);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void setConnectionUpdateDisabled(bool disabled);

private:
    void createPorts();
    void placeInitialPort(SWPortItem* port, const QPointF& defaultPosition, const QMap<QString, QPointF>& stored);
    void stackPort(SWPortItem* port);
    void addPortToSide(SWPortItem* port, bool right);
    void stackPortOnShorterSide(SWPortItem* port);
    void fitPortLabel(SWPortItem* port, const QList<SWPortItem*>& otherSide);
    void storePortPosition(SWPortItem* port);
    // The preview hears of a port's drag through the box.
    void relayMoves(SWPortItem* port);

    bool imported_ = false;
    QString importRef_;
    QSharedPointer<VCollisionLayout<SWPortItem>> portLayout_;
    QList<SWPortItem*> leftPorts_;
    QList<SWPortItem*> rightPorts_;
    bool connectionUpdateDisabled_ = false;
    QMap<QString, QString> propertyValues_;
};
