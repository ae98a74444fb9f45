#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/NameGroup.h>

// A named state of a component in which memory remaps apply. Memory map validation needs only
// its name; the component model adds the rest.
class DOCMODEL_EXPORT RemapState : public NameGroup
{
public:
    explicit RemapState(const QString& name = QString());
    RemapState(const RemapState& other) = default;
    RemapState& operator=(const RemapState& other) = default;
    virtual ~RemapState();
};
