#pragma once

#include <QColor>

// The colours that the ribbon and its groups share.
namespace RibbonColors
{
const QColor LIGHT(184, 210, 236);
const QColor MEDIUM(130, 181, 232);
const QColor ACCENT(33, 135, 237);
const QColor DARK(17, 127, 237);
const QColor TEXT(Qt::white);
}
