#include "ParameterFinder.h"

ParameterFinder::~ParameterFinder() = default;
