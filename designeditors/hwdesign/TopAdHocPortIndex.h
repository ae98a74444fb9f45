#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

class HWConnectionEndpoint;
class QGraphicsScene;

// The top-level ad-hoc items of a scene by port name, for the ad-hoc connections of a load: made
// from the scene's items at the first look and told of each port shown meanwhile. A look through
// the scene for each line to a port of the top made large designs slow to open.
class TopAdHocPortIndex
{
public:
    explicit TopAdHocPortIndex(const QGraphicsScene& scene);

    // Forgets the items; the next look finds them anew.
    void reset();
    // The scene's topmost top-level ad-hoc item of the port, or null.
    HWConnectionEndpoint* find(const QString& portName);
    // A port the scene just took: the topmost of its name unless another is.
    void add(HWConnectionEndpoint* port);

    // The same answer through a look at every item of the scene.
    static HWConnectionEndpoint* lookUp(const QGraphicsScene& scene, const QString& portName);

private:
    const QGraphicsScene& scene_;
    QHash<QString, QPointer<HWConnectionEndpoint>> items_;
    bool found_ = false;
};
