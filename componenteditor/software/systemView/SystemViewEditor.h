#pragma once

#include <componenteditor/ItemEditor.h>

class FileSetRefEditor;
class NameGroupEditor;
class QShowEvent;
class SystemView;
class ViewSelector;
class VLNVEditor;

// The page of one system view: its names, its design configuration, its file sets and the
// hardware view it runs on.
class SystemViewEditor : public ItemEditor
{
    Q_OBJECT

public:
    SystemViewEditor(QSharedPointer<Component> component, QSharedPointer<SystemView> systemView,
        LibraryInterface* handler, QWidget* parent = nullptr);
    ~SystemViewEditor() override = default;

    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onHierRefChange();
    void onFileSetRefChange();
    void onHWViewChange(const QString& viewName);

private:
    QSharedPointer<SystemView> view_;
    NameGroupEditor* nameEditor_;
    VLNVEditor* hierRefEditor_;
    FileSetRefEditor* fileSetRefEditor_;
    ViewSelector* hwViewRefEditor_;
};
