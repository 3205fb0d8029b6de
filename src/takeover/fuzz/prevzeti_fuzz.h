// The harness behind the fuzz target of the DOS edition's export-file readers.
#pragma once

#include <cstddef>
#include <cstdint>

/// Reads the bytes as every kind of export file; aborts when a reader breaks one of its promises.
int hxFuzzSouboryDos(const uint8_t *data, size_t size);
