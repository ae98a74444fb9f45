#pragma once

#include <QString>

// The program's version with the width of its build, "3.4.0 64-bit".
QString getVersionWithBits();

class QWidget;

// Brings settings stored by an older version up to date, with the parent for its messages.
// Stored settings need no upgrade yet: the settings version has not changed.
void upgradeSettings(QWidget* parent);
