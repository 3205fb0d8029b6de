// The rows of the patient lists as a table model.
#include "patients/register/model_kartoteky.h"

namespace hx::registr {

TRec_Kartoteka PacientZRadku(const TRec_RadekKartoteky &r) {
  TRec_Kartoteka p;
  p.id = r.id;
  p.archiv = r.archiv;
  p.titul = r.titul;
  p.prijmeni = r.prijmeni;
  p.jmeno = r.jmeno;
  p.titulZa = r.titulZa;
  p.rodCis = r.rodCis;
  p.kodPoj = r.kodPoj;
  p.tUlice = r.tUlice;
  p.tObec = r.tObec;
  p.tPSC = r.tPSC;
  p.tTelefon = r.tTelefon;
  p.tMobTelefon = r.tMobTelefon;
  p.tEmail = r.tEmail;
  p.kontrolaPoj = r.kontrolaPoj;
  return p;
}

} // namespace hx::registr
