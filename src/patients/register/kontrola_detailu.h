// The checks of the patient detail before its save, in their order and without the window: each names the first
// fault's message and control, asks its questions through the caller and calls the online checks it needs.
#pragma once

#include "patients/register/ulozeni.h"

#include <QtSql/QSqlDatabase>

#include <functional>

namespace hx::registr {

/// What the checks read of the form beyond its records.
struct PoleKontroly {
  /// The postcodes as typed, the mask's blanks and placeholders included.
  QString tPSC, pPSC, zPSC;
  bool pacientVPeci = false;
  /// The first registration control open to the user, where an incomplete registration is shown (none: empty).
  QString poleRegistrace;
  /// The name control standing first, where the e-prescription question leaves the focus.
  QString prvniJmeno;
};

/// A question of a check: its caption, its text and whether No is the default answer.
struct OtazkaKontroly {
  QString titulek;
  QString text;
  bool vychoziNe = true;
};

struct KontrolaDetailu {
  KontrolaDetailu(const QSqlDatabase &spojeni, const StavDetailu &s, const FormularDetailu &f)
      : db(spojeni), stav(s), form(f) {}
  QSqlDatabase db;
  const StavDetailu &stav;
  const FormularDetailu &form;
  PoleKontroly pole;
  /// Asks the user; true for Yes.
  std::function<bool(const OtazkaKontroly &)> zeptej;
  TDateTime dnes = TDateTime::today();
};

/// The outcome of the checks: `ok`, or the fault's message (empty where a question or an online check has
/// already told the user and only the control is focused) and control (object name; empty for none);
/// `znovu` asks for the whole save to run anew (a requester was just created for the own doctor).
struct VysledekKontroly {
  bool ok = true;
  QString text;
  QString pole;
  bool znovu = false;
};

/// The detail's checks before the save, each in turn until the first that refuses.
VysledekKontroly KontrolaUdaju(const KontrolaDetailu &k);

/// The postcode as typed is empty or five digits (blanks and placeholders aside).
bool PlatnePSC(const QString &psc);

} // namespace hx::registr
