// Printing a request onto its paper form: the type's template and printer, the request's values as the
// template's variables, one copy of each sheet without a dialog.
#pragma once

#include "core/data/records_patients.h"
#include "core/data/records_requests.h"
#include "desk/requests/zadanky_xml.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtCore/QVariant>

class QDomElement;
class QWidget;

namespace hx::desk::zadanky {

/// The type's built-in template used while no template of the type is its default; null for the hospital
/// bacteriology request and the spectacles voucher, which print only with a default template.
QUuid ZalozniSablonaZadanky(const QString &typ);
/// The template to print a request of that type with, and its left and top offsets (mm): the type's default
/// template, else its built-in fallback. False when there is none or it cannot be loaded.
bool NactiTiskovouSablonuZadanky(const QString &typ, QByteArray &sablona, qint32 &levyOkraj, qint32 &horniOkraj);
/// The printer the requests page's settings node names for the type: the default printer unless the type's
/// child says otherwise.
void NactiNastaveniTiskarnyZadanky(const QString &typ, const QDomElement &nastaveni, bool &naVychoziTiskarnu,
                                   QString &zvolenaTiskarna);
/// The value padded or cut to ten characters, one variable each: `nazev`_01 … `nazev`_10.
void NastavZnakovePromenneReportu(QMap<QString, QVariant> &promenne, const QString &nazev, const QString &hodnota);
/// The name of the doctor of that provider number in the doctors' codebook on that day; empty when there is none.
QString ZjistiNazevLekareZadatele(const QString &kod, TDateTime datum);

/// What the print of a request hands its template: the report's name and its variables. Reads the request's
/// content (throws EHX_Zadanka); `pacient` is the desk's open patient.
struct TPromenneTisku {
  QString nazevReportu;
  QMap<QString, QVariant> promenne;
};
TPromenneTisku PromenneTiskuZadanky(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient);

// The print routines. `nastaveni` is the requests page's settings node (it may be null); `vlastnik` the window
// the questions belong to. True when at least one sheet went to the printer; a request that cannot be read, a
// type without a template, or a print error is told to the user and gives false.
#define HX_TISK_ZADANKY(T)                                                                                        \
  bool VytiskniZadanku_DESK16_##T(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient,                       \
                                  const QDomElement &nastaveni, QWidget *vlastnik);
HX_TYPY_ZADANEK(HX_TISK_ZADANKY)
#undef HX_TISK_ZADANKY

/// The print routine of the row's type; an unknown type prints nothing and gives false.
bool VytiskniZadanku(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient, const QDomElement &nastaveni,
                     QWidget *vlastnik);

} // namespace hx::desk::zadanky
