/*
 * Converts between the flag children of a qualifier element and a Qualifier. One table ties each
 * flag to its tag, and its order fixes the output order, the indexes used in read and the cut-off
 * for transactional ports. Reading folds the flags into a single type and notes those stated
 * false; writing asks the qualifier for the text of each flag.
 */
#include "QualifierXml.h"

#include <docmodel/common/XmlBoolean.h>

#include <QDomElement>
#include <QXmlStreamWriter>

namespace
{
struct FlagElement
{
    Qualifier::Flag flag;
    const char* name;
};

// In the schema's order: address before data, then clock and reset.
const FlagElement FLAG_ELEMENTS[] = {{Qualifier::Flag::ADDRESS, "ipxact:isAddress"},
    {Qualifier::Flag::DATA, "ipxact:isData"}, {Qualifier::Flag::CLOCK, "ipxact:isClock"},
    {Qualifier::Flag::RESET, "ipxact:isReset"}};

// A transactional port uses just the first two table entries, so address and data must stay in
// front.
int flagCount(bool isWire) { return isWire ? 4 : 2; }
}

namespace QualifierXml
{

Qualifier read(const QDomElement& qualifierElement, bool isWire)
{
    // For a transactional port, slots 2 and 3 stay default-constructed, yet the clock and reset
    // tests below still read them.
    XmlBoolean flags[4];
    Qualifier qualifier;
    for (int i = 0; i < flagCount(isWire); ++i)
    {
        flags[i] = XmlBoolean::of(qualifierElement.firstChildElement(QLatin1String(FLAG_ELEMENTS[i].name)));
        qualifier.setStatedFalse(FLAG_ELEMENTS[i].flag, flags[i].isFalse());
    }

    const bool isAddress = flags[0].isTrue();
    const bool isData = flags[1].isTrue();
    if (isData && isAddress)
    {
        qualifier.setType(Qualifier::DATA_ADDRESS);
    }
    else if (isData)
    {
        qualifier.setType(Qualifier::DATA);
    }
    else if (isAddress)
    {
        qualifier.setType(Qualifier::ADDRESS);
    }
    else
    {
        qualifier.setType(Qualifier::NONE);
    }

    // A clock or a reset replaces data and address.
    if (flags[2].isTrue())
    {
        // Clock is tested first, so an element with both isClock and isReset true gives CLOCK.
        qualifier.setType(Qualifier::CLOCK);
    }
    else if (flags[3].isTrue())
    {
        qualifier.setType(Qualifier::RESET);
    }
    return qualifier;
}

void write(QXmlStreamWriter& writer, const Qualifier& qualifier, bool isWire)
{
    bool started = false;
    for (int i = 0; i < flagCount(isWire); ++i)
    {
        const QString value = qualifier.written(FLAG_ELEMENTS[i].flag).toString();
        if (value.isEmpty())
        {
            continue;
        }
        // The element is opened at the first value found, so a qualifier without values leaves no
        // empty element behind.
        if (!started)
        {
            writer.writeStartElement(QStringLiteral("ipxact:qualifier"));
            started = true;
        }
        writer.writeTextElement(QLatin1String(FLAG_ELEMENTS[i].name), value);
    }
    if (started)
    {
        writer.writeEndElement();
    }
}

}
