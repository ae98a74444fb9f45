#pragma once

#include <QString>
#include <QStringList>

// One output file of a generation: its name, the component it is made from and its text. Held
// by shared pointers made for the concrete type, so the missing virtual destructor does no harm.
struct GenerationOutput
{
    QString fileName;
    QString vlnvText;
    QString content;
    // Why the file would not be taken by its tools; an output that holds any is not written.
    QStringList refusals;

    // Renders the text anew; the base has nothing to render.
    virtual void writeContent() {}

    // Takes the hand-written text of the file this output replaces in the folder, and renders
    // anew when that text changed. False when that file exists but cannot be read: the output
    // then keeps no hand-written text, and holds among its refusals the message, which names the
    // file and the reason, so that nothing is written over the file. The base keeps none.
    virtual bool readKeptText(const QString& folder, QString& error)
    {
        Q_UNUSED(folder);
        Q_UNUSED(error);
        return true;
    }
};
