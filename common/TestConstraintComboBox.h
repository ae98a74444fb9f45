#pragma once

#include <QComboBox>

// The test constraint of a field; the last, empty item stands for not set.
class TestConstraintComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TestConstraintComboBox(QWidget* parent = nullptr);
};
