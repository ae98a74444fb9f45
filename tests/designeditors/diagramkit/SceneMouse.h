#pragma once

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>

// Mouse input on a view's viewport at scene points. Unlike QTest::mouseMove, a move during a
// press carries the pressed button, as the scene's items expect of a drag.
class SceneMouse
{
public:
    explicit SceneMouse(QGraphicsView& view) : view_(view) {}

    void hover(const QPointF& scenePoint) { send(QEvent::MouseMove, scenePoint, Qt::NoButton, Qt::NoButton); }
    void press(const QPointF& scenePoint) { send(QEvent::MouseButtonPress, scenePoint, Qt::LeftButton, Qt::LeftButton); }
    void move(const QPointF& scenePoint) { send(QEvent::MouseMove, scenePoint, Qt::NoButton, Qt::LeftButton); }
    void release(const QPointF& scenePoint) { send(QEvent::MouseButtonRelease, scenePoint, Qt::LeftButton, Qt::NoButton); }

    // Press, one move step, release.
    void drag(const QPointF& from, const QPointF& to)
    {
        press(from);
        move(to);
        release(to);
    }

private:
    void send(QEvent::Type type, const QPointF& scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPoint point = view_.mapFromScene(scenePoint);
        QMouseEvent event(type, point, view_.viewport()->mapToGlobal(point), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view_.viewport(), &event);
    }

    QGraphicsView& view_;
};
