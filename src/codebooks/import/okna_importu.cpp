// The catalogue entries of the codebook import windows and the load and information sequences.
#include "codebooks/import/okna_importu.h"

#include "codebooks/import/HX_F_CISNAC02.h"
#include "codebooks/import/HX_U_AKTKODY01.h"
#include "codebooks/import/HX_U_AKTKODY02.h"
#include "codebooks/import/HX_U_CISAKT01.h"
#include "codebooks/import/HX_U_CISSUKLNASTAKT01.h"
#include "codebooks/import/HX_U_NASTCISAKT01.h"
#include "codebooks/import/okno_vyberu_druhu.h"
#include "codebooks/import/HX_U_CISINF01.h"
#include "codebooks/import/HX_U_CISNAC01.h"
#include "codebooks/import/HX_U_CISSUKLINF01.h"
#include "codebooks/import/HX_U_CISSUKLNAC01.h"
#include "codebooks/import/HX_U_CISNAC03.h"
#include "codebooks/import/HX_U_CISNAC04.h"
#include "codebooks/import/HX_U_CISROZ01.h"
#include "codebooks/import/HX_U_CISROZ02.h"
#include "codebooks/import/HX_U_CISSMAZ01.h"
#include "codebooks/import/HX_U_CISSMAZ02.h"
#include "codebooks/import/HX_U_CISSUKLNAC02.h"
#include "codebooks/import/HX_U_CISSUKLNAC03.h"
#include "codebooks/import/HX_U_CISSUKLNAC04.h"
#include "codebooks/import/HX_U_CISSUKLROZ01.h"
#include "codebooks/import/HX_U_CISSUKLROZ02.h"
#include "codebooks/import/HX_U_CISSUKLSMAZ01.h"
#include "codebooks/import/HX_U_CISSUKLSMAZ02.h"
#include "codebooks/import/HX_U_CISSUKLZRU01.h"
#include "codebooks/import/HX_U_CISSUKLZRU02.h"
#include "codebooks/import/HX_U_CISZRU01.h"
#include "codebooks/import/HX_U_CISZRU02.h"

