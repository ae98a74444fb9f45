/*
 * Holds what a signal carries as four flags, plus a separate note for each flag a document stated
 * false. setType() replaces the first group and leaves the notes alone; written() combines both
 * into the value to write. isSet() looks at the set flags only.
 */
#include "Qualifier.h"

Qualifier::~Qualifier() = default;

bool Qualifier::isAddress() const { return isAddress_; }
bool Qualifier::isData() const { return isData_; }
bool Qualifier::isClock() const { return isClock_; }
bool Qualifier::isReset() const { return isReset_; }

bool Qualifier::isSet() const { return isAddress_ || isData_ || isClock_ || isReset_; }

void Qualifier::setType(Type type)
{
    // DATA_ADDRESS sets two flags, and NONE matches no comparison and so clears all four.
    isData_ = type == DATA || type == DATA_ADDRESS;
    isAddress_ = type == ADDRESS || type == DATA_ADDRESS;
    isClock_ = type == CLOCK;
    isReset_ = type == RESET;
}

void Qualifier::setStatedFalse(Flag flag, bool stated)
{
    switch (flag)
    {
    case Flag::ADDRESS:
        addressStatedFalse_ = stated;
        break;
    case Flag::DATA:
        dataStatedFalse_ = stated;
        break;
    case Flag::CLOCK:
        clockStatedFalse_ = stated;
        break;
    case Flag::RESET:
        resetStatedFalse_ = stated;
        break;
    }
}

BooleanValue Qualifier::written(Flag flag) const
{
    // The document holds address and data, or a clock, or a reset.
    const bool addressOrData = isAddress_ || isData_ ||
        (!isClock_ && !isReset_ && (addressStatedFalse_ || dataStatedFalse_));
    bool set = false;
    bool statedFalse = false;
    switch (flag)
    {
    case Flag::ADDRESS:
        set = isAddress_;
        statedFalse = addressStatedFalse_ && addressOrData;
        break;
    case Flag::DATA:
        set = isData_;
        statedFalse = dataStatedFalse_ && addressOrData;
        break;
    case Flag::CLOCK:
        set = isClock_;
        statedFalse = clockStatedFalse_ && !addressOrData && !isReset_;
        break;
    case Flag::RESET:
        set = isReset_;
        // Clock goes before reset: with nothing set and only these two stated false, clock is
        // written as false and reset stays unspecified.
        statedFalse = resetStatedFalse_ && !addressOrData && !isClock_ && !clockStatedFalse_;
        break;
    }

    BooleanValue value;
    // A set flag wins over its note. With data set and address stated false, address gives false;
    // with clock set instead, it gives unspecified.
    if (set || statedFalse)
    {
        value.setValue(set);
    }
    return value;
}
