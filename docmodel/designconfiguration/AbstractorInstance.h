#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>

#include <QSharedPointer>
#include <QString>

class ConfigurableVLNVReference;

// One abstractor placed on an interconnection: its instance name, the abstractor it
// instantiates with the values it gives, and the abstractor view to use.
class DOCMODEL_EXPORT AbstractorInstance
{
public:
    AbstractorInstance();
    // Deep: the copy has its own abstractor reference.
    AbstractorInstance(const AbstractorInstance& other);
    // Deep, like the copy.
    AbstractorInstance& operator=(const AbstractorInstance& other);
    ~AbstractorInstance();

    QString getInstanceName() const;
    void setInstanceName(const QString& instanceName);

    QString getDisplayName() const;
    void setDisplayName(const QString& displayName);

    QString getDescription() const;
    void setDescription(const QString& description);

    // Never null.
    QSharedPointer<ConfigurableVLNVReference> getAbstractorRef() const;
    // A null reference is held as a new empty one.
    void setAbstractorRef(QSharedPointer<ConfigurableVLNVReference> abstractorRef);

    QString getViewName() const;
    void setViewName(const QString& viewName);

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString instanceName_;
    QString displayName_;
    QString description_;
    QSharedPointer<ConfigurableVLNVReference> abstractorRef_;
    QString viewName_;
    RetainedElements retained_;
};
