#pragma once

#include <QGraphicsView>

// The view of the memory map picture: it widens the picture with itself and scrolls sideways
// with the mouse's back and forward buttons.
class MemoryMapView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit MemoryMapView(QWidget* parent = nullptr);
    ~MemoryMapView() override = default;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
