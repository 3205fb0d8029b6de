// The harness behind the fuzz targets of the lab import's readers: the DASTA reader, a batch's source file and the
// text-report names.
#pragma once

#include <cstddef>
#include <cstdint>

/// Reads the bytes as a DASTA file: the header, every patient and every result item; aborts when a reader breaks
/// one of its promises.
int hxFuzzDasta(const uint8_t *data, size_t size);
/// Takes the bytes as a batch's source file: the first byte picks the type (DASTA or text report), the rest is the file.
int hxFuzzSouborImportu(const uint8_t *data, size_t size);
/// Reads the bytes as a text report's file name and first line.
int hxFuzzPopisSouboru(const uint8_t *data, size_t size);
