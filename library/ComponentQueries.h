#pragma once

#include <docmodel/common/VLNV.h>

#include <QString>
#include <QVector>

class Document;

// What the library views ask of a component document, answered for any document.
namespace ComponentQueries
{
bool isHierarchical(const Document& document);
bool hasSystemViews(const Document& document);

// A hierarchical view of a component and what its instantiation reference names.
struct HierarchicalView
{
    QString name;
    // False when the view's reference names no instantiation of the component.
    bool instantiationFound = false;
    // Set when the view refers to a design instantiation.
    VLNV designReference;
    // Set when the view refers to a design configuration instantiation.
    VLNV configurationReference;
};

// The hierarchical views of a component, in view order.
QVector<HierarchicalView> hierarchicalViews(const Document& document);
}
