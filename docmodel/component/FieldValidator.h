/*
 * Declares the checks for one field in two parallel forms: the hasValid methods answer with a
 * bool, while the findErrorsIn methods are handed a list of messages by reference. validate and
 * findErrorsIn take the field as a whole, and the other public checks let a caller ask about a
 * single property. The helpers for expressions, enumerated values and parameters are passed to the
 * constructor and held by shared pointer. The checks are const, so a call cannot swap those
 * helpers.
 */
#pragma once

#include "EnumeratedValueValidator.h"
#include "Field.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/ParameterValidator2014.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

// Judges one field with its resets, enumerated values, constraint and parameters.
class DOCMODEL_EXPORT FieldValidator
{
public:
    // The helpers arrive as shared pointers, so one set of them can serve several validators and
    // lives at least as long as its last owner.
    FieldValidator(QSharedPointer<ExpressionParser> expressionParser,
                   QSharedPointer<EnumeratedValueValidator> enumeratedValueValidator,
                   QSharedPointer<ParameterValidator2014> parameterValidator);
    ~FieldValidator();

    // The pointer leads to a non-const object even though the method is const, so a caller can do
    // more with the result than read it.
    QSharedPointer<EnumeratedValueValidator> getEnumeratedValueValidator() const;

    bool validate(QSharedPointer<Field> field) const;
    void findErrorsIn(QVector<QString>& errors, QSharedPointer<Field> field,
                      const QString& context) const;

    bool hasValidName(QSharedPointer<Field> field) const;
    bool hasValidIsPresent(QSharedPointer<Field> field) const;
    bool hasValidBitOffset(QSharedPointer<Field> field) const;
    // Every reset of the field is judged.
    bool hasValidResetValue(QSharedPointer<Field> field) const;
    bool hasValidResetMask(QSharedPointer<Field> field) const;
    bool hasValidWriteValueConstraint(QSharedPointer<Field> field) const;
    bool hasValidReserved(QSharedPointer<Field> field) const;
    bool hasValidBitWidth(QSharedPointer<Field> field) const;
    bool hasValidEnumeratedValues(QSharedPointer<Field> field) const;
    bool hasValidParameters(QSharedPointer<Field> field) const;
    bool hasValidAccess(QSharedPointer<Field> field) const;

private:
    void findErrorsInName(QVector<QString>& errors, QSharedPointer<Field> field,
                          const QString& context) const;
    void findErrorsInIsPresent(QVector<QString>& errors, QSharedPointer<Field> field,
                               const QString& context) const;
    void findErrorsInBitOffset(QVector<QString>& errors, QSharedPointer<Field> field,
                               const QString& context) const;
    void findErrorsInResetValue(QVector<QString>& errors, QSharedPointer<Field> field,
                                const QString& context) const;
    void findErrorsInResetMask(QVector<QString>& errors, QSharedPointer<Field> field,
                               const QString& context) const;
    void findErrorsInWriteValueConstraint(QVector<QString>& errors, QSharedPointer<Field> field,
                                          const QString& context) const;
    void findErrorsInReserved(QVector<QString>& errors, QSharedPointer<Field> field,
                              const QString& context) const;
    void findErrorsInBitWidth(QVector<QString>& errors, QSharedPointer<Field> field,
                              const QString& context) const;
    // This method and findErrorsInParameters take no context, unlike the other private finders, so
    // the caller's context text does not reach them.
    void findErrorsInEnumeratedValues(QVector<QString>& errors, QSharedPointer<Field> field) const;
    void findErrorsInParameters(QVector<QString>& errors, QSharedPointer<Field> field) const;
    void findErrorsInAccess(QVector<QString>& errors, QSharedPointer<Field> field,
                            const QString& context) const;

    // Takes the bare expression text instead of a field, so it is not tied to one property.
    bool isBitExpressionValid(const QString& expression) const;
    // Judges a single reset, where the public overload of the same name takes the whole field; the
    // argument type alone picks between them. hasValidResetMask is split in the same way.
    bool hasValidResetValue(const FieldReset& reset) const;
    bool hasValidResetMask(const FieldReset& reset) const;
    bool usesEnumeratedValuesConstraint(QSharedPointer<Field> field) const;

    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<EnumeratedValueValidator> enumeratedValueValidator_;
    QSharedPointer<ParameterValidator2014> parameterValidator_;
};
