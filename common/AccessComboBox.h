#pragma once

#include <QComboBox>

// The access of a register or field; the last, empty item stands for not set.
class AccessComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit AccessComboBox(QWidget* parent = nullptr);
};
