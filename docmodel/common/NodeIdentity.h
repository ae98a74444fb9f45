#pragma once

#include <QDomNode>

// A DOM node's identity, the same for every handle of it, for telling nodes apart in sets and
// records without holding them.
class NodeIdentity : public QDomNode
{
public:
    static const void* of(const QDomNode& node) { return NodeIdentity(node).impl; }

private:
    explicit NodeIdentity(const QDomNode& node) : QDomNode(node) {}
};
