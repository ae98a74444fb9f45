/*
 * Declares a stateless checker whose two public calls share three private rules. The port list
 * comes with each call, so one validator can serve several definitions. Only validate is virtual,
 * so overriding it does not change what findErrorsIn reports.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/TimingConstraint.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

// Judges a timing constraint of a wire port against the logical ports of its definition.
class DOCMODEL_EXPORT TimingConstraintValidator
{
public:
    TimingConstraintValidator() = default;

    // With an empty port list the result is false, as no clock name can match.
    virtual bool validate(QSharedPointer<TimingConstraint> timingConstraint,
        QSharedPointer<QList<QSharedPointer<PortAbstraction>>> ports) const;

    void findErrorsIn(QVector<QString>& errors, QSharedPointer<TimingConstraint> timingConstraint,
        const QString& context, QSharedPointer<QList<QSharedPointer<PortAbstraction>>> ports) const;

private:
    bool hasValidValue(QSharedPointer<TimingConstraint> timingConstraint) const;
    bool hasValidEdge(QSharedPointer<TimingConstraint> timingConstraint) const;
    bool hasValidClockName(QSharedPointer<TimingConstraint> timingConstraint,
        QSharedPointer<QList<QSharedPointer<PortAbstraction>>> ports) const;
};
