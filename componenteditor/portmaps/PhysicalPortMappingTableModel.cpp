/*
 * Keeps its own list of the component's ports and presents one row for each, with bounds and width
 * worked out from expressions when a cell is read. The list is a snapshot: ports added to the
 * component appear after refresh or addPort, while changes inside a listed port show at the next
 * read.
 */
#include "PhysicalPortMappingTableModel.h"

#include "PortDirectionIcon.h"

#include <docmodel/common/ExpressionParser.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>

#include <cstdlib>

PhysicalPortMappingTableModel::PhysicalPortMappingTableModel(QSharedPointer<Component> component,
    QSharedPointer<ExpressionParser> expressionParser, QObject* parent) :
    PortMappingTableModel(parent),
    component_(component),
    expressionParser_(expressionParser)
{
    refresh();
}

void PhysicalPortMappingTableModel::refresh()
{
    // The reset must enclose both the clearing and the filling, so that views and proxies drop
    // their old indexes and read the rows anew.
    beginResetModel();
    ports_.clear();
    if (component_)
    {
        for (const QSharedPointer<Port>& port : *component_->getPorts())
        {
            // Null entries are left out here, which lets the other methods use a listed port
            // without checking it. The same port object is listed once.
            if (port && !ports_.contains(port))
            {
                ports_.append(port);
            }
        }
    }
    endResetModel();
}

int PhysicalPortMappingTableModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gives 0.
    return parent.isValid() ? 0 : ports_.size();
}

QVariant PhysicalPortMappingTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= ports_.size())
    {
        return QVariant();
    }
    const QSharedPointer<Port> port = ports_.at(index.row());
    if (role == Qt::DecorationRole && index.column() == DIRECTION)
    {
        return PortDirectionIcon::iconFor(port->getDirection());
    }
    if (role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (index.column())
    {
    case NAME:
        return port->name();
    case DIRECTION:
        return DirectionTypes::direction2Str(port->getDirection());
    case LEFT_BOUND:
        return evaluated(port->getLeftBound());
    case RIGHT_BOUND:
        return evaluated(port->getRightBound());
    case SIZE:
    {
        // A bound that gives no number counts as 0. Bounds 7 and 0 give 8, the reversed 0 and 7
        // give 8 as well, and two empty bounds give 1.
        const int left = evaluated(port->getLeftBound()).toInt();
        const int right = evaluated(port->getRightBound()).toInt();
        return std::abs(left - right) + 1;
    }
    default:
        return QVariant();
    }
}

// Does nothing for a name already listed or unknown to the component, so it may be called
// repeatedly.
void PhysicalPortMappingTableModel::addPort(const QString& portName)
{
    for (const QSharedPointer<Port>& port : ports_)
    {
        if (port->name() == portName)
        {
            return;
        }
    }
    QSharedPointer<Port> port = component_ ? component_->getPort(portName) : QSharedPointer<Port>();
    if (port)
    {
        beginResetModel();
        ports_.append(port);
        endResetModel();
    }
}

QString PhysicalPortMappingTableModel::evaluated(const QString& expression) const
{
    // A result of x leaves the cell empty and so counts as 0 in the width. Without a parser the
    // expression is shown as written.
    const QString value = expressionParser_ ? expressionParser_->parseExpression(expression) : expression;
    return value == QLatin1String("x") ? QString() : value;
}
