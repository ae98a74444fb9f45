#pragma once

#include "RemapPort.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/NameGroup.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

// A named state of a component, given by values on some of its ports, in which memory remaps
// apply. Other tools' vendor extensions of the state are kept.
class DOCMODEL_EXPORT RemapState : public NameGroup, public Extendable
{
public:
    explicit RemapState(const QString& name = QString());
    RemapState(const RemapState& other);
    // Keeps this state's remap port list object, refilled with copies.
    RemapState& operator=(const RemapState& other);
    ~RemapState() override;

    // The live list itself.
    QSharedPointer<QList<QSharedPointer<RemapPort>>> getRemapPorts() const;
    // Empties the list held before, unless it is the given one.
    void setRemapPorts(QSharedPointer<QList<QSharedPointer<RemapPort>>> remapPorts);

private:
    QSharedPointer<QList<QSharedPointer<RemapPort>>> remapPorts_;
};
