// The picture of a hardware component's tab for CI with the memory branch of the tree expanded,
// the page of a register and, beside it, the expanded drawing of its map; one field has no width
// and its row is red. Ends with 1 when the picture shows no red row.
//   shot_MemoryBranch <picture.png>

#include "BenchLibrary.h"
#include "ShotPixels.h"
#include "ShotSettle.h"

#include <componenteditor/ComponentEditor.h>
#include <componenteditor/memoryMaps/MemoryVisualizationItem.h>
#include <componenteditor/treeStructure/ComponentEditorItem.h>
#include <designeditors/framework/GraphicsExpandCollapseItem.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Register.h>
#include <pluginhost/PluginManager.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>

namespace
{
// Offset and width are passed on as text, which lets a caller leave the width empty, as "prescale"
// does.
QSharedPointer<Field> field(const QString& name, const QString& offset, const QString& width)
{
    auto made = QSharedPointer<Field>::create(name);
    made->setBitOffset(offset);
    made->setBitWidth(width);
    return made;
}

// Builds one map with one block of two registers. With 8-bit address units the block's 16
// addresses are 16 bytes; "ctrl" takes 0 to 3 and "status" 4 to 7, which leaves 8 to 15 free.
QSharedPointer<Component> shownComponent()
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "timer", "1.0"));
    component->setImplementation(CorvenaAttribute::HW);
    auto map = QSharedPointer<MemoryMap>::create("registers");
    map->setAddressUnitBits("8");
    auto block = QSharedPointer<AddressBlock>::create("control", "'h0");
    block->setRange("16");
    block->setWidth("32");
    block->setUsage(General::REGISTER);
    auto ctrl = QSharedPointer<Register>::create("ctrl", "'h0", "32");
    // "enable" is bit 0 and "mode" bits 1 to 3. "prescale" starts at bit 8 with an empty width,
    // and this is the error that has to turn its row red, so giving it a width would take away
    // what main checks for.
    ctrl->getFields()->append({field("enable", "0", "1"), field("mode", "1", "3"), field("prescale", "8", "")});
    auto status = QSharedPointer<Register>::create("status", "'h4", "32");
    status->getFields()->append({field("busy", "0", "1"), field("count", "16", "16")});
    block->getRegisterData()->append({ctrl, status});
    map->getMemoryBlocks()->append(block);
    component->getMemoryMaps()->append(map);
    return component;
}

// Searches from the first top-level row down through the children and stops at the first exact
// match. When nothing matches, value(0) on the empty list gives an invalid index, not an error.
QModelIndex rowOf(const QAbstractItemModel* model, const QString& text)
{
    return model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive)
        .value(0);
}

void expandDrawing(const QAbstractItemModel* model, const QString& row)
{
    // The cast relies on the model keeping a ComponentEditorItem pointer in its indexes. An
    // invalid index has a null internal pointer, so an unknown row, like an item whose drawing is
    // of another type, is passed over without a message.
    auto item = static_cast<ComponentEditorItem*>(rowOf(model, row).internalPointer());
    if (auto drawing = item ? dynamic_cast<MemoryVisualizationItem*>(item->getGraphicsItem()) : nullptr)
    {
        drawing->expandCollapseControl()->expand();
    }
}

}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2)
    {
        QTextStream(stderr) << "usage: shot_MemoryBranch <picture.png>\n";
        return 2;
    }
    QTemporaryDir settingsFolder;
    // The settings are redirected before the editor is created, so that the editor starts under
    // them. The folder is deleted when main returns.
    useOwnSettings(settingsFolder.path());

    BenchLibrary library;
    PluginManager plugins;
    ComponentEditor editor(&library, plugins, shownComponent(), nullptr);
    editor.setProtection(false);
    editor.resize(1500, 760);
    editor.show();
    // The path follows the tree from the top down to the register. Apart from "Memory maps" and
    // "Default", its parts are names given in shownComponent and have to match them.
    editor.openItem({"Memory maps", "registers", "Default", "control", "ctrl"});
    editor.findChild<QTreeView*>()->expandAll();
    const QAbstractItemModel* model = editor.findChild<QAbstractItemModel*>("ComponentEditorTreeModel");
    // The drawings are opened from the outside in: the map, then its block, then the two
    // registers. The names are again those of the fixture.
    expandDrawing(model, "registers");
    expandDrawing(model, "control");
    expandDrawing(model, "ctrl");
    expandDrawing(model, "status");
    settle(1500);

    const QImage image = editor.grab().toImage();
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG"))
    {
        QTextStream(stderr) << "The picture could not be written to " << argv[1] << "\n";
        return 1;
    }
    // The count covers the whole window, not one row, and a single red pixel passes. The fixture
    // should therefore hold no other error that could be drawn red and stand in for the missing
    // width.
    const int red = redPixels(image);
    QTextStream(stdout) << "Memory branch: " << argv[1] << ", " << red << " red pixels\n";
    return red > 0 ? 0 : 1;
}
