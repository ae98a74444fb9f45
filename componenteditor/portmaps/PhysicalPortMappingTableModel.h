/*
 * Declares a read-only table over a list of shared ports, filled by refresh and extended by
 * addPort.
 */
#pragma once

#include "PortMappingTableModel.h"

#include <QList>
#include <QSharedPointer>

class Component;
class ExpressionParser;
class Port;

// The component's physical ports with their direction, evaluated bounds and width.
class PhysicalPortMappingTableModel : public PortMappingTableModel
{
    Q_OBJECT

public:
    PhysicalPortMappingTableModel(QSharedPointer<Component> component,
        QSharedPointer<ExpressionParser> expressionParser, QObject* parent = nullptr);
    ~PhysicalPortMappingTableModel() override = default;

    void refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    void addPort(const QString& portName);

private:
    // The bound's value as text, used both for the bound cells and for the width.
    QString evaluated(const QString& expression) const;

    QSharedPointer<Component> component_;
    QSharedPointer<ExpressionParser> expressionParser_;
    // Holds no null entries. Row numbers are positions in this list, so changing it needs a model
    // reset.
    QList<QSharedPointer<Port>> ports_;
};
