#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

class ComDefinition;

// Checks a COM definition: its identifier, unique transfer types and sound, unique properties.
class DOCMODEL_EXPORT ComDefinitionValidator
{
public:
    ComDefinitionValidator();

    virtual bool validate(QSharedPointer<const ComDefinition> definition) const;
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<const ComDefinition> definition) const;
};
