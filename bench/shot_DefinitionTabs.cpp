// The pictures of the C source tab and of the API definition tab for CI. The source tab shows
// a small driver in a window, coloured for C and its API, with the completion list and the
// signature hint open inside a call; the API tab shows the definition with a function
// selected. Ends with 1 when the list, the hint or the API's colours are missing.
//   shot_DefinitionTabs <source picture.png> <API picture.png>

#include "BenchLibrary.h"
#include "ShotSettle.h"

#include <common/EditableListView.h>
#include <common/TextContentAssistWidget.h>
#include <definitioneditors/ApiDefinitionEditor.h>
#include <definitioneditors/ApiFunctionEditor.h>
#include <definitioneditors/ApiFunctionModel.h>
#include <definitioneditors/CSourceTextEdit.h>
#include <definitioneditors/CSourceWidget.h>

#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiFunction.h>
#include <docmodel/designconfiguration/ApiFunctionParameter.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListView>
#include <QMap>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>

namespace
{
// These two names tie the documents together. The component's interface points at API_VLNV, the
// API definition points at COM_VLNV, and the library files both documents under them, so a change
// made in one place only would leave a lookup empty.
const VLNV API_VLNV(VLNV::APIDEFINITION, "corvena.org", "interface", "mcapi", "draft");
const VLNV COM_VLNV(VLNV::COMDEFINITION, "corvena.org", "interface", "mcapi_com", "1.0");

// Keeps its documents in a map in memory and answers the lookups from there, so the tabs need no
// library on disk. What they look up has to be added before they are built.
class ShotLibrary : public BenchLibrary
{
public:
    // Filed under the document's own VLNV; a second document with the same VLNV takes the place of
    // the first.
    void add(QSharedPointer<Document> document) { documents_.insert(document->getVlnv(), document); }
    QSharedPointer<Document> getModel(const VLNV& vlnv) override
    {
        // The caller gets a clone, so edits made in a tab do not reach the stored document. The
        // test for presence comes first because value() gives a null pointer for an unknown VLNV,
        // and clone() cannot be called on that.
        return documents_.contains(vlnv) ? documents_.value(vlnv)->clone() : QSharedPointer<Document>();
    }
    // Hands out the stored document itself, without a clone, or a null pointer when the VLNV is
    // unknown.
    QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv) override { return documents_.value(vlnv); }
    bool contains(const VLNV& vlnv) const override { return documents_.contains(vlnv); }

private:
    QMap<VLNV, QSharedPointer<Document>> documents_;
};

// The source says where the argument's content comes from: "node_id" and "port_id" are spelled as
// the properties in comDefinition(). dependsOn is the index of another parameter of the same
// function, and -1 stands for none.
QSharedPointer<ApiFunctionParameter> parameter(const QString& name, const QString& type, const QString& source,
    int dependsOn = -1)
{
    auto param = QSharedPointer<ApiFunctionParameter>::create();
    param->setName(name);
    param->setType(type);
    param->setContentSource(source);
    param->setDependentParameterIndex(dependsOn);
    param->setDescription(QStringLiteral("The %1 of the end point.").arg(name));
    return param;
}

QSharedPointer<ApiDefinition> apiDefinition()
{
    auto api = QSharedPointer<ApiDefinition>::create(API_VLNV);
    api->setComDefinitionRef(COM_VLNV);
    api->setDataTypes({"mcapi_endpoint_t", "mcapi_status_t"});
    const QList<QPair<QString, QString>> functions{{"mcapi_open_endpoint", "Opens an end point of this node."},
        {"mcapi_send", "Sends a message to an end point."}, {"mcapi_close_endpoint", "Closes an end point."}};
    // The three functions differ in name and description only; they share the return type and the
    // parameter list.
    for (const auto& entry : functions)
    {
        auto function = QSharedPointer<ApiFunction>::create();
        function->setName(entry.first);
        function->setDescription(entry.second);
        function->setReturnValueType("mcapi_status_t");
        function->addParam(parameter("endpoint", "mcapi_endpoint_t*", "Name"));
        function->addParam(parameter("node", "int", "node_id"));
        // The 0 is the index of "endpoint", the first parameter added above, so the order of the
        // addParam calls matters: a parameter put in front of it would shift what "port" depends
        // on.
        function->addParam(parameter("port", "int", "port_id", 0));
        api->getFunctions()->append(function);
    }
    return api;
}

