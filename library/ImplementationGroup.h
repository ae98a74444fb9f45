#pragma once

#include "FilterOptions.h"

#include <QCheckBox>
#include <QGroupBox>

// The dialer's "Implementation" check boxes; each click sends the whole option set.
class ImplementationGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit ImplementationGroup(QWidget* parent = nullptr);

    // Sets the boxes and the stored options without a click, then sends them.
    void setOptions(const Utils::ImplementationOptions& options);
    // Read from the boxes.
    Utils::ImplementationOptions boxStates() const;

signals:
    void optionsChanged(const Utils::ImplementationOptions& options);

private slots:
    void onHWChanged(bool checked);
    void onSWChanged(bool checked);
    void onSystemChanged(bool checked);

private:
    QCheckBox hwBox_;
    QCheckBox swBox_;
    QCheckBox systemBox_;
    Utils::ImplementationOptions options_;
};
