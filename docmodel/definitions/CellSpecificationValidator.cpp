/*
 * Accepts a cell specification when two independent rules hold: the strength is set, and either
 * the function is a listed name or the class is set. validate joins the rules, while findErrorsIn
 * tests them separately, so one specification can give two messages.
 */
#include "CellSpecificationValidator.h"

#include <QObject>

// Lookups in this list are exact and case-sensitive: "nd2" is found, "ND2" is not.
CellSpecificationValidator::CellSpecificationValidator():
    cellFunctions_{QStringLiteral("nd2"), QStringLiteral("buf"), QStringLiteral("inv"), QStringLiteral("mux21"),
        QStringLiteral("dff"), QStringLiteral("latch"), QStringLiteral("xor2"), QStringLiteral("other")}
{
}

bool CellSpecificationValidator::validate(QSharedPointer<CellSpecification> cellSpecification) const
{
    return hasValidStrength(cellSpecification) && hasFunctionOrClass(cellSpecification);
}

void CellSpecificationValidator::findErrorsIn(QVector<QString>& errors,
    QSharedPointer<CellSpecification> cellSpecification, const QString& context) const
{
    if (!hasValidStrength(cellSpecification))
    {
        errors.append(QObject::tr("Unknown cell strength in cell specification in %1.").arg(context));
    }
    if (!hasFunctionOrClass(cellSpecification))
    {
        errors.append(QObject::tr("No class specified for cell specification in %1.").arg(context));
    }
}

bool CellSpecificationValidator::hasValidStrength(QSharedPointer<CellSpecification> cellSpecification) const
{
    return cellSpecification->getCellStrength() != CellSpecification::STRENGTH_UNSPECIFIED;
}

bool CellSpecificationValidator::hasFunctionOrClass(QSharedPointer<CellSpecification> cellSpecification) const
{
    // Either half is enough: "buf" passes without a class, and an unlisted or empty function
    // passes once a class is set.
    return cellFunctions_.contains(cellSpecification->getCellFunction()) || cellSpecification->getCellClass() != CellSpecification::CLASS_UNSPECIFIED;
}
