#pragma once

#include "Associable.h"

#include <QGraphicsRectItem>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class Component;
class ComponentInstance;
class ConnectionEndpoint;
class IGraphicsItemStack;
class LibraryInterface;
class QGraphicsTextItem;

// The box of one component instance: a centred name label, a rich tool tip, a position on the
// diagram's grid that every move writes back into the instance.
class ComponentItem : public QObject, public QGraphicsRectItem, public Associable
{
    Q_OBJECT

public:
    ComponentItem(const QRectF& size, LibraryInterface* library, QSharedPointer<ComponentInstance> instance,
        QSharedPointer<Component> component, QGraphicsItem* parent = nullptr);
    // Tells the receivers of destroyed first.
    ~ComponentItem() override;

    // Refreshes the label and the tool tip; subclasses extend it and call it first.
    virtual void updateComponent();
    virtual qreal getHeight() const;
    virtual qreal getWidth() const;
    // The instance's component has been packaged into the library.
    virtual void setPackaged() = 0;
    virtual void setDraft() = 0;
    virtual void updateNameLabel(const QString& text);
    // One of the box's ports is being dragged or was put back by undo; the box may re-sort its
    // sides and store the port's place.
    virtual void onMovePort(ConnectionEndpoint* port);

    QString name() const;
    QString displayName() const;
    QString description() const;
    QString getUuid() const;
    QSharedPointer<ComponentInstance> getComponentInstance() const;
    QSharedPointer<Component> getComponentModel() const;

    void setName(const QString& newName);
    void setDisplayName(const QString& displayName);
    void setDescription(const QString& description);

    // The direct children of the box that are connection endpoints, in child order.
    QList<ConnectionEndpoint*> getEndpoints() const;
    // The column or mapping box that holds the item, or null.
    IGraphicsItemStack* getParentStack() const;
    // Keeps the box centred on its x origin and its top, then lets the stack re-lay.
    void updateSize();

    // The centre of the box, whatever the other end.
    QPointF connectionPoint(const QPointF& otherEnd) const override;

signals:
    void endpointMoved(ConnectionEndpoint* endpoint);
    void errorMessage(const QString& errorMessage);
    void nameChanged(const QString& newName, const QString& oldName);
    void displayNameChanged(const QString& newName);
    void descriptionChanged(const QString& newDescription);
    void confElementsChanged(const QMap<QString, QString>& confElements);
    void destroyed(ComponentItem* comp);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    LibraryInterface* getLibraryInterface() const;
    // How far the name label reaches below its first line: 0 for a name of one line.
    qreal nameOverflow() const;

private:
    QString labelText() const;

    // Not owned.
    LibraryInterface* library_;
    QSharedPointer<Component> component_;
    QSharedPointer<ComponentInstance> instance_;
    QGraphicsTextItem* nameLabel_;
};
