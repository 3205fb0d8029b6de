// Safe calls of the desk callbacks a page keeps, and the sequence that brings a page to the front.
#include "core/data/HX_U_FCE_CallBack.h"

namespace hx::data {

// A page must not fail because of its host: an unset callback is skipped and whatever a callback throws
// ends there.

bool StranaDesky::pacientOtevren() const {
  try {
    return GetPacientOtevren && GetPacientOtevren();
  } catch (...) {
    return false;
  }
}

bool StranaDesky::deaktivaceAktualniStrany() const {
  try {
    return !DeaktivaceAktualniStrany || DeaktivaceAktualniStrany();
  } catch (...) {
    return true;
  }
}

void StranaDesky::skrytiAktualniStrany() const {
  try {
    if (SkrytiAktualniStrany)
      SkrytiAktualniStrany();
  } catch (...) {
  }
}

void StranaDesky::zobrazeniStrany(const QString &pageCaption) const {
  try {
    if (ZobrazeniStrany)
      ZobrazeniStrany(pageCaption);
  } catch (...) {
  }
}

void StranaDesky::aktivaceStrany(const QString &pageCaption) const {
  try {
    if (AktivaceStrany)
      AktivaceStrany(pageCaption);
  } catch (...) {
  }
}

void StranaDesky::prenesDopredu(const QString &pageCaption) const {
  try {
    if (DeaktivaceAktualniStrany)
      DeaktivaceAktualniStrany();
    if (SkrytiAktualniStrany)
      SkrytiAktualniStrany();
    if (ZobrazeniStrany)
      ZobrazeniStrany(pageCaption);
  } catch (...) {
    return;
  }
  aktivaceStrany(pageCaption);
}

} // namespace hx::data
