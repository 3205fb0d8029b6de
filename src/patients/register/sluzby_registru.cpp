// What the register's windows take from subsystems built after them.
#include "patients/register/sluzby_registru.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "core/data/HX_U_DM.h"
#include "ui/session/okna_spravy.h"
#include "ui/session/vybery.h"

namespace hx::registr {

// Keeps one set of optional services for the whole program and wraps them, together with pickers
// of other modules, in plain functions for the register's windows. The set is created at the first
// call and shared by reference, so whatever a module installs is seen by later callers. A picker
// wrapper fills a record with the search text, passes it to its slot and copies the choice back.
// An empty slot gives the same answer as a picker closed without a choice.
SluzbyRegistru &sluzbyRegistru() {
  static SluzbyRegistru s;
  return s;
}

namespace {

// The slot is tested first because calling an empty `std::function` throws.
template <class Rec> bool vyber(const std::function<bool(Rec &)> &slot, Rec &rec) { return slot && slot(rec); }

} // namespace

bool VyberKodCisPoj(QString &kod) {
  TRec_CisPoj r;
  r.kodpoj = kod;
  // The picker works on a local record, so a cancelled choice leaves the caller's `kod` as it was.
  // The wrappers below keep the same rule.
  if (!vyber(sluzbyRegistru().vyberCisPoj, r))
    return false;
  kod = r.kodpoj;
  return true;
}

bool PridejKodCisPoj(QString &kody) {
  const auto &slot = sluzbyRegistru().pridejKodCisPoj;
  // This slot edits the caller's text directly, so there is no record to copy back.
  return slot && slot(kody);
}

bool VyberKodCisLek(QString &kod) {
  TRec_CisLek r;
  r.kod_icl = kod;
  if (!vyber(hx::session::sluzbyVyberu().VyberCisLek, r))
    return false;
  kod = r.kod_icl;
  return true;
}

bool VyberKodCisZad(QString &kod) {
  TRec_CisZad r;
  r.kod_icl = kod;
  if (!vyber(hx::session::sluzbyVyberu().VyberCisZad, r))
    return false;
  kod = r.kod_icl;
  return true;
}

bool VyberKodCisMKN(QString &kod) {
  TRec_CisMKN r;
  r.kod = kod;
  if (!vyber(hx::ciselniky::sluzbyCiselniku().vyberCisMKN, r))
    return false;
  kod = r.kod;
  return true;
}

bool VyberKodCisSkupPac(QString &kod, const QString &pracoviste) {
  TRec_CisSkupPac r;
  r.kod = kod;
  r.pracoviste = pracoviste;
  if (!vyber(hx::session::sluzbyVyberu().VyberCisSkupPac, r))
    return false;
  kod = r.kod;
  return true;
}

bool VyberCisObce(QString &psc, QString &nazObce) {
  TRec_CisObce r;
  r.psc = psc;
  r.nazObce = nazObce;
  if (!vyber(hx::session::sluzbyVyberu().VyberCisObce, r))
    return false;
  psc = r.psc;
  nazObce = r.nazObce;
  return true;
}

bool NovyZadatel(const QString &kodIcl, const QString &naz) {
  TRec_CisZad r;
  r.kod_icl = kodIcl;
  r.naz = naz;
  r.datz = TDateTime::today();
  r.datu = TDateTime::openEnd();
  return vyber(hx::session::sluzbyVyberu().NovyZadatel, r);
}

// Needs a stored insurance valid today, whose number, insurer and kind are what the service is
// asked about. Each obstacle ends the check with its own box: a database error, no insurance, no
// service.
void KontrolaPojisteniPacienta(QWidget *okno, const TRec_Kartoteka &p) {
  const QString titulek = QStringLiteral("VZP B2B - Kontrola stavu pojištění");
  TRec_KartotekaPojisteni poj;
  poj.pacId = p.id;
  poj.datz = TDateTime::today();
  bool nalezeno = false;
  try {
    nalezeno = NactiRec_KartotekaPojisteni(poj);
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(okno, QMessageBox::Critical, titulek, e.zprava());
    return;
  }
  if (!nalezeno) {
    hx::session::Zprava(okno, QMessageBox::Warning, titulek, QStringLiteral("Chybí údaje o pojištění pacienta."));
    return;
  }
  const SluzbyRegistru &s = sluzbyRegistru();
  if (!s.kontrolaStavuPojisteniB2B) {
    hx::session::Zprava(okno, QMessageBox::Information, titulek,
                        QStringLiteral("Online kontrola stavu pojištění není v této instalaci k dispozici."));
    return;
  }
  bool odmitnuto = false;
  // Only a confirmation is announced here; on failure the service has already told the user why.
  // It is called without its question, so `odmitnuto` is not evaluated.
  if (s.kontrolaStavuPojisteniB2B(poj.cisPojist, poj.kodPoj, poj.druhPojisteni, false, TDateTime::today(), p.prijmeni,
                                  odmitnuto))
    hx::session::Zprava(okno, QMessageBox::Information, titulek, QStringLiteral("Kontrola stavu pojištění pacienta - OK."));
}

} // namespace hx::registr
