#pragma once

#include <generators/documentation/DocumentPictureSource.h>

class LibraryInterface;
class QGraphicsScene;

// Draws the documentation's pictures with the program's own widgets: the component as the
// preview box shows it and the view's design as its design tab shows it.
class DiagramPictureSource : public DocumentPictureSource
{
public:
    explicit DiagramPictureSource(LibraryInterface* library);

    QImage componentPicture(QSharedPointer<const Component> component) override;
    QImage designPicture(const VLNV& componentVlnv, const QString& viewName) override;

private:
    // The scene's items on white, with the margin around them; null when there are none.
    static QImage renderScene(QGraphicsScene* scene, qreal margin = 0);

    LibraryInterface* library_;
};
