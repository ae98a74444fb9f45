#pragma once

#include "DocmodelExport.h"

#include <QDomElement>
#include <QDomNode>
#include <QString>
#include <QVarLengthArray>

// The element children of a node, gathered in one walk so that a reader looking up several of
// them by tag name does not walk the children again for every name (each step of a DOM walk
// counts references). Valid while the document is not changed.
class DOCMODEL_EXPORT ChildElements
{
public:
    explicit ChildElements(const QDomNode& parent);

    // The first child element of that tag name, null when there is none: the same element as
    // firstChildElement(tagName) of the parent.
    QDomElement first(const QString& tagName) const;
    // The text of that first child: the value of its first child node.
    QString text(const QString& tagName) const;

    int count() const;
    const QString& tagName(int index) const;
    const QDomElement& at(int index) const;

private:
    struct Child
    {
        QString tagName;
        QDomElement element;
    };

    QVarLengthArray<Child, 8> children_;
};
