#pragma once

#include <QList>
#include <QPointF>

class Association;

// An item that a sticky note's association line can attach to.
class Associable
{
public:
    virtual ~Associable() = default;

    // Appends the association unless it is already listed.
    virtual void addAssociation(Association* association);
    // Removes every occurrence.
    virtual void removeAssociation(Association* association);
    // The scene point where a line coming from the other end attaches.
    virtual QPointF connectionPoint(const QPointF& otherEnd) const = 0;

    QList<Association*> getAssociations() const;

private:
    // Not owned.
    QList<Association*> associations_;
};
