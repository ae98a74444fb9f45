#pragma once

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>

class HWConnectionEndpoint;
class QGraphicsScene;

// The top-level ad-hoc items of a scene by port name. For the ad-hoc connections of a load it is
// made from the scene's items at the first look and told of each port shown meanwhile; outside a
// load it is made anew after any top-level ad-hoc item changed. A look through the scene for each
// line to a port of the top made large designs slow to open, and one for each port the ad-hoc
// docks list on every repaint made them slow to draw.
class TopAdHocPortIndex
{
public:
    explicit TopAdHocPortIndex(const QGraphicsScene& scene);

    // Forgets the items; the next look finds them anew.
    void reset();
    // During a load: the scene's topmost top-level ad-hoc item of the port, or null.
    HWConnectionEndpoint* find(const QString& portName);
    // A port the scene just took during a load: the topmost of its name unless another is.
    void add(HWConnectionEndpoint* port);
    // Outside a load: the same answer, from the items as the last change of any left them.
    HWConnectionEndpoint* findCurrent(const QString& portName);

    // Told by the top-level ad-hoc items whenever one comes into a scene or leaves it, is renamed or
    // dies.
    static void changed();

    // The same answer through a look at every item of the scene.
    static HWConnectionEndpoint* lookUp(const QGraphicsScene& scene, const QString& portName);

private:
    const QGraphicsScene& scene_;
    QHash<QString, QPointer<HWConnectionEndpoint>> items_;
    // The names more than one item had when the items were found.
    QSet<QString> shared_;
    bool found_ = false;
    // The count of changes the items were found at by findCurrent; 0 while they are not.
    quint64 foundAt_ = 0;
};
