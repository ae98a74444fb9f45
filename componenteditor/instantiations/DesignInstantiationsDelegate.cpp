/*
 * Tells the inherited multi-line delegate which column of the instantiation tables holds the
 * description.
 */
#include "DesignInstantiationsDelegate.h"

#include "InstantiationTableModel.h"

DesignInstantiationsDelegate::DesignInstantiationsDelegate(QObject* parent) : MultilineDescriptionDelegate(parent)
{
}

int DesignInstantiationsDelegate::descriptionColumn() const
{
    return InstantiationTableModel::DESCRIPTION;
}
