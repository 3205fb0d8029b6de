// The user's default values of a form, kept in table UsersVychoziNastaveniFormularu.
#pragma once

#include "core/data/records_practice.h"

class QWidget;

/// Stores the form's values: a new row without asking, an existing one only after the user confirms.
/// True when stored. Server errors are thrown (EHX_Databaze).
bool UlozVychoziHodnotyFormulare(const TRec_UsersVychoziNastaveniFormularu &rec, QWidget *rodic = nullptr);
/// True and `dataFormulare` filled when the user has values for the form; otherwise false, with an
/// information box when `zobrazitZpravu` is set.
bool NactiVychoziHodnotyFormulare(TRec_UsersVychoziNastaveniFormularu &rec, bool zobrazitZpravu, QWidget *rodic = nullptr);
/// Deletes the form's values after the user confirms; true when deleted.
bool ZrusVychoziHodnotyFormulare(const TRec_UsersVychoziNastaveniFormularu &rec, QWidget *rodic = nullptr);
