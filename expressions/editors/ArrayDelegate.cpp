/*
 * Binds all rows of an array table to the one choice given at construction: both choice lookups
 * ignore the index, and only column 1 takes expressions.
 */
#include "ArrayDelegate.h"

#include <docmodel/common/Choice.h>

// A null choice is replaced by an empty one, so choiceNameOnRow can dereference selectedChoice_
// unchecked.
ArrayDelegate::ArrayDelegate(QCompleter* parameterNameCompleter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<Choice> selectedChoice, QObject* parent) :
    ChoiceCreatorDelegate(parameterNameCompleter, parameterFinder, parent),
    selectedChoice_(selectedChoice ? selectedChoice : QSharedPointer<Choice>(new Choice()))
{
}

int ArrayDelegate::descriptionColumn() const
{
    // No valid index has column -1, so no cell matches.
    return -1;
}

bool ArrayDelegate::columnAcceptsExpression(int column) const
{
    return column == valueColumn();
}

QString ArrayDelegate::choiceNameOnRow(const QModelIndex& /*index*/) const
{
    return selectedChoice_->name();
}

QSharedPointer<Choice> ArrayDelegate::findChoice(const QModelIndex& /*index*/) const
{
    return selectedChoice_;
}

int ArrayDelegate::valueColumn() const
{
    return 1;
}
