/*
 * Keeps the scene and the lists of a line's two items in step for the commands that add and remove
 * lines.
 */
#include "AssociationPlacement.h"

#include "Associable.h"
#include "Association.h"

#include <QGraphicsScene>

namespace AssociationPlacement
{
void attach(Association* association, QGraphicsScene* scene)
{
    if (scene && association->scene() != scene)
    {
        scene->addItem(association);
    }
    association->getStartItem()->addAssociation(association);
    association->getEndItem()->addAssociation(association);
}

void detach(Association* association, QGraphicsScene* scene)
{
    // removeItem hands the line to the caller without deleting it, so it can be attached again.
    if (scene && association->scene() == scene)
    {
        scene->removeItem(association);
    }
    association->getStartItem()->removeAssociation(association);
    association->getEndItem()->removeAssociation(association);
}
}
