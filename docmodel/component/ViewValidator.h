/*
 * Declares a view checker that offers a single verdict, a list of messages, and the smaller checks
 * behind both, which can also be called alone. It shares ownership of the parser and the model.
 */
#pragma once

#include "Model.h"
#include "View.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/ExpressionParser.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

// Judges the views of a component's model section. Without a model every non-empty
// instantiation reference fails.
class DOCMODEL_EXPORT ViewValidator
{
public:
    ViewValidator(QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<Model> model);
    virtual ~ViewValidator() = default;

    void componentChange(QSharedPointer<Model> newModel);

    virtual bool validate(QSharedPointer<View> view) const;
    // The context text appears in the message about the name; the other messages name the view
    // instead.
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<View> view, const QString& context) const;

    bool hasValidName(const QString& name) const;
    bool hasValidIsPresent(QSharedPointer<View> view) const;
    bool hasValidEnvironmentIdentifiers(QSharedPointer<View> view) const;
    // False for a null identifier.
    bool isValidEnvId(QSharedPointer<View::EnvironmentIdentifier> environmentIdentifier) const;
    bool hasValidComponentInstantiationReference(QSharedPointer<View> view) const;
    bool hasValidDesignInstantiationReference(QSharedPointer<View> view) const;
    bool hasValidDesignConfigurationInstantiationReference(QSharedPointer<View> view) const;

private:
    // Fixed at construction, while model_ can be replaced. It must not be null once a view with a
    // presence expression is checked.
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<Model> model_;
};
