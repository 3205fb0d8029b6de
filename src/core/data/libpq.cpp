// libpq for the program's own calls on a connection's handle, opened with the first of them. The
// connections' driver loads libpq with the first connection anyway; linked into the program it and the
// two dozen libraries under it (Kerberos, LDAP, GnuTLS) would be loaded with every start, before the
// login dialog. A function the program starts to call is added to the list below; the link says so.
#include <libpq-fe.h>

#include <QtCore/QtGlobal>

#include <dlfcn.h>

namespace {

// Defines the libpq functions the program calls under their own names, each as a small forwarding
// body. The first call of a function looks up its address here and keeps it in a static, so later
// calls go directly through the pointer. The first lookup also opens the library, whose handle is
// kept until the program ends. A missing library or function stops the program through qFatal, so
// a forwarder never calls a null pointer.
void *funkce(const char *nazev) {
  // A local static is initialised once, even when several threads arrive together. If the driver
  // has already loaded a library of this name, dlopen returns that same copy, so a connection
  // opened by the driver is handled by the code that created it. RTLD_NOW resolves the library's
  // functions at opening, so one that cannot be resolved shows here and not in the middle of a
  // later call.
  static void *const knihovna = dlopen("libpq.so.5", RTLD_NOW | RTLD_LOCAL);
  void *f = knihovna ? dlsym(knihovna, nazev) : nullptr;
  // Without the library the message is the loader's reason; with it, the name of the function that
  // was not found.
  if (!f)
    qFatal("libpq: %s", knihovna ? nazev : dlerror());
  return f;
}

} // namespace

// Hidden, so that the driver's own calls keep going straight to libpq.
#define HX_PQ(vysledek, nazev, parametry, argumenty)                                                     \
  extern "C" __attribute__((visibility("hidden"))) vysledek nazev parametry {                            \
    static const auto f = reinterpret_cast<vysledek(*) parametry>(funkce(#nazev));                       \
    return f argumenty;                                                                                   \
  }

// The arguments are the result type, the name, the typed parameters and the bare names passed on.
// Here the name becomes the text "PQbackendPID" for the lookup, the pointer gets the type `int
// (*)(const PGconn *)`, and `(c)` turns into the call `f(c)`. The parentheses keep inner commas
// from splitting the macro's arguments. A signature that differs from libpq-fe.h does not compile,
// but two names of one type swapped in the last argument, such as `radek` and `pole`, would.
HX_PQ(int, PQbackendPID, (const PGconn *c), (c))
HX_PQ(int, PQcancel, (PGcancel *z, char *chyba, int velikost), (z, chyba, velikost))
HX_PQ(void, PQclear, (PGresult *r), (r))
HX_PQ(char *, PQcmdTuples, (PGresult *r), (r))
HX_PQ(PGconn *, PQconnectdbParams, (const char *const *klice, const char *const *hodnoty, int rozvin),
      (klice, hodnoty, rozvin))
HX_PQ(int, PQconsumeInput, (PGconn *c), (c))
HX_PQ(char *, PQencryptPasswordConn, (PGconn *c, const char *heslo, const char *uzivatel, const char *algoritmus),
      (c, heslo, uzivatel, algoritmus))
HX_PQ(int, PQenterPipelineMode, (PGconn *c), (c))
HX_PQ(char *, PQerrorMessage, (const PGconn *c), (c))
HX_PQ(char *, PQescapeIdentifier, (PGconn *c, const char *text, size_t delka), (c, text, delka))
HX_PQ(PGresult *, PQexec, (PGconn *c, const char *dotaz), (c, dotaz))
HX_PQ(PGresult *, PQexecParams,
      (PGconn *c, const char *prikaz, int n, const Oid *typy, const char *const *hodnoty, const int *delky,
       const int *formaty, int format),
      (c, prikaz, n, typy, hodnoty, delky, formaty, format))
HX_PQ(PGresult *, PQexecPrepared,
      (PGconn *c, const char *nazev, int n, const char *const *hodnoty, const int *delky, const int *formaty,
       int format),
      (c, nazev, n, hodnoty, delky, formaty, format))
HX_PQ(int, PQexitPipelineMode, (PGconn *c), (c))
HX_PQ(void, PQfinish, (PGconn *c), (c))
HX_PQ(char *, PQfname, (const PGresult *r, int pole), (r, pole))
HX_PQ(void, PQfreeCancel, (PGcancel *z), (z))
HX_PQ(void, PQfreemem, (void *p), (p))
HX_PQ(Oid, PQftype, (const PGresult *r, int pole), (r, pole))
HX_PQ(PGcancel *, PQgetCancel, (PGconn *c), (c))
HX_PQ(int, PQgetCopyData, (PGconn *c, char **buffer, int async), (c, buffer, async))
HX_PQ(PGresult *, PQgetResult, (PGconn *c), (c))
HX_PQ(int, PQgetisnull, (const PGresult *r, int radek, int pole), (r, radek, pole))
HX_PQ(int, PQgetlength, (const PGresult *r, int radek, int pole), (r, radek, pole))
HX_PQ(char *, PQgetvalue, (const PGresult *r, int radek, int pole), (r, radek, pole))
HX_PQ(int, PQisBusy, (PGconn *c), (c))
HX_PQ(int, PQnfields, (const PGresult *r), (r))
HX_PQ(int, PQntuples, (const PGresult *r), (r))
HX_PQ(const char *, PQparameterStatus, (const PGconn *c, const char *nazev), (c, nazev))
HX_PQ(int, PQpipelineSync, (PGconn *c), (c))
HX_PQ(PGresult *, PQprepare, (PGconn *c, const char *nazev, const char *dotaz, int n, const Oid *typy),
      (c, nazev, dotaz, n, typy))
HX_PQ(int, PQputCopyData, (PGconn *c, const char *buffer, int n), (c, buffer, n))
HX_PQ(int, PQputCopyEnd, (PGconn *c, const char *chyba), (c, chyba))
HX_PQ(char *, PQresultErrorField, (const PGresult *r, int kod), (r, kod))
HX_PQ(char *, PQresultErrorMessage, (const PGresult *r), (r))
HX_PQ(ExecStatusType, PQresultStatus, (const PGresult *r), (r))
HX_PQ(int, PQsendPrepare, (PGconn *c, const char *nazev, const char *dotaz, int n, const Oid *typy),
      (c, nazev, dotaz, n, typy))
HX_PQ(int, PQsendQuery, (PGconn *c, const char *dotaz), (c, dotaz))
HX_PQ(int, PQsendQueryPrepared,
      (PGconn *c, const char *nazev, int n, const char *const *hodnoty, const int *delky, const int *formaty,
       int format),
      (c, nazev, n, hodnoty, delky, formaty, format))
HX_PQ(PQnoticeProcessor, PQsetNoticeProcessor, (PGconn *c, PQnoticeProcessor zpracovani, void *arg),
      (c, zpracovani, arg))
HX_PQ(int, PQsocket, (const PGconn *c), (c))
HX_PQ(ConnStatusType, PQstatus, (const PGconn *c), (c))
HX_PQ(PGTransactionStatusType, PQtransactionStatus, (const PGconn *c), (c))
HX_PQ(unsigned char *, PQunescapeBytea, (const unsigned char *text, size_t *delka), (text, delka))
