#pragma once

#include "BooleanValue.h"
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

    // The four flags of a document's qualifier.
    enum class Flag
    {
        ADDRESS,
        DATA,
        CLOCK,
        RESET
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

    // Overwrites all four flags with the combination of the type. What the document stated false
    // stays noted.
    void setType(Type type);

    // Whether the document stated the flag false: it is written back so while the flag is unset
    // and the flags set leave room for it (address and data go together, clock and reset alone).
    void setStatedFalse(Flag flag, bool stated);
    // The flag as it is written: true when set, false when stated false and written back,
    // unspecified otherwise.
    BooleanValue written(Flag flag) const;

private:
    bool isAddress_ = false;
    bool isData_ = false;
    bool isClock_ = false;
    bool isReset_ = false;
    bool addressStatedFalse_ = false;
    bool dataStatedFalse_ = false;
    bool clockStatedFalse_ = false;
    bool resetStatedFalse_ = false;
};
