// What the filters of the patient card's pages share: the age and validity of records, the scope of
// text templates and the planning horizon of vaccinations and checks.
#pragma once

#include "ui/filtry/filtry.h"

namespace hx::ui::filtr {

/// Records not older than a number of days and only valid ones, over one date column and one
/// cancellation column.
class FiltrStari {
public:
  qint32 TypStari = 0; ///< 1 all; 2 not older than `StariDni` days
  qint32 StariDni = 0;
  qint32 Platnost = 0; ///< 1 all; 2 only valid records

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;

protected:
  /// "Stari_Dni" is read only when "Vyber_Stari" was stored; without it all records, and 365 days.
  void nactiStari(const Cteni &c);
  void ulozStari(const Zapis &z) const;
  /// Without stored settings all records.
  void nactiPlatnost(const Cteni &c);
  void ulozPlatnost(const Zapis &z) const;
  QString sestav(const QString &sloupecData, const QString &sloupecNeplatnosti) const;
};

/// Text templates and recipes by their scope.
class FiltrRozsahuVzoru {
public:
  qint32 Typ = 0;
  qint32 Platnost = 0; ///< scope: 1 all; 2 global; 3 of the workplace `Pracoviste`; 4 of the user `UserName`
  QString UserName;
  QString Pracoviste;

protected:
  /// The scope, the user and the workplace; without stored settings all templates.
  void nactiRozsah(const Cteni &c);
  void ulozRozsah(const Zapis &z) const;
  /// The scope element, with the user column qualified by the list's alias.
  QString podminkaRozsahu(const QString &alias) const;
};

/// The planning horizon of the vaccinations and periodic checks frames: 1 the coming year, 9 up to a
/// given day; and whether missed ones from some days back are shown. Every value absent or unreadable
/// gives the default: the coming year, today, shown, 30 days.
void nactiHranici(const Cteni &c, const QString &nazevHranice, qint32 &typ, TDateTime &hranice, bool &zmeskane,
                  qint32 &doba);
void ulozHranici(const Zapis &z, const QString &nazevHranice, qint32 typ, TDateTime hranice, bool zmeskane,
                 qint32 doba);

} // namespace hx::ui::filtr
