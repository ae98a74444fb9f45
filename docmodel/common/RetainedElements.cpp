#include "RetainedElements.h"

#include "ChildElements.h"
#include "DomNodeWriter.h"

#include <QXmlStreamWriter>

RetainedElements& RetainedElements::operator=(const RetainedElements& other)
{
    // The old elements go before the document that owns them.
    entries_ = other.entries_;
    store_ = other.store_;
    return *this;
}

void RetainedElements::retainUnknownChildren(const QDomNode& parent, const QStringList& knownNames)
{
    retainUnknownChildren(ChildElements(parent), knownNames);
}

void RetainedElements::retainUnknownChildren(const ChildElements& children, const QStringList& knownNames)
{
    QString anchor;
    for (int i = 0; i < children.count(); ++i)
    {
        const QString& tagName = children.tagName(i);
        if (knownNames.contains(tagName))
        {
            anchor = tagName;
        }
        else
        {
            retain(children.at(i), anchor);
        }
    }
}

void RetainedElements::retain(const QDomElement& element, const QString& anchor)
{
    if (element.isNull())
    {
        return;
    }
    entries_.append({anchor, store_.importNode(element, true).toElement()});
}

void RetainedElements::write(QXmlStreamWriter& writer, const QString& anchor) const
{
    for (const Entry& entry : entries_)
    {
        if (entry.anchor == anchor)
        {
            DomNodeWriter::write(writer, entry.element);
        }
    }
}

bool RetainedElements::isEmpty() const { return entries_.isEmpty(); }

QVector<QDomElement> RetainedElements::elements() const
{
    QVector<QDomElement> kept;
    kept.reserve(entries_.size());
    for (const Entry& entry : entries_)
    {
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
        if (entries_.at(i).anchor != other.entries_.at(i).anchor ||
            text(entries_.at(i).element) != text(other.entries_.at(i).element))
        {
            return false;
        }
    }
    return true;
}

bool RetainedElements::operator!=(const RetainedElements& other) const { return !(*this == other); }

QString RetainedElements::text(const QDomElement& element)
{
    QString written;
    QXmlStreamWriter writer(&written);
    DomNodeWriter::write(writer, element);
    return written;
}
