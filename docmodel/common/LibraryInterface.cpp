#include "LibraryInterface.h"

LibraryInterface::~LibraryInterface() = default;
