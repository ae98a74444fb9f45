/*
 * Resolves a row's choice by the name that the subclass reads from the row. The list searched is
 * never null, since both the constructor and setChoices see to that, so findChoice dereferences it
 * directly.
 */
#include "ChoiceCreatorDelegate.h"

#include <docmodel/common/Choice.h>

ChoiceCreatorDelegate::ChoiceCreatorDelegate(QCompleter* parameterNameCompleter,
    QSharedPointer<ParameterFinder> parameterFinder, QObject* parent) :
    ExpressionDelegate(parameterNameCompleter, parameterFinder, parent),
    choices_(new QList<QSharedPointer<Choice>>())
{
}

QSharedPointer<Choice> ChoiceCreatorDelegate::findChoice(const QModelIndex& index) const
{
    const QString name = choiceNameOnRow(index);
    for (const QSharedPointer<Choice>& choice : *choices_)
    {
        // Null entries are skipped, and the names must match in case.
        if (choice && choice->name() == name)
        {
            return choice;
        }
    }
    // This stand-alone choice is not added to the list, so changes made to it reach no listed
    // choice.
    return QSharedPointer<Choice>(new Choice());
}

QSharedPointer<QList<QSharedPointer<Choice>>> ChoiceCreatorDelegate::getChoices() const
{
    return choices_;
}

void ChoiceCreatorDelegate::setChoices(QSharedPointer<QList<QSharedPointer<Choice>>> choices)
{
    choices_ = choices ? choices : QSharedPointer<QList<QSharedPointer<Choice>>>::create();
}
