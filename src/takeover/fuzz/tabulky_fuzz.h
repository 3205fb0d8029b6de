// The harnesses behind the fuzz targets of the dBase and Paradox table readers.
#pragma once

#include <cstddef>
#include <cstdint>

/// Reads the bytes as a dBase table, every field of every row; aborts when the reader breaks a promise.
int hxFuzzTabulkaDbf(const uint8_t *data, size_t size);
/// Reads the bytes as a Paradox table, every field of every row; aborts when the reader breaks a promise.
int hxFuzzTabulkaParadox(const uint8_t *data, size_t size);
