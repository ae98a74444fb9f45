#pragma once

class QTextStream;

// One construct of a generated file, rendered onto a text stream. Rendering changes nothing, so
// an unchanged model always gives the same text.
class Writer
{
public:
    virtual ~Writer() = default;

    virtual void write(QTextStream& output) const = 0;
};
