// The check of an insurer's list of registered insured persons against the card file, without its windows: the
// list's header and items (code page 852), and the differences both ways.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <functional>

namespace hx::registr {

/// The header line "H".
struct TZahlavi {
  QString Htyp, Hicp, Hpup, Hrok, Hmes, Hden;
};

/// An item line "I".
struct TpVeta {
  QString Ityp, Ipor, Ivs, Ipri, Ijme, Icip, Iduod, Icpo;
};

/// One item of the list as compared.
struct TPolozkaSeznamu {
  qint32 por = 0;
  qint32 vs = 0;
  QString pri, jme, cip;
  TDateTime duod;
  QString cpo;
  qint32 icp = 0;
  TDateTime dats;
  QString chyba; ///< "-" when the card file has no registration on the list's day
};

/// One line of the print of differences (the dataset "Rozdíly v registracích").
struct TRozdilRegistrace {
  QString prijmeni, jmeno, rodcis;
  TDateTime duod;
  QString kodpoj;
  qint32 kodIcl = 0;
  TDateTime dats;
  QString chyba; ///< "1" missing in the card file, "2" registered in the card file but missing from the list
};

/// The list as read: the first header, the list's day, and the items of the first item's insurer.
struct TSeznamRegistrovanych {
  TZahlavi zahlavi;
  bool maZahlavi = false;
  TDateTime den; ///< 0 when the header gives no valid date
  QString pojistovna;
  QList<TPolozkaSeznamu> polozky;
};

/// A line as the list is read: trimmed at both ends, its Czech letters taken from code page 852, then cut at the
/// fixed positions.
QString PripravRadkuSeznamu(const QByteArray &radka);

/// Reads the list line after line. False at a line whose numbers (`Hicp`, `Ipor`, `Ivs`) are no whole numbers,
/// with the message naming the line and the field.
class CteniSeznamu {
public:
  bool pridejRadku(const QByteArray &radka, QString &chyba);
  const TSeznamRegistrovanych &seznam() const { return m_seznam; }

private:
  TSeznamRegistrovanych m_seznam;
  qint32 m_icp = 0;
  int m_cislo = 0;
};

bool NactiSeznamRegistrovanych(const QByteArray &obsah, TSeznamRegistrovanych &seznam, QString &chyba);

/// Compares the list with the accepted registrations of its insurer and doctor (patients not archived) valid on
/// the list's day: the items not registered are marked "-" and printed as "1", the registrations missing from the
/// list as "2". The print lines sorted by error, surname and first name. Runs in the caller's connection.
QList<TRozdilRegistrace> PorovnejSeznam(const QSqlDatabase &db, TSeznamRegistrovanych &seznam,
                                        const std::function<void(int, int)> &prubeh = {});

} // namespace hx::registr
