/*
 * Declares the common part of the parameter tables. A subclass says which parameter sits on a row
 * and which column number each role has; the cell access that views use is declared here against
 * those roles. Reading goes through data and editing through setData, both finding their parameter
 * by row through getParameterOnRow rather than in a list held here. What listeners need to know
 * leaves the model as signals.
 */
#pragma once

#include "ParameterizableTable.h"
#include "ReferencingTableModel.h"

#include <QList>
#include <QSharedPointer>

class Choice;
class ExpressionFormatter;
class ExpressionParser;
class Parameter;
class ParameterFinder;
class ParameterValidator2014;

// The table model behind every table of parameters: one row per parameter, fifteen column
// roles whose places the subclass fixes. Every write goes into the document's own parameters.
class AbstractParameterModel : public ReferencingTableModel, public ParameterizableTable
{
    Q_OBJECT

public:
    AbstractParameterModel(QSharedPointer<QList<QSharedPointer<Choice>>> choices,
        QSharedPointer<ParameterValidator2014> validator, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QObject* parent = nullptr);
    // Can be defaulted here although the pointed-to types are only declared: QSharedPointer fixes
    // its deleter when it takes over an object. A QScopedPointer member would need the full type
    // at this place.
    ~AbstractParameterModel() override = default;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const override;

    // The plain content of a cell, on which data builds.
    QVariant valueForIndex(const QModelIndex& index) const;

public slots:
    // Left to the subclass because this class has no parameter list of its own: it can fetch the
    // parameter of a row, but has no means to insert or delete one.
    virtual void onAddItem(const QModelIndex& index) = 0;
    virtual void onRemoveItem(const QModelIndex& index) = 0;

signals:
    // Carries no index, so a listener learns that something changed but not which cell.
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);

protected:
    // The row is always valid when the model asks.
    virtual QSharedPointer<Parameter> getParameterOnRow(int row) const = 0;

    // These lookups must not be called from this class's constructor or destructor: the subclass
    // part does not exist at that moment, and a virtual call to a pure function is undefined
    // behaviour.
    virtual int nameColumn() const = 0;
    virtual int displayNameColumn() const = 0;
    virtual int typeColumn() const = 0;
    virtual int vectorLeftColumn() const = 0;
    virtual int vectorRightColumn() const = 0;
    virtual int minimumColumn() const = 0;
    virtual int maximumColumn() const = 0;
    virtual int choiceColumn() const = 0;
    virtual int valueColumn() const = 0;
    virtual int resolveColumn() const = 0;
    virtual int arrayLeftColumn() const = 0;
    virtual int arrayRightColumn() const = 0;
    virtual int descriptionColumn() const = 0;
    virtual int idColumn() const = 0;
    virtual int usageCountColumn() const = 0;

    // Has a default, unlike the column numbers, so a subclass overrides it only where its
    // mandatory columns differ.
    virtual bool isMandatoryColumn(int column) const;

    bool isValidExpressionColumn(const QModelIndex& index) const override;
    QVariant expressionOrValueForIndex(const QModelIndex& index) const override;
    bool validateIndex(const QModelIndex& index) const override;

    // Asks before a parameter that others refer to goes, and releases the row's own references.
    bool canRemoveRow(int row);

    QSharedPointer<QList<QSharedPointer<Choice>>> getChoices() const;

private:
    bool isCellIndex(const QModelIndex& index) const;
    bool isExpressionColumnRole(int column) const;
    QString columnTitle(int column) const;
    QVariant displayData(const QModelIndex& index) const;
    QVariant toolTipData(const QModelIndex& index) const;
    QVariant backgroundData(const QModelIndex& index) const;
    QString valueOrEnumerationText(QSharedPointer<Parameter> parameter) const;
    QString enumerationText(const QString& value, QSharedPointer<Choice> choice) const;
    QSharedPointer<Choice> findChoice(const QString& choiceName) const;
    bool setExpressionCell(const QModelIndex& index, QSharedPointer<Parameter> parameter, const QVariant& value);
    QString storedText(QSharedPointer<Parameter> parameter, int column) const;
    void storeText(QSharedPointer<Parameter> parameter, int column, const QString& text);

    // A shared pointer to the list, so holding it here copies no choices.
    QSharedPointer<QList<QSharedPointer<Choice>>> choices_;
    QSharedPointer<ParameterValidator2014> validator_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
};
