/*
 * Turns a component or a design into an image by building the widget that shows it, without
 * opening a window, and painting that widget's scene. Both picture methods end in renderScene and
 * return a null image when there is nothing to load.
 */
#include "DiagramPictureSource.h"

#include <designeditors/preview/ComponentPreviewBox.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DesignWidget.h>
#include <designeditors/hwdesign/DesignWidgetFactoryImplementation.h>
#include <docmodel/component/Component.h>

#include <QGraphicsScene>
#include <QPainter>
#include <QScopedPointer>

DiagramPictureSource::DiagramPictureSource(LibraryInterface* library) : library_(library)
{
}

QImage DiagramPictureSource::componentPicture(QSharedPointer<const Component> component)
{
    if (!component)
    {
        return QImage();
    }

    ComponentPreviewBox preview(library_);
    preview.setComponent(component->getVlnv());
    // The scene is taken from the local preview box, so it is painted before that box goes out of
    // scope.
    QGraphicsScene* scene = preview.scene();
    return renderScene(scene, 2);
}

QImage DiagramPictureSource::designPicture(const VLNV& componentVlnv, const QString& viewName)
{
    DesignWidgetFactoryImplementation factory(library_);
    // No parent is given, so the scoped pointer owns the widget and deletes it after the picture
    // is made.
    QScopedPointer<DesignWidget> design(factory.createDesignWidget(nullptr));
    if (!design->setDesign(componentVlnv, viewName) || !design->getDiagram())
    {
        return QImage();
    }
    return renderScene(design->getDiagram());
}

QImage DiagramPictureSource::renderScene(QGraphicsScene* scene, qreal margin)
{
    const QRectF area = scene ? scene->itemsBoundingRect().adjusted(-margin, -margin, margin, margin) : QRectF();
    if (area.isEmpty())
    {
        return QImage();
    }
    // Items covering 100 by 50 with a margin of 2 give a picture of 104 by 54.
    QImage picture(area.size().toSize(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    scene->render(&painter, QRectF(), area);
    return picture;
}
