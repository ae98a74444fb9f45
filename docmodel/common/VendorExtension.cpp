/*
 * Anchors the virtual destructor, so deleting through the base destroys the derived extension.
 */
#include "VendorExtension.h"

VendorExtension::~VendorExtension() = default;
