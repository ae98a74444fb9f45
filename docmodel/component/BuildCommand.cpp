/*
 * Stores the target name and a three-state append flag on top of the base build settings.
 */
#include <docmodel/component/BuildCommand.h>

BuildCommand::BuildCommand() = default;

BuildCommand::BuildCommand(const BuildCommand& other) = default;

BuildCommand& BuildCommand::operator=(const BuildCommand& other) = default;

BuildCommand::~BuildCommand() = default;

QString BuildCommand::getTargetName() const
{
    return targetName_;
}

void BuildCommand::setTargetName(const QString& targetName)
{
    targetName_ = targetName;
}

QString BuildCommand::getFlagsAppend() const
{
    return flagsAppend_.toString();
}

void BuildCommand::setFlagsAppend(bool append)
{
    flagsAppend_.setValue(append);
}

// Differs from setFlagsAppend(false): afterwards getFlagsAppend gives an empty text instead of
// "false".
void BuildCommand::clearFlagsAppend()
{
    flagsAppend_.setUnspecified();
}
