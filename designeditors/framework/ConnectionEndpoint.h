#pragma once

#include <QGraphicsPolygonItem>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector2D>

class ApiInterface;
class BusInterface;
class ComInterface;
class Component;
class ComponentItem;
class GraphicsConnection;
class Port;

// Anything a connection can attach to: bus interfaces and ports, ad-hoc ports, API and COM
// interfaces, off-page connectors. Keeps the attached connections, the direction the router
// leaves it in, the outline pens of highlighting and the rules of who may connect to whom.
class ConnectionEndpoint : public QObject, public QGraphicsPolygonItem
{
    Q_OBJECT

public:
    enum EndpointType
    {
        ENDPOINT_TYPE_UNDEFINED = 0,
        ENDPOINT_TYPE_API,
        ENDPOINT_TYPE_COM,
        ENDPOINT_TYPE_BUS,
        ENDPOINT_TYPE_ADHOC
    };

    enum HighlightKind
    {
        HIGHLIGHT_OFF = 0,
        HIGHLIGHT_ALLOWED,
        HIGHLIGHT_HOVER
    };

    // Runs what the endpoint does when its scene position changes. A port asks Qt for no such
    // notice: for every ancestor that moves, Qt visits each item of the scene that asked, so boxes
    // with many ports made every move cost the size of the scene. The box passes its own notice
    // on to its ports instead, and a port passes its own move on itself; either passes it on to
    // its off-page connector.
    void notifyScenePositionChanged();

    explicit ConnectionEndpoint(QGraphicsItem* parent = nullptr);
    // Tells the receivers of destroyed first, then leaves each attached connection without this
    // end: endpoints die with their boxes and columns while connections still point at them.
    ~ConnectionEndpoint() override;

    // A blue outline when on, the normal outline when off.
    virtual void setSelectionHighlight(bool on);
    virtual void addConnection(GraphicsConnection* connection);
    virtual void removeConnection(GraphicsConnection* connection);
    virtual const QList<GraphicsConnection*>& getConnections() const;
    // False refuses the connection to the other endpoint.
    virtual bool onConnect(const ConnectionEndpoint* other) = 0;
    virtual void onDisconnect(const ConnectionEndpoint* other) = 0;
    // Whether a further connection to the other endpoint may be drawn or dropped here.
    virtual bool isConnectionAllowed(const ConnectionEndpoint* other) const;
    // Whether this endpoint accepts the other one; only this endpoint's validity is tested.
    virtual bool canConnect(const ConnectionEndpoint* other) const;
    virtual bool isExclusive() const = 0;
    // Stores the direction; the axis directions also turn the polygon, drawn pointing up.
    virtual void setDirection(const QVector2D& direction);
    virtual QVector2D getDirection() const;
    // False lets a connection turn the endpoint to face it.
    virtual bool isDirectionFixed() const;
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString description() const = 0;
    virtual void setDescription(const QString& description) = 0;
    // Re-reads the model element and refreshes the outline and fill.
    virtual void updateInterface() = 0;
    // The component item the endpoint sits on; null for top-level interfaces.
    virtual ComponentItem* getOwnerItem() const = 0;
    virtual QSharedPointer<Component> getOwnerComponent() const = 0;
    virtual QSharedPointer<BusInterface> getBusInterface() const;
    virtual QSharedPointer<ComInterface> getComInterface() const;
    virtual QSharedPointer<ApiInterface> getApiInterface() const;
    virtual QSharedPointer<Port> getPort() const;
    virtual ConnectionEndpoint* getOffPageConnector() const;
    // True for the top-level interfaces of the design.
    virtual bool isHierarchical() const = 0;
    virtual bool isBus() const;
    virtual bool isAdHoc() const;
    virtual int getType() const;
    virtual void setTemporary(bool temporary);

    // 0 the normal outline, 1 magenta, 2 blue; other kinds leave the outline as it is.
    void setHighlight(int kind);
    void updateOutline();
    // A design-only endpoint on a component that is already in the library.
    bool isInvalid() const;
    bool isTemporary() const;
    // A type-locked endpoint keeps its interface definition; the docks edit it only while temporary.
    bool isTypeLocked() const;
    // Validates every attached connection, and those of the off-page connector.
    void revalidateConnections();
    // Bracket a rename: connections that carry their default name, and all of the off-page
    // connector's, take the new default name.
    void beginUpdateConnectionNames();
    void updateConnectionNames();

signals:
    void contentChanged();
    void destroyed(ConnectionEndpoint* endpoint);
    void moved(ConnectionEndpoint* endpoint);

protected:
    void setType(int type);
    void setTypeLocked(bool locked);
    // The off-page connector hanging on the endpoint asks Qt for no scene-move notices either:
    // under a top-level interface, which asks, every move of the interface made Qt visit each
    // item of the scene that asked. An endpoint that asks passes each notice on with this.
    void notifySceneMoveToConnector();

private:
    void setOutline(const QColor& color, int width);

    QVector2D direction_;
    int type_ = ENDPOINT_TYPE_UNDEFINED;
    // Not owned.
    QList<GraphicsConnection*> connections_;
    bool temporary_ = false;
    bool typeLocked_ = true;
    QList<GraphicsConnection*> pendingRenames_;
};
