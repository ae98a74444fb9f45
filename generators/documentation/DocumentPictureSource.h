#pragma once

#include <docmodel/common/VLNV.h>

#include <QImage>
#include <QSharedPointer>
#include <QString>

class Component;

// Draws the pictures of the HTML documentation: a component's preview and the diagram of a
// view's design. The drawing comes from the program's diagram widgets; the documentation only
// names, saves and lists the pictures.
class DocumentPictureSource
{
public:
    virtual ~DocumentPictureSource();

    // The component's preview; a null image when it cannot be drawn.
    virtual QImage componentPicture(QSharedPointer<const Component> component) = 0;

    // The diagram of the design that the component's view opens; a null image when the design
    // cannot be opened or drawn.
    virtual QImage designPicture(const VLNV& componentVlnv, const QString& viewName) = 0;
};
