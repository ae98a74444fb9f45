#pragma once

#include "MemoryMap.h"
#include "MemoryMapBaseValidator.h"
#include "RemapState.h"

#include <docmodel/common/DocmodelExport.h>

#include <QList>
#include <QSharedPointer>

// Judges a memory map: the shared part, its address unit bits and its remaps, whose remap
// states must name remap states of the component.
class DOCMODEL_EXPORT MemoryMapValidator : public MemoryMapBaseValidator
{
public:
    MemoryMapValidator(QSharedPointer<ExpressionParser> expressionParser,
                       QSharedPointer<AddressBlockValidator> addressBlockValidator,
                       QSharedPointer<QList<QSharedPointer<RemapState> > > remapStates);
    virtual ~MemoryMapValidator();

    using MemoryMapBaseValidator::findErrorsIn;
    using MemoryMapBaseValidator::validate;

    // The remap states of the component that holds the maps judged from now on.
    void componentChange(QSharedPointer<QList<QSharedPointer<RemapState> > > newRemapStates);

    virtual bool validate(QSharedPointer<MemoryMap> memoryMap) const;
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<MemoryMap> memoryMap,
                              const QString& context) const;

    bool hasValidAddressUnitBits(QSharedPointer<MemoryMap> memoryMap) const;
    bool hasValidMemoryRemaps(QSharedPointer<MemoryMap> memoryMap) const;
    bool remapStateIsNotValid(QSharedPointer<MemoryRemap> memoryRemap) const;

private:
    void findErrorsInAddressUnitBits(QVector<QString>& errors, QSharedPointer<MemoryMap> memoryMap,
                                     const QString& context) const;
    void findErrorsInMemoryRemaps(QVector<QString>& errors, QSharedPointer<MemoryMap> memoryMap) const;

    QSharedPointer<QList<QSharedPointer<RemapState> > > availableRemapStates_;
};
