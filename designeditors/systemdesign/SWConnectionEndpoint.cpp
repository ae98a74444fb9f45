/*
 * Decides which software endpoints may be joined and which fill shows their kind.
 * updateInterface() feeds the endpoint's type, validity and transfer type into endpointColor(),
 * which leaves COM endpoints to transferTypeColor().
 */
#include "SWConnectionEndpoint.h"

#include <docmodel/designconfiguration/ComInterface.h>

#include <QBrush>
#include <QHash>

SWConnectionEndpoint::SWConnectionEndpoint(QGraphicsItem* parent) : ConnectionEndpoint(parent)
{
}

bool SWConnectionEndpoint::canConnect(const ConnectionEndpoint* other) const
{
    if (!other || isInvalid())
    {
        return false;
    }
    if (isHierarchical() && other->isHierarchical())
    {
        return false;
    }
    // An untyped end may meet either kind, while API against COM is refused.
    return getType() == ENDPOINT_TYPE_UNDEFINED || other->getType() == ENDPOINT_TYPE_UNDEFINED ||
        getType() == other->getType();
}

void SWConnectionEndpoint::updateInterface()
{
    updateOutline();
    const QSharedPointer<ComInterface> comInterface = getComInterface();
    const QColor color = endpointColor(getType(), isInvalid(), comInterface ? comInterface->getTransferType() : QString());
    // An invalid colour stands for a type without a fill of its own, and the present brush stays.
    if (color.isValid())
    {
        setBrush(QBrush(color));
    }
}

QColor SWConnectionEndpoint::transferTypeColor(const QString& transferType)
{
    // The fixed seed 0 keeps the colour independent of Qt's per-process hash seed. A masked hash
    // of 0x104020 gives red 98, green 255 - 64 = 191 and blue 32.
    const uint hash = qHash(transferType, 0) & 0xFFFFFFu;
    const int red = static_cast<int>(((hash + 559038242u) >> 16) & 0xFFu);
    const int green = 255 - static_cast<int>((hash >> 8) & 0xFFu);
    const int blue = static_cast<int>(hash & 0xFFu);
    return QColor(red, green, blue, 255);
}

QColor SWConnectionEndpoint::endpointColor(int endpointType, bool invalid, const QString& transferType)
{
    if (invalid)
    {
        return QColor(Qt::red);
    }
    switch (endpointType)
    {
    case ENDPOINT_TYPE_UNDEFINED:
        return QColor(Qt::red);
    case ENDPOINT_TYPE_API:
        return QColor(203, 253, 253);
    case ENDPOINT_TYPE_COM:
        return transferTypeColor(transferType);
    default:
        return QColor();
    }
}
