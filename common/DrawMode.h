#pragma once

// The tools of the diagram editors, as bits of a document's mask of supported modes.
enum DrawMode : unsigned int
{
    MODE_SELECT = 1,
    MODE_CONNECT = 2,
    MODE_INTERFACE = 4,
    MODE_DRAFT = 8,
    MODE_TOGGLE_OFFPAGE = 16,
    MODE_STICKY_NOTE = 32
};
