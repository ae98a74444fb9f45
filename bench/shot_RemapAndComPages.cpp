// The pictures of a remap state page with the per-bit value editor open on an eight-bit port,
// and of a COM interface page whose property table holds the definition's required properties
// (bold) and a value that does not fit its type (red). Ends with 1 when the per-bit editor is not
// shown or the COM picture lacks the red of the invalid value.
//   shot_RemapAndComPages <remap-state.png> <com-interface.png>

#include "support/FakeLibrary.h"

#include "ShotCells.h"
#include "ShotSettle.h"

#include <componenteditor/comInterfaces/ComInterfaceEditor.h>
#include <componenteditor/remapStates/SingleRemapStateEditor.h>
#include <componenteditor/remapStates/ValueOrIndexedValueEditor.h>
#include <componenteditor/software/PropertyValueEditor.h>

#include <common/EditableTableView.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/RemapPort.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/ComProperty.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/ParameterCache.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTextStream>

namespace
{
// Bounds are passed as text and may be expressions. Empty ones, as for "en", describe a port
// without a range.
QSharedPointer<Port> port(const QString& name, const QString& left, const QString& right)
{
    auto made = QSharedPointer<Port>::create(name);
    made->setLeftBound(left);
    made->setRightBound(right);
    return made;
}

// The index is the bit's number within the port's own bounds, not a count from its first bit, and
// is empty for a port without bounds.
QSharedPointer<RemapPort> remapPort(const QString& name, const QString& index, const QString& value)
{
    auto made = QSharedPointer<RemapPort>::create(name);
    made->setPortIndex(index);
    made->setValue(value);
    return made;
}

// An empty default means that a required property has nothing to fall back on; "host" is such a
// case.
QSharedPointer<ComProperty> property(const QString& name, bool required, const QString& type,
    const QString& defaultValue)
{
    auto made = QSharedPointer<ComProperty>::create();
    made->setName(name);
    made->setRequired(required);
    made->setType(type);
    made->setDefaultValue(defaultValue);
    return made;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 3)
    {
        err << "usage: shot_RemapAndComPages <remap-state.png> <com-interface.png>\n";
        return 2;
    }

    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "remapper", "1.0")));
    // 'h13 to 'h10 is 19 to 16, a port of four bits that does not start at 0. Its lowest bit is
    // therefore number 16, the index used for "bank" below.
    component->getPorts()->append({port("mode", "7", "0"), port("bank", "'h13", "'h10"), port("en", "", "")});
    auto boot = QSharedPointer<RemapState>::create(QStringLiteral("boot"));
    boot->setDescription(QStringLiteral("The boot ROM sits at address zero."));
    // "mode" appears twice, for bit 0 and for bit 3: a remap port names one bit, and the remaining
    // bits of the port are not part of the condition.
    boot->getRemapPorts()->append({remapPort("mode", "0", "1"), remapPort("mode", "3", "0"),
        remapPort("bank", "16", "1"), remapPort("en", "", "1")});
    component->getRemapStates()->append(boot);

    // Both pages get this object's address, so it has to be declared before them and outlive them.
    // It is filled in two steps: the COM definition is added later, just before the page that
    // needs it.
    FakeLibrary library;
    library.add(component);
    QSharedPointer<ParameterCache> finder(new ParameterCache(component));
    QSharedPointer<ExpressionFormatter> formatter(new ExpressionFormatter(finder));

    SingleRemapStateEditor remapPage(component, boot, &library, finder, formatter);
    remapPage.setWindowTitle(QStringLiteral("Remap state"));
    remapPage.resize(900, 620);
    remapPage.refresh();
    remapPage.show();
    settle(300);
    auto* conditions = remapPage.findChild<EditableTableView*>();
    // The widths are set before the editor is opened, so that it opens in the widened cell. The
    // order of these two calls matters as well: fitting the columns to their contents afterwards
    // would undo the 320 pixels.
    conditions->resizeColumnsToContents();
    conditions->setColumnWidth(3, 320);
    // edit() opens the editor as double-clicking the cell might. The row is found by its text, so
    // the order in which the table sorts its rows does not matter.
    conditions->edit(conditions->model()->index(rowShowing(conditions, 0, "mode"), 3));
    // A second wait, because the editor appears only now, after the page has already been painted
    // without it.
    settle(500);
    const QImage remapImage = remapPage.grab().toImage();
    if (!remapImage.save(QString::fromLocal8Bit(argv[1]), "PNG"))
    {
        err << "The picture of the remap state page could not be written.\n";
        return 1;
    }
    // The editor exists only while the cell is being edited. The pointer is null if the cell
    // opened an editor of another type, so it is tested before isVisible() is asked.
    auto* bitEditor = remapPage.findChild<ValueOrIndexedValueEditor*>();
    const bool bitEditorShown = bitEditor && bitEditor->isVisible();

    // This one VLNV ties the definition to the interface: the definition is created with it and
    // the interface refers to it through setComType().
    const VLNV serial(VLNV::COMDEFINITION, "corvena.org", "com", "serial", "1.0");
    auto definition = QSharedPointer<ComDefinition>::create(serial);
    definition->setTransferTypes({QStringLiteral("byte"), QStringLiteral("packet")});
    // The three cases differ on purpose: "baud" is required and has a default, "host" is required
    // without one, and "timeout" is optional.
    definition->setProperties({property("baud", true, "integer", "9600"), property("host", true, "ip_address", ""),
        property("timeout", false, "integer", "10")});
    library.add(definition);
    auto uart = QSharedPointer<ComInterface>::create();
    uart->setName(QStringLiteral("uart"));
    uart->setComType(serial);
    uart->setTransferType(QStringLiteral("packet"));
    // "fast" is no integer, which makes the value of "baud" the invalid one. "timeout" gets a
    // valid 20 in place of its default 10, and "host" is left without a value.
    uart->setPropertyValues({{"baud", "fast"}, {"timeout", "20"}});
    component->setComInterfaces({uart});

    ComInterfaceEditor comPage(&library, component, uart);
    comPage.setWindowTitle(QStringLiteral("COM interface"));
    comPage.resize(1100, 620);
    comPage.refresh();
    comPage.show();
    settle(500);
    const QImage comImage = comPage.grab().toImage();
    if (!comImage.save(QString::fromLocal8Bit(argv[2]), "PNG"))
    {
        err << "The picture of the COM interface page could not be written.\n";
        return 1;
    }
    // Searched in two steps, first the property editor and then the table inside it, so that
    // another table on the page cannot be taken by mistake.
    auto* properties = comPage.findChild<PropertyValueEditor*>()->findChild<EditableTableView*>();
    // The row is found by the property's name in column 0 and the pixels are counted in column 1,
    // its value. The widget passed has to be the page that was grabbed, as positions in the
    // picture are relative to it.
    const int red = countInCell(comImage, &comPage, properties, rowShowing(properties, 0, "baud"), 1, isRedText);

    QTextStream(stdout) << "Remap state page " << remapImage.width() << " x " << remapImage.height()
                        << (bitEditorShown ? " with" : " without") << " the per-bit editor; COM interface page "
                        << comImage.width() << " x " << comImage.height() << ": " << red
                        << " pixels of red in the invalid value\n";
    // Three red pixels are enough, since only the thin strokes of a short word are coloured. Both
    // pictures are already written here, so they can be looked at after a failure.
    if (!bitEditorShown || red < 3)
    {
        err << "The pictures lack the per-bit editor or the red of the invalid value.\n";
        return 1;
    }
    return 0;
}
