#include "CorvenaVector.h"

CorvenaVector::CorvenaVector(const QString& left, const QString& right) : CorvenaArray(left, right) {}

VendorExtension* CorvenaVector::clone() const { return new CorvenaVector(*this); }

QString CorvenaVector::type() const { return QStringLiteral("corvena:vector"); }
