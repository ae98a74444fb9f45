#pragma once

#include <common/ComboDelegate.h>

#include <QSharedPointer>

class Component;

// Chooses a file set of the component for a reference; the current name is found whatever its
// letter case.
class FileSetRefEditorDelegate : public ComboDelegate
{
    Q_OBJECT

public:
    FileSetRefEditorDelegate(QSharedPointer<Component> component, QObject* parent = nullptr);
    ~FileSetRefEditorDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

private:
    QSharedPointer<Component> component_;
};
