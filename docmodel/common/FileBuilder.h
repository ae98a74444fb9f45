#pragma once

#include "BuildModel.h"
#include "DocmodelExport.h"
#include "Extendable.h"

#include <QString>

// How files of one type are built by default.
class DOCMODEL_EXPORT FileBuilder : public BuildModel, public Extendable
{
public:
    FileBuilder() = default;
    explicit FileBuilder(const QString& fileType);
    FileBuilder(const FileBuilder& other);
    FileBuilder& operator=(const FileBuilder& other);
    ~FileBuilder() override = default;

    // An IP-XACT name is kept as it is; any other text becomes a user type of that name.
    void setFileType(const QString& fileType);

    QString getFileType() const;
    QString getUserFileType() const;

    bool hasFileType(const QString& fileType) const;

    // Whether the file had a command element; the schema makes it optional, so an empty command
    // the file did not state is not written.
    bool isCommandStated() const;
    void setCommandStated(bool stated);

private:
    QString fileType_;
    QString userFileType_;
    bool commandStated_ = false;
};
