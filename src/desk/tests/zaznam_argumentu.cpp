// A stand-in device program for the tests: writes its working folder and each argument, one a line, to the file
// named by HX_ZAZNAM_ARGUMENTU (written under a temporary name and renamed, so a reader never sees half of it).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char **argv) {
  const char *cil = std::getenv("HX_ZAZNAM_ARGUMENTU");
  if (!cil)
    return 1;
  const std::string docasny = std::string(cil) + ".tmp";
  FILE *f = std::fopen(docasny.c_str(), "wb");
  if (!f)
    return 1;
  char slozka[4096] = {};
  if (getcwd(slozka, sizeof slozka))
    std::fprintf(f, "%s\n", slozka);
  for (int i = 1; i < argc; ++i)
    std::fprintf(f, "%s\n", argv[i]);
  std::fclose(f);
  return std::rename(docasny.c_str(), cil) == 0 ? 0 : 1;
}
