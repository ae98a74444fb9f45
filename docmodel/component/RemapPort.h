#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QString>

// The value one port, or one indexed part of it, takes in a remap state.
class DOCMODEL_EXPORT RemapPort
{
public:
    explicit RemapPort(const QString& portNameRef = QString());

    QString getValue() const;
    void setValue(const QString& value);

    QString getPortNameRef() const;
    void setPortNameRef(const QString& portNameRef);

    // Empty when no index is given.
    QString getPortIndex() const;
    void setPortIndex(const QString& portIndex);

private:
    QString value_;
    QString portNameRef_;
    QString portIndex_;
};
