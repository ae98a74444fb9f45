/*
 * Makes a connection's name unique in its design: connectionNames collects the names in use within
 * the scope, and among counts up a suffix until one is free. Names are compared exactly, with
 * case.
 */
#include "UniqueName.h"

#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/MonitorInterconnection.h>

#include <QRegularExpression>

namespace
{
template <typename List>
void appendNames(QStringList& names, const QSharedPointer<List>& connections, const NameGroup* renamed)
{
    if (!connections)
    {
        return;
    }
    for (const auto& connection : *connections)
    {
        // The renamed connection is told apart by its address, not its name, so a second
        // connection with the same name still counts as taken.
        if (connection && connection.data() != renamed)
        {
            names.append(connection->name());
        }
    }
}
}

QString UniqueName::among(const QString& name, const QStringList& taken)
{
    if (!taken.contains(name))
    {
        return name;
    }
    QString base = name;
    // With "bus_1" and "bus_3" taken, a wanted "bus_3" is cut to "bus", "bus_1" is refused and
    // "bus_2" is the answer. Just the last number goes: "d_1_2" becomes "d_1".
    base.remove(QRegularExpression(QStringLiteral("_\\d+$")));
    QString candidate;
    int counter = 1;
    do
    {
        candidate = base + QLatin1Char('_') + QString::number(counter++);
    } while (taken.contains(candidate));
    return candidate;
}

UniqueName::ConnectionScope UniqueName::scopeOf(const NameGroup& connection)
{
    // Whatever is not an ad-hoc connection falls into the other scope, monitor interconnections
    // included.
    return dynamic_cast<const AdHocConnection*>(&connection) ? ConnectionScope::AdHocConnections
                                                             : ConnectionScope::Interconnections;
}

QStringList UniqueName::connectionNames(const Design& design, ConnectionScope scope, const NameGroup* renamed)
{
    QStringList names;
    if (scope == ConnectionScope::AdHocConnections)
    {
        appendNames(names, design.getAdHocConnections(), renamed);
    }
    else
    {
        appendNames(names, design.getInterconnections(), renamed);
        appendNames(names, design.getMonitorInterconnecions(), renamed);
    }
    return names;
}

QString UniqueName::forConnection(const QString& wanted, const Design& design, ConnectionScope scope,
    const NameGroup* renamed)
{
    return among(wanted, connectionNames(design, scope, renamed));
}
