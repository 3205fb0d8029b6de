// The patient register's windows in the window catalogue, with the slots the register fills for other modules.
#include "patients/register/okna_registru.h"

#include "codebooks/browse/sluzby_prohlizecu.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "patients/register/HX_F_HISPOJ01.h"
#include "patients/register/HX_F_HISREG01.h"
#include "patients/register/HX_F_KAP03.h"
#include "patients/register/HX_F_REG04.h"
#include "patients/register/HX_F_REG06.h"
#include "patients/register/HX_F_REG08.h"
#include "patients/register/HX_U_KAP01.h"
#include "patients/register/HX_U_KAP02.h"
#include "patients/register/HX_U_NAPPOJ01.h"
#include "patients/register/HX_U_POJ01.h"
#include "patients/register/HX_U_POJ02.h"
#include "patients/register/HX_U_POJ03.h"
#include "patients/register/HX_U_POJ04.h"
#include "patients/register/HX_U_REG01.h"
#include "patients/register/HX_U_REG02.h"
#include "patients/register/HX_U_REG03.h"
#include "patients/register/HX_U_REG_KONB2B.h"
#include "patients/register/sluzby_registru.h"
#include "print/HX_U_REP01.h"

#include <QtCore/QFile>

namespace hx::registr {

namespace {

/// The insurers' pick (`VyberCisPoj`): the list borrowed when the user has it open, created for the pick otherwise.
bool vyberPojistovny(TRec_CisPoj &rec) {
  // Whether the list is open has to be read before the create call below, since afterwards a
  // borrowed window and one made for this pick look the same.
  const bool otevreny = JeOtevrenyFormular(QStringLiteral("HX_F_POJ01"));
  Vytvor_HX_F_POJ01();
  // The global pointer is tested because creation may leave it null; the result is then false, as
  // for a pick that was not made.
  const bool ok = HX_F_POJ01 && HX_F_POJ01->VyberCiselnikModal(rec);
  // Only a window created for this pick is released, whatever the answer was; a list the user
  // already had open stays with him.
  if (!otevreny)
    Uvolni_HX_F_POJ01();
  return ok;
}

} // namespace

void RegistrujOknaRegistru() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  // Where an entry passes a function, that function opens the window: it creates it, tests the
  // global pointer and calls the window's own entry method. The text argument is not used.
  k.zapis(Zapis_HX_F_REG01(), [](const QString &) {
    Vytvor_HX_F_REG01();
    if (HX_F_REG01)
      HX_F_REG01->ZobrazKartoteku();
  });
  // The two hooks hang on the record entered just above, so this lookup has to follow that call.
  // Both read the global pointer when they run, not now: without a register window the workplace
  // change answers false and the assignment change does nothing.
  if (hx::session::TOknoKatalogu *r = k.najdi(QStringLiteral("HX_F_REG01"))) {
    r->zmenaPracoviste = [] { return HX_F_REG01 && HX_F_REG01->ZmenaPracoviste(); };
    r->zmenaPrirazeni = [] {
      if (HX_F_REG01)
        HX_F_REG01->ZmenaPrirazeni();
    };
  }
  k.zapis(Zapis_HX_F_REG02());
  k.zapis(Zapis_HX_F_REG03());
  k.zapis(Zapis_HX_F_HISPOJ01());
  k.zapis(Zapis_HX_F_HISREG01());

  k.zapis(Zapis_HX_F_POJ01(), [](const QString &) {
    Vytvor_HX_F_POJ01();
    if (HX_F_POJ01)
      HX_F_POJ01->ZobrazCiselnik();
  });
  k.zapis(Zapis_HX_F_POJ02());
  k.zapis(Zapis_HX_F_POJ03());
  k.zapis(Zapis_HX_F_POJ04());
  k.zapis(Zapis_HX_F_REG04(), [](const QString &) { ExportRodnychCisel(); });
  k.zapis(Zapis_HX_F_REG05());
  k.zapis(Zapis_HX_F_REG06(), [](const QString &) { ImportRodnychCisel(); });
  k.zapis(Zapis_HX_F_REG07());
  k.zapis(Zapis_HX_F_REG08(), [](const QString &) { KontrolaRegistraciPacientu(); });
  k.zapis(Zapis_HX_F_REG09());
  k.zapis(Zapis_HX_F_REG_KONB2B());
  k.zapis(Zapis_HX_F_KAP01(), [](const QString &) {
    Vytvor_HX_F_KAP01();
    if (HX_F_KAP01)
      HX_F_KAP01->PodminkyVypoctuKapitace();
  });
  k.zapis(Zapis_HX_F_KAP02());
  k.zapis(Zapis_HX_F_KAP03(), [](const QString &) {
    Vytvor_HX_F_KAP03();
    if (HX_F_KAP03)
      HX_F_KAP03->PodminkySestaveniDokladu();
  });
  k.zapis(Zapis_HX_F_KAP04());
  // The repair window lives for one call: it is released as soon as `NapravaPojisteni` returns, so
  // nothing may keep a pointer to it.
  k.zapis(Zapis_HX_F_NAPPOJ01(), [](const QString &) {
    Vytvor_HX_F_NAPPOJ01();
    if (HX_F_NAPPOJ01)
      HX_F_NAPPOJ01->NapravaPojisteni();
    Uvolni_HX_F_NAPPOJ01();
  });

  SluzbyRegistru &s = sluzbyRegistru();
  s.vyberCisPoj = vyberPojistovny;
  // The codebook pick helpers choose insurers through the same list.
  hx::prohlizece::sluzbyProhlizecu().vyberCisPoj = vyberPojistovny;
  // The caller's list of codes changes only after a successful pick; without one the answer is
  // false and `kody` stays as it was.
  s.pridejKodCisPoj = [](QString &kody) {
    TRec_CisPoj r;
    if (!vyberPojistovny(r))
      return false;
    kody = PridejDoCarkovehoSeznamu(kody, r.kodpoj);
    return true;
  };
  // A window is made for each check and released right after it, as in the insurance repair, so
  // the check has to be complete when the method returns.
  s.kontrolaRegistraci = [](const TRec_Kartoteka &pacient) {
    Vytvor_HX_F_REG_KONB2B();
    if (HX_F_REG_KONB2B)
      HX_F_REG_KONB2B->KontrolaRegistraci(pacient);
    Uvolni_HX_F_REG_KONB2B();
  };

  // The report of wrong birth numbers of the answer import; a report of the same name in the project file wins.
  QFile sestava(QStringLiteral(":/registr/REG07_ChybnaRC.hxs"));
  // When the resource cannot be opened, no report is entered and the program's start goes on.
  if (sestava.open(QIODevice::ReadOnly))
    hx::tisk::ZapisSestavu(QStringLiteral("REG07_ChybnaRC"), sestava.readAll());
}

} // namespace hx::registr
