#pragma once

#include <designeditors/framework/ConnectionEndpoint.h>

#include <docmodel/common/VLNV.h>

#include <QColor>

// An endpoint of an API or COM connection: a port of a box, a top-level interface or the off-page
// connector of either. Shares the rule of who may meet whom and the fill that tells the kinds
// apart.
class SWConnectionEndpoint : public ConnectionEndpoint
{
    Q_OBJECT

public:
    explicit SWConnectionEndpoint(QGraphicsItem* parent = nullptr);

    virtual void setTypeDefinition(const VLNV& type) = 0;
    virtual VLNV getTypeDefinition() const = 0;
    virtual void showConnectionStub() = 0;
    virtual void hideConnectionStub() = 0;

    // Both typed endpoints must be of one kind; two top-level interfaces never meet.
    bool canConnect(const ConnectionEndpoint* other) const override;
    void updateInterface() override;

    // The fill of a COM endpoint: equal transfer types give equal colours throughout a design.
    static QColor transferTypeColor(const QString& transferType);
    // The fill of an endpoint of the type; invalid for a type that keeps its fill.
    static QColor endpointColor(int endpointType, bool invalid, const QString& transferType);
};
