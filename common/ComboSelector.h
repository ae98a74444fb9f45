#pragma once

#include "CorvenaExport.h"

#include <QInputDialog>
#include <QSharedPointer>

class Component;

// A text input dialog whose input is a combo box, with static helpers for the usual choices.
// Exported to the plug-ins under these names.
class CORVENA_EXPORT ComboSelector : public QInputDialog
{
    Q_OBJECT

public:
    explicit ComboSelector(QWidget* parent = nullptr, QString defaultItem = QString(),
        Qt::WindowFlags flags = Qt::Dialog);

    // The text value when accepted (also an empty one), an empty text when cancelled.
    QString execDialog();

    static QString selectGroupType(QWidget* parent, QString defaultType, QString labelText);
    static QString selectFileType(QWidget* parent, QString defaultType, QString labelText);
    static QString selectBusInterface(QSharedPointer<Component> component, QWidget* parent,
        QString defaultName, QString labelText);
    static QString selectFileSet(QSharedPointer<Component> component, QWidget* parent, QString defaultName,
        QString labelText);
    static QString selectView(QSharedPointer<Component> component, QWidget* parent, QString defaultName,
        QString labelText);

private:
    static QString select(QWidget* parent, const QString& defaultText, const QString& labelText,
        const QStringList& items, bool editable);
};
