#pragma once

// Marks what the program exports to its plug-ins, also where symbols are hidden by default.
#define CORVENA_EXPORT __attribute__((visibility("default")))
