#pragma once

#include <QComboBox>

// The usage of a memory block; the last, empty item stands for not set.
class UsageComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit UsageComboBox(QWidget* parent = nullptr);
};
