/*
 * Declares the table model over a parameter list and fixes which column holds what. The enum is
 * the one source of the positions, and the protected overrides hand them to the base class, which
 * asks for columns by meaning and not by number.
 */
#pragma once

#include "AbstractParameterModel.h"

// The parameter table of a component's or an element's own parameter list, in the column order
// every parameter table but the module-parameter table follows.
class ParametersModel : public AbstractParameterModel
{
    Q_OBJECT

public:
    ParametersModel(QSharedPointer<QList<QSharedPointer<Parameter>>> parameters,
        QSharedPointer<QList<QSharedPointer<Choice>>> choices, QSharedPointer<ParameterValidator2014> validator,
        QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QObject* parent = nullptr);
    ~ParametersModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

    // The order here is the order shown on screen. Values run without gaps from 0, so
    // COLUMN_COUNT, being last, equals the number of columns, here 15; a new column must go before
    // it and must not get a value that breaks the sequence.
    enum Column
    {
        NAME = 0,
        DISPLAY_NAME,
        DESCRIPTION,
        ID,
        TYPE,
        VALUE,
        CHOICE,
        MINIMUM,
        MAXIMUM,
        RESOLVE,
        BITWIDTH_LEFT,
        BITWIDTH_RIGHT,
        ARRAY_LEFT,
        ARRAY_RIGHT,
        USAGE_COUNT,
        COLUMN_COUNT
    };

public slots:
    void onAddItem(const QModelIndex& index) override;
    void onRemoveItem(const QModelIndex& index) override;

protected:
    QSharedPointer<Parameter> getParameterOnRow(int row) const override;

    int nameColumn() const override;
    int displayNameColumn() const override;
    int typeColumn() const override;
    int vectorLeftColumn() const override;
    int vectorRightColumn() const override;
    int minimumColumn() const override;
    int maximumColumn() const override;
    int choiceColumn() const override;
    int valueColumn() const override;
    int resolveColumn() const override;
    int arrayLeftColumn() const override;
    int arrayRightColumn() const override;
    int descriptionColumn() const override;
    int idColumn() const override;
    int usageCountColumn() const override;

private:
    // Shared with whoever passed it to the constructor, and never null after construction.
    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters_;
};
