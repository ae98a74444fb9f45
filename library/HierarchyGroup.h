#pragma once

#include "FilterOptions.h"

#include <QCheckBox>
#include <QGroupBox>

// The dialer's "Product Hierarchy" check boxes; each click sends the whole option set.
class HierarchyGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit HierarchyGroup(QWidget* parent = nullptr);

    // Sets the boxes and the stored options without a click, then sends them.
    void setOptions(const Utils::HierarchyOptions& options);
    // Read from the boxes.
    Utils::HierarchyOptions boxStates() const;

signals:
    void optionsChanged(const Utils::HierarchyOptions& options);

private slots:
    void onFlatChange(bool checked);
    void onProductChange(bool checked);
    void onBoardChange(bool checked);
    void onChipChange(bool checked);
    void onSocChange(bool checked);
    void onIpChange(bool checked);

private:
    QCheckBox flatBox_;
    QCheckBox productBox_;
    QCheckBox boardBox_;
    QCheckBox chipBox_;
    QCheckBox socBox_;
    QCheckBox ipBox_;
    Utils::HierarchyOptions options_;
};
