#pragma once

#include <expressions/editors/ParameterEditorHeaderView.h>

// The header of the module parameter table, closing its column groups at its own places.
class ModuleParameterHeaderView : public ParameterEditorHeaderView
{
    Q_OBJECT

public:
    ModuleParameterHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~ModuleParameterHeaderView() override = default;

protected:
    int valueColumn() const override;
    int maximumColumn() const override;
    int arrayRightColumn() const override;
};
