#pragma once

#include <QString>

// What the generator remembers from one run to the next while the program runs.
struct GeneratorSettings
{
    // Handed on to the module and instance writers; nothing sets it.
    bool writerFlag = false;
    QString lastViewName;
    QString lastFileSetName;
};
