/*
 * Declares the checks for one address block, offered in two forms: bool functions that give a
 * verdict, and findErrorsIn, which takes a list for readable messages. The object holds no block
 * of its own; the block and the address unit bits come in with each call, so one validator can
 * serve blocks from different memory maps. For the register checks the block-wide values are
 * gathered in BlockLimits first and then passed to areaOf for each register. The expression
 * parser, the register validator and the parameter validator are shared and stay the same for the
 * life of the object.
 */
#pragma once

#include "AddressBlock.h"
#include "Register.h"
#include "RegisterValidator.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/ParameterValidator2014.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

// Judges one address block with its parameters and registers. The address unit bits come from
// the memory map that holds the block.
class DOCMODEL_EXPORT AddressBlockValidator
{
public:
    AddressBlockValidator(QSharedPointer<ExpressionParser> expressionParser,
                          QSharedPointer<RegisterValidator> registerValidator,
                          QSharedPointer<ParameterValidator2014> parameterValidator);
    ~AddressBlockValidator();

    // Hands out the same shared object that this validator uses, not a copy, so a change made
    // through it also shows in later block checks.
    QSharedPointer<RegisterValidator> getRegisterValidator() const;

    bool validate(QSharedPointer<AddressBlock> addressBlock, const QString& addressUnitBits) const;
    // The list is taken by reference, so one list can gather the messages of several validators in
    // a row.
    void findErrorsIn(QVector<QString>& errors, QSharedPointer<AddressBlock> addressBlock,
                      const QString& addressUnitBits, const QString& context) const;

    bool hasValidName(QSharedPointer<AddressBlock> addressBlock) const;
    bool hasValidIsPresent(QSharedPointer<AddressBlock> addressBlock) const;
    bool hasValidBaseAddress(QSharedPointer<AddressBlock> addressBlock) const;
    bool hasValidRange(QSharedPointer<AddressBlock> addressBlock) const;
    bool hasValidWidth(QSharedPointer<AddressBlock> addressBlock) const;
    bool hasValidUsage(QSharedPointer<AddressBlock> addressBlock) const;
    bool hasValidParameters(QSharedPointer<AddressBlock> addressBlock) const;
    // Needs the address unit bits because register sizes are given in bits while places in the
    // block are counted in address units: with 8-bit units a 32-bit register takes 4 of them.
    bool hasValidRegisterData(QSharedPointer<AddressBlock> addressBlock,
                              const QString& addressUnitBits) const;
    bool hasValidVolatileForRegister(QSharedPointer<AddressBlock> addressBlock,
                                     QSharedPointer<Register> targetRegister) const;
    // Named for the failure, unlike the hasValid functions, so its result has the opposite sense
    // and must be negated when it is combined with them.
    bool registerSizeIsNotWithinBlockWidth(QSharedPointer<Register> targetRegister,
                                           QSharedPointer<AddressBlock> addressBlock) const;
    // The registers that reach outside the block's range or overlap another register, in the
    // order of the register data; none when the address unit bits give no number above 0.
    QVector<QSharedPointer<Register> > misplacedRegisters(QSharedPointer<AddressBlock> addressBlock,
                                                          const QString& addressUnitBits) const;

private:
    // The block-wide values that the register checks need, evaluated once per check.
    struct BlockLimits
    {
        // Starts as false, so limits that nobody has filled in do not ask for a containment check.
        bool checkContainment = false;
        int addressUnitBits = 0;
        qint64 range = 0;
    };

    void findErrorsInName(QVector<QString>& errors, QSharedPointer<AddressBlock> addressBlock,
                          const QString& context) const;
    void findErrorsInIsPresent(QVector<QString>& errors, QSharedPointer<AddressBlock> addressBlock,
                               const QString& context) const;
    void findErrorsInBaseAddress(QVector<QString>& errors, QSharedPointer<AddressBlock> addressBlock,
                                 const QString& context) const;
    void findErrorsInRange(QVector<QString>& errors, QSharedPointer<AddressBlock> addressBlock,
                           const QString& context) const;
    void findErrorsInWidth(QVector<QString>& errors, QSharedPointer<AddressBlock> addressBlock,
                           const QString& context) const;
    void findErrorsInUsage(QVector<QString>& errors, QSharedPointer<AddressBlock> addressBlock,
                           const QString& context) const;
    // Takes no context, unlike the checks of the name, range or width, so any place named in its
    // messages has to come from the block itself.
    void findErrorsInParameters(QVector<QString>& errors, QSharedPointer<AddressBlock> addressBlock) const;
    void findErrorsInRegisterData(QVector<QString>& errors, QSharedPointer<AddressBlock> addressBlock,
                                  const QString& addressUnitBits) const;
    void findErrorsInRegister(QVector<QString>& errors, QSharedPointer<AddressBlock> addressBlock,
                              QSharedPointer<Register> targetRegister,
                              const QString& blockContext) const;

    // Turns the texts of the block and the unit bits into numbers in one go, so that a loop over
    // many registers need not evaluate them again for each one.
    BlockLimits limitsOf(QSharedPointer<AddressBlock> addressBlock,
                         const QString& addressUnitBits) const;
    // The units the register occupies; fits is false when the count does not fit in 64 bits.
    qint64 getRegisterSizeInLAU(QSharedPointer<Register> targetRegister, int addressUnitBits,
                                bool* fits = nullptr) const;
    // The addresses a register occupies in its block.
    struct RegisterArea
    {
        // Look at this before the other members: their zeros are also a real area, since first 0
        // and last 0 describe a register that fills just the unit at offset 0.
        bool computable = false;
        bool contained = false;
        qint64 first = 0;
        qint64 last = 0;
    };
    RegisterArea areaOf(QSharedPointer<Register> targetRegister, const BlockLimits& limits) const;
    bool hasValidAccessWithRegister(QSharedPointer<AddressBlock> addressBlock,
                                    QSharedPointer<Register> targetRegister) const;
    bool registersHaveSimilarDefinitionGroups(QSharedPointer<Register> targetRegister,
                                              QSharedPointer<Register> comparedRegister) const;

    // Held as shared pointers, so these helpers may be used by other validators too and live at
    // least as long as this object.
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<RegisterValidator> registerValidator_;
    QSharedPointer<ParameterValidator2014> parameterValidator_;
};
