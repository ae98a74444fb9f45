#pragma once

#include <docmodel/common/General.h>
#include <docmodel/common/PortSlice.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

class BusInterface;
class ExpressionParser;
class PortMap;

// Free functions that line up the port maps of two connected bus interfaces bit by bit.

// Aligns two port maps of one logical port onto their physical bits.
General::PortAlignment alignPortMaps(QSharedPointer<PortMap> portMap1, const QString& left1,
    const QString& right1, QSharedPointer<ExpressionParser> parser1, QSharedPointer<PortMap> portMap2,
    const QString& left2, const QString& right2, QSharedPointer<ExpressionParser> parser2);

// The physical bits that the port map takes of its port (left..right, or the map's part select),
// the higher one first.
PortSlice physicalBounds(QSharedPointer<PortMap> portMap, const QString& left, const QString& right,
    QSharedPointer<ExpressionParser> parser);

// The logical port names of two port maps that take part in one connection.
bool sameLogicalPort(QSharedPointer<PortMap> portMap1, QSharedPointer<PortMap> portMap2);

// The port maps of the bus interface; none for an interface without an abstraction type.
QList<QSharedPointer<PortMap>> portMapsOf(QSharedPointer<BusInterface> busInterface);
