/*
 * Fixes the colours of texts, fields, table rows and diagram items as constants, and turns an
 * interface mode number into one of them through interfaceColor. A const at namespace level has
 * internal linkage, so each source file that includes the header builds its own copies, and a
 * changed value reaches a file only when that file is compiled again.
 */
#pragma once

#include <QColor>

// The colour language of the whole user interface: every part takes its colours from here.
namespace UiColors
{
const QColor ERROR_TEXT = QColor(Qt::red);
const QColor REGULAR_TEXT = QColor(Qt::black);
const QColor DISABLED_TEXT = QColor(Qt::lightGray);
const QColor NOTICE_TEXT = QColor(Qt::blue);
const QColor REGULAR_FIELD = QColor(Qt::white);
// Qt looks colour names up without regard to case, so this and STICKY_NOTE are the same colour,
// 255, 250, 205.
const QColor MANDATORY_FIELD = QColor("LemonChiffon");
const QColor NOT_APPLICABLE_FIELD = QColor("whiteSmoke");
const QColor INVALID_FIELD = QColor(255, 192, 192);
const QColor SELECTION_HIGHLIGHT = QColor(Qt::blue);
const QColor CONNECTION_DEFAULT = QColor(Qt::black);
const QColor CONNECTION_INVALID = QColor(Qt::red);
const QColor COM_CONNECTION = QColor(49, 132, 61);
const QColor CONNECTION_CROSSING = QColor(160, 160, 160);
const QColor CONNECTION_OFFPAGE = QColor(180, 180, 180);
const QColor CONNECTABLE_HIGHLIGHT = QColor(Qt::magenta);
const QColor DIAGRAM_COLUMN = QColor(210, 210, 210);
const QColor GROUP_ROW = QColor("gainsboro");
const QColor STICKY_NOTE = QColor("lemonChiffon");
const QColor ALTERNATE_ROW = QColor("aliceblue");
const QColor INVALID_ITEM = QColor(232, 197, 197);
const QColor DRAFT_COMPONENT = QColor(217, 217, 217);
const QColor BUS_COMPONENT = QColor(206, 223, 255);
const QColor HW_COMPONENT = QColor(165, 195, 239);
const QColor SW_COMPONENT = QColor(197, 255, 171);
const QColor UNDEFINED_INTERFACE = QColor(Qt::red);
const QColor MASTER_INTERFACE = QColor(50, 203, 203);
const QColor SLAVE_INTERFACE = QColor(50, 153, 100);
const QColor MIRRORED_MASTER_INTERFACE = QColor(203, 253, 253);
const QColor MIRRORED_SLAVE_INTERFACE = QColor(0, 253, 0);
const QColor SYSTEM_INTERFACE = QColor(165, 74, 170);
const QColor MIRRORED_SYSTEM_INTERFACE = QColor(201, 189, 233);
const QColor MONITOR_INTERFACE = QColor(253, 253, 253);
// Equal to MIRRORED_MASTER_INTERFACE, so the colour alone does not tell the two apart;
// interfaceColor never answers this one by name.
const QColor API_INTERFACE = QColor(203, 253, 253);
const QColor ADDRESS_SEGMENT = QColor(198, 239, 215);
// From here down to FIELD the blue gets lighter at each level: the red part goes 165, 194, 216,
// 235.
const QColor MEMORY_MAP = QColor(165, 195, 239);
const QColor ADDRESS_BLOCK = QColor(194, 214, 244);
const QColor REGISTER = QColor(216, 229, 248);
const QColor FIELD = QColor(235, 241, 251);
const QColor LOCAL_MEMORY_CONNECTION = QColor(0, 128, 255);
const QColor MEMORY_CONNECTION_TO_SPACE = QColor(60, 153, 60);
const QColor EMPTY_MEMORY_TEXT = QColor(180, 180, 180);

// The fill of an interface endpoint by its interface mode (master 0 … monitor 6).
inline QColor interfaceColor(int interfaceMode)
{
    // Mode 3 gives 203, 253, 253; a number outside 0 to 6, such as -1 or 7, gives the red of
    // UNDEFINED_INTERFACE instead of failing.
    switch (interfaceMode)
    {
    case 0: return MASTER_INTERFACE;
    case 1: return SLAVE_INTERFACE;
    case 2: return SYSTEM_INTERFACE;
    case 3: return MIRRORED_MASTER_INTERFACE;
    case 4: return MIRRORED_SLAVE_INTERFACE;
    case 5: return MIRRORED_SYSTEM_INTERFACE;
    case 6: return MONITOR_INTERFACE;
    default: return UNDEFINED_INTERFACE;
    }
}
}
