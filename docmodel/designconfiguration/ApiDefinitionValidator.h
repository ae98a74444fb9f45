#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

class ApiDefinition;

// Checks an API definition: its identifiers, unique data types and sound, unique functions.
class DOCMODEL_EXPORT ApiDefinitionValidator
{
public:
    ApiDefinitionValidator();

    virtual bool validate(QSharedPointer<const ApiDefinition> definition) const;
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<const ApiDefinition> definition) const;
};
