/*
 * Keeps a tree of named nodes in which each parent holds its children by shared pointer, while
 * callers work with plain pointers.
 */
#include "VLNVDataNode.h"

VLNVDataNode::VLNVDataNode(const QString& name, int level) : name_(name), level_(level)
{
}

QString VLNVDataNode::name() const
{
    return name_;
}

int VLNVDataNode::level() const
{
    return level_;
}

VLNV VLNVDataNode::getVLNV() const
{
    return vlnv_;
}

void VLNVDataNode::setVLNV(const VLNV& vlnv)
{
    vlnv_ = vlnv;
}

const QList<QSharedPointer<VLNVDataNode>>& VLNVDataNode::children() const
{
    return children_;
}

VLNVDataNode* VLNVDataNode::findChild(const QString& name) const
{
    for (const QSharedPointer<VLNVDataNode>& child : children_)
    {
        if (child->name() == name)
        {
            return child.data();
        }
    }
    return nullptr;
}

VLNVDataNode* VLNVDataNode::addChild(const QString& name)
{
    // No check for duplicates: callers ask findChild first. The answered pointer holds only as
    // long as the child stays in the tree.
    children_.append(QSharedPointer<VLNVDataNode>::create(name, level_ + 1));
    return children_.last().data();
}

void VLNVDataNode::removeChild(const QString& name)
{
    for (int i = 0; i < children_.size(); ++i)
    {
        if (children_.at(i)->name() == name)
        {
            // Only the first match goes, and its whole subtree with it unless someone else shares
            // it.
            children_.removeAt(i);
            return;
        }
    }
}

void VLNVDataNode::removeChildren()
{
    children_.clear();
}
