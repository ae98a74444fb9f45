#pragma once

#include "ExpressionDelegate.h"

#include <QList>

class Choice;

// An expression delegate that finds the choice a table row refers to.
class ChoiceCreatorDelegate : public ExpressionDelegate
{
    Q_OBJECT

public:
    ChoiceCreatorDelegate(QCompleter* parameterNameCompleter, QSharedPointer<ParameterFinder> parameterFinder,
        QObject* parent = nullptr);
    ~ChoiceCreatorDelegate() override = default;

protected:
    virtual QString choiceNameOnRow(const QModelIndex& index) const = 0;

    // The first choice of the row's name; an empty choice when none has it.
    virtual QSharedPointer<Choice> findChoice(const QModelIndex& index) const;

    virtual int valueColumn() const = 0;

    QSharedPointer<QList<QSharedPointer<Choice>>> getChoices() const;
    void setChoices(QSharedPointer<QList<QSharedPointer<Choice>>> choices);

private:
    QSharedPointer<QList<QSharedPointer<Choice>>> choices_;
};
