/*
 * Keeps copies of XML elements the model has no field for and writes them back near where they
 * stood. Each entry records an anchor, the known element it followed, with that element's index
 * among its namesakes. Entries with an empty list path are children of the element itself and are
 * written by write() or writeAfter(); those with a path stand inside a list and are left to
 * RetainedList. Attributes and comments are held apart in content_, which attachTo() hands over to
 * the output.
 */
#include "RetainedElements.h"

#include "ChildElements.h"
#include "DomNodeWriter.h"
#include "ItemElements.h"
#include "RetainedContent.h"
#include "RetainedOutput.h"
#include "RetentionScope.h"
#include "XmlUtils.h"

#include <QHash>
#include <QXmlStreamWriter>

#include <algorithm>

// A defaulted assignment would go in declaration order and replace store_ first, while the old
// entries still refer to it.
RetainedElements& RetainedElements::operator=(const RetainedElements& other)
{
    // The old elements go before the document that owns them.
    entries_ = other.entries_;
    store_ = other.store_;
    content_ = other.content_;
    return *this;
}

void RetainedElements::retainUnknownChildren(const QDomNode& parent, const QStringList& knownNames)
{
    retainUnknownChildren(ChildElements(parent), knownNames);
}

void RetainedElements::retainUnknownChildren(const ChildElements& children, const QStringList& knownNames)
{
    QString anchor;
    int anchorIndex = -1;
    QHash<QString, int> counts;
    for (int i = 0; i < children.count(); ++i)
    {
        const QString& tagName = children.tagName(i);
        if (knownNames.contains(tagName))
        {
            anchor = tagName;
            // Indexes count from zero for each name. With "a" known, the children a, x, a, y
            // anchor x after a 0 and y after a 1; an unknown child before the first a gets an
            // empty anchor and -1.
            anchorIndex = counts[tagName]++;
        }
        else
        {
            retain(children.at(i), anchor, anchorIndex);
        }
    }
}

void RetainedElements::retainStrangers(const QDomElement& list, const QString& listPath,
    const QStringList& itemNames, ItemDepth depth)
{
    // Lists are long and strangers rare: the item a stranger follows is counted only for one.
    QDomElement lastItem;
    for (QDomElement child = list.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        if (itemNames.contains(child.tagName()))
        {
            lastItem = child;
        }
        else if (depth == ItemDepth::Children || ItemElements::find(child, itemNames).isEmpty())
        {
            RetentionScope::keepWhole(child);
            const QString anchor = lastItem.isNull() ? QString() : lastItem.tagName();
            // The deep import makes a copy owned by store_, which is what frees the entry from the
            // parsed file.
            entries_.append(
                {listPath, anchor, XmlUtils::indexAmongNamesakes(lastItem), store_.importNode(child, true).toElement()});
        }
    }
}

bool RetainedElements::holdsStrangers(const QString& listPath) const
{
    // The empty path asks about children of the element itself.
    return std::any_of(entries_.cbegin(), entries_.cend(), [&listPath](const Entry& entry) {
        return entry.list == listPath;
    });
}

void RetainedElements::retain(const QDomElement& element, const QString& anchor, int anchorIndex)
{
    if (element.isNull())
    {
        return;
    }
    RetentionScope::keepWhole(element);
    entries_.append({QString(), anchor, anchorIndex, store_.importNode(element, true).toElement()});
}

void RetainedElements::write(QXmlStreamWriter& writer, const QString& anchor) const
{
    for (const Entry& entry : entries_)
    {
        // The index is not looked at, so this suits an anchor that is written once; for repeated
        // ones writeAfter() tells them apart.
        if (entry.list.isEmpty() && entry.anchor == anchor)
        {
            DomNodeWriter::write(writer, entry.element);
        }
    }
}

void RetainedElements::writeAfter(QXmlStreamWriter& writer, const QString& anchor, int index, bool isLast) const
{
    for (const Entry& entry : entries_)
    {
        // With entries after items 0 and 2 and only two items left, the first follows item 0 and
        // the second follows item 1, the last. isLast must be true for one call per name: with
        // none, such entries are lost, with several they are repeated.
        if (entry.list.isEmpty() && entry.anchor == anchor &&
            (entry.index == index || (isLast && (entry.index > index || entry.index < 0))))
        {
            DomNodeWriter::write(writer, entry.element);
        }
    }
}

void RetainedElements::attachTo(QXmlStreamWriter& writer) const
{
    if (content_)
    {
        RetainedOutput::attach(writer, content_);
    }
}

bool RetainedElements::isEmpty() const { return entries_.isEmpty(); }

bool RetainedElements::hasContent() const { return content_ != nullptr; }
QVector<QDomElement> RetainedElements::elements() const
{
    QVector<QDomElement> kept;
    kept.reserve(entries_.size());
    for (const Entry& entry : entries_)
    {
        // These are handles to the shared nodes, not copies, so a change made through one would
        // show in every record sharing it.
        kept.append(entry.element);
    }
    return kept;
}

bool RetainedElements::operator==(const RetainedElements& other) const
{
    if (entries_.size() != other.entries_.size())
    {
        return false;
    }
    for (int i = 0; i < entries_.size(); ++i)
    {
        if (entries_.at(i).list != other.entries_.at(i).list || entries_.at(i).anchor != other.entries_.at(i).anchor ||
            text(entries_.at(i).element) != text(other.entries_.at(i).element))
        {
            return false;
        }
    }
    if (!content_ || !other.content_)
    {
        return !content_ && !other.content_;
    }
    return *content_ == *other.content_;
}

bool RetainedElements::operator!=(const RetainedElements& other) const { return !(*this == other); }

QString RetainedElements::text(const QDomElement& element)
{
    QString written;
    QXmlStreamWriter writer(&written);
    DomNodeWriter::write(writer, element);
    return written;
}
