#pragma once

#include <QList>
#include <QPointF>
#include <QSharedPointer>
#include <QString>
#include <QVector2D>

#include <functional>

class ActiveInterface;
class HierInterface;
class Interconnection;
class QDomNode;
class QXmlStreamWriter;

// What API and COM connections share; they differ only in their element and attribute names.
namespace SoftwareConnection
{
struct Names
{
    QString element;
    QString activeInterface;
    QString hierInterface;
    QString reference;
};

// An instance interface becomes the start when there is none, else the one further active
// interface; a top-component interface replaces the one hierarchical interface.
void placeInterface(Interconnection& connection, QSharedPointer<HierInterface> interface);
// The further active interface, else the hierarchical one, else a new empty interface.
QSharedPointer<HierInterface> endInterface(const Interconnection& connection);

// Name group and both end points of a connection to another instance or to the top component.
void readConnection(const QDomNode& node, Interconnection& connection, const Names& names,
    const std::function<void(QSharedPointer<HierInterface>)>& setInterface);
// A missing start interface is written with empty references.
void writeConnectionStart(QXmlStreamWriter& writer, const Interconnection& connection, const Names& names);
void writeEndInterface(QXmlStreamWriter& writer, QSharedPointer<HierInterface> endInterface, const Names& names);

// Name group, top interface reference, position, direction and route of a hierarchical
// connection.
struct HierData
{
    QString topInterfaceRef;
    QPointF position;
    QVector2D direction;
};
HierData readHierConnection(const QDomNode& node, Interconnection& connection, const Names& names);
void writeHierConnection(QXmlStreamWriter& writer, const Interconnection& connection, const HierData& data,
    const Names& names);
}
