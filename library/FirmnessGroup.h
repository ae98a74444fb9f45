#pragma once

#include "FilterOptions.h"

#include <QCheckBox>
#include <QGroupBox>

// The dialer's "Firmness" check boxes; each click sends the whole option set.
class FirmnessGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit FirmnessGroup(QWidget* parent = nullptr);

    // Sets the boxes and the stored options without a click, then sends them.
    void setOptions(const Utils::FirmnessOptions& options);
    // Read from the boxes.
    Utils::FirmnessOptions boxStates() const;

signals:
    void optionsChanged(const Utils::FirmnessOptions& options);

private slots:
    void onTemplateChanged(bool checked);
    void onMutableChanged(bool checked);
    void onConfigurationChanged(bool checked);

private:
    QCheckBox templateBox_;
    QCheckBox mutableBox_;
    QCheckBox fixedBox_;
    Utils::FirmnessOptions options_;
};
