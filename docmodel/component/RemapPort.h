#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>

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

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString value_;
    QString portNameRef_;
    QString portIndex_;
    RetainedElements retained_;
};
