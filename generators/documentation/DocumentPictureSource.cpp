#include "DocumentPictureSource.h"

DocumentPictureSource::~DocumentPictureSource() = default;
