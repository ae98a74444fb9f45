#pragma once

#include <expressions/editors/MultilineDescriptionDelegate.h>

// The cell editors of the design and design configuration instantiation tables: the
// description in a multi-line editor, the rest in line edits.
class DesignInstantiationsDelegate : public MultilineDescriptionDelegate
{
    Q_OBJECT

public:
    explicit DesignInstantiationsDelegate(QObject* parent = nullptr);
    ~DesignInstantiationsDelegate() override = default;

protected:
    int descriptionColumn() const override;
};
