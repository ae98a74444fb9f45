#pragma once

#include <QLabel>

// A tool-tip-like window near the cursor of an assisted text edit, for example the parameters
// of the called function.
class ToolTipHintWidget : public QLabel
{
    Q_OBJECT

public:
    ToolTipHintWidget();
};
