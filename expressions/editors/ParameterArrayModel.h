/*
 * Turns the text of one array value into table rows and back, so that its elements can be edited
 * one at a time. ParameterDelegate drives it in a fixed order: it builds the model with the number
 * of elements, loads the value with setArrayData, sets the type and hands the model to a view.
 * When the edit ends it asks isEdited and, if an element changed, stores the text from
 * getArrayData.
 */
#pragma once

#include "ParameterizableTable.h"
#include "ReferencingTableModel.h"

#include <QColor>
#include <QScopedPointer>
#include <QStringList>

class Choice;
class ExpressionFormatter;
class ParameterValidator2014;

// One row per element of an array value: the element's index and its expression.
class ParameterArrayModel : public ReferencingTableModel, public ParameterizableTable
{
    Q_OBJECT

public:
    ParameterArrayModel(int arraySize, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<Choice> selectedChoice, QColor valueBackgroundColor, int arrayStartIndex,
        QObject* parent = nullptr);
    // Defined out of line because QScopedPointer deletes the validator, and ParameterValidator2014
    // is only declared here; deleting it needs the complete type.
    ~ParameterArrayModel() override;

    // Elements beyond the rows are kept aside and written back after the edited ones.
    void setArrayData(const QString& arrayValue);
    QString getArrayData() const;
    QStringList getArrayValues() const;
    // Whether an element was changed since setArrayData.
    bool isEdited() const;

    void setParameterType(const QString& type);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const override;

signals:
    void contentChanged();

protected:
    bool isValidExpressionColumn(const QModelIndex& index) const override;
    QVariant expressionOrValueForIndex(const QModelIndex& index) const override;
    bool validateIndex(const QModelIndex& index) const override;

private:
    bool isCellIndex(const QModelIndex& index) const;
    QVariant valueForIndex(const QModelIndex& index) const;

    int arraySize_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    QStringList values_;
    QStringList surplus_;
    // ParameterDelegate writes nothing back unless isEdited reports a change.
    bool edited_ = false;
    QSharedPointer<Choice> selectedChoice_;
    QScopedPointer<ParameterValidator2014> validator_;
    QString parameterType_;
    QColor valueBackgroundColor_;
    // ParameterDelegate passes the lower of the two array bounds: bounds 7 and 0 give 0, bounds 3
    // and 10 give 3.
    int arrayStartIndex_;
};
