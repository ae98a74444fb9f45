/*
 * Declares an entry that points to a design document through a configurable reference. The
 * reference exists from construction, and a null one comes in just through the setter or by
 * copying an instantiation that has one.
 */
#pragma once

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/NameGroup.h>

#include <QSharedPointer>
#include <QString>

// Refers to the design document that describes the component hierarchically.
class DOCMODEL_EXPORT DesignInstantiation : public NameGroup, public Extendable
{
public:
    explicit DesignInstantiation(const QString& name = QString(), const QString& displayName = QString(),
                                 const QString& description = QString());
    // Written by hand since a generated copy would share the reference object with the source.
    DesignInstantiation(const DesignInstantiation& other);
    DesignInstantiation& operator=(const DesignInstantiation& other);
    ~DesignInstantiation() override = default;

    QSharedPointer<ConfigurableVLNVReference> getDesignReference() const;
    void setDesignReference(QSharedPointer<ConfigurableVLNVReference> reference);


private:
    QSharedPointer<ConfigurableVLNVReference> designReference_ =
        QSharedPointer<ConfigurableVLNVReference>::create();
};
