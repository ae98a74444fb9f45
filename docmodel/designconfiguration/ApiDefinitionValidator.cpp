/*
 * Checks an API definition in two ways: validate stops at the first problem and returns false,
 * while findErrorsIn goes on to the end and collects messages. Both go through identifiers, data
 * types and functions in that order, so a rule changed in one has to be changed in the other. The
 * definition passed in has to be non-null.
 */
#include "ApiDefinitionValidator.h"

#include "ApiDefinition.h"
#include "ApiFunction.h"

#include <QCoreApplication>
#include <QSet>

ApiDefinitionValidator::ApiDefinitionValidator() = default;

bool ApiDefinitionValidator::validate(QSharedPointer<const ApiDefinition> definition) const
{
    const VLNV& comReference = definition->getComDefinitionRef();
    // The definition's own identifier is required. The COM reference may be empty, but one with
    // any content has to be valid.
    if (!definition->getVlnv().isValid() || (!comReference.isEmpty() && !comReference.isValid()))
    {
        return false;
    }

    const QStringList& types = *definition->getDataTypes();
    // The set drops repeats: int, bool, int gives 2 entries against 3 in the list, so validation
    // fails.
    if (QSet<QString>(types.cbegin(), types.cend()).size() != types.size())
    {
        return false;
    }

    QSet<QString> names;
    for (const QSharedPointer<ApiFunction>& function : *definition->getFunctions())
    {
        if (names.contains(function->name()) || !function->validate())
        {
            return false;
        }
        names.insert(function->name());
    }
    return true;
}

void ApiDefinitionValidator::findErrorsIn(QVector<QString>& errors,
    QSharedPointer<const ApiDefinition> definition) const
{
    QString context = QCoreApplication::translate("ApiDefinitionValidator", "the containing API definition");
    // The context starts as a general phrase and takes in the identifier only when that is valid.
    if (definition->getVlnv().isValid(errors, context))
    {
        context = QCoreApplication::translate("ApiDefinitionValidator", "API definition '%1'")
                      .arg(definition->getVlnv().toString(QStringLiteral(":")));
    }

    if (!definition->getComDefinitionRef().isEmpty())
    {
        definition->getComDefinitionRef().isValid(errors, context);
    }

    QSet<QString> types;
    for (const QString& type : *definition->getDataTypes())
    {
        if (types.contains(type))
        {
            // Added once per repeat: a type listed three times gives two messages. Passing both
            // texts to one arg call fills them in a single pass, so a "%2" inside the type text is
            // not replaced.
            errors.append(QCoreApplication::translate("ApiDefinitionValidator",
                "Data type '%1' defined multiple times in '%2'").arg(type, context));
        }
        types.insert(type);
    }

    QSet<QString> names;
    for (const QSharedPointer<ApiFunction>& function : *definition->getFunctions())
    {
        if (names.contains(function->name()))
        {
            errors.append(QCoreApplication::translate("ApiDefinitionValidator",
                "Function with name '%1' defined multiple times in %2").arg(function->name(), context));
        }
        names.insert(function->name());
        // Runs for repeated names too, so a duplicate function is still checked itself.
        function->findErrors(errors, context);
    }
}
