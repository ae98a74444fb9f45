#pragma once

#include "EndpointValueCommand.h"

#include <QMap>
#include <QString>

// The property values of a software endpoint's COM interface changed.
class EndpointPropertyValuesChangeCommand : public EndpointValueCommand<QMap<QString, QString>>
{
public:
    EndpointPropertyValuesChangeCommand(ConnectionEndpoint* endpoint, const QMap<QString, QString>& newValues);

private:
    void apply(const QMap<QString, QString>& value) override;
};
