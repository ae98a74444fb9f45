#pragma once

#include "FakeLibrary.h"

// A library of a few documents held in memory, for the bus interface validators.
class BusTestLibrary : public FakeLibrary
{
};
