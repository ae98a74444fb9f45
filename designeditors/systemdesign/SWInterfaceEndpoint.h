#pragma once

#include "SWConnectionEndpoint.h"

#include <QSharedPointer>
#include <QString>

class ApiInterface;
class ComInterface;
class GraphicsConnection;
class SWOffPageConnectorItem;

// A port of a box or a top-level interface: it stands for an API or a COM interface, or, untyped,
// for neither until a connection or a dropped definition gives it a kind. Holds the interface, the
// untyped name and the off-page connector, and answers for them.
class SWInterfaceEndpoint : public SWConnectionEndpoint
{
    Q_OBJECT

public:
    QString name() const override;
    QString description() const override;
    void setDescription(const QString& description) override;
    QSharedPointer<ComInterface> getComInterface() const override;
    QSharedPointer<ApiInterface> getApiInterface() const override;
    ConnectionEndpoint* getOffPageConnector() const override;
    // An untyped endpoint gives up the interface it derived with its last connection.
    void onDisconnect(const ConnectionEndpoint* other) override;

protected:
    SWInterfaceEndpoint(QGraphicsItem* parent, const QString& untypedName);
    SWInterfaceEndpoint(QGraphicsItem* parent, QSharedPointer<ApiInterface> apiInterface);
    SWInterfaceEndpoint(QGraphicsItem* parent, QSharedPointer<ComInterface> comInterface);

    // The interface, or the untyped endpoint, takes the name.
    void renameInterface(const QString& name);
    // The endpoint and the other are both API or both COM with their interfaces, and the types they
    // name, for COM the transfer types too, do not differ where both name one.
    bool interfaceTypesAgree(const ConnectionEndpoint* other) const;

    // Before a change of type: every partner lets go of its connection to this endpoint and takes
    // it back, forgetting what it derived from this endpoint's old kind.
    void releasePartners();
    // After it, when typed: every partner and this endpoint judge each other anew.
    void reconnectPartners();
    // The end of the connection that is not this endpoint or its off-page connector.
    static ConnectionEndpoint* otherEnd(GraphicsConnection* connection, const ConnectionEndpoint* end);

    QSharedPointer<ComInterface> comInterface_;
    QSharedPointer<ApiInterface> apiInterface_;
    // An untyped endpoint's name.
    QString untypedName_;
    // Owned as a child item.
    SWOffPageConnectorItem* offPageConnector_ = nullptr;
};
