#pragma once

#include "DocmodelExport.h"

#include <QDomElement>

class RetainedElements;

// Gathers, when it ends, what an element held that its model element has no field for: the
// attributes no reader keeps, on the element and on the children its model writes itself, and
// the comments and processing instructions inside them, each with its place. They go into the
// model element's record, which its writer attaches to the element it writes.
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
    ~RetentionScope();
    RetentionScope(const RetentionScope&) = delete;
    RetentionScope& operator=(const RetentionScope&) = delete;

    // Notes a node its reader keeps whole (another tool's extension, an unknown element).
    static void keepWhole(const QDomNode& node);
    // Notes an element whose every attribute its reader keeps in the model.
    static void keepAttributes(const QDomNode& element);

private:
    void gather() const;

    QDomElement element_;
    RetainedElements& retained_;
    bool isOutermost_;
};
