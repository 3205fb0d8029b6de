// The catalogue entries of the codebook import windows and the load and information sequences.
#include "codebooks/import/okna_importu.h"

#include "codebooks/import/HX_F_CISNAC02.h"
#include "codebooks/import/HX_U_CISINF01.h"
#include "codebooks/import/HX_U_CISNAC01.h"
#include "codebooks/import/HX_U_CISSUKLINF01.h"
#include "codebooks/import/HX_U_CISSUKLNAC01.h"
#include "codebooks/import/HX_U_CISSUKLNAC02.h"

namespace hx::ciselniky {

namespace {

template <class Okno> bool zadani(Okno *&instance, void (*vytvor)(), void (*uvolni)(), const QString &typ,
                                   qint32 &verze, TDateTime &od, TDateTime &doDne, QString &soubor,
                                   QString &kodovani) {
  vytvor();
  const bool ok = instance && instance->ZadaniNacteniCiselniku(typ, verze, od, doDne, soubor, kodovani);
  uvolni();
  return ok;
}

template <class Okno> bool nacti(Okno *&instance, void (*vytvor)(), void (*uvolni)(), const QString &typ, qint32 verze,
                                 TDateTime od, TDateTime doDne, const QString &soubor, const QString &kodovani) {
  vytvor();
  bool ok = false;
  if (instance) {
    instance->NactiCiselnik(typ, verze, od, doDne, soubor, kodovani);
    ok = instance->NacteniDokonceno;
  }
  uvolni();
  return ok;
}

} // namespace

void RegistrujOknaImportu() {
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  for (const hx::session::TZapisOkna &z : {Zapis_HX_F_CISNAC01(), Zapis_HX_F_CISNAC02(), Zapis_HX_F_CISINF01(),
                                           Zapis_HX_F_CISSUKLNAC01(), Zapis_HX_F_CISSUKLNAC02(),
                                           Zapis_HX_F_CISSUKLINF01()})
    k.zapis(z);
}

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

} // namespace hx::ciselniky
