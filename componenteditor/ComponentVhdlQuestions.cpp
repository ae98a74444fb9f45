/*
 * Turns each question into a modal dialog and remembers the answer about recording, so that the
 * caller can read it once the run is over.
 */
#include "ComponentVhdlQuestions.h"

#include <common/UserDialogs.h>

#include <QObject>

ComponentVhdlQuestions::ComponentVhdlQuestions(QWidget* parent) :
    parent_(parent)
{
}

QString ComponentVhdlQuestions::outputFile(const QString& proposal)
{
    return UserDialogs::instance().saveFileName(parent_,
        QObject::tr("Set the directory where the vhdl file is created to"), proposal,
        QObject::tr("Vhdl files (*.vhd)"));
}

bool ComponentVhdlQuestions::recordInMetadata()
{
    // Each call overwrites the earlier answer, and until the first call it stands at false; Yes is
    // the preselected button.
    recordingAccepted_ = UserDialogs::question(parent_, QObject::tr("Save generated file to metadata?"),
        QObject::tr("Would you like to save the generated vhdl-file to IP-Xact metadata?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
    return recordingAccepted_;
}

bool ComponentVhdlQuestions::recordingAccepted() const
{
    return recordingAccepted_;
}
