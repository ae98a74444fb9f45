#pragma once

#include <docmodel/common/VLNV.h>

#include <QGraphicsView>
#include <QSharedPointer>

class Component;
class GridScene;
class LibraryInterface;

// Shows a component as it looks placed in a design, on a dotted grid. It works on the library's
// private copy, so previewing changes nothing shared.
class ComponentPreviewBox : public QGraphicsView
{
    Q_OBJECT

public:
    ComponentPreviewBox(LibraryInterface* libraryInterface, QWidget* parent = nullptr);

    void updatePreview();
    QSharedPointer<Component> component() const;
    // Shows this very object, so that edits of it appear at the next redraw.
    void setComponent(QSharedPointer<Component> component);

public slots:
    void setComponent(const VLNV& vlnv);

signals:
    void endpointsRearranged();

private:
    LibraryInterface* library_;
    QSharedPointer<Component> component_;
    GridScene* scene_;
};
