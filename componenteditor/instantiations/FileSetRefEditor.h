#pragma once

#include <common/ListManager.h>

#include <QSharedPointer>

class Component;

// The file set references of an instantiation, chosen among the component's file sets.
class FileSetRefEditor : public ListManager
{
    Q_OBJECT

public:
    FileSetRefEditor(QSharedPointer<Component> component, const QString& title, QWidget* parent = nullptr);
    ~FileSetRefEditor() override = default;

    void initialize(const QStringList& items = QStringList()) override;

private:
    QSharedPointer<Component> component_;
};
