/*
 * Writes a list element with its kept strangers merged in between the items. Calls go in order:
 * start() or opened(), itemWritten() after each item, then end(). The retained record is held by
 * reference, so it must outlive this object and keep its entries unchanged meanwhile.
 */
#include "RetainedList.h"

#include "DomNodeWriter.h"
#include "RetainedElements.h"

#include <QXmlStreamWriter>

RetainedList::RetainedList(QXmlStreamWriter& writer, const RetainedElements& retained, const QString& listPath)
    : writer_(writer), retained_(retained), listPath_(listPath), holdsKept_(retained.holdsStrangers(listPath))
{
    if (holdsKept_)
    {
        // One mark for each entry of the record, at the same index. Without kept elements it stays
        // empty and the loops over it do nothing.
        keptWritten_.fill(false, retained.entries_.size());
    }
}

bool RetainedList::start(bool hasItems)
{
    started_ = hasItems || holdsKept_;
    if (started_)
    {
        // "ipxact:model/ipxact:ports" starts "ipxact:ports".
        writer_.writeStartElement(listPath_.section(QLatin1Char('/'), -1));
        writeKept(QString(), -1);
    }
    return started_;
}

void RetainedList::opened()
{
    started_ = true;
    writeKept(QString(), -1);
}

void RetainedList::itemWritten(const QString& itemName)
{
    if (holdsKept_)
    {
        writeKept(itemName, written_[itemName]++);
    }
}

void RetainedList::end()
{
    if (!started_)
    {
        return;
    }
    for (int i = 0; i < keptWritten_.size(); ++i)
    {
        // Takes what found no matching item, such as an entry after item 2 when two were written.
        if (!keptWritten_.at(i) && retained_.entries_.at(i).list == listPath_)
        {
            DomNodeWriter::write(writer_, retained_.entries_.at(i).element);
        }
    }
    writer_.writeEndElement();
    started_ = false;
}

void RetainedList::writeKept(const QString& anchor, int index)
{
    for (int i = 0; i < keptWritten_.size(); ++i)
    {
        const auto& entry = retained_.entries_.at(i);
        if (!keptWritten_.at(i) && entry.list == listPath_ && entry.anchor == anchor && entry.index == index)
        {
            DomNodeWriter::write(writer_, entry.element);
            keptWritten_[i] = true;
        }
    }
}
