// What the register's windows take from subsystems built after them: the insurer's online checks, the
// e-prescription check of a patient's data, and windows of the register not built yet. Those modules install
// the slots when they register their windows; an empty slot is a service that does not exist yet, and the
// register goes on without it.
#pragma once

#include "core/data/records_patients.h"

#include <QtCore/QStringList>

#include <functional>

namespace hx::registr {

struct SluzbyRegistru {
  /// `JeKontrolaB2BPovolenaNaPC`: this computer may ask the insurer's online services.
  std::function<bool()> jeKontrolaB2BPovolenaNaPC;
  /// `KontrolaStavuPojisteniB2B`: true when the insurer confirms the insurance on the day. Otherwise the
  /// service has told the user why; with `sOtazkou` it asked "Pokračovat?" and `odmitnuto` is true for No.
  std::function<bool(const QString &cisPojist, const QString &kodPoj, const QString &druhPojisteni, bool sOtazkou,
                     TDateTime den, const QString &prijmeni, bool &odmitnuto)>
      kontrolaStavuPojisteniB2B;
  /// `KontrolaStavuSmlouvyB2B`: true when the provider's contract is valid on the day; as above otherwise.
  std::function<bool(const QString &icp, const QString &odbornost, bool sOtazkou, TDateTime den, bool &odmitnuto)>
      kontrolaStavuSmlouvyB2B;
  /// `ZkontrolujUdajePacienta_eRp`: the findings of the e-prescription check of the patient's data, one line
  /// each; true when there is none.
  std::function<bool(const TRec_Kartoteka &pacient, QStringList &zpravy)> zkontrolujUdajePacienta_eRp;
  /// `THX_F_REG_KONB2B.KontrolaRegistraci`: the online registration check of the patient, modally.
  std::function<void(const TRec_Kartoteka &pacient)> kontrolaRegistraci;
};

SluzbyRegistru &sluzbyRegistru();

} // namespace hx::registr
