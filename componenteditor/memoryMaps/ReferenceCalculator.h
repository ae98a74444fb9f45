#pragma once

#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class ParameterFinder;

// Counts the references to parameters in a list of expressions, for pages that must raise or
// lower the usage counts of everything an element carries when it enters or leaves the
// component.
class ReferenceCalculator
{
public:
    explicit ReferenceCalculator(QSharedPointer<ParameterFinder> finder);
    virtual ~ReferenceCalculator() = default;

    // Each id the finder knows that occurs in the expressions, with how often it occurs as a
    // whole id (p1 is not counted inside p10); ids that do not occur have no entry.
    QMap<QString, int> countParameterReferences(const QStringList& expressions) const;

private:
    QSharedPointer<ParameterFinder> finder_;
};
