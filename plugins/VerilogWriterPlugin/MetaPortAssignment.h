#pragma once

#include <QPair>
#include <QSharedPointer>
#include <QString>

class BusInterface;
struct MetaWire;

// One slice of a port tied to one logical signal or ad-hoc connection.
struct MetaPortAssignment
{
    QPair<QString, QString> physicalBounds;
    QPair<QString, QString> logicalBounds;
    QSharedPointer<MetaWire> wire;
    QString defaultValue;
    // The bus interface whose port map made the assignment; null for an ad-hoc connection. A
    // port that several interfaces map bit by bit under one logical name is wired per interface.
    QSharedPointer<BusInterface> busInterface;
};
