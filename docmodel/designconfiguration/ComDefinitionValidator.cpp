#include "ComDefinitionValidator.h"

#include "ComDefinition.h"
#include "ComProperty.h"

#include <QCoreApplication>
#include <QSet>

ComDefinitionValidator::ComDefinitionValidator() = default;

bool ComDefinitionValidator::validate(QSharedPointer<const ComDefinition> definition) const
{
    if (!definition->getVlnv().isValid())
    {
        return false;
    }

    const QStringList& types = *definition->getTransferTypes();
    if (QSet<QString>(types.cbegin(), types.cend()).size() != types.size())
    {
        return false;
    }

    QSet<QString> names;
    for (const QSharedPointer<ComProperty>& property : *definition->getProperties())
    {
        if (names.contains(property->name()) || !property->validate())
        {
            return false;
        }
        names.insert(property->name());
    }
    return true;
}

void ComDefinitionValidator::findErrorsIn(QVector<QString>& errors,
    QSharedPointer<const ComDefinition> definition) const
{
    QString context = QCoreApplication::translate("ComDefinitionValidator", "the containing COM definition");
    if (definition->getVlnv().isValid(errors, context))
    {
        context = QCoreApplication::translate("ComDefinitionValidator", "COM definition '%1'")
                      .arg(definition->getVlnv().toString(QStringLiteral(":")));
    }

    QSet<QString> types;
    for (const QString& type : *definition->getTransferTypes())
    {
        if (types.contains(type))
        {
            errors.append(QCoreApplication::translate("ComDefinitionValidator",
                "Data type '%1' defined multiple times in '%2'").arg(type, context));
        }
        types.insert(type);
    }

    QSet<QString> names;
    for (const QSharedPointer<ComProperty>& property : *definition->getProperties())
    {
        if (names.contains(property->name()))
        {
            errors.append(QCoreApplication::translate("ComDefinitionValidator",
                "Property '%1' defined multiple times in %2").arg(property->name(), context));
        }
        names.insert(property->name());
        property->findErrors(errors, context);
    }
}
