#include "Qualifier.h"

Qualifier::~Qualifier() = default;

bool Qualifier::isAddress() const { return isAddress_; }
bool Qualifier::isData() const { return isData_; }
bool Qualifier::isClock() const { return isClock_; }
bool Qualifier::isReset() const { return isReset_; }

bool Qualifier::isSet() const { return isAddress_ || isData_ || isClock_ || isReset_; }

void Qualifier::setType(Type type)
{
    isData_ = type == DATA || type == DATA_ADDRESS;
    isAddress_ = type == ADDRESS || type == DATA_ADDRESS;
    isClock_ = type == CLOCK;
    isReset_ = type == RESET;
}
