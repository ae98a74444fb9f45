#pragma once

#include <QComboBox>
#include <QSettings>
#include <QStringList>

class LibraryPathEditor;
class LibraryPathValidator;

// An editable combo box of the active library locations whose text always begins with the
// chosen location.
class LibraryPathSelector : public QComboBox
{
    Q_OBJECT

public:
    explicit LibraryPathSelector(QWidget* parent = nullptr);

    void refresh();
    // The text names the current location's folder or one below an active location.
    bool isValid() const;
    QString currentLocation() const;
    QStringList getLibraryLocations() const;
    // Inside an active location: the location itself or below it, after cleaning the path.
    bool isInActiveLocation(const QString& path) const;
    bool selectPath(const QString& path);

    // The location that holds the path, or an empty text.
    static QString locationHolding(const QString& path, const QStringList& locations);

signals:
    void contentChanged();

public slots:
    void onIndexChanged();

private:
    QSettings settings_;
    LibraryPathValidator* validator_;
    QStringList locations_;
    LibraryPathEditor* editor_;
};
