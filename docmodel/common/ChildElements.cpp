/*
 * Collects the child elements with their tag names in document order, then answers lookups by
 * searching that list. Of two children with the same tag name, a lookup by name gives the earlier
 * one.
 */
#include "ChildElements.h"

#include "ChildText.h"

ChildElements::ChildElements(const QDomNode& parent)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        children_.append({child.tagName(), child});
    }
}

QDomElement ChildElements::first(const QString& tagName) const
{
    for (const Child& child : children_)
    {
        if (child.tagName == tagName)
        {
            return child.element;
        }
    }
    return QDomElement();
}

QString ChildElements::text(const QString& tagName) const
{
    return elementText(first(tagName));
}

int ChildElements::count() const
{
    return children_.size();
}

// The index must lie between 0 and count() - 1, as for at().
const QString& ChildElements::tagName(int index) const
{
    return children_.at(index).tagName;
}

const QDomElement& ChildElements::at(int index) const
{
    return children_.at(index).element;
}
