// Functions of a shared library that the program calls but that loads only with the first of them.
#pragma once

// Every function of the list gets an entry point of the program's own that jumps through a slot; the
// slot first points at code that opens the library, looks the function up, puts it into the slot and
// goes on to it with the caller's registers untouched. Linked so instead of by the library, the
// library and those under it are not loaded with every start. A function the program starts to call
// is added to its library's list; the link says so. This is the one way for a library the program
// cannot work without (libpq, libcrypto, libzip, libcurl): a missing one ends the program with its
// name. A library whose absence a window reports and survives (a scanner's) opens through
// platform/knihovna.h instead.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" [[gnu::used, gnu::noinline, gnu::visibility("hidden")]] inline void
hx_odlozena_funkce(const char *knihovna, const char *nazev, void **slot) {
  void *h = dlopen(knihovna, RTLD_NOW | RTLD_LOCAL);
  void *f = h ? dlsym(h, nazev) : nullptr;
  if (!f) {
    if (h)
      std::fprintf(stderr, "%s: the library has no function %s\n", knihovna, nazev);
    else
      std::fprintf(stderr, "%s: %s\n", knihovna, dlerror());
    std::abort();
  }
  __atomic_store_n(slot, f, __ATOMIC_RELEASE);
}

#if defined(__x86_64__)
#define HX_ODLOZENA_KNIHOVNA(id, soname)                                                                        \
  asm(".pushsection .rodata\nhx_odl_knihovna_" #id ": .asciz \"" soname "\"\n.popsection\n");

// The first call saves the argument registers (the vector ones too, and %al of a variadic call), keeps
// the stack aligned for the call of the resolver and leaves the stack as the caller left it.
#define HX_ODLOZENA_FUNKCE(id, sym)                                                                             \
  asm(".pushsection .text\n"                                                                                    \
      ".globl " #sym "\n.hidden " #sym "\n.type " #sym ", @function\n" #sym ":\n"                               \
      "  endbr64\n  jmp *hx_odl_slot_" #sym "(%rip)\n"                                                        \
      "hx_odl_prvni_" #sym ":\n  endbr64\n"                                                                    \
      "  push %rdi\n  push %rsi\n  push %rdx\n  push %rcx\n  push %r8\n  push %r9\n  push %rax\n"               \
      "  sub $128, %rsp\n"                                                                                      \
      "  movdqu %xmm0, 0(%rsp)\n  movdqu %xmm1, 16(%rsp)\n  movdqu %xmm2, 32(%rsp)\n  movdqu %xmm3, 48(%rsp)\n" \
      "  movdqu %xmm4, 64(%rsp)\n  movdqu %xmm5, 80(%rsp)\n  movdqu %xmm6, 96(%rsp)\n  movdqu %xmm7, 112(%rsp)\n" \
      "  lea hx_odl_knihovna_" #id "(%rip), %rdi\n  lea hx_odl_nazev_" #sym "(%rip), %rsi\n"                  \
      "  lea hx_odl_slot_" #sym "(%rip), %rdx\n  call hx_odlozena_funkce\n"                                   \
      "  movdqu 0(%rsp), %xmm0\n  movdqu 16(%rsp), %xmm1\n  movdqu 32(%rsp), %xmm2\n  movdqu 48(%rsp), %xmm3\n" \
      "  movdqu 64(%rsp), %xmm4\n  movdqu 80(%rsp), %xmm5\n  movdqu 96(%rsp), %xmm6\n  movdqu 112(%rsp), %xmm7\n" \
      "  add $128, %rsp\n"                                                                                      \
      "  pop %rax\n  pop %r9\n  pop %r8\n  pop %rcx\n  pop %rdx\n  pop %rsi\n  pop %rdi\n"                     \
      "  jmp *hx_odl_slot_" #sym "(%rip)\n"                                                                    \
      ".size " #sym ", . - " #sym "\n.popsection\n"                                                             \
      ".pushsection .data\n.balign 8\nhx_odl_slot_" #sym ": .quad hx_odl_prvni_" #sym "\n.popsection\n"       \
      ".pushsection .rodata\nhx_odl_nazev_" #sym ": .asciz \"" #sym "\"\n.popsection\n");
#endif
