// What the register's windows take from subsystems built after them.
#include "patients/register/sluzby_registru.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "ui/session/vybery.h"

namespace hx::registr {

SluzbyRegistru &sluzbyRegistru() {
  static SluzbyRegistru s;
  return s;
}

namespace {

template <class Rec> bool vyber(const std::function<bool(Rec &)> &slot, Rec &rec) { return slot && slot(rec); }

} // namespace

bool VyberKodCisPoj(QString &kod) {
  TRec_CisPoj r;
  r.kodpoj = kod;
  if (!vyber(sluzbyRegistru().vyberCisPoj, r))
    return false;
  kod = r.kodpoj;
  return true;
}

bool PridejKodCisPoj(QString &kody) {
  const auto &slot = sluzbyRegistru().pridejKodCisPoj;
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

} // namespace hx::registr
