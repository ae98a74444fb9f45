/*
 * Reads a system view from its XML element, writes it back under the same element names, and
 * checks its references against names supplied by the caller. The node constructor and write()
 * mirror each other, so an element handled in only one of them is lost on a round trip. The object
 * holds no link to what contains it: both isValid() overloads take the known file set and hardware
 * view names as arguments and apply the same rules to them.
 */
#include "SystemView.h"

#include "RecordXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>

#include <QCoreApplication>
#include <QDomElement>
#include <QXmlStreamWriter>

SystemView::SystemView() = default;

SystemView::SystemView(const QString& name) : NameGroup(name) {}

SystemView::SystemView(const QDomNode& node)
{
    setName(childText(node, QStringLiteral("ipxact:name")));
    setDisplayName(childText(node, QStringLiteral("ipxact:displayName")));
    setDescription(childText(node, QStringLiteral("ipxact:description")));

    // Without this element hierarchyRef_ stays default-constructed, and write() leaves the element
    // out while the reference is empty.
    const QDomElement hierarchyRef = node.firstChildElement(QStringLiteral("corvena:hierarchyRef"));
    if (!hierarchyRef.isNull())
    {
        hierarchyRef_ = RecordXml::readVlnvAttributes(hierarchyRef, VLNV::DESIGN);
    }
    hwViewRef_ = childText(node, QStringLiteral("corvena:hwViewRef"));

    // References are kept in the order found, repeats included, and write() puts them out in that
    // same order.
    for (const QDomElement& fileSetRef : ItemElements::find(node, QStringLiteral("corvena:fileSetRef")))
    {
        fileSetRefs_.append(elementText(fileSetRef));
    }
}

SystemView::~SystemView() = default;

// The caller owns the new object. The references are held by value, so changing them in the clone
// leaves this view as it was.
SystemView* SystemView::clone() const { return new SystemView(*this); }

QString SystemView::type() const { return QStringLiteral("corvena:systemView"); }

void SystemView::write(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(type());
    writer.writeTextElement(QStringLiteral("ipxact:name"), name());
    if (!displayName().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:displayName"), displayName());
    }
    if (!description().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:description"), description());
    }
    if (!hierarchyRef_.isEmpty())
    {
        RecordXml::writeVlnvElement(writer, QStringLiteral("corvena:hierarchyRef"), hierarchyRef_);
    }
    // Unlike the optional elements above, this one is written even when empty; isValid() takes an
    // empty value to mean that no hardware view is referenced.
    writer.writeTextElement(QStringLiteral("corvena:hwViewRef"), hwViewRef_);
    for (const QString& fileSetRef : fileSetRefs_)
    {
        writer.writeTextElement(QStringLiteral("corvena:fileSetRef"), fileSetRef);
    }
    writer.writeEndElement();
}

VLNV SystemView::getHierarchyRef() const { return hierarchyRef_; }
void SystemView::setHierarchyRef(const VLNV& vlnv) { hierarchyRef_ = vlnv; }
QString SystemView::getHWViewRef() const { return hwViewRef_; }
void SystemView::setHWViewRef(const QString& viewName) { hwViewRef_ = viewName; }
QStringList SystemView::getFileSetRefs() const { return fileSetRefs_; }
void SystemView::setFileSetRefs(const QStringList& fileSetNames) { fileSetRefs_ = fileSetNames; }

bool SystemView::isValid(const QStringList& fileSetNames, const QStringList& hwViewNames,
    QVector<QString>& errors, const QString& parentIdentifier) const
{
    bool valid = true;
    const QString context = QCoreApplication::translate("SystemView", "system view %1").arg(name());
    if (name().isEmpty())
    {
        errors.append(QCoreApplication::translate("SystemView", "No name specified for system view in %1")
                          .arg(parentIdentifier));
        valid = false;
    }
    if (!hierarchyRef_.isValid(errors, context))
    {
        valid = false;
    }
    for (const QString& fileSetRef : fileSetRefs_)
    {
        // With references {a, b, b} and only a known, b is reported twice: one message per entry,
        // not per distinct name.
        if (!fileSetNames.contains(fileSetRef))
        {
            // One arg() call with all three strings substitutes them in a single pass, so a name
            // that itself contains "%2" is not expanded again.
            errors.append(QCoreApplication::translate("SystemView",
                "System View %1 contained reference to file set %2 which is not found within %3")
                              .arg(name(), fileSetRef, parentIdentifier));
            valid = false;
        }
    }
    if (!hwViewRef_.isEmpty() && !hwViewNames.contains(hwViewRef_))
    {
        errors.append(QCoreApplication::translate("SystemView",
            "System view %1 contained reference to HW view %2 which is not found withing %3.")
                          .arg(name(), hwViewRef_, parentIdentifier));
        valid = false;
    }
    return valid;
}

// Gives the same verdict as the overload above but stops at the first failure and builds no
// messages. A rule changed in one has to be changed in the other, or a view could be refused with
// no error to show for it.
bool SystemView::isValid(const QStringList& fileSetNames, const QStringList& hwViewNames) const
{
    if (name().isEmpty() || !hierarchyRef_.isValid())
    {
        return false;
    }
    for (const QString& fileSetRef : fileSetRefs_)
    {
        if (!fileSetNames.contains(fileSetRef))
        {
            return false;
        }
    }
    return hwViewRef_.isEmpty() || hwViewNames.contains(hwViewRef_);
}
