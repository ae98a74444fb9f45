#pragma once

#include "ListManager.h"

// A list manager of directories relative to a base directory.
class DirListManager : public ListManager
{
    Q_OBJECT

public:
    DirListManager(const QString& title, const QString& baseDirectory, QWidget* parent = nullptr);

    void initialize(const QStringList& items = QStringList()) override;

private:
    QString baseDirectory_;
};
