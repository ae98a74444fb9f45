#pragma once

#include "DocmodelExport.h"

#include <QDomDocument>
#include <QDomElement>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class ChildElements;
class QXmlStreamWriter;
class RetainedList;
struct RetainedContent;

// Standard content that a model has no field for, kept so that it is written back in its place:
// whole elements, which the element's writer puts back, and, gathered by a RetentionScope when
// the element is read, the attributes and comments that the element and the children its model
// writes held, which a RetainedOutput puts back on the element this record is attached to.
//
// Kept elements are copied into a document of this object's own, so they do not keep the parsed
// file alive. Copies of this object share those copies and the gathered content, which are
// never changed: a copied model element keeps them, one the program creates has none.
class DOCMODEL_EXPORT RetainedElements
{
public:
    // Where the items of a list element stand that its reader takes.
    enum class ItemDepth
    {
        // Its children: any other child is none of the list's.
        Children,
        // Anywhere below it: a child holding an item only groups the list's items.
        AnyDepth
    };

    RetainedElements() = default;
    RetainedElements(const RetainedElements& other) = default;
    RetainedElements& operator=(const RetainedElements& other);

    // Keeps a copy of every element child of parent whose tag name is not in knownNames, each
    // anchored after the nearest preceding known element sibling (empty anchor: before all).
    void retainUnknownChildren(const QDomNode& parent, const QStringList& knownNames);
    // The same, from the parent's children gathered already.
    void retainUnknownChildren(const ChildElements& children, const QStringList& knownNames);
    // Keeps a copy of every element child of the list element at listPath below this record's
    // element (its tag name, "ipxact:model/ipxact:ports" one further down) that is none of its
    // items, anchored after the nearest item before it: a file may hold an element where the
    // standard has no place for it. A RetainedList writes them back inside the list.
    void retainStrangers(const QDomElement& list, const QString& listPath, const QStringList& itemNames,
        ItemDepth depth = ItemDepth::Children);
    // Keeps a copy of one element, anchored after the element named anchor (after the one of
    // that index among its siblings of that name, when known). The reading scope, if any, takes
    // nothing from inside it.
    void retain(const QDomElement& element, const QString& anchor, int anchorIndex = -1);
    // Writes, unchanged and in read order, the elements anchored after anchor.
    void write(QXmlStreamWriter& writer, const QString& anchor) const;
    // Writes those anchored after the element named anchor that had this index among its
    // siblings of that name; for the last one written also those anchored after later ones,
    // which are gone.
    void writeAfter(QXmlStreamWriter& writer, const QString& anchor, int index, bool isLast) const;

    // Attaches the gathered content to the element just started, once the element's writer has
    // written its own attributes; it is put back when a RetainedOutput writes the document.
    void attachTo(QXmlStreamWriter& writer) const;

    // Whether elements are kept inside the list at listPath.
    bool holdsStrangers(const QString& listPath) const;

    // True when no whole element is kept (gathered content aside).
    bool isEmpty() const;
    bool hasContent() const;
    // The kept elements in read order, for readers of what they declare.
    QVector<QDomElement> elements() const;
    bool operator==(const RetainedElements& other) const;
    bool operator!=(const RetainedElements& other) const;

private:
    friend class RetainedList;
    friend class RetentionScope;

    struct Entry
    {
        // The path of the list element that held it; empty for a child of the element itself.
        QString list;
        QString anchor;
        // The anchor's index among its siblings of that name; -1 when not known.
        int index = -1;
        QDomElement element;
    };

    static QString text(const QDomElement& element);

    // Declared first: the kept elements must go before the document that owns them.
    QDomDocument store_;
    QVector<Entry> entries_;
    QSharedPointer<const RetainedContent> content_;
};
