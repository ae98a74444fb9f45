#pragma once

#include "CorvenaExport.h"

#include <QComboBox>
#include <QSharedPointer>

class Component;

// Lists views of a component. Exported to the plug-ins under this name.
class CORVENA_EXPORT ViewSelector : public QComboBox
{
    Q_OBJECT

public:
    enum ViewType
    {
        FLAT_VIEWS = 0,
        HIER_VIEWS,
        BOTH_HW_VIEWS,
        SYSTEM_VIEWS
    };

    // The list stays empty until refresh is called.
    ViewSelector(ViewType type, QSharedPointer<Component> component, QWidget* parent, bool allowEmpty = false);

public slots:
    void refresh();
    // Adds a name that is not listed, so the stored choice stays visible.
    void selectView(QString viewName);

signals:
    void viewSelected(QString viewName);

private slots:
    void onIndexChange(int newIndex);

private:
    QStringList viewNames() const;
    void connectChange();
    void disconnectChange();

    ViewType viewType;
    QSharedPointer<Component> component;
    bool allowEmpty;
};
