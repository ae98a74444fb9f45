#pragma once

#include <docmodel/common/General.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

class AbstractionDefinition;
class Component;
class PortAbstraction;
class PortMap;
class PortMapValidator;

// Whether a cell of the port map tree holds a sound value: the logical port exists in the
// interface mode, the logical and physical directions meet, and the port map validator accepts
// the field. Without a definition no cell is sound.
class PortMapCellChecker
{
public:
    PortMapCellChecker(QSharedPointer<Component> component, QSharedPointer<PortMapValidator> validator,
        QSharedPointer<AbstractionDefinition> definition, General::InterfaceMode mode);

    bool hasLogicalPortInMode(const QString& logicalName) const;

    // A logical port's own row; the physical name is the one the row shows.
    bool isValidLogicalRow(const QSharedPointer<PortAbstraction>& logicalPort,
        const QList<QSharedPointer<PortMap>>& portMaps, const QString& physicalName, int column) const;
    // A port map's row under its logical port.
    bool isValidPortMapRow(const QSharedPointer<PortAbstraction>& logicalPort,
        const QSharedPointer<PortMap>& portMap, const QString& physicalName, int column) const;

private:
    // The checks both kinds of row share; false ends the check.
    bool passesCommonChecks(const QSharedPointer<PortAbstraction>& logicalPort, const QString& physicalName,
        int column) const;
    bool directionsMeet(const QSharedPointer<PortAbstraction>& logicalPort, const QString& physicalName) const;
    bool isValidPortMapField(const QSharedPointer<PortMap>& portMap, int column) const;

    QSharedPointer<Component> component_;
    QSharedPointer<PortMapValidator> validator_;
    QSharedPointer<AbstractionDefinition> definition_;
    General::InterfaceMode mode_;
};
