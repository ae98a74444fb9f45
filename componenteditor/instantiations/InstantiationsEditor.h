/*
 * Declares a page that holds one summary editor for each kind of instantiation and reports their
 * row changes under separate signals. The accessors hand out the tables themselves, so outside
 * code can connect to them directly, while ownership stays with the page through Qt's parent
 * relation.
 */
#pragma once

#include <componenteditor/ItemEditor.h>

class ComponentInstantiationsEditor;
class DesignConfigurationInstantiationsEditor;
class DesignInstantiationsEditor;
class InstantiationsValidator;
class ParameterFinder;
class QShowEvent;

// The three tables of a component's instantiations on one page.
class InstantiationsEditor : public ItemEditor
{
    Q_OBJECT

public:
    InstantiationsEditor(QSharedPointer<Component> component, QSharedPointer<ParameterFinder> parameterFinder,
        LibraryInterface* handler, QSharedPointer<InstantiationsValidator> validator, QWidget* parent = nullptr);
    ~InstantiationsEditor() override = default;

    void refresh() override;

    ComponentInstantiationsEditor* componentInstantiations() const;
    DesignConfigurationInstantiationsEditor* designConfigurationInstantiations() const;
    DesignInstantiationsEditor* designInstantiations() const;

signals:
    // Indexes count within one kind, so the same number can refer to a different instantiation in
    // each pair of signals.
    void componentInstanceAdded(int index);
    void componentInstanceRemoved(int index);
    void designConfigurationInstanceAdded(int index);
    void designConfigurationInstanceRemoved(int index);
    void designInstanceAdded(int index);
    void designInstanceRemoved(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    ComponentInstantiationsEditor* componentInstantiations_;
    DesignConfigurationInstantiationsEditor* designConfigurationInstantiations_;
    DesignInstantiationsEditor* designInstantiations_;
};
