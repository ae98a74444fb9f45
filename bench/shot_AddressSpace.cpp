// The picture of a hardware component's tab for CI on the page of an address space with three
// segments and a local memory map of three blocks, its two-column drawing of segments and blocks
// beside it. Ends with 1 when the drawing shows no segment.
//   shot_AddressSpace <picture.png>

#include "BenchLibrary.h"
#include "ShotPixels.h"
#include "ShotSettle.h"

#include <componenteditor/ComponentEditor.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/Component.h>
#include <pluginhost/PluginManager.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>

namespace
{
QSharedPointer<Component> shownComponent()
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "core", "1.0"));
    component->setImplementation(CorvenaAttribute::HW);
    auto space = QSharedPointer<AddressSpace>::create("cpu", "'h10000", "32");
    space->setAddressUnitBits("8");
    space->setDescription("What the core's load and store unit reaches.");
    // The segments follow one another with one gap: boot ends where ram starts at 'h1000, ram ends
    // at 'h8000, and periph runs from 'hC000 to 'h10000, the very end of the space. The drawing
    // thus has both touching and separate segments to show.
    space->getSegments()->append({QSharedPointer<Segment>::create("boot", "'h0", "'h1000"),
        QSharedPointer<Segment>::create("ram", "'h1000", "'h7000"),
        QSharedPointer<Segment>::create("periph", "'hC000", "'h4000")});
    auto local = QSharedPointer<MemoryMapBase>::create("tightly_coupled");
    // The first entry spells out the tuple type so that the list's type can be deduced; the others
    // convert to it. Each block falls within a segment: rom in boot, scratch from 'h2000 to 'h3FFF
    // in ram, timer at the start of periph.
    for (const auto& [name, base, range] : {std::tuple<const char*, const char*, const char*>{"rom", "'h0", "'h800"},
             {"scratch", "'h2000", "'h2000"}, {"timer", "'hC000", "'h100"}})
    {
        auto block = QSharedPointer<AddressBlock>::create(name, base);
        block->setRange(range);
        block->setWidth("32");
        local->getMemoryBlocks()->append(block);
    }
    space->setLocalMemoryMap(local);
    component->getAddressSpaces()->append(space);
    return component;
}

int segmentPixels(const QImage& image)
{
    int count = 0;
    // Must stay the same as the colour that the drawing gives its segments. With another fill
    // colour the count drops to 0 and the program ends with 1, though the picture may look right.
    const QColor segment(198, 239, 215);
    // Every second pixel suffices: a segment is many pixels wide and high.
    for (int y = 1; y + 1 < image.height(); y += 2)
    {
        // Starting at 1 and stopping short of the last column keeps each point one pixel off the
        // border, so its direct neighbours are inside the image. A width of 10 gives x = 1, 3, 5
        // and 7.
        for (int x = 1; x + 1 < image.width(); x += 2)
        {
            count += holds(image, QPoint(x, y), segment) ? 1 : 0;
        }
    }
    return count;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2)
    {
        QTextStream(stderr) << "usage: shot_AddressSpace <picture.png>\n";
        return 2;
    }
    // Declared before the editor, so the folder with the settings is still there while the editor
    // is being destroyed.
    QTemporaryDir settingsFolder;
    useOwnSettings(settingsFolder.path());

    BenchLibrary library;
    PluginManager plugins;
    ComponentEditor editor(&library, plugins, shownComponent(), nullptr);
    editor.setProtection(false);
    editor.resize(1500, 800);
    editor.show();
    // The second name has to match the address space made in shownComponent(); the page opened
    // here is the one that carries the drawing to be counted.
    editor.openItem({"Address spaces", "cpu"});
    editor.findChild<QTreeView*>()->expandAll();
    settle(1500);

    // Renders the widget itself rather than the screen, so other windows in front of it do not get
    // into the picture.
    const QImage image = editor.grab().toImage();
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG"))
    {
        QTextStream(stderr) << "The picture could not be written to " << argv[1] << "\n";
        return 1;
    }
    // Counting comes after saving, so a picture without segments is still on disk to look at when
    // the program ends with 1.
    const int segments = segmentPixels(image);
    QTextStream(stdout) << "Address space: " << argv[1] << ", " << segments << " segment pixels\n";
    return segments > 0 ? 0 : 1;
}
