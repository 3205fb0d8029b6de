// A stand-in for the gateway's client library, built for the tests: its answer is chosen by the variable
// HX_IZIP_ODPOVED ("A", "N", "bez" = an answer without a file element, "neXML", "1" = sent without an
// answer, "init0" = no handle, any other number = that result), and every call is appended to the file
// named by HX_IZIP_ZAZNAM.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string utf8(const char16_t *t) {
  std::string s;
  for (; t && *t; ++t) {
    const char32_t c = *t;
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
  return s;
}

void zaznam(const std::string &radek) {
  const char *soubor = std::getenv("HX_IZIP_ZAZNAM");
  if (!soubor)
    return;
  if (FILE *f = std::fopen(soubor, "ab")) {
    std::fwrite(radek.data(), 1, radek.size(), f);
    std::fputc('\n', f);
    std::fclose(f);
  }
}

std::string odpoved() {
  const char *o = std::getenv("HX_IZIP_ODPOVED");
  return o ? o : "A";
}

std::string jmeno;

} // namespace

extern "C" {

int izipversion() { return 1; }
int izipadd() { return 0; }
int izipaddfile() { return 0; }
int izipreghook() { return 0; }
int izipgeterror() { return 0; }
int izipgetlog() { return 0; }

std::intptr_t izipinit(const char16_t *stranka, const char16_t *prihlaseni, const char16_t *soubor,
                       const char16_t *obsah, int volby) {
  zaznam("init|" + utf8(stranka) + "|" + utf8(prihlaseni) + "|" + utf8(soubor) + "|" + utf8(obsah) + "|" +
         std::to_string(volby));
  jmeno = utf8(soubor);
  return odpoved() == "init0" ? 0 : 4242;
}

int izipsend(std::intptr_t handle, int limit, int volby, const char16_t *adresa, const char16_t *p1, const char16_t *p2,
             const char16_t *p3, const char16_t *p4, int volby2, char16_t *buffer, int velikost) {
  zaznam("send|" + std::to_string(handle) + "|" + std::to_string(limit) + "|" + std::to_string(volby) + "|" +
         utf8(adresa) + "|" + utf8(p1) + utf8(p2) + utf8(p3) + utf8(p4) + "|" + std::to_string(volby2) + "|" +
         std::to_string(velikost));
  const std::string o = odpoved();
  std::string text;
  if (o == "A" || o == "N")
    text = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><potvrzeni id_soubor=\"" + jmeno + "\"><pd stav=\"" + o +
           "\"/></potvrzeni>";
  else if (o == "bez")
    text = "<potvrzeni><pd stav=\"A\"/></potvrzeni>";
  else if (o == "bezStavu")
    text = "<potvrzeni id_soubor=\"x\"><pd/></potvrzeni>";
  else if (o == "neXML")
    text = "chyba brany";
  else
    return std::atoi(o.c_str());
  const std::size_t max = std::size_t(velikost) / sizeof(char16_t) - 1;
  std::size_t i = 0;
  for (; i < text.size() && i < max; ++i)
    buffer[i] = char16_t(static_cast<unsigned char>(text[i]));
  buffer[i] = 0;
  return 0;
}

void izipclean(std::intptr_t handle) { zaznam("clean|" + std::to_string(handle)); }
}
