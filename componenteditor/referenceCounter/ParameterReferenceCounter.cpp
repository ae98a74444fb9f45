#include "ParameterReferenceCounter.h"

#include <docmodel/common/Parameter.h>
#include <expressions/ParameterFinder.h>

ParameterReferenceCounter::ParameterReferenceCounter(QSharedPointer<ParameterFinder> parameterFinder) :
    parameterFinder_(parameterFinder)
{
}

void ParameterReferenceCounter::increaseReferenceCount(const QString& id)
{
    // Some finders answer an unknown id with a new, empty parameter: only a parameter that the
    // finder holds is counted.
    if (parameterFinder_ && parameterFinder_->hasId(id))
    {
        if (QSharedPointer<Parameter> parameter = parameterFinder_->getParameterWithID(id))
        {
            parameter->increaseUsageCount();
        }
    }
}

void ParameterReferenceCounter::decreaseReferenceCount(const QString& id)
{
    if (parameterFinder_ && parameterFinder_->hasId(id))
    {
        if (QSharedPointer<Parameter> parameter = parameterFinder_->getParameterWithID(id))
        {
            parameter->decreaseUsageCount();
        }
    }
}
