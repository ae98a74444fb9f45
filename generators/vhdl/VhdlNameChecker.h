#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Checks the names of one generated file against the rules of VHDL: names are case-insensitive
// and share one space per region. A name that breaks a rule is reported, never changed further
// than the legal-name rule.
class VhdlNameChecker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A name as the model gives it and as the file writes it. A name of its own region (the
    // architecture's) collides with no other.
    void add(const QString& kind, const QString& original, const QString& written, bool ownRegion = false);

    // Reports every name in the order added.
    void check();

signals:
    void noticeMessage(QString noticeMessage);
    void errorMessage(QString errorMessage);

private:
    struct Named
    {
        QString kind;
        QString original;
        QString written;
        bool ownRegion;
    };
    QList<Named> names_;
};
