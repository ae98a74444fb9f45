#pragma once

#include <expressions/editors/MultilineDescriptionDelegate.h>

// The cell editors of the views table: the description in a multi-line editor.
class ViewsDelegate : public MultilineDescriptionDelegate
{
    Q_OBJECT

public:
    explicit ViewsDelegate(QObject* parent = nullptr);
    ~ViewsDelegate() override = default;

protected:
    int descriptionColumn() const override;
};
