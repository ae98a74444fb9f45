#pragma once

#include "HWConnectionEndpoint.h"

#include <QSharedPointer>

class BusInterface;

// An endpoint standing for one bus interface, of an instance or of the design's own component;
// without an interface it answers every question on it empty.
class BusEndpointItem : public HWConnectionEndpoint
{
    Q_OBJECT

public:
    BusEndpointItem(QSharedPointer<BusInterface> busInterface, QGraphicsItem* parent, const QVector2D& direction);

    QString name() const override;
    QString description() const override;
    void setDescription(const QString& description) override;
    QSharedPointer<BusInterface> getBusInterface() const override;
    General::InterfaceMode getInterfaceMode() const override;

protected:
    void replaceBusInterface(QSharedPointer<BusInterface> busInterface);

private:
    QSharedPointer<BusInterface> busInterface_;
};
