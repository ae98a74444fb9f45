/*
 * Answers questions about the endpoint's interface from a shared pointer, with empty values while
 * that pointer is null.
 */
#include "BusEndpointItem.h"

#include <docmodel/component/BusInterface.h>

BusEndpointItem::BusEndpointItem(QSharedPointer<BusInterface> busInterface, QGraphicsItem* parent,
    const QVector2D& direction)
    : HWConnectionEndpoint(parent, direction), busInterface_(busInterface)
{
}

QString BusEndpointItem::name() const
{
    return busInterface_ ? busInterface_->name() : QString();
}

QString BusEndpointItem::description() const
{
    return busInterface_ ? busInterface_->description() : QString();
}

void BusEndpointItem::setDescription(const QString& description)
{
    if (busInterface_)
    {
        busInterface_->setDescription(description);
    }
    // Emitted even when there was no interface to store the text in.
    emit contentChanged();
}

QSharedPointer<BusInterface> BusEndpointItem::getBusInterface() const
{
    return busInterface_;
}

General::InterfaceMode BusEndpointItem::getInterfaceMode() const
{
    return busInterface_ ? busInterface_->getInterfaceMode() : General::INTERFACE_MODE_COUNT;
}

void BusEndpointItem::replaceBusInterface(QSharedPointer<BusInterface> busInterface)
{
    // Swaps the pointer alone, without a redraw or signal, so the caller has to follow with
    // updateInterface(), as BusInterfaceItem::setBusInterface() does.
    busInterface_ = busInterface;
}