namespace hx::ciselniky {

namespace {

// Runs one load dialog from creation to release and hands its choices back through the reference
// parameters. The window pointer is itself taken by reference because it is read only after vytvor
// has run; a copy made at the call would still hold the value from before the creation.
template <class Okno> bool zadani(Okno *&instance, void (*vytvor)(), void (*uvolni)(), const QString &typ,
                                   qint32 &verze, TDateTime &od, TDateTime &doDne, QString &soubor,
                                   QString &kodovani) {
  vytvor();
  // A window that was not created counts as a refusal: the null test stops the call, ok is false,
  // and the caller starts no load.
  const bool ok = instance && instance->ZadaniNacteniCiselniku(typ, verze, od, doDne, soubor, kodovani);
  uvolni();
  return ok;
}

// The loader's counterpart of zadani: same create, use and release steps, but the values go in by
// value or const reference, because the dialog has already settled them.
template <class Okno> bool nacti(Okno *&instance, void (*vytvor)(), void (*uvolni)(), const QString &typ, qint32 verze,
                                 TDateTime od, TDateTime doDne, const QString &soubor, const QString &kodovani) {
  vytvor();
  bool ok = false;
  if (instance) {
    instance->NactiCiselnik(typ, verze, od, doDne, soubor, kodovani);
    // The outcome is taken from the window's own flag, so it has to be copied before uvolni
    // releases the window.
    ok = instance->NacteniDokonceno;
  }
  uvolni();
  return ok;
}

} // namespace

void RegistrujOknaImportu() {
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  // These entries carry no opening action. The twelve windows listed in udrzba below are among
  // them, so each of those is passed to zapis twice: here without an action, later with one.
  for (const hx::session::TZapisOkna &z :
       {Zapis_HX_F_CISNAC01(), Zapis_HX_F_CISNAC02(), Zapis_HX_F_CISINF01(), Zapis_HX_F_CISSUKLNAC01(),
        Zapis_HX_F_CISSUKLNAC02(), Zapis_HX_F_CISSUKLINF01(), Zapis_HX_F_CISROZ01(), Zapis_HX_F_CISROZ02(),
        Zapis_HX_F_CISSUKLROZ01(), Zapis_HX_F_CISSUKLROZ02(), Zapis_HX_F_CISNAC03(), Zapis_HX_F_CISNAC04(),
        Zapis_HX_F_CISSUKLNAC03(), Zapis_HX_F_CISSUKLNAC04(), Zapis_HX_F_CISZRU01(), Zapis_HX_F_CISZRU02(),
        Zapis_HX_F_CISSUKLZRU01(), Zapis_HX_F_CISSUKLZRU02(), Zapis_HX_F_CISSMAZ01(), Zapis_HX_F_CISSMAZ02(),
        Zapis_HX_F_CISSUKLSMAZ01(), Zapis_HX_F_CISSUKLSMAZ02(), Zapis_HX_F_AKTKODY02()})
    k.zapis(z);
  // The action ignores its string argument. False selects the mode in which the user picks the
  // folder, so none is passed.
  k.zapis(Zapis_HX_F_CISAKT01(), [](const QString &) { AktualizaceCiselniku(false); });
  k.zapis(Zapis_HX_F_AKTKODY01(), [](const QString &) { AktualizaceHodnotKodu(); });
  // Opening this entry runs the whole life of the settings window inside the action: create, use
  // if the creation succeeded, release.
  k.zapis(Zapis_HX_F_NASTCISAKT01(), [](const QString &) {
    Vytvor_HX_F_NASTCISAKT01();
    if (HX_F_NASTCISAKT01)
      HX_F_NASTCISAKT01->NastavAktualizaciCiselniku();
    Uvolni_HX_F_NASTCISAKT01();
  });
  k.zapis(Zapis_HX_F_CISSUKLNASTAKT01(), [](const QString &) {
    Vytvor_HX_F_CISSUKLNASTAKT01();
    if (HX_F_CISSUKLNASTAKT01)
      HX_F_CISSUKLNASTAKT01->NastavAktualizaciCiselniku();
    Uvolni_HX_F_CISSUKLNASTAKT01();
  });
  // Until the codebook windows offer the maintenance of their own kind, the main menu reaches it through
  // the first window of each operation, after a pick of the kind.
  struct Udrzba {
    hx::session::TZapisOkna zapis;
    TRodina rodina;
    const char *titulek;
    // A plain function pointer, so a table row can hold either a function's address or a lambda
    // without captures; a capturing lambda would not convert.
    bool (*operace)(TRodina, const QString &);
    // Passed on to the pick of the kind; true just in the two rows that wipe a codebook's
    // contents.
    bool jenVymaz;
  };
  // Each row ties a window's entry to its family, the caption of the pick and the operation to
  // run. InformaceOVerzich and ExportRozdilu return nothing, so their rows wrap them in lambdas
  // returning true to fit the common signature; the opening action discards that result anyway.
  const Udrzba udrzba[] = {
      {Zapis_HX_F_CISNAC01(), TRodina::VZP, "Načtení číselníku VZP", &NacteniCiselniku, false},
      {Zapis_HX_F_CISSUKLNAC01(), TRodina::SUKL, "Načtení číselníku SÚKL", &NacteniCiselniku, false},
      {Zapis_HX_F_CISINF01(), TRodina::VZP, "Informace o verzích číselníku VZP",
       [](TRodina r, const QString &t) { InformaceOVerzich(r, t); return true; }, false},
      {Zapis_HX_F_CISSUKLINF01(), TRodina::SUKL, "Informace o verzích číselníku SÚKL",
       [](TRodina r, const QString &t) { InformaceOVerzich(r, t); return true; }, false},
      {Zapis_HX_F_CISROZ01(), TRodina::VZP, "Export rozdílového souboru číselníku VZP",
       [](TRodina r, const QString &t) { ExportRozdilu(r, t); return true; }, false},
      {Zapis_HX_F_CISSUKLROZ01(), TRodina::SUKL, "Export rozdílového souboru číselníku SÚKL",
       [](TRodina r, const QString &t) { ExportRozdilu(r, t); return true; }, false},
      {Zapis_HX_F_CISNAC03(), TRodina::VZP, "Import rozdílového souboru číselníku VZP", &ImportRozdilu, false},
      {Zapis_HX_F_CISSUKLNAC03(), TRodina::SUKL, "Import rozdílového souboru číselníku SÚKL", &ImportRozdilu, false},
      {Zapis_HX_F_CISZRU01(), TRodina::VZP, "Rušení číselníku VZP", &RuseniCiselniku, false},
      {Zapis_HX_F_CISSUKLZRU01(), TRodina::SUKL, "Rušení číselníku SÚKL", &RuseniCiselniku, false},
      {Zapis_HX_F_CISSMAZ01(), TRodina::VZP, "Výmaz obsahu číselníku VZP", &VymazObsahuCiselniku, true},
      {Zapis_HX_F_CISSUKLSMAZ01(), TRodina::SUKL, "Výmaz obsahu číselníku SÚKL", &VymazObsahuCiselniku, true},
  };
  for (const Udrzba &u : udrzba) {
    // The action outlives this function while the table does not, so the row's fields are copied
    // into locals and captured by value. Capturing u by reference would leave the action with a
    // dangling reference.
    const TRodina rodina = u.rodina;
    const QString titulek = QString::fromUtf8(u.titulek);
    const auto operace = u.operace;
    const bool jenVymaz = u.jenVymaz;
    k.zapis(u.zapis, [rodina, titulek, operace, jenVymaz](const QString &) {
      // An empty kind means nothing was picked, and the operation is then not started.
      if (const QString typ = VyberDruhuCiselniku(rodina, titulek, jenVymaz); !typ.isEmpty())
        operace(rodina, typ);
    });
  }
  // The entry for an automatic update from outside the menu: true selects automatic mode, and the
  // caller supplies the folder.
  hx::session::vstupyOken().aktualizujCiselniky = [](const QString &slozka) { AktualizaceCiselniku(true, slozka); };
}

// The locals carry the confirmed values from the dialog to the loader. The dialog is released
// before the loader window is created, and a refused dialog returns false without creating the
// loader.
bool NacteniCiselniku(TRodina rodina, const QString &typ) {
  qint32 verze = 0;
  TDateTime od, doDne;
  QString soubor;
  // The drug-agency windows pass no code page: their files are read as Windows-1250.
  QString kodovani;
  if (rodina == TRodina::VZP) {
    if (!zadani(HX_F_CISNAC01, &Vytvor_HX_F_CISNAC01, &Uvolni_HX_F_CISNAC01, typ, verze, od, doDne, soubor, kodovani))
      return false;
    return nacti(HX_F_CISNAC02, &Vytvor_HX_F_CISNAC02, &Uvolni_HX_F_CISNAC02, typ, verze, od, doDne, soubor, kodovani);
  }
  if (!zadani(HX_F_CISSUKLNAC01, &Vytvor_HX_F_CISSUKLNAC01, &Uvolni_HX_F_CISSUKLNAC01, typ, verze, od, doDne, soubor,
              kodovani))
    return false;
  return nacti(HX_F_CISSUKLNAC02, &Vytvor_HX_F_CISSUKLNAC02, &Uvolni_HX_F_CISSUKLNAC02, typ, verze, od, doDne, soubor,
               kodovani);
}

void InformaceOVerzich(TRodina rodina, const QString &typ) {
  if (rodina == TRodina::VZP) {
    Vytvor_HX_F_CISINF01();
    if (HX_F_CISINF01)
      HX_F_CISINF01->ZobrazVerze(typ);
    Uvolni_HX_F_CISINF01();
    return;
  }
  Vytvor_HX_F_CISSUKLINF01();
  if (HX_F_CISSUKLINF01)
    HX_F_CISSUKLINF01->ZobrazVerze(typ);
  Uvolni_HX_F_CISSUKLINF01();
}

// One window of a twin pair for the family, created, used and released around the call.
template <class Vzp, class Sukl, class Volani>
auto proOkno(TRodina rodina, Vzp *&vzp, void (*vytvorVzp)(), void (*uvolniVzp)(), Sukl *&sukl, void (*vytvorSukl)(),
             void (*uvolniSukl)(), Volani volani) {
  // Just the chosen family's window is created and released; the other pointer stays untouched.
  // Both branches must yield the same type, as the function's return type is deduced from them.
  if (rodina == TRodina::VZP) {
    vytvorVzp();
    // A window that was not created gives the default value of the call's result, false for a
    // bool. The decltype operand is not evaluated, so the null pointer is not dereferenced there.
    // The result is stored before the release, which is why volani must return a value and not
    // void.
    const auto v = vzp ? volani(*vzp) : decltype(volani(*vzp))();
    uvolniVzp();
    return v;
  }
  vytvorSukl();
  const auto v = sukl ? volani(*sukl) : decltype(volani(*sukl))();
  uvolniSukl();
  return v;
}

// Expands to the six window arguments of proOkno in its parameter order. For CISROZ01 and
// CISSUKLROZ01 it gives HX_F_CISROZ01, &Vytvor_HX_F_CISROZ01, &Uvolni_HX_F_CISROZ01, then the same
// three for CISSUKLROZ01.
#define HX_DVOJICE(VZP, SUKL)                                                                                    \
  HX_F_##VZP, &Vytvor_HX_F_##VZP, &Uvolni_HX_F_##VZP, HX_F_##SUKL, &Vytvor_HX_F_##SUKL, &Uvolni_HX_F_##SUKL

void ExportRozdilu(TRodina rodina, const QString &typ) {
  qint32 verze = 0;
  QString soubor;
  bool prepsat = true, plna = false;
  int typExport = 0;
  if (!proOkno(rodina, HX_DVOJICE(CISROZ01, CISSUKLROZ01), [&](OknoZadaniExportu &d) {
        return d.ZadaniExportRozdilu(typ, verze, soubor, prepsat, typExport, plna);
      }))
    return;
  // The true returned here only satisfies proOkno, which must store a result; it says nothing
  // about whether the export succeeded.
  proOkno(rodina, HX_DVOJICE(CISROZ02, CISSUKLROZ02), [&](OknoExportu &o) {
    o.VyexportujRozdily(typ, verze, soubor, prepsat, typExport, plna);
    return true;
  });
}

bool ImportRozdilu(TRodina rodina, const QString &typ) {
  QString soubor;
  if (!proOkno(rodina, HX_DVOJICE(CISNAC03, CISSUKLNAC03),
               [&](OknoZadaniImportu &d) { return d.ZadaniImportRozdilu(typ, soubor); }))
    return false;
  // The import window requires both outputs, but this interactive path does not pass them on to
  // its caller.
  bool opozdena = false;
  TDateTime od;
  return proOkno(rodina, HX_DVOJICE(CISNAC04, CISSUKLNAC04),
                 [&](OknoImportu &o) { return o.NaimportujRozdily(typ, soubor, false, opozdena, od); });
}

// The version chosen in the first window is the one the second window drops; verze is only
// meaningful once the dialog has returned true.
bool RuseniCiselniku(TRodina rodina, const QString &typ) {
  qint32 verze = 0;
  if (!proOkno(rodina, HX_DVOJICE(CISZRU01, CISSUKLZRU01),
               [&](OknoVolbyRuseni &d) { return d.RuseniCiselniku(typ, verze); }))
    return false;
  return proOkno(rodina, HX_DVOJICE(CISZRU02, CISSUKLZRU02),
                 [&](OknoRuseni &o) { return o.ZrusCiselnik(typ, verze, false); });
}

bool VymazObsahuCiselniku(TRodina rodina, const QString &typ) {
  if (!proOkno(rodina, HX_DVOJICE(CISSMAZ01, CISSUKLSMAZ01), [&](OknoVolbyVymazu &d) { return d.VymazCiselniku(typ); }))
    return false;
  return proOkno(rodina, HX_DVOJICE(CISSMAZ02, CISSUKLSMAZ02),
                 [&](OknoVymazu &o) { return o.VymazCiselnik(typ, false); });
}

// Skips the import dialog, since the file is already known, and hands the two outputs to the
// caller. If the window cannot be created they keep the caller's values and the result is false.
bool ImportRozdiluAutomaticky(TRodina rodina, const QString &typ, const QString &soubor, bool &opozdena,
                              TDateTime &minDatPlatnosti) {
  return proOkno(rodina, HX_DVOJICE(CISNAC04, CISSUKLNAC04), [&](OknoImportu &o) {
    return o.NaimportujRozdily(typ, soubor, true, opozdena, minDatPlatnosti);
  });
}

#undef HX_DVOJICE

void AktualizaceCiselniku(bool rezimAutomat, const QString &slozka) {
  Vytvor_HX_F_CISAKT01();
  if (HX_F_CISAKT01) {
    // The update window gets its import step as a function pointer, which must be set before
    // AktualizujCiselniky starts the run.
    HX_F_CISAKT01->importuj = &ImportRozdiluAutomaticky;
    HX_F_CISAKT01->AktualizujCiselniky({rezimAutomat, slozka});
  }
  Uvolni_HX_F_CISAKT01();
}

void AktualizaceHodnotKodu() {
  THX_F_AKTKODY02_Nastaveni nastaveni;
  Vytvor_HX_F_AKTKODY01();
  // nastaveni is filled by the dialog and outlives it, so the settings window can be released
  // before the engine window is created.
  const bool ok = HX_F_AKTKODY01 && HX_F_AKTKODY01->ZadaniAktualizaceKodu(nastaveni);
  Uvolni_HX_F_AKTKODY01();
  if (!ok)
    return;
  Vytvor_HX_F_AKTKODY02();
  if (HX_F_AKTKODY02)
    HX_F_AKTKODY02->AktualizujKody(nastaveni);
  Uvolni_HX_F_AKTKODY02();
}

} // namespace hx::ciselniky
