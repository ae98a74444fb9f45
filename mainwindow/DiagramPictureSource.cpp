#include "DiagramPictureSource.h"

#include <common/ComponentPreviewBox.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <docmodel/component/Component.h>

#include <QGraphicsScene>
#include <QPainter>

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
    QGraphicsScene* scene = preview.scene();
    const QRectF area = scene ? scene->itemsBoundingRect().adjusted(-2, -2, 2, 2) : QRectF();
    if (area.isEmpty())
    {
        return QImage();
    }

    QImage picture(area.size().toSize(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    scene->render(&painter, QRectF(), area);
    return picture;
}

QImage DiagramPictureSource::designPicture(const VLNV& componentVlnv, const QString& viewName)
{
    HWDesignWidget design(library_, nullptr);
    if (!design.setDesign(componentVlnv, viewName))
    {
        return QImage();
    }
    design.resize(design.sizeHint().expandedTo(QSize(400, 300)));
    return design.grab().toImage();
}
