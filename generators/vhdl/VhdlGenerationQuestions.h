#pragma once

#include <QString>

// What a VHDL generation run asks its caller; the editors answer through their dialogs.
class VhdlGenerationQuestions
{
public:
    virtual ~VhdlGenerationQuestions() = default;

    // The output file, starting from the proposed path; empty cancels the run.
    virtual QString outputFile(const QString& proposal) = 0;

    // Whether the generated file is recorded in the component's metadata.
    virtual bool recordInMetadata() = 0;
};
