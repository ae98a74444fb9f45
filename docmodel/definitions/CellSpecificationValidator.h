/*
 * Declares two public checks on a cell specification and the two private rules behind them. The
 * accepted function names are filled in at construction and only read afterwards.
 */
#pragma once

#include <docmodel/common/CellSpecification.h>
#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

// Judges the cell specification of a drive or load constraint.
class DOCMODEL_EXPORT CellSpecificationValidator
{
public:
    CellSpecificationValidator();

    virtual bool validate(QSharedPointer<CellSpecification> cellSpecification) const;

    // Appends to errors without clearing it; context ends up in the message text.
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<CellSpecification> cellSpecification,
        const QString& context) const;

private:
    bool hasValidStrength(QSharedPointer<CellSpecification> cellSpecification) const;
    bool hasFunctionOrClass(QSharedPointer<CellSpecification> cellSpecification) const;

    QStringList cellFunctions_;
};
