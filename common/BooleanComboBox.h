#pragma once

#include <QComboBox>

// "true", "false" or not set.
class BooleanComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit BooleanComboBox(QWidget* parent = nullptr);

    QString getCurrentValue() const;
    void setCurrentValue(const QString& value);
};
