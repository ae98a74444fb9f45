#pragma once

#include <QComboBox>

// The modified-write value of a field; the last, empty item stands for not set.
class ModWriteComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ModWriteComboBox(QWidget* parent = nullptr);
};
