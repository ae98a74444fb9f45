/*
 * Asks the user for one text and answers it as a string. Each static helper supplies a list of
 * choices and hands it to select(), which sets up a dialog on the stack and runs it through
 * execDialog(), and so through UserDialogs. An empty result stands for both a cancelled dialog and
 * an accepted empty text, so callers cannot tell them apart.
 */
#include "ComboSelector.h"

#include "UserDialogs.h"

#include <docmodel/component/Component.h>

ComboSelector::ComboSelector(QWidget* parent, QString defaultItem, Qt::WindowFlags flags)
    : QInputDialog(parent, flags)
{
    setCancelButtonText(tr("Cancel"));
    setComboBoxEditable(true);
    setInputMode(QInputDialog::TextInput);
    setLabelText(tr("Select group type or create your own group type"));
    setOkButtonText(tr("Ok"));
    setTextValue(defaultItem);
}

QString ComboSelector::execDialog()
{
    return UserDialogs::instance().runDialog(*this) == QDialog::Accepted ? textValue() : QString();
}

QString ComboSelector::select(QWidget* parent, const QString& defaultText, const QString& labelText,
    const QStringList& items, bool editable)
{
    // Lives only for this call; the constructor's settings are repeated below with the caller's
    // label and editability.
    ComboSelector selector(parent, defaultText, Qt::Dialog);
    selector.setCancelButtonText(tr("Cancel"));
    selector.setComboBoxEditable(editable);
    selector.setInputMode(QInputDialog::TextInput);
    selector.setLabelText(labelText);
    selector.setOkButtonText(tr("Ok"));
    selector.setComboBoxItems(items);
    // Set after the items, so that the default can be matched against them.
    selector.setTextValue(defaultText);
    return selector.execDialog();
}

QString ComboSelector::selectGroupType(QWidget* parent, QString defaultType, QString labelText)
{
    // Translated texts, so the list is built on each call in the language then in use; the file
    // types below are fixed identifiers and can be kept static.
    const QStringList groups{tr("diagnostics"), tr("documentation"), tr("projectFiles"), tr("simulation"),
        tr("sourceFiles")};
    return select(parent, defaultType, labelText, groups, true);
}

QString ComboSelector::selectFileType(QWidget* parent, QString defaultType, QString labelText)
{
    static const QStringList fileTypes{"asmSource", "cSource", "cppSource", "eSource", "OVASource",
        "perlSource", "pslSource", "SVASource", "tclSource", "veraSource", "systemCSource",
        "systemCSource-2.0", "systemCSource-2.0.1", "systemCSource-2.1", "systemCSource-2.2",
        "systemVerilogSource", "systemVerilogSource-3.0", "systemVerilogSource-3.1",
        "systemVerilogSource-3.1a", "verilogSource", "verilogSource-95", "verilogSource-2001", "vhdlSource",
        "vhdlSource-87", "vhdlSource-93", "swObject", "swObjectLibrary", "vhdlBinaryLibrary",
        "verilogBinaryLibrary", "executableHdl", "unelaboratedHdl", "SDC", "unknown"};
    return select(parent, defaultType, labelText, fileTypes, true);
}

QString ComboSelector::selectBusInterface(QSharedPointer<Component> component, QWidget* parent,
    QString defaultName, QString labelText)
{
    // Without a component the list is empty, but the user can still type a name.
    return select(parent, defaultName, labelText, component ? component->getBusInterfaceNames() : QStringList(),
        true);
}

QString ComboSelector::selectFileSet(QSharedPointer<Component> component, QWidget* parent, QString defaultName,
    QString labelText)
{
    return select(parent, defaultName, labelText, component ? component->getFileSetNames() : QStringList(), true);
}

QString ComboSelector::selectView(QSharedPointer<Component> component, QWidget* parent, QString defaultName,
    QString labelText)
{
    // The one helper whose combo box is not editable: its text comes from the component's view
    // names.
    return select(parent, defaultName, labelText, component ? component->getViewNames() : QStringList(), false);
}
