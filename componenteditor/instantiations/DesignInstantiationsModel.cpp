/*
 * Gives the table base classes access to a component's design instantiations. The overrides that
 * touch rows work directly on the shared list and send no model signals themselves; their callers
 * in the base class check the row and wrap insertions and removals in begin and end calls.
 */
#include "DesignInstantiationsModel.h"

#include <docmodel/component/DesignInstantiation.h>

DesignInstantiationsModel::DesignInstantiationsModel(
    QSharedPointer<QList<QSharedPointer<DesignInstantiation>>> instantiations,
    QSharedPointer<InstantiationsValidator> validator, QObject* parent) :
    DocumentInstantiationsModel(VLNV::DESIGN, validator, parent),
    instantiations_(instantiations)
{
}

int DesignInstantiationsModel::elementCount() const
{
    return instantiations_->size();
}

QSharedPointer<NameGroup> DesignInstantiationsModel::elementAt(int row) const
{
    return instantiations_->at(row);
}

void DesignInstantiationsModel::insertElement(int row)
{
    // A row equal to the list size appends.
    instantiations_->insert(row, QSharedPointer<DesignInstantiation>::create());
}

void DesignInstantiationsModel::removeElement(int row)
{
    instantiations_->removeAt(row);
}

QString DesignInstantiationsModel::kindHeader() const
{
    return tr("Design reference");
}

QSharedPointer<ConfigurableVLNVReference> DesignInstantiationsModel::referenceAt(int row) const
{
    return instantiations_->at(row)->getDesignReference();
}