QSharedPointer<ComDefinition> comDefinition()
{
    auto com = QSharedPointer<ComDefinition>::create(COM_VLNV);
    com->setTransferTypes({"packet", "scalar"});
    // The names must match the content sources given in apiDefinition() and the keys of the
    // property values in component().
    for (const QString& name : {QStringLiteral("node_id"), QStringLiteral("port_id")})
    {
        auto property = QSharedPointer<ComProperty>::create();
        property->setName(name);
        property->setType("integer");
        com->addProperty(property);
    }
    return com;
}

QSharedPointer<Component> component()
{
    auto app = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "sw", "sensor_app", "1.0"));
    auto api = QSharedPointer<ApiInterface>::create();
    api->setName("mcapi");
    api->setApiType(API_VLNV);
    // The API interface is complete before the component receives it; its type is the VLNV under
    // which the library finds the definition.
    app->setApiInterfaces({api});
    QList<QSharedPointer<ComInterface>> interfaces;
    int port = 1;
    for (const QString& name : {QStringLiteral("sensor_data"), QStringLiteral("sensor_ctrl"),
             QStringLiteral("status_out")})
    {
        auto com = QSharedPointer<ComInterface>::create();
        com->setName(name);
        // The port is raised after use, so sensor_data gets 1, sensor_ctrl 2 and status_out 3, all
        // of them on node 2.
        com->setPropertyValues({{"node_id", "2"}, {"port_id", QString::number(port++)}});
        interfaces.append(com);
    }
    app->setComInterfaces(interfaces);
    return app;
}

// The text stops inside the body of sensor_start, after the four spaces that indent a new
// statement. A cursor moved to the end therefore stands where the next call would be typed.
const char* const DRIVER = R"(#include <mcapi.h>
#include "sensor.h"

/* Opens the end points of the sensor node
   and sends its first reading. */
static mcapi_endpoint_t data_endpoint;

int sensor_start(int node)
{
    mcapi_status_t status = mcapi_open_endpoint(&data_endpoint, node, 1);
    if (status != 0)
    {
        return -1; // the node is not up
    }
    status = mcapi_send(&data_endpoint, node, 1);
    )";

// Typed key by key, as the user would, so that the edit asks for completions itself.
void type(QWidget* target, const QString& text)
{
    for (const QChar character : text)
    {
        // For the characters typed here Qt's key codes equal the upper-case Latin code: "m" gives
        // 0x4D, which is Qt::Key_M, and "_" stays 0x5F. The event's text keeps the character's own
        // case.
        const int key = character.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        // sendEvent delivers before it returns, so the event may live on the stack; postEvent
        // would need one on the heap.
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(target, &release);
        settle(20);
    }
}

