#pragma once

#include <QComboBox>

// The read action of a field; the last, empty item stands for not set.
class ReadActionComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ReadActionComboBox(QWidget* parent = nullptr);
};
