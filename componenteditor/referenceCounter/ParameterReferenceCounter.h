#pragma once

#include "ReferenceCounter.h"

#include <QSharedPointer>

class ParameterFinder;

// Counts references in the parameters that a finder knows; an unknown id is ignored. The counts
// live in the parameters themselves, so the counter keeps nothing of its own.
class ParameterReferenceCounter : public ReferenceCounter
{
    Q_OBJECT

public:
    explicit ParameterReferenceCounter(QSharedPointer<ParameterFinder> parameterFinder);
    ~ParameterReferenceCounter() override = default;

public slots:
    void increaseReferenceCount(const QString& id) override;
    // A count of 1 or less is removed, so no count goes below 0.
    void decreaseReferenceCount(const QString& id) override;

private:
    QSharedPointer<ParameterFinder> parameterFinder_;
};
