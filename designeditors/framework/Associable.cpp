/*
 * Keeps the association lines attached to an item, each at most once and in the order they were
 * added.
 */
#include "Associable.h"

void Associable::addAssociation(Association* association)
{
    if (!associations_.contains(association))
    {
        associations_.append(association);
    }
}

void Associable::removeAssociation(Association* association)
{
    associations_.removeAll(association);
}

QList<Association*> Associable::getAssociations() const
{
    return associations_;
}
