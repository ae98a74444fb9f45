/*
 * Declares the editor page that ties a view's three instantiation references to selectors and to
 * displays of their targets. The private slots store a picked name in the shared view and update
 * the displays, and refresh() passes the stored names through the same slots.
 */
#pragma once

#include <componenteditor/ItemEditor.h>

class ComponentInstantiationDisplayer;
class EnvIdentifierEditor;
class ExpressionFormatter;
class ModuleParameterEditor;
class NameGroupEditor;
class ParameterFinder;
class QGroupBox;
class QShowEvent;
class ReferenceSelector;
class View;
class VLNVDisplayer;

// The page of one view: its names, environment identifiers and the instantiations it refers to,
// with what those lead to.
class ViewEditor : public ItemEditor
{
    Q_OBJECT

public:
    // The parameter finder and the expression formatter are handed on to the module parameter
    // editor and not kept here.
    ViewEditor(QSharedPointer<Component> component, QSharedPointer<View> view, LibraryInterface* handler,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QWidget* parent = nullptr);
    ~ViewEditor() override = default;

    // Rebuilds the three selectors and what they show.
    void refresh() override;

    // These accessors hand out widgets that the page's widget tree owns; callers must not delete
    // them.
    ReferenceSelector* componentInstantiationSelector() const;
    ReferenceSelector* designConfigurationInstantiationSelector() const;
    ReferenceSelector* designInstantiationSelector() const;
    ComponentInstantiationDisplayer* componentInstantiationDisplayer() const;
    QGroupBox* hierarchyGroup() const;
    VLNVDisplayer* designConfigurationDisplayer() const;
    VLNVDisplayer* designDisplayer() const;
    ModuleParameterEditor* moduleParameterEditor() const;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onComponentInstanceChanged(QString instanceName);
    void onDesignConfigurationInstanceChanged(QString instanceName);
    void onDesignInstanceChanged(QString instanceName);

private:
    void setupLayout();
    // Called by both design handlers, each naming the selector of the other.
    void updateHierarchyGroup(const QString& instanceName, const ReferenceSelector* otherSelector);

    QSharedPointer<View> view_;
    NameGroupEditor* nameEditor_;
    EnvIdentifierEditor* envIdentifiers_;
    ReferenceSelector* componentInstanceSelector_;
    ReferenceSelector* designConfigurationInstanceSelector_;
    ReferenceSelector* designInstanceSelector_;
    ComponentInstantiationDisplayer* componentInstanceDisplay_;
    // Must stay declared before the two VLNV displays: members are initialised in this order, and
    // both displays take the group as their parent.
    QGroupBox* hierarchyGroup_;
    VLNVDisplayer* designConfigurationDisplay_;
    VLNVDisplayer* designDisplay_;
    ModuleParameterEditor* moduleParameters_;
};
