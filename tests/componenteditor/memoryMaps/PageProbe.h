#pragma once

// Records the signals of a memory element page in order, and reaches its form fields by label.

#include <componenteditor/ItemEditor.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>

struct PageProbe
{
    QStringList events;

    explicit PageProbe(ItemEditor* page)
    {
        const auto note = [this](const char* name) { return [this, name]() { events << name; }; };
        QObject::connect(page, &ItemEditor::contentChanged, note("content"));
        QObject::connect(page, &ItemEditor::graphicsChanged, note("graphics"));
        QObject::connect(page, &ItemEditor::increaseReferences, [this](const QString& id) { events << "+" + id; });
        QObject::connect(page, &ItemEditor::decreaseReferences, [this](const QString& id) { events << "-" + id; });
    }
};

// The labels of the rows of the named group box, in order.
inline QStringList formLabels(QWidget* page, const QString& boxTitle)
{
    QStringList labels;
    for (QGroupBox* box : page->findChildren<QGroupBox*>())
    {
        if (box->title() != boxTitle)
        {
            continue;
        }
        auto* form = qobject_cast<QFormLayout*>(box->layout());
        for (int row = 0; row < form->rowCount(); ++row)
        {
            labels << qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text();
        }
    }
    return labels;
}

// The widget beside the label, in any group box of the page.
template <typename Widget>
Widget* formField(QWidget* page, const QString& label)
{
    for (QGroupBox* box : page->findChildren<QGroupBox*>())
    {
        auto* form = qobject_cast<QFormLayout*>(box->layout());
        if (!form)
        {
            continue;
        }
        for (int row = 0; row < form->rowCount(); ++row)
        {
            QLayoutItem* labelItem = form->itemAt(row, QFormLayout::LabelRole);
            auto* labelWidget = labelItem ? qobject_cast<QLabel*>(labelItem->widget()) : nullptr;
            if (labelWidget && labelWidget->text() == label)
            {
                return qobject_cast<Widget*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
            }
        }
    }
    return nullptr;
}
