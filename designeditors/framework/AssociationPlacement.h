#pragma once

class Association;
class QGraphicsScene;

// Puts an association line on the scene and on both its items, or takes it off both.
namespace AssociationPlacement
{
void attach(Association* association, QGraphicsScene* scene);
void detach(Association* association, QGraphicsScene* scene);
}
