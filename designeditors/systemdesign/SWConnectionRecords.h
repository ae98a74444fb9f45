#pragma once

#include <QSharedPointer>

class ConnectionEndpoint;
class Design;
class GraphicsConnection;
class HierInterface;

// What the API and COM connection commands do to the design: the interconnection and route
// records of a connection item, the end references of endpoints and the position entries of
// ports that a connection gives their type.
namespace SWConnectionRecords
{
// Appends the item's interconnection to the design list of its kind and adds its route record.
void addToDesign(GraphicsConnection* connection, const QSharedPointer<Design>& design);
// Removes every entry of the item's interconnection and its route record.
void removeFromDesign(GraphicsConnection* connection, const QSharedPointer<Design>& design);
// An instance reference for a SW port, a hierarchical one for a top-level interface, else null.
QSharedPointer<HierInterface> endReference(ConnectionEndpoint* endpoint);
// A port still untyped after attaching keeps its place under the given kind (API or COM): the
// entry of the other kind at the same point goes, the entry of this kind takes the point.
void storeUntypedPortPosition(ConnectionEndpoint* endpoint, int endpointType);
}
