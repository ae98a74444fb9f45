#pragma once

#include "DocmodelExport.h"

#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <functional>

class QXmlStreamWriter;
struct RetainedContent;

// Writes a document so that what its model elements retained when read comes back in its
// place. The document's writers write into a buffer, where each model element's writer attaches
// its record to the element it starts (RetainedElements::attachTo); the buffer is then copied to
// the writer, each attached element and the children its model wrote with their retained
// attributes (an attribute the writer wrote itself wins), the retained comments and processing
// instructions before the same element inside the same parent. Those whose element is no longer
// written go to the end of their parent, or of the attached element when that parent is gone too.
// A writer that lays out its output does so only between the children of elements that hold no
// text, so that no text gains a character.
// The characters XML 1.0 forbids are dropped from everything the document writes, the copy being
// what reaches the writer when the buffer held any. A carriage return written as it stands reads
// as a line feed: the copy, which reaches the writer whenever the buffer held one, writes each of
// a text as a reference, and those inside comments and instructions as the line feeds they read
// as. When nothing was attached, dropped or referred to, or the buffer would not read back as XML
// (it refers to entities without their declarations, or a writer wrote malformed XML), the
// document is written once more, straight to the writer, so it never comes out cut short.
class DOCMODEL_EXPORT RetainedOutput
{
public:
    static void write(QXmlStreamWriter& writer, const std::function<void(QXmlStreamWriter&)>& writeDocument);

    // The element just started on writer holds the content. Nothing happens unless the writer is
    // the buffer of a document being written.
    static void attach(QXmlStreamWriter& writer, const QSharedPointer<const RetainedContent>& content);

    // Takes the attributes of the element just started on writer, when the writer is the buffer
    // of a document being written and they hold no character XML forbids, to write them in the
    // copy; false otherwise. The copy reads the buffer with a stream reader, which compares each
    // attribute of a tag with every other one before it: for an element of very many, that would
    // take minutes.
    static bool deferAttributes(QXmlStreamWriter& writer, const QVector<QPair<QString, QString>>& attributes);
};
