#pragma once

#include <QtPlugin>

class Highlighter;

// An importer that marks the parts of the source it used while a highlighter is set.
class Q_DECL_EXPORT HighlightSource
{
public:
    virtual ~HighlightSource() = default;

    virtual void setHighlighter(Highlighter* highlighter) = 0;
};

Q_DECLARE_INTERFACE(HighlightSource, "HighlightSource")
