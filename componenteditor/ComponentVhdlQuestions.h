#pragma once

#include <generators/vhdl/VhdlGenerationQuestions.h>

class QWidget;

// What a VHDL run asks from a component editor tab, put to the user through the dialogs.
class ComponentVhdlQuestions : public VhdlGenerationQuestions
{
public:
    explicit ComponentVhdlQuestions(QWidget* parent);

    QString outputFile(const QString& proposal) override;
    bool recordInMetadata() override;

    // The user agreed to record the file, so the component was to be written.
    bool recordingAccepted() const;

private:
    QWidget* parent_;
    bool recordingAccepted_ = false;
};
