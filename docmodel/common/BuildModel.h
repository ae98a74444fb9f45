#pragma once

#include "DocmodelExport.h"

#include <QString>

// The command that builds a file, its flags and whether they replace the default flags.
class DOCMODEL_EXPORT BuildModel
{
public:
    BuildModel() = default;
    BuildModel(const BuildModel& other) = default;
    BuildModel& operator=(const BuildModel& other) = default;
    virtual ~BuildModel();

    QString getCommand() const;
    void setCommand(const QString& command);
    QString getFlags() const;
    void setFlags(const QString& flags);
    QString getReplaceDefaultFlags() const;
    void setReplaceDefaultFlags(const QString& replaceDefaultFlags);

private:
    QString command_;
    QString flags_;
    QString replaceDefaultFlags_;
};
