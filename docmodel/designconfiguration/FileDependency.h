#pragma once

#include <docmodel/common/VendorExtension.h>

#include <QObject>
#include <QString>

class QDomNode;

// A dependency of one source file of a component on another, as analysed or drawn.
class DOCMODEL_EXPORT FileDependency : public QObject, public VendorExtension
{
    Q_OBJECT
public:
    // What the latest analysis found; kept in memory only.
    enum Status
    {
        STATUS_UNCHANGED = 0,
        STATUS_ADDED,
        STATUS_REMOVED
    };

    FileDependency();
    explicit FileDependency(const QDomNode& node);
    // The status is copied too; the copy has no parent.
    FileDependency(const FileDependency& other);
    FileDependency& operator=(const FileDependency& other);
    ~FileDependency() override;

    FileDependency* clone() const override;
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    const QString& getFile1() const;
    void setFile1(const QString& file);
    const QString& getFile2() const;
    void setFile2(const QString& file);
    const QString& getDescription() const;
    void setDescription(const QString& description);

    bool isLocked() const;
    void setLocked(bool locked);
    bool isBidirectional() const;
    void setBidirectional(bool bidirectional);
    bool isManual() const;
    void setManual(bool manual);

    Status getStatus() const;
    void setStatus(Status status);

    // Exchanges the two files.
    void reverse();

private:
    QString file1_;
    QString file2_;
    QString description_;
    bool locked_ = false;
    bool bidirectional_ = false;
    bool manual_ = false;
    Status status_ = STATUS_UNCHANGED;
};
