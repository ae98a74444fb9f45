#pragma once

#include "MemoryMapBase.h"

#include <docmodel/common/DocmodelExport.h>

// An alternative layout of a memory map that applies in one remap state of the component.
class DOCMODEL_EXPORT MemoryRemap : public MemoryMapBase
{
public:
    MemoryRemap(const QString& name = QString(), const QString& remapState = QString());
    MemoryRemap(const MemoryRemap& other) = default;
    MemoryRemap& operator=(const MemoryRemap& other) = default;
    virtual ~MemoryRemap();

    QString elementName() const override;

    QString getRemapState() const;
    void setRemapState(QString state);

private:
    QString remapState_;
};
