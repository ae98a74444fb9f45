#include "ParameterFinder.h"

ParameterFinder::~ParameterFinder() = default;

void ParameterFinder::registerParameterModel(QAbstractItemModel* /*model*/)
{
}
