/*
 * Serves as a base of Parameter and NameValuePair, hence the virtual destructor. Copying is
 * memberwise, and a lone string converts implicitly to a NameGroup because the other two
 * constructor arguments have defaults.
 */
#pragma once

#include "DocmodelExport.h"

#include <QString>

// Name, display name and description of an element, kept exactly as given.
class DOCMODEL_EXPORT NameGroup
{
public:
    NameGroup();
    NameGroup(const QString& name, const QString& displayName = QString(),
        const QString& description = QString());
    NameGroup(const NameGroup& other) = default;
    NameGroup& operator=(const NameGroup& other) = default;
    virtual ~NameGroup();

    QString name() const;
    void setName(const QString& name);

    QString displayName() const;
    void setDisplayName(const QString& displayName);

    QString description() const;
    void setDescription(const QString& description);

private:
    QString name_;
    QString displayName_;
    QString description_;
};
