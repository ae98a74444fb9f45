#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// The names of one declarative region of the generated file: an entity's generics and ports with
// the architecture's signals, components and instance labels, or a component declaration's
// generics and ports; besides them the types that the region names. VHDL names are
// case-insensitive and share one space per region, so a name that the file may choose gives way
// to one already taken, and a name that it must keep is reported when it collides.
class VhdlDeclarativeRegion : public QObject
{
    Q_OBJECT

public:
    // The owner, a component's VLNV, is named in the messages; none for the generated entity.
    explicit VhdlDeclarativeRegion(const QString& owner = QString(), QObject* parent = nullptr);

    // A name the region holds without a word when it is free (the entity's name, a type that a
    // label would hide).
    void hold(const QString& kind, const QString& name);

    // A type the region's declarations name: reported when a name of another kind took it.
    void holdType(const QString& type);

    // A name the file must keep (a port, which the entity and its declarations elsewhere share).
    // Says when the written name differs from the model's, and reports a collision.
    void reserve(const QString& kind, const QString& original, const QString& written);

    // A name the file may choose (a generic, a signal, an instance label, a component bound
    // explicitly): the written name, or, when that is taken, the written name with the suffix
    // and, when needed, a number. Says either once.
    QString claim(const QString& kind, const QString& original, const QString& written, const QString& suffix);

    // Says when the written name differs from the model's, or is no VHDL identifier.
    void report(const QString& kind, const QString& original, const QString& written);

    // False once a name was no VHDL identifier or collided with one the region holds: a file
    // with the region's names would not analyse.
    bool isWritable() const;

signals:
    void noticeMessage(QString noticeMessage);
    void errorMessage(QString errorMessage);

private:
    QString named(const QString& name) const;
    // Takes the name; reports a collision when it is taken.
    void take(const QString& kind, const QString& written);

    struct Named
    {
        QString kind;
        QString written;
    };
    QString owner_;
    QMap<QString, Named> taken_;
    bool writable_ = true;
};
