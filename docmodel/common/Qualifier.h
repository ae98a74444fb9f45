#pragma once

#include "DocmodelExport.h"

// What a logical signal carries: address, data, clock, reset.
class DOCMODEL_EXPORT Qualifier
{
public:
    enum Type : int
    {
        DATA = 0,
        ADDRESS,
        CLOCK,
        RESET,
        DATA_ADDRESS,
        NONE
    };

    Qualifier() = default;
    Qualifier(const Qualifier& other) = default;
    Qualifier& operator=(const Qualifier& other) = default;
    virtual ~Qualifier();

    bool isAddress() const;
    bool isData() const;
    bool isClock() const;
    bool isReset() const;
    bool isSet() const;

    // Overwrites all four flags with the combination of the type.
    void setType(Type type);

private:
    bool isAddress_ = false;
    bool isData_ = false;
    bool isClock_ = false;
    bool isReset_ = false;
};
