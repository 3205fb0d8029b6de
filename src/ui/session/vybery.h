// The pickers of the codebook browsers and the certificate store that the user detail uses. Their
// modules sit above this one and install the slots at start; an empty slot answers "nothing chosen".
#pragma once

#include "core/data/records_flow.h"
#include "core/data/records_practice.h"

#include <QtCore/QString>

#include <functional>

namespace hx::session {

struct SluzbyVyberu {
  /// The doctors codebook as a modal picker: true and the chosen row when the user chose one.
  std::function<bool(TRec_CisLek &rec)> VyberCisLek;
  std::function<bool(TRec_CisVar &rec)> VyberCisVar;
  std::function<bool(TRec_CisOrd &rec)> VyberCisOrd;
  /// The workplaces codebook.
  std::function<bool(TRec_CisPrac &rec)> VyberCisPrac;
  std::function<bool(TRec_CisPSym &rec)> VyberCisPSym;
  /// The requesters of care; `kod_icl` brings the initial search.
  std::function<bool(TRec_CisZad &rec)> VyberCisZad;
  /// The patient groups of the workplace in `pracoviste`.
  std::function<bool(TRec_CisSkupPac &rec)> VyberCisSkupPac;
  /// The municipalities, with their postcode and name.
  std::function<bool(TRec_CisObce &rec)> VyberCisObce;
  /// `THX_F_ZAD03.NovyZadatel`: the requester detail creating a requester pre-filled from the record (`kod_icl`,
  /// `datz`, `datu`, `naz`); true and the saved row when the user saved it.
  std::function<bool(TRec_CisZad &rec)> NovyZadatel;
  /// The certificate pick for a purpose, with the given serial number preselected; true and the
  /// chosen serial number when one was picked.
  std::function<bool(const QString &ucel, QString &serioveCislo)> VyberCertifikatModal;
  /// The information window of the certificate with the serial number; false when no store has it.
  std::function<bool(const QString &serioveCislo)> ZobrazInformaceOCertifikatu;
};

/// The process's one set of pickers.
SluzbyVyberu &sluzbyVyberu();

} // namespace hx::session
