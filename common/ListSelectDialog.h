#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>

// Picks one entry of a plain list; the caller fills the list and reads its current entry.
class ListSelectDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ListSelectDialog(QWidget* parent = nullptr);

    QLabel label;
    QListWidget list;
};
