/*
 * Offers the names of one tree node's children as completions. Both overrides take their
 * candidates from hits, which reads the children afresh on each call, and leave matching and list
 * filling to BasicLineContentMatcher.
 */
#include "VLNVContentMatcher.h"

#include "BasicLineContentMatcher.h"
#include "VLNVDataNode.h"

VLNVContentMatcher::VLNVContentMatcher(LibraryInterface* library) : library_(library)
{
}

void VLNVContentMatcher::setDataNode(VLNVDataNode* node)
{
    // Not owned: whoever removes the node from its tree must set another or null first.
    node_ = node;
}

VLNVDataNode* VLNVContentMatcher::dataNode() const
{
    return node_;
}

bool VLNVContentMatcher::canComplete(const QString& text)
{
    return BasicLineContentMatcher::worthOffering(text, hits(text));
}

bool VLNVContentMatcher::fillCompletions(const QString& text, QListWidget& list, int& startIndex)
{
    return BasicLineContentMatcher::fillList(text, hits(text), list, startIndex);
}

QStringList VLNVContentMatcher::hits(const QString& text) const
{
    if (!node_)
    {
        return QStringList();
    }
    QStringList names;
    for (const QSharedPointer<VLNVDataNode>& child : node_->children())
    {
        names.append(child->name());
    }
    return BasicLineContentMatcher::matchingItems(text, names);
}
