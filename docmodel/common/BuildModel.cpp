/*
 * Holds the command, the flags and the replace setting as texts just as they were set; the replace
 * setting is not converted to a boolean here.
 */
#include "BuildModel.h"

BuildModel::~BuildModel() = default;

QString BuildModel::getCommand() const { return command_; }
void BuildModel::setCommand(const QString& command) { command_ = command; }
QString BuildModel::getFlags() const { return flags_; }
void BuildModel::setFlags(const QString& flags) { flags_ = flags; }
QString BuildModel::getReplaceDefaultFlags() const { return replaceDefaultFlags_; }
void BuildModel::setReplaceDefaultFlags(const QString& replaceDefaultFlags)
{
    replaceDefaultFlags_ = replaceDefaultFlags;
}
