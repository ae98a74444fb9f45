#pragma once

#include <expressions/editors/ParameterDelegate.h>

// The editors of the module parameter table: the parameter editors in its own column order and
// a choice of "typed" or "nontyped" for the usage type.
class ModuleParameterDelegate : public ParameterDelegate
{
    Q_OBJECT

public:
    ModuleParameterDelegate(QSharedPointer<QList<QSharedPointer<Choice>>> choices, QCompleter* parameterNameCompleter,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QObject* parent = nullptr);
    ~ModuleParameterDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

protected:
    int descriptionColumn() const override;
    int valueColumn() const override;
    int nameColumn() const override;
    int choiceColumn() const override;
    int typeColumn() const override;
    int vectorLeftColumn() const override;
    int vectorRightColumn() const override;
    int minimumColumn() const override;
    int maximumColumn() const override;
    int resolveColumn() const override;
    int arrayLeftColumn() const override;
    int arrayRightColumn() const override;
    int usageCountColumn() const override;
    int idColumn() const override;
};
