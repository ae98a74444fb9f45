#pragma once

#include <docmodel/common/VLNV.h>

#include <QList>

class LibraryInterface;
class QObject;

// Mirrors the hierarchy below a document as a tree of plain QObject nodes: one node per
// document reference, named "vendor:library:name:version", with the dynamic properties
// "VLNVType" and "implementation" for the components, designs and configurations found.
class DocumentTreeBuilder
{
public:
    explicit DocumentTreeBuilder(LibraryInterface* library);

    // The root node of the tree; the caller owns it and, through it, every node.
    QObject* createFrom(const VLNV& vlnv);

    QObject* createFromComponent(const VLNV& vlnv);
    QObject* createFromDesignConfiguration(const VLNV& vlnv);
    QObject* createFromDesign(const VLNV& vlnv);

private:
    // A document met again on its own path is listed without children, so a hierarchy that
    // contains itself still ends.
    bool onPath(const VLNV& vlnv) const;

    LibraryInterface* library_;
    QList<VLNV> path_;
};
