#pragma once

#include <QComboBox>
#include <QMap>
#include <QSharedPointer>
#include <QStringList>

class Component;
#include <docmodel/component/FileSet.h>

// Lists the files of a component, optionally only those with given suffixes, after an empty item.
class FileSelector : public QComboBox
{
    Q_OBJECT

public:
    FileSelector(QSharedPointer<Component> component, QWidget* parent = nullptr);

    void addFilter(const QString& suffix);
    void clearFilters();

public slots:
    void refresh();
    void selectFile(const QString& filePath);

signals:
    void fileSelected(const QString& filePath, QSharedPointer<FileSet> fileSet);

private slots:
    void onIndexChange(int newIndex);

private:
    bool passesFilters(const QString& fileName) const;
    void connectChange();
    void disconnectChange();

    QSharedPointer<Component> component_;
    QStringList filters_;
    QMap<QString, QSharedPointer<FileSet>> fileSets_;
};

Q_DECLARE_METATYPE(QSharedPointer<FileSet>)
