/*
 * Tells the multi-line description delegate which column of ViewsModel holds descriptions.
 */
#include "ViewsDelegate.h"

#include "ViewsModel.h"

ViewsDelegate::ViewsDelegate(QObject* parent) : MultilineDescriptionDelegate(parent)
{
}

int ViewsDelegate::descriptionColumn() const
{
    return ViewsModel::DESCRIPTION;
}
