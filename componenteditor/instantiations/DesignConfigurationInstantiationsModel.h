/*
 * Presents a shared list of design configuration instantiations as table rows: the base classes do
 * the column, drop and signal work and reach the list through the overrides declared here.
 */
#pragma once

#include "DocumentInstantiationsModel.h"

#include <QList>

class DesignConfigurationInstantiation;

// The design configuration instantiations of a component, edited in the component's own list.
class DesignConfigurationInstantiationsModel : public DocumentInstantiationsModel
{
    Q_OBJECT

public:
    DesignConfigurationInstantiationsModel(QSharedPointer<QList<QSharedPointer<DesignConfigurationInstantiation>>> instantiations,
        QSharedPointer<InstantiationsValidator> validator, QObject* parent = nullptr);
    ~DesignConfigurationInstantiationsModel() override = default;


protected:
    int elementCount() const override;
    QSharedPointer<NameGroup> elementAt(int row) const override;
    void insertElement(int row) override;
    void removeElement(int row) override;
    QString kindHeader() const override;
    QSharedPointer<ConfigurableVLNVReference> referenceAt(int row) const override;

private:
    // Shared with whoever passed it in, so a row inserted or removed here changes the caller's
    // list too.
    QSharedPointer<QList<QSharedPointer<DesignConfigurationInstantiation>>> instantiations_;
};
