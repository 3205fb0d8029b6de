// A stand-in for the imaging vendor's bridge library: records each call with its arguments into the file named
// by HX_FALESNY_MOST and answers the result codes set in HX_FALESNY_MOST_START and HX_FALESNY_MOST_VYBER.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// An unset variable counts as 0, and so does text that is not a number, because atoi returns 0 for
// it. A test therefore sets a variable only for the call that is to fail or branch.
std::int16_t kod(const char *promenna) {
  const char *h = std::getenv(promenna);
  return h ? std::int16_t(std::atoi(h)) : 0;
}

// The file is opened for appending and closed again for each record, so a test can read complete
// lines while the library is still loaded. Without the variable nothing is recorded and the call
// goes on.
void zapis(const std::string &radek) {
  if (const char *cil = std::getenv("HX_FALESNY_MOST"))
    if (FILE *f = std::fopen(cil, "ab")) {
      std::fprintf(f, "%s\n", radek.c_str());
      std::fclose(f);
    }
}

// A null pointer is written as bare null and an empty string as two quotes, so the record tells
// the two apart.
std::string text(const char *t) { return t ? "'" + std::string(t) + "'" : std::string("null"); }

// Each UTF-16 unit is turned into UTF-8 by itself, so names must stay below U+10000. For example
// Č, U+010C, gives 0xC4 (0xC0 | 4) and 0x8C (0x80 | 0x0C). A null pointer gives two quotes, the
// same as an empty text.
std::string text16(const char16_t *t) {
  std::string s = "'";
  for (; t && *t; ++t) {
    const char16_t c = *t;
    if (c < 0x80) {
      s += char(c);
    } else if (c < 0x800) {
      s += char(0xC0 | (c >> 6));
      s += char(0x80 | (c & 0x3F));
    } else {
      s += char(0xE0 | (c >> 12));
      s += char(0x80 | ((c >> 6) & 0x3F));
      s += char(0x80 | (c & 0x3F));
    }
  }
  return s + "'";
}

std::string pacient(const char *jmenoFunkce, const char *id, const char16_t *prijmeni, const char16_t *jmeno,
                    const char *narozen, const char *paty) {
  return std::string(jmenoFunkce) + " " + text(id) + " " + text16(prijmeni) + " " + text16(jmeno) + " " +
         text(narozen) + " " + text(paty);
}

} // namespace

extern "C" {
std::int16_t DxStart() {
  zapis("DxStart");
  return kod("HX_FALESNY_MOST_START");
}
std::int16_t DxDeselectPatient() {
  zapis("DxDeselectPatient");
  return 0;
}
std::int16_t DxSelectPatient(const char *id, std::int16_t *ven) {
  zapis("DxSelectPatient " + text(id));
  // The output is filled in even when the result code set by the test reports a failure.
  if (ven)
    *ven = 7;
  return kod("HX_FALESNY_MOST_VYBER");
}
std::int16_t DxInsertPatientW(const char *id, const char16_t *p, const char16_t *j, const char *n, const char *x) {
  zapis(pacient("DxInsertPatientW", id, p, j, n, x));
  // Insert and update share this variable. The code returned by DxSelectPatient decides which of
  // the two the caller reaches.
  return kod("HX_FALESNY_MOST_ZAPIS");
}
std::int16_t DxUpdatePatientW(const char *id, const char16_t *p, const char16_t *j, const char *n, const char *x) {
  zapis(pacient("DxUpdatePatientW", id, p, j, n, x));
  return kod("HX_FALESNY_MOST_ZAPIS");
}
std::int16_t DxSetWindowPlacement(std::int32_t umisteni) {
  zapis("DxSetWindowPlacement " + std::to_string(umisteni));
  return 0;
}
std::int16_t DxExit() {
  zapis("DxExit");
  return 0;
}
}
