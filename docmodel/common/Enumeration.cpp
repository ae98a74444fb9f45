#include "Enumeration.h"

QString Enumeration::getValue() const
{
    return value_;
}

void Enumeration::setValue(const QString& value)
{
    value_ = value;
}

QString Enumeration::getText() const
{
    return text_;
}

void Enumeration::setText(const QString& text)
{
    text_ = text;
}

QString Enumeration::getHelp() const
{
    return help_;
}

void Enumeration::setHelp(const QString& help)
{
    help_ = help;
}

RetainedElements& Enumeration::getRetainedElements() { return retained_; }

const RetainedElements& Enumeration::getRetainedElements() const { return retained_; }
