#pragma once

#include <docmodel/common/Qualifier.h>

class QDomElement;
class QXmlStreamWriter;

// The "ipxact:qualifier" element of a logical port, shared by the wire and the transactional
// readers and writers. A wire's qualifier holds address and data, a clock or a reset; a
// transactional port's holds address and data only.
namespace QualifierXml
{
// The flags the element states, and those it states false. Null gives no flags.
Qualifier read(const QDomElement& qualifierElement, bool isWire);
// Nothing when no flag is written.
void write(QXmlStreamWriter& writer, const Qualifier& qualifier, bool isWire);
}
