/*
 * Declares the checks that decide whether an address space is acceptable and that describe what is
 * wrong with it. The public side pairs a yes/no answer from validate with messages that
 * findErrorsIn reports through a caller's list, and the private findErrorsIn methods split that
 * reporting by the same topics as the hasValid methods. Expressions, the local memory map and the
 * parameters each have a helper object, given at construction and shared with whoever else holds
 * it.
 */
#pragma once

#include "AddressSpace.h"
#include "MemoryMapBaseValidator.h"
#include "MemoryReserve.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/ParameterValidator2014.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

// Judges one address space with its segments, local memory map and parameters.
class DOCMODEL_EXPORT AddressSpaceValidator
{
public:
    // The helpers are held through shared pointers, so one parser or validator can serve several
    // validators and lives at least as long as the last of them.
    AddressSpaceValidator(QSharedPointer<ExpressionParser> expressionParser,
                          QSharedPointer<MemoryMapBaseValidator> localMemoryMapValidator,
                          QSharedPointer<ParameterValidator2014> parameterValidator);
    virtual ~AddressSpaceValidator();

    virtual bool validate(QSharedPointer<AddressSpace> addressSpace) const;
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<AddressSpace> addressSpace,
                              const QString& context) const;

    // Takes the bare text, so a name can be checked before an address space holds it; the checks
    // that take the space can weigh several of its fields together.
    bool hasValidName(const QString& name) const;
    bool hasValidIsPresent(const QString& expression) const;
    bool hasValidRange(QSharedPointer<AddressSpace> addressSpace) const;
    bool hasValidWidth(QSharedPointer<AddressSpace> addressSpace) const;
    bool hasValidSegments(QSharedPointer<AddressSpace> addressSpace) const;
    bool hasValidAddressUnitBits(QSharedPointer<AddressSpace> addressSpace) const;
    bool hasValidLocalMemoryMap(QSharedPointer<AddressSpace> addressSpace) const;
    bool hasValidParameters(QSharedPointer<AddressSpace> addressSpace) const;

    // Not const, unlike the checks, so it cannot be called through a const validator. Changes made
    // through the returned pointer reach every holder of that object.
    QSharedPointer<MemoryMapBaseValidator> getLocalMemoryMapValidator();

private:
    // Of the segment helpers, only segmentIsContained needs the range of the space and the
    // reserve, which is passed by reference so that the extents of several segments can gather in
    // one place.
    bool segmentHasValidAddressOffset(QSharedPointer<Segment> segment) const;
    bool segmentHasValidRange(QSharedPointer<Segment> segment) const;
    // Whether offset plus range of the segment stays within the space; the extent is reserved
    // when it can be computed.
    bool segmentIsContained(QSharedPointer<Segment> segment, qint64 spaceRange,
                            MemoryReserve& reserve) const;
    QString localMemoryMapAddressUnitBits(QSharedPointer<AddressSpace> addressSpace) const;

    void findErrorsInName(QVector<QString>& errors, QSharedPointer<AddressSpace> addressSpace,
                          const QString& context) const;
    void findErrorsInIsPresent(QVector<QString>& errors, QSharedPointer<AddressSpace> addressSpace,
                               const QString& context) const;
    void findErrorsInRange(QVector<QString>& errors, QSharedPointer<AddressSpace> addressSpace,
                           const QString& context) const;
    void findErrorsInWidth(QVector<QString>& errors, QSharedPointer<AddressSpace> addressSpace,
                           const QString& context) const;
    void findErrorsInSegments(QVector<QString>& errors, QSharedPointer<AddressSpace> addressSpace,
                              const QString& context) const;
    void findErrorsInAddressUnitBits(QVector<QString>& errors,
                                     QSharedPointer<AddressSpace> addressSpace,
                                     const QString& context) const;
    void findErrorsInLocalMemoryMap(QVector<QString>& errors,
                                    QSharedPointer<AddressSpace> addressSpace,
                                    const QString& context) const;
    void findErrorsInParameters(QVector<QString>& errors, QSharedPointer<AddressSpace> addressSpace,
                                const QString& context) const;

    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<MemoryMapBaseValidator> localMemoryMapValidator_;
    QSharedPointer<ParameterValidator2014> parameterValidator_;
};
