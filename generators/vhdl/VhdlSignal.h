#pragma once

#include "VhdlTypedObject.h"

// A signal of the architecture between instance ports.
class VhdlSignal : public VhdlTypedObject
{
public:
    VhdlSignal(const QString& name, const QString& type, int left, int right,
        const QString& description = QString());

    // The declaration line, after the description's comment lines.
    void write(QTextStream& stream) const override;

    int getLeft() const;
    int getRight() const;

    // Switches between std_logic and std_logic_vector by whether the bounds differ.
    void setBounds(int left, int right);

private:
    int left_;
    int right_;
};