// A pixel counts when each channel lies less than 40 from the wanted one, which takes in the
// blended edges of smoothed text. For dark magenta (128, 0, 128) that means red and blue from 89
// to 167 and green up to 39.
int countColour(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
                && qAbs(pixel.blue() - colour.blue()) < 40)
            {
                ++count;
            }
        }
    }
    return count;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (argc < 3)
    {
        err << "usage: shot_DefinitionTabs <source picture.png> <API picture.png>\n";
        return 2;
    }

    // The tabs read the program's settings: these are the shot's own, all defaults.
    QTemporaryDir scratch;
    QCoreApplication::setOrganizationName(QStringLiteral("CorvenaShot"));
    QCoreApplication::setApplicationName(QStringLiteral("DefinitionTabs"));
    // Both formats are redirected, since a QSettings built without a format uses the native one.
    // The scratch folder is declared before the windows, so it is removed only after they are
    // gone.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.filePath("settings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.filePath("settings"));

    // Declared ahead of both windows, whose tabs keep working with its address, so that it is
    // destroyed after them.
    ShotLibrary library;
    library.add(apiDefinition());
    library.add(comDefinition());

    const QString sourcePath = scratch.filePath("sensor.c");
    QFile file(sourcePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(DRIVER) < 0)
    {
        err << "The source file could not be written.\n";
        return 1;
    }
    // Closing flushes the text to the disk before the widget below is given the path.
    file.close();

    QWidget window;
    window.setWindowTitle(QStringLiteral("sensor.c"));
    auto* layout = new QVBoxLayout(&window);
    auto* source = new CSourceWidget(sourcePath, component(), &library, &window, &window);
    layout->addWidget(source);
    window.resize(900, 560);
    // At the screen's corner the window leaves the most room for the popups, which have to be on
    // the screen to be pictured.
    window.move(0, 0);
    window.show();
    settle(500);

    CSourceTextEdit* edit = source->textEdit();
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    // The call stays open and its first argument has begun with "s", the letter that the names of
    // all three communication interfaces in component() start with.
    type(edit, QStringLiteral("mcapi_close_endpoint(&s"));
    settle(500);

    TextContentAssistWidget* assist = edit->assistWidget();
    // A visible but empty list counts as missing. The state is read here, before cancelAssist()
    // below.
    const bool listShown = assist->isVisible() && assist->count() > 0;
    const bool hintShown = assist->hint().isVisible();
    // The hint may reach past the window, so the picture covers the rectangle around both frames.
    const QRect area = window.frameGeometry().united(assist->hint().frameGeometry());
    // The screen is grabbed rather than the window, because grabbing a widget renders only that
    // widget and its children and would leave out popups that are windows of their own.
    const QImage sourceImage = QGuiApplication::primaryScreen()
                                   ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                   .toImage();
    const int functionPixels = countColour(sourceImage, QColor(Qt::darkMagenta));
    const bool sourceSaved = sourceImage.save(QString::fromLocal8Bit(argv[1]), "PNG");
    out << "Source tab " << sourceImage.width() << " x " << sourceImage.height() << ": " << argv[1] << ", list "
        << (listShown ? "shown" : "missing") << " with " << assist->count() << " offers, hint "
        << (hintShown ? "shown" : "missing") << ", " << functionPixels << " pixels of API function colour\n";
    assist->cancelAssist();

    QWidget apiWindow;
    auto* apiLayout = new QVBoxLayout(&apiWindow);
    // The editor gets a clone from getModel(), cast down from Document to the type it edits.
    auto* apiTab = new ApiDefinitionEditor(&apiWindow, &library, library.getModel(API_VLNV).dynamicCast<ApiDefinition>());
    apiLayout->addWidget(apiTab);
    apiWindow.resize(1240, 640);
    apiWindow.show();
    settle(300);
    ApiFunctionEditor* functions = apiTab->findChild<ApiFunctionEditor*>();
    // The first row is made current so that the picture shows a function's details and not just
    // the list.
    functions->functionList()->setCurrentIndex(functions->functionModel()->index(0));
    settle(300);
    // No popup belongs to this picture, so the window can be rendered by itself, wherever it
    // stands on the screen.
    const QImage apiImage = apiWindow.grab().toImage();
    const bool apiSaved = apiImage.save(QString::fromLocal8Bit(argv[2]), "PNG");
    out << "API tab " << apiImage.width() << " x " << apiImage.height() << ": " << argv[2] << ", "
        << (apiTab->isEnabled() ? "editable" : "locked") << "\n";

    // Checked only after both tabs are done, so a failure with one picture still leaves the other
    // one and both report lines for CI.
    if (!sourceSaved || !apiSaved)
    {
        err << "A picture could not be written.\n";
        return 1;
    }
    // The count of 50 pixels keeps a few stray pixels of a similar colour from passing for a
    // coloured function name.
    if (!listShown || !hintShown || functionPixels < 50 || !apiTab->isEnabled())
    {
        err << "The source tab lacks its completion list, its hint or the API's colours.\n";
        return 1;
    }
    return 0;
}
