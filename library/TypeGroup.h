#pragma once

#include "FilterOptions.h"

#include <QCheckBox>
#include <QGroupBox>

// The dialer's "Item Type" check boxes; each click sends the whole option set.
class TypeGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit TypeGroup(QWidget* parent = nullptr);

    // Sets the boxes and the stored options without a click, then sends them.
    void setOptions(const Utils::TypeOptions& options);
    // Read from the boxes.
    Utils::TypeOptions boxStates() const;

signals:
    void optionsChanged(const Utils::TypeOptions& options);

private slots:
    void onComponentChange(bool checked);
    void onBusChange(bool checked);
    void onCatalogChange(bool checked);
    void onApiComChange(bool checked);
    void onAdvancedChange(bool checked);

private:
    QCheckBox componentBox_;
    QCheckBox busBox_;
    QCheckBox catalogBox_;
    QCheckBox apiComBox_;
    QCheckBox advancedBox_;
    Utils::TypeOptions options_;
};
