/*
 * Offers the register rules in two forms, as yes-or-no tests and as a collector of readable
 * messages. validate combines the public hasValid tests, which can also be called one at a time,
 * and findErrorsIn runs the private helpers that append to the caller's list. Parameters typed on
 * RegisterBase or RegisterDefinition let an alternate register pass through the same tests as the
 * register that holds it. Expressions, single fields and single parameters are left to the three
 * objects given to the constructor.
 */
#pragma once

#include "AlternateRegister.h"
#include "FieldValidator.h"
#include "Register.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/ParameterValidator2014.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

// Judges one register with its fields, alternate registers and parameters.
class DOCMODEL_EXPORT RegisterValidator
{
public:
    // The three objects are shared with the caller and used without a null test, so they have to
    // be set before validate or findErrorsIn is called.
    RegisterValidator(QSharedPointer<ExpressionParser> expressionParser,
                      QSharedPointer<FieldValidator> fieldValidator,
                      QSharedPointer<ParameterValidator2014> parameterValidator);
    ~RegisterValidator();

    // Hands out the validator in use, not a copy, so a change made through it affects the checks
    // here as well.
    QSharedPointer<FieldValidator> getFieldValidator() const;

    bool validate(QSharedPointer<Register> selectedRegister) const;
    // Appends to errors and never clears it, so the messages of several registers can be gathered
    // in one list. The context is the text that follows "within" in messages about the register
    // itself.
    void findErrorsIn(QVector<QString>& errors, QSharedPointer<Register> selectedRegister,
                      const QString& context) const;

    bool hasValidName(QSharedPointer<RegisterBase> selectedRegister) const;
    bool hasValidIsPresent(QSharedPointer<RegisterBase> selectedRegister) const;
    bool hasValidDimension(QSharedPointer<Register> selectedRegister) const;
    bool hasValidAddressOffset(QSharedPointer<Register> selectedRegister) const;
    bool hasValidSize(QSharedPointer<Register> selectedRegister) const;
    // The fields of a register or an alternate register against the given size expression.
    bool hasValidFields(QSharedPointer<RegisterDefinition> definition,
                        const QString& registerSize) const;
    bool hasValidAlternateRegisters(QSharedPointer<Register> selectedRegister) const;
    // False for an empty list, so an alternate register has to name at least one group.
    bool hasValidAlternateGroups(QSharedPointer<AlternateRegister> alternateRegister) const;
    bool hasValidParameters(QSharedPointer<RegisterBase> selectedRegister) const;

private:
    void findErrorsInName(QVector<QString>& errors, QSharedPointer<RegisterBase> selectedRegister,
                          const QString& context) const;
    void findErrorsInIsPresent(QVector<QString>& errors,
                               QSharedPointer<RegisterBase> selectedRegister,
                               const QString& context) const;
    void findErrorsInDimension(QVector<QString>& errors, QSharedPointer<Register> selectedRegister,
                               const QString& context) const;
    void findErrorsInAddressOffset(QVector<QString>& errors,
                                   QSharedPointer<Register> selectedRegister,
                                   const QString& context) const;
    void findErrorsInSize(QVector<QString>& errors, QSharedPointer<Register> selectedRegister,
                          const QString& context) const;
    // registerSize is the unevaluated expression; for an alternate register it comes from the
    // owning register.
    void findErrorsInFields(QVector<QString>& errors, QSharedPointer<RegisterDefinition> definition,
                            const QString& registerSize, const QString& context) const;
    void findErrorsInAlternateRegisters(QVector<QString>& errors,
                                        QSharedPointer<Register> selectedRegister) const;
    void findErrorsInAlternateGroups(QVector<QString>& errors,
                                     QSharedPointer<AlternateRegister> alternateRegister,
                                     const QString& context) const;
    void findErrorsInParameters(QVector<QString>& errors, QSharedPointer<RegisterBase> element,
                                const QString& context) const;

    bool fieldHasValidAccess(QSharedPointer<RegisterDefinition> definition,
                             QSharedPointer<Field> field) const;
    bool fieldsHaveSimilarDefinitionGroups(QSharedPointer<Field> field,
                                           QSharedPointer<Field> comparedField) const;
    // registerSize is the evaluated size in bits, so the caller converts it once for the whole
    // field list.
    bool fieldIsOutside(QSharedPointer<Field> field, qint64 registerSize) const;

    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<FieldValidator> fieldValidator_;
    QSharedPointer<ParameterValidator2014> parameterValidator_;
};
