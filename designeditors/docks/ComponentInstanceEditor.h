#pragma once

#include <QSharedPointer>
#include <QString>
#include <QWidget>

class Component;
class ComponentItem;
class Design;
class DesignConfiguration;
class IEditProvider;
class View;

// The dock that shows the component instance selected in a design. Its pages come with the
// design diagram; until then it shows nothing and its operations change nothing.
class ComponentInstanceEditor : public QWidget
{
    Q_OBJECT

public:
    explicit ComponentInstanceEditor(QWidget* parent);

    void setComponentInstance(ComponentItem* item, QSharedPointer<IEditProvider> editProvider,
        QSharedPointer<Design> design, QSharedPointer<DesignConfiguration> designConfiguration,
        const QString& activeViewName);
    // Aims the dock at the top component of a design.
    void setContext(QSharedPointer<Component> topComponent,
        QSharedPointer<DesignConfiguration> designConfiguration, QSharedPointer<IEditProvider> editProvider);
    void setProtection(bool locked);

public slots:
    void setTopComponentActiveView(QSharedPointer<View> activeView);
    void changeDesignConfiguration(QSharedPointer<DesignConfiguration> designConfiguration);
    void clear();

signals:
    void contentChanged();
};
