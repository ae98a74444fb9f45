/*
 * Keeps the names taken in one region, keyed so that spellings that VHDL treats as one name meet
 * in one entry, and settles what happens when a second declaration wants such a name. The first
 * taker keeps its entry; later ones are ignored, reported or renamed, depending on the method they
 * come through. Order therefore matters: names that must stay have to be entered before claim is
 * called for names that can change.
 */
#include "VhdlDeclarativeRegion.h"

#include "VhdlGeneral.h"

VhdlDeclarativeRegion::VhdlDeclarativeRegion(const QString& owner, QObject* parent) : QObject(parent), owner_(owner)
{
}

void VhdlDeclarativeRegion::hold(const QString& kind, const QString& name)
{
    if (!name.isEmpty() && !taken_.contains(vhdlNameKey(name)))
    {
        taken_.insert(vhdlNameKey(name), {kind, name});
    }
}

void VhdlDeclarativeRegion::holdType(const QString& type)
{
    const QString mark = vhdlTypeMark(type);
    const auto other = taken_.constFind(vhdlNameKey(mark));
    // Several declarations may name the same type, so a type already entered as one is no
    // collision.
    if (mark.isEmpty() || (other != taken_.cend() && other.value().kind == tr("type")))
    {
        return;
    }
    take(tr("type"), mark);
}

void VhdlDeclarativeRegion::reserve(const QString& kind, const QString& original, const QString& written)
{
    report(kind, original, written);
    take(kind, written);
}

QString VhdlDeclarativeRegion::claim(const QString& kind, const QString& original, const QString& written,
    const QString& suffix)
{
    const auto other = taken_.constFind(vhdlNameKey(written));
    if (other == taken_.cend())
    {
        report(kind, original, written);
        take(kind, written);
        return written;
    }
    QString name = vhdlSuffixedName(written, suffix);
    // With the suffix _gen, and width and width_gen both taken, a further width ends as
    // width_gen_2; the count starts at 2 because the bare suffix was the first try.
    for (int number = 2; taken_.contains(vhdlNameKey(name)); ++number)
    {
        name = vhdlSuffixedName(written, suffix + QStringLiteral("_%1").arg(number));
    }
    emit noticeMessage(tr("The %1 name %2 is written as %3, since the %4 %5 has that name.")
        .arg(kind, named(original), name, other.value().kind, other.value().written));
    take(kind, name);
    return name;
}

void VhdlDeclarativeRegion::report(const QString& kind, const QString& original, const QString& written)
{
    if (written != original)
    {
        emit noticeMessage(tr("The %1 name %2 is written as %3.").arg(kind, named(original), written));
    }
    // A changed name is only a notice, while one that is neither a basic nor an extended
    // identifier makes the region unwritable, which no later call undoes.
    if (!isVhdlBasicIdentifier(written) && !isVhdlExtendedIdentifier(written))
    {
        emit errorMessage(tr("The %1 name %2 is not a legal VHDL identifier.").arg(kind, named(written)));
        writable_ = false;
    }
}

bool VhdlDeclarativeRegion::isWritable() const
{
    return writable_;
}

QString VhdlDeclarativeRegion::named(const QString& name) const
{
    return owner_.isEmpty() ? name : tr("%1 of component %2").arg(name, owner_);
}

void VhdlDeclarativeRegion::take(const QString& kind, const QString& written)
{
    const auto other = taken_.constFind(vhdlNameKey(written));
    if (other != taken_.cend())
    {
        emit errorMessage(tr("The %1 name %2 collides with the %3 name %4.")
            .arg(kind, named(written), other.value().kind, other.value().written));
        writable_ = false;
        return;
    }
    taken_.insert(vhdlNameKey(written), {kind, written});
}
