// The harnesses behind the fuzz targets of the online services' answers and of the SMS gateway's replies.
#pragma once

#include <cstddef>
#include <cstdint>

/// Reads the bytes (after the first, which picks the operation) as a SOAP answer of the services.
int hxFuzzOdpovediSoap(const uint8_t *data, size_t size);
/// Reads the bytes as each of the insurer's B2B answers.
int hxFuzzOdpovediB2B(const uint8_t *data, size_t size);
/// Reads the bytes as the SMS gateway's reply to a sent message and to the fetch of delivery reports.
int hxFuzzOdpovediSms(const uint8_t *data, size_t size);
