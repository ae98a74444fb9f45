/*
 * Offers each judgement of a map's shared content in two forms: validate() and the hasValid
 * methods answer yes or no, while findErrorsIn() and its private helpers append messages to a
 * list. MemoryMapValidator derives from it and sends both a map and its remaps through either
 * form. The methods are const and work with the expression parser and the block validator given at
 * construction.
 */
#pragma once

#include "AddressBlock.h"
#include "AddressBlockValidator.h"
#include "MemoryMapBase.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/ExpressionParser.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

// Judges what memory maps, remaps and local memory maps share: name, presence and blocks.
class DOCMODEL_EXPORT MemoryMapBaseValidator
{
public:
    MemoryMapBaseValidator(QSharedPointer<ExpressionParser> expressionParser,
                           QSharedPointer<AddressBlockValidator> addressBlockValidator);
    virtual ~MemoryMapBaseValidator();

    // The address unit bits come as a parameter because a remap carries none: MemoryMapValidator
    // passes those of the enclosing map, with 8 filled in when the map gives none.
    virtual bool validate(QSharedPointer<MemoryMapBase> memoryMap,
                          const QString& addressUnitBits) const;
    // For a remap, context names the enclosing map, so that a message leads back to it.
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<MemoryMapBase> memoryMap,
                              const QString& addressUnitBits, const QString& context) const;

    bool hasValidName(QSharedPointer<MemoryMapBase> memoryMap) const;
    bool hasValidIsPresent(QSharedPointer<MemoryMapBase> memoryMap) const;
    bool hasValidMemoryBlocks(QSharedPointer<MemoryMapBase> memoryMap,
                              const QString& addressUnitBits) const;

    QSharedPointer<AddressBlockValidator> getAddressBlockValidator() const;

protected:
    // Lets MemoryMapValidator evaluate its address unit bits with the same parser.
    QSharedPointer<ExpressionParser> getExpressionParser() const;

private:
    // The addresses an address block covers, evaluated once for all the pairs of a check.
    struct BlockExtent
    {
        qint64 first = 0;
        qint64 last = 0;
    };

    void findErrorsInName(QVector<QString>& errors, QSharedPointer<MemoryMapBase> memoryMap,
                          const QString& context) const;
    void findErrorsInIsPresent(QVector<QString>& errors, QSharedPointer<MemoryMapBase> memoryMap,
                               const QString& context) const;
    void findErrorsInAddressBlocks(QVector<QString>& errors, QSharedPointer<MemoryMapBase> memoryMap,
                                   const QString& addressUnitBits, const QString& context) const;
    // One index serves both lists, so extents must follow the order of blocks.
    void findErrorsInOverlappingBlocks(QVector<QString>& errors,
                                       const QList<QSharedPointer<AddressBlock> >& blocks,
                                       const QVector<BlockExtent>& extents, int index,
                                       const QString& context) const;

    QList<QSharedPointer<AddressBlock> > addressBlocksOf(QSharedPointer<MemoryMapBase> memoryMap) const;
    QVector<BlockExtent> extentsOf(const QList<QSharedPointer<AddressBlock> >& blocks) const;
    bool addressBlockOverlaps(const QVector<BlockExtent>& extents, int index) const;
    bool twoAddressBlocksOverlap(const BlockExtent& block, const BlockExtent& otherBlock) const;
    bool addressBlockWidthIsMultiplicationOfAUB(const QString& addressUnitBits,
                                                QSharedPointer<AddressBlock> block) const;

    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<AddressBlockValidator> addressBlockValidator_;
};
