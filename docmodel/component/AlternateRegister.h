#pragma once

#include "RegisterDefinition.h"

#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QStringList>

// A second definition of a register's bits that applies in named alternate groups.
class DOCMODEL_EXPORT AlternateRegister : public RegisterDefinition
{
public:
    AlternateRegister(const QString& name = QString(), const QString& alternateGroup = QString());
    AlternateRegister(const AlternateRegister& other);
    AlternateRegister& operator=(const AlternateRegister& other);
    virtual ~AlternateRegister();

    QSharedPointer<RegisterBase> clone() override;

    QSharedPointer<QStringList> getAlternateGroups() const;
    // Empties the list held until now (unless it is the given one) and holds the given one.
    void setAlternateGroups(QSharedPointer<QStringList> groups);

private:
    QSharedPointer<QStringList> alternateGroups_;
};
