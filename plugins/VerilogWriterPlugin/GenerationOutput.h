#pragma once

#include <QString>

// One output file of a generation: its name, the component it is made from and its text. Held
// by shared pointers made for the concrete type, so the missing virtual destructor does no harm.
struct GenerationOutput
{
    QString fileName;
    QString vlnvText;
    QString content;

    // Renders the text anew; the base has nothing to render.
    virtual void writeContent() {}
};
