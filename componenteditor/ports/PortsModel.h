#pragma once

#include <expressions/editors/ParameterizableTable.h>
#include <expressions/editors/ReferencingTableModel.h>

#include <QList>
#include <QPersistentModelIndex>
#include <QSharedPointer>

class ExpressionFormatter;
class Model;
class Port;
class PortValidator;

// The ports of a component's model, one row each, edited in the model's own list. Name,
// direction and type of ports fixed by an import are locked.
class PortsModel : public ReferencingTableModel, public ParameterizableTable
{
    Q_OBJECT

public:
    enum Column
    {
        ROW_NUMBER = 0,
        NAME,
        DIRECTION,
        LEFT_BOUND,
        RIGHT_BOUND,
        WIDTH,
        TYPE_NAME,
        TYPE_DEFINITION,
        DEFAULT_VALUE,
        ARRAY_LEFT,
        ARRAY_RIGHT,
        TAGS,
        ADHOC_VISIBILITY,
        DESCRIPTION,
        COLUMN_COUNT
    };

    PortsModel(QSharedPointer<Model> model, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<PortValidator> portValidator, QObject* parent = nullptr);
    ~PortsModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool isValidExpressionColumn(const QModelIndex& index) const override;
    QVariant expressionOrValueForIndex(const QModelIndex& index) const override;
    bool validateIndex(const QModelIndex& index) const override;
    int getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const override;

    // Takes the new model and locks every port that is not a phantom.
    void setModelAndLockPorts(QSharedPointer<Model> model);
    void lockPort(QSharedPointer<Port> port);
    bool isLocked(const QModelIndex& index) const;
    // Column 0 of the port's row; invalid when the port is not listed.
    QModelIndex indexOfPort(QSharedPointer<Port> port) const;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);
    void onAddRow();
    void onRemoveRow(int row);
    void addPort(QSharedPointer<Port> port);

signals:
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);

private:
    QSharedPointer<QList<QSharedPointer<Port>>> ports() const;
    QSharedPointer<Port> portOnRow(int row) const;
    QVariant valueForIndex(const QModelIndex& index) const;
    QVariant backgroundFor(const QModelIndex& index, QSharedPointer<Port> port) const;
    int portWidth(QSharedPointer<Port> port) const;
    int evaluatedInteger(const QString& expression) const;
    bool hasNumericBound(QSharedPointer<Port> port) const;
    bool isRowLocked(int row) const;
    // Keeps a std_logic type in step with the width; true when the type changed.
    bool updateTypeByWidth(QSharedPointer<Port> port);
    void reportTypeChanged(int row);
    bool writeExpression(QSharedPointer<Port> port, int column, const QVariant& value);

    QSharedPointer<Model> model_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    QSharedPointer<PortValidator> portValidator_;
    QList<QPersistentModelIndex> lockedIndexes_;
};
