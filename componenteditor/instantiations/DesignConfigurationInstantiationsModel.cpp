/*
 * Adapts a shared list of design configuration instantiations to the table of its base class. The
 * list is not copied, so inserted and removed rows change it for its other holders too.
 */
#include "DesignConfigurationInstantiationsModel.h"

#include <docmodel/component/DesignConfigurationInstantiation.h>

DesignConfigurationInstantiationsModel::DesignConfigurationInstantiationsModel(
    QSharedPointer<QList<QSharedPointer<DesignConfigurationInstantiation>>> instantiations,
    QSharedPointer<InstantiationsValidator> validator, QObject* parent) :
    DocumentInstantiationsModel(VLNV::DESIGNCONFIGURATION, validator, parent),
    instantiations_(instantiations)
{
}

int DesignConfigurationInstantiationsModel::elementCount() const
{
    return instantiations_->size();
}

QSharedPointer<NameGroup> DesignConfigurationInstantiationsModel::elementAt(int row) const
{
    return instantiations_->at(row);
}

void DesignConfigurationInstantiationsModel::insertElement(int row)
{
    // The row may equal the current size, which appends.
    instantiations_->insert(row, QSharedPointer<DesignConfigurationInstantiation>::create());
}

void DesignConfigurationInstantiationsModel::removeElement(int row)
{
    instantiations_->removeAt(row);
}

QString DesignConfigurationInstantiationsModel::kindHeader() const
{
    return tr("Design configuration reference");
}

QSharedPointer<ConfigurableVLNVReference> DesignConfigurationInstantiationsModel::referenceAt(int row) const
{
    // Hands out the instantiation's own reference rather than a row number, so the base class can
    // work on it without knowing the element type.
    return instantiations_->at(row)->getDesignConfigurationReference();
}
