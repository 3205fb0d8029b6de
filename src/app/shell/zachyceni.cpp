// Captures the stack of every raised exception, ahead of the runtime's own throw entry.
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <chrono>

namespace hx::shell::detail {

struct ZachycenyZasobnik {
  void *adresy[64];
  int pocet = 0;
  long long casMs = 0;
};

std::atomic<bool> g_sledovat{false};
thread_local ZachycenyZasobnik g_posledni;

} // namespace hx::shell::detail

// A source of its own: it defines the runtime's throw entry in front of the runtime's, which the other
// sources must not see.
namespace __cxxabiv1 {

using ThrowFn = void (*)(void *, std::type_info *, void(_GLIBCXX_CDTOR_CALLABI *)(void *));

// The runtime's throw entry: the stack is taken here, where the raise happens, and the real entry
// then unwinds as always.
extern "C" void __cxa_throw(void *vyjimka, std::type_info *typ, void(_GLIBCXX_CDTOR_CALLABI *destruktor)(void *)) {
  static const ThrowFn puvodni = reinterpret_cast<ThrowFn>(dlsym(RTLD_NEXT, "__cxa_throw"));
  using namespace hx::shell::detail;
  if (g_sledovat.load(std::memory_order_relaxed)) {
    g_posledni.pocet = backtrace(g_posledni.adresy, 64);
    g_posledni.casMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
  }
  puvodni(vyjimka, typ, destruktor);
  __builtin_unreachable();
}

} // namespace __cxxabiv1
