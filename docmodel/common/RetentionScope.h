#pragma once

#include "DocmodelExport.h"

#include <QDomElement>
#include <QString>

class RetainedElements;

// Gathers, when it ends, what an element held that its model element has no field for: the
// attributes no reader keeps, on the element and on the children its model writes itself, the
// comments and processing instructions inside them, each with its place, and the words that its
// readers noted its booleans were given in. They go into the model element's record, which its
// writer attaches to the element it writes.
//
// Every reader that reads a model element of its own from an element opens a scope on it, once
// the model element exists. Scopes nest as the readers do: a scope takes nothing from inside the
// elements of the scopes that ended within it (those are read into model elements of their own,
// which also take the comments right before them) nor from inside what a reader keeps whole.
// The outermost scope of a read holds that bookkeeping, for the thread it runs in.
class DOCMODEL_EXPORT RetentionScope
{
public:
    RetentionScope(const QDomElement& element, RetainedElements& retained);
    // For a reader that reads parts of the element before its model element exists: the scope
    // opens first, so that those parts count as within it, and is given the record later.
    explicit RetentionScope(const QDomElement& element);
    void setRetained(RetainedElements& retained);
    ~RetentionScope();
    RetentionScope(const RetentionScope&) = delete;
    RetentionScope& operator=(const RetentionScope&) = delete;

    // Notes a node its reader keeps whole (another tool's extension, an unknown element).
    static void keepWhole(const QDomNode& node);
    // Notes an element whose every attribute its reader keeps in the model.
    static void keepAttributes(const QDomNode& element);
    // Whether the node was noted as kept whole in this thread's read.
    static bool isKeptWhole(const QDomNode& node);
    // Notes the word a boolean of the element, its text (empty attribute) or the attribute, was
    // read in, for the scope whose element holds the element.
    static void keepWord(const QDomElement& element, const QString& attribute, const QString& word);

private:
    void gather() const;

    QDomElement element_;
    RetainedElements* retained_;
    bool isOutermost_;
    int firstInner_;
};
