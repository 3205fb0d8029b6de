// The client library of the health-record service's input gateway: its nine entry points, loaded at each send.
#pragma once

#include <QtCore/QString>

#include <cstdint>

namespace hx::lab {

/// The library's calls. Texts are zero-terminated UTF-16; "izipinit" gives a handle (0 = failure),
/// "izipsend" 0 (sent, the answer in the buffer), 1 (sent without an answer) or another value (failure).
extern "C" {
using TFce_iZipVersion = int (*)();
using TFce_iZipInit = std::intptr_t (*)(const char16_t *kodovaStranka, const char16_t *prihlaseni,
                                        const char16_t *jmSoubor, const char16_t *obsah, int volby);
using TFce_iZipAdd = int (*)();
using TFce_iZipAddFile = int (*)();
using TFce_iZipRegHook = int (*)();
using TFce_iZipSend = int (*)(std::intptr_t handle, int casovyLimit, int volby, const char16_t *adresa,
                              const char16_t *p1, const char16_t *p2, const char16_t *p3, const char16_t *p4, int volby2,
                              char16_t *odpoved, int velikostOdpovedi);
using TFce_iZipGetError = int (*)();
using TFce_iZipGetLog = int (*)();
using TFce_iZipClean = void (*)(std::intptr_t handle);
}

/// The gateway library opened from a file and its entry points; closed when the object goes.
class TKnihovnaIZip {
public:
  TKnihovnaIZip() = default;
  ~TKnihovnaIZip();
  TKnihovnaIZip(const TKnihovnaIZip &) = delete;
  TKnihovnaIZip &operator=(const TKnihovnaIZip &) = delete;

  /// Opens the library and finds all nine entry points; false, with the loader's reason, when the file or
  /// one of them is missing (nothing stays open then).
  bool Nacti(const QString &cesta, QString &chyba);

  TFce_iZipVersion fce_iZipVersion = nullptr;
  TFce_iZipInit fce_iZipInit = nullptr;
  TFce_iZipAdd fce_iZipAdd = nullptr;
  TFce_iZipAddFile fce_iZipAddFile = nullptr;
  TFce_iZipRegHook fce_iZipRegHook = nullptr;
  TFce_iZipSend fce_iZipSend = nullptr;
  TFce_iZipGetError fce_iZipGetError = nullptr;
  TFce_iZipGetLog fce_iZipGetLog = nullptr;
  TFce_iZipClean fce_iZipClean = nullptr;

private:
  void *m_handle = nullptr;
};

/// The library file when the practice parameters name none.
inline constexpr char VychoziKnihovnaIZip[] = "libizipc.so";

/// Whether the gateway accepted a file: the answer is XML whose first top-level element with an `id_soubor`
/// attribute has a child `pd` with `stav` "A". A missing element or attribute, or an answer that is not
/// XML at all, is not accepted.
bool VyhodnotOdpovedIZip(const QString &odpoved);

} // namespace hx::lab
