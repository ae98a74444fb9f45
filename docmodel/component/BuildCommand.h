#pragma once

#include <docmodel/common/BooleanValue.h>
#include <docmodel/common/BuildModel.h>
#include <docmodel/common/DocmodelExport.h>

#include <QString>

// How one file of a file set is built: command, flags and target name.
class DOCMODEL_EXPORT BuildCommand : public BuildModel
{
public:
    BuildCommand();
    BuildCommand(const BuildCommand& other);
    BuildCommand& operator=(const BuildCommand& other);
    ~BuildCommand() override;

    QString getTargetName() const;
    void setTargetName(const QString& targetName);

    // "true", "false", or empty when the document does not say.
    QString getFlagsAppend() const;
    void setFlagsAppend(bool append);
    void clearFlagsAppend();

private:
    QString targetName_;
    BooleanValue flagsAppend_;
};
