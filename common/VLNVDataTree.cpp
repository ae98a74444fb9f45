/*
 * Copies the library's tree into completion nodes, keeping only documents that pass the type and
 * implementation filters. parse empties the tree and parseSubtree walks down recursively, asking
 * passes at each version and nodeName at the levels above. The filter and the extensions are
 * merely stored by their setters and take effect at the next parse.
 */
#include "VLNVDataTree.h"

#include <library/LibraryItem.h>

#include <docmodel/common/Document.h>
#include <docmodel/common/LibraryInterface.h>

VLNVDataTree::VLNVDataTree() : VLNVDataNode(QString(), 0)
{
}

void VLNVDataTree::setImplementationFilter(bool on, CorvenaAttribute::Implementation implementation)
{
    filterOn_ = on;
    filterValue_ = implementation;
}

void VLNVDataTree::addNameExtension(const QString& extension)
{
    nameExtensions_.append(extension);
}

QStringList VLNVDataTree::nameExtensions() const
{
    return nameExtensions_;
}

void VLNVDataTree::parse(LibraryInterface* library, const QList<VLNV::IPXactType>& types)
{
    // Frees all nodes, so pointers into the old tree must be renewed after this. Without a library
    // or a root the tree stays empty.
    removeChildren();
    const LibraryItem* root = library ? library->getTreeRoot() : nullptr;
    if (root)
    {
        parseSubtree(library, root, this, types);
    }
}

void VLNVDataTree::parseSubtree(LibraryInterface* library, const LibraryItem* item, VLNVDataNode* node,
    const QList<VLNV::IPXactType>& types)
{
    for (int i = 0; i < item->getNumberOfChildren(); ++i)
    {
        const LibraryItem* child = item->getChild(i);
        if (child->getLevel() == LibraryItem::VERSION)
        {
            // The first document of a VLNV wins.
            if (!node->findChild(child->name()) && passes(library, child->getVLNV(), types))
            {
                node->addChild(child->name())->setVLNV(child->getVLNV());
            }
            continue;
        }

        const QString name = nodeName(child);
        // Names that are equal once shortened share a node: with the extension ".comp",
        // "uart.comp" and "uart" both put their versions under "uart".
        VLNVDataNode* childNode = node->findChild(name);
        if (!childNode)
        {
            childNode = node->addChild(name);
        }
        parseSubtree(library, child, childNode, types);
        // A branch without an accepted version goes, so no completion leads to a dead end. A node
        // found from an earlier item already has children and stays.
        if (childNode->children().isEmpty())
        {
            node->removeChild(name);
        }
    }
}

bool VLNVDataTree::passes(LibraryInterface* library, const VLNV& vlnv, const QList<VLNV::IPXactType>& types) const
{
    const VLNV::IPXactType type = library->getDocumentType(vlnv);
    if (!types.contains(type))
    {
        return false;
    }
    // Only components are loaded for this test; one that yields no document is kept.
    if (filterOn_ && type == VLNV::COMPONENT)
    {
        const QSharedPointer<const Document> document = library->getModelReadOnly(vlnv);
        return !document || document->getImplementation() == filterValue_;
    }
    return true;
}

QString VLNVDataTree::nodeName(const LibraryItem* item) const
{
    QString name = item->name();
    if (item->getLevel() == LibraryItem::NAME)
    {
        for (const QString& extension : nameExtensions_)
        {
            if (name.endsWith(extension))
            {
                name.chop(extension.size());
            }
        }
    }
    return name;
}
