/*
 * Gives a press near a selected line's end to that line and keeps it as mouse grabber until
 * release(false).
 */
#include "LineEndGrab.h"

#include "GraphicsConnection.h"

#include <QGraphicsScene>

bool LineEndGrab::grabAt(QGraphicsScene& scene, const QPointF& scenePoint)
{
    release(false);
    for (QGraphicsItem* item : scene.selectedItems())
    {
        auto* line = dynamic_cast<GraphicsConnection*>(item);
        if (line && line->isVisible() && line->takesEndAt(scenePoint))
        {
            line_ = line;
            line->grabMouse();
            return true;
        }
    }
    return false;
}

bool LineEndGrab::holds() const
{
    return !line_.isNull();
}

void LineEndGrab::release(bool buttonsHeld)
{
    if (buttonsHeld || !line_)
    {
        return;
    }
    // The line may have left the scene or lost the grab meanwhile; Qt warns when an item that is
    // not the grabber ungrabs.
    if (line_->scene() && line_->scene()->mouseGrabberItem() == line_)
    {
        line_->ungrabMouse();
    }
    line_.clear();
}
