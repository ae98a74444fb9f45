#pragma once

// The texts that item widgets show, in order, for comparing them whole in tests.

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

inline QStringList itemTexts(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
    {
        texts << box.itemText(i);
    }
    return texts;
}

inline QStringList itemTexts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
    {
        texts << list.item(i)->text();
    }
    return texts;
}
