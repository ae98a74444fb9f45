/*
 * Narrows the choice-aware expression delegate to arrays, where one fixed choice replaces the
 * lookup per row.
 */
#pragma once

#include "ChoiceCreatorDelegate.h"

// Edits the elements of an array value as expressions; the elements use one choice.
class ArrayDelegate : public ChoiceCreatorDelegate
{
    Q_OBJECT

public:
    ArrayDelegate(QCompleter* parameterNameCompleter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<Choice> selectedChoice, QObject* parent = nullptr);
    ~ArrayDelegate() override = default;

signals:
    void contentChanged();

protected:
    int descriptionColumn() const override;
    bool columnAcceptsExpression(int column) const override;
    QString choiceNameOnRow(const QModelIndex& index) const override;
    // Overrides the base's search by name, so the list given to setChoices has no effect on the
    // result.
    QSharedPointer<Choice> findChoice(const QModelIndex& index) const override;
    int valueColumn() const override;

private:
    // Never null, and not reassigned after construction.
    QSharedPointer<Choice> selectedChoice_;
};
