#pragma once

#include <QString>
#include <QStringList>

class Design;
class NameGroup;

namespace UniqueName
{
// The name when no taken name equals it; otherwise the name without a trailing "_" and number,
// followed by "_1", "_2" and so on up to the first that is free.
QString among(const QString& name, const QStringList& taken);

// The connections of a design whose names the schema keeps apart from each other: the
// interconnections together with the monitor interconnections, and the ad-hoc connections.
enum class ConnectionScope
{
    Interconnections,
    AdHocConnections
};

ConnectionScope scopeOf(const NameGroup& connection);
// The names of the design's connections of the scope, but for the renamed connection's own.
QStringList connectionNames(const Design& design, ConnectionScope scope, const NameGroup* renamed = nullptr);
// The name a connection of the scope takes for the wanted one. Every name the editor gives a
// connection, as it is drawn, dropped, split off, renamed or tied off, comes from here, so that
// the saved design names each connection of a scope once.
QString forConnection(const QString& wanted, const Design& design, ConnectionScope scope,
    const NameGroup* renamed = nullptr);
}
