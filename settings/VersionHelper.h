#pragma once

#include <QString>

// The program's version with the width of its build, "3.4.0 64-bit".
QString getVersionWithBits();
