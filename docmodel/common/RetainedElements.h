#pragma once

#include "DocmodelExport.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <QVector>

class ChildElements;
class QXmlStreamWriter;

// Standard content that a model has no field for, kept so that it is written back in its place.
//
// Kept elements are copied into a document of this object's own, so they do not keep the parsed
// file alive. Copies of this object share those copies, which are never changed.
class DOCMODEL_EXPORT RetainedElements
{
public:
    RetainedElements() = default;
    RetainedElements(const RetainedElements& other) = default;
    RetainedElements& operator=(const RetainedElements& other);

    // Keeps a copy of every element child of parent whose tag name is not in knownNames, each
    // anchored after the nearest preceding known element sibling (empty anchor: before all).
    void retainUnknownChildren(const QDomNode& parent, const QStringList& knownNames);
    // The same, from the parent's children gathered already.
    void retainUnknownChildren(const ChildElements& children, const QStringList& knownNames);
    // Keeps a copy of one element, anchored after the element named anchor.
    void retain(const QDomElement& element, const QString& anchor);
    // Writes, unchanged and in read order, the elements anchored after anchor.
    void write(QXmlStreamWriter& writer, const QString& anchor) const;
    bool isEmpty() const;
    // The kept elements in read order, for readers of what they declare.
    QVector<QDomElement> elements() const;
    bool operator==(const RetainedElements& other) const;
    bool operator!=(const RetainedElements& other) const;

private:
    struct Entry
    {
        QString anchor;
        QDomElement element;
    };

    static QString text(const QDomElement& element);

    // Declared first: the kept elements must go before the document that owns them.
    QDomDocument store_;
    QVector<Entry> entries_;
};
