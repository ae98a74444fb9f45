#pragma once

#include "VLNVDataNode.h"

#include <docmodel/common/CorvenaAttribute.h>

#include <QStringList>

class LibraryInterface;
class LibraryItem;

// The root of the completion tree: the library's VLNV tree cut down to the accepted document
// types and, optionally, to components of one implementation.
class VLNVDataTree : public VLNVDataNode
{
public:
    VLNVDataTree();

    void setImplementationFilter(bool on, CorvenaAttribute::Implementation implementation);
    void addNameExtension(const QString& extension);
    QStringList nameExtensions() const;

    // Rebuilds the tree from the library's VLNV tree.
    void parse(LibraryInterface* library, const QList<VLNV::IPXactType>& types);
    void parseSubtree(LibraryInterface* library, const LibraryItem* item, VLNVDataNode* node,
        const QList<VLNV::IPXactType>& types);

private:
    bool passes(LibraryInterface* library, const VLNV& vlnv, const QList<VLNV::IPXactType>& types) const;
    QString nodeName(const LibraryItem* item) const;

    bool filterOn_ = false;
    CorvenaAttribute::Implementation filterValue_ = CorvenaAttribute::HW;
    QStringList nameExtensions_;
};
