/*
 * Collects names through add() and tests them in one pass in check(), which reports by signals and
 * leaves the list as it is. A name is judged for its own legality first, then against the names
 * added before it.
 */
#include "VhdlNameChecker.h"

#include "VhdlGeneral.h"

#include <QMap>

void VhdlNameChecker::add(const QString& kind, const QString& original, const QString& written, bool ownRegion)
{
    names_.append({kind, original, written, ownRegion});
}

void VhdlNameChecker::check()
{
    QMap<QString, Named> taken;
    for (const Named& named : qAsConst(names_))
    {
        if (named.written != named.original)
        {
            emit noticeMessage(tr("The %1 name %2 is written as %3.").arg(named.kind, named.original, named.written));
        }
        if (!isVhdlBasicIdentifier(named.written))
        {
            emit errorMessage(tr("The %1 name %2 is not a legal VHDL identifier.").arg(named.kind, named.written));
        }
        else if (isVhdlReservedWord(named.written))
        {
            emit errorMessage(tr("The %1 name %2 is a reserved word of VHDL.").arg(named.kind, named.written));
        }
        if (named.ownRegion)
        {
            continue;
        }
        // The lower-case key makes "Clk" and "clk" collide, as they are one name in VHDL.
        const QString key = named.written.toLower();
        const auto other = taken.constFind(key);
        if (other != taken.cend())
        {
            emit errorMessage(tr("The %1 name %2 collides with the %3 name %4.")
                .arg(named.kind, named.written, other.value().kind, other.value().written));
        }
        else
        {
            // Only the first holder of a key is stored, so a third "clk" is reported against the
            // first.
            taken.insert(key, named);
        }
    }
}
