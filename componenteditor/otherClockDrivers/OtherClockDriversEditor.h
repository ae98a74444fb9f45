#pragma once

#include <componenteditor/ItemEditor.h>

class EditableTableView;
class OtherClockDriverValidator;
class OtherClockDriversModel;
class QShowEvent;

// The clock waveforms that the component defines apart from its ports.
class OtherClockDriversEditor : public ItemEditor
{
    Q_OBJECT

public:
    OtherClockDriversEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<OtherClockDriverValidator> validator);
    ~OtherClockDriversEditor() override = default;

    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    EditableTableView* view_;
    OtherClockDriversModel* model_;
};
