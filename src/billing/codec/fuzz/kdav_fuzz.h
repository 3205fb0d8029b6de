// The one harness behind the fuzz targets of the batch line readers, one target per reader.
#pragma once

#include <cstddef>
#include <cstdint>

/// Runs the named reader over the bytes; aborts when the codec breaks one of its promises.
int hxFuzzKdav(const char *cteni, const uint8_t *data, size_t size);
