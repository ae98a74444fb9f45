#pragma once

#include <QSharedPointer>
#include <QString>
#include <QWidget>

class Component;
class ComponentItem;
class ComponentParameterFinder;
class ConfigurableElementEditor;
class Design;
class DesignCompletionModel;
class DesignConfiguration;
class IEditProvider;
class ListParameterFinder;
class NameGroupBox;
class PropertyValueEditor;
class QUndoCommand;
class QComboBox;
class QGroupBox;
class TopComponentParameterFinder;
class View;
class VLNVDisplayer;

// The dock that shows the component instance selected in a design: its component's VLNV, its
// names, and the values it gives its component's parameters, or for system design boxes their
// property values and file set. Every edit goes to the design's undo history as one command.
class ComponentInstanceEditor : public QWidget
{
    Q_OBJECT

public:
    explicit ComponentInstanceEditor(QWidget* parent);
    ~ComponentInstanceEditor() override;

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

private slots:
    void onNameChanged();
    void onDisplayNameChanged();
    void onDescriptionChanged();
    void onPropertyValuesChanged();
    void onFileSetRefChanged(const QString& fileSetRef);
    void updateFileSetRef(const QString& fileSetRef);
    void showDescription(const QString& description);

private:
    void disconnectItem();
    void connectFileSetSelector();
    void push(QUndoCommand* command);
    bool isNameTaken(const QString& name) const;

    // Not owned; null while nothing is shown.
    ComponentItem* item_ = nullptr;
    VLNVDisplayer* vlnvDisplay_;
    NameGroupBox* nameGroup_;
    ConfigurableElementEditor* configurableElements_ = nullptr;
    QGroupBox* swGroup_;
    QComboBox* fileSetSelector_;
    PropertyValueEditor* propertyValueEditor_;

    QSharedPointer<IEditProvider> editProvider_;
    QSharedPointer<ComponentParameterFinder> componentFinder_;
    QSharedPointer<ListParameterFinder> instanceFinder_;
    QSharedPointer<TopComponentParameterFinder> topFinder_;
    DesignCompletionModel* completionModel_ = nullptr;
    QSharedPointer<Component> topComponent_;
    QSharedPointer<Design> design_;
    QMetaObject::Connection fileSetConnection_;
};
