#pragma once

#include "DocmodelExport.h"

#include <QHash>
#include <QString>
#include <QVector>

class QXmlStreamWriter;
class RetainedElements;

// Writes a list element together with the elements its record kept inside it
// (RetainedElements::retainStrangers, or retainUnknownChildren for the element of the record
// itself, at the empty path): those that stood before every item first, each other after the
// item it followed, and those whose item is no longer written at the end. A list without items
// is written when it holds kept elements, so that they are not lost.
class DOCMODEL_EXPORT RetainedList
{
public:
    RetainedList(QXmlStreamWriter& writer, const RetainedElements& retained, const QString& listPath);
    RetainedList(const RetainedList&) = delete;
    RetainedList& operator=(const RetainedList&) = delete;

    // Starts the list element, named by the last step of the path, when it has items or kept
    // elements; false when it is not written at all.
    bool start(bool hasItems);
    // For an element its writer starts itself, to attach its own content first: writes what stood
    // before every item.
    void opened();
    // To be called after each item written, with its tag name.
    void itemWritten(const QString& itemName);
    // Ends the list element started or opened.
    void end();

private:
    void writeKept(const QString& anchor, int index);

    QXmlStreamWriter& writer_;
    const RetainedElements& retained_;
    QString listPath_;
    // False for the common list that holds none: its items are then written without bookkeeping.
    bool holdsKept_;
    bool started_ = false;
    QHash<QString, int> written_;
    QVector<bool> keptWritten_;
};
