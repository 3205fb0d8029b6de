// What the filters of the patient card's pages share: the age and validity of records, the scope of
// text templates and the planning horizon of vaccinations and checks.
#include "ui/filtry/filtry_karty.h"

#include "core/common/HX_U_FCE_SQL.h"

namespace hx::ui::filtr {

// Loads and saves groups of list settings under named parameters and turns two of them into SQL
// conditions. FiltrStari goes from stored parameters to public fields and, through sestav, to a
// condition on age and validity; FiltrRozsahuVzoru does the same for the scope of a template.
// nactiHranici and ulozHranici move the planning horizon between the storage and the caller's
// variables. A load and its save must use the same parameter names, or a saved choice is not found
// again.
void FiltrStari::nactiStari(const Cteni &c) {
  if (c.existuje(QStringLiteral("Vyber_Stari"))) {
    c.ctiCislo(QStringLiteral("Vyber_Stari"), TypStari);
    c.ctiCislo(QStringLiteral("Stari_Dni"), StariDni);
  } else {
    TypStari = 1;
    StariDni = 365;
  }
}

void FiltrStari::ulozStari(const Zapis &z) const {
  z.ulozCislo(QStringLiteral("Vyber_Stari"), TypStari);
  z.ulozCislo(QStringLiteral("Stari_Dni"), StariDni);
}

void FiltrStari::nactiPlatnost(const Cteni &c) { c.ctiCislo(QStringLiteral("Vyber_Platnosti"), Platnost, 1); }

void FiltrStari::ulozPlatnost(const Zapis &z) const { z.ulozCislo(QStringLiteral("Vyber_Platnosti"), Platnost); }

void FiltrStari::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  nactiStari(c);
  nactiPlatnost(c);
}

void FiltrStari::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  ulozStari(z);
  ulozPlatnost(z);
}

// The cutoff day itself still counts: with today 15 March 2024 and StariDni = 30 the limit is 14
// February. A TypStari or Platnost other than 2 adds no element.
QString FiltrStari::sestav(const QString &sloupecData, const QString &sloupecNeplatnosti) const {
  QStringList prvky;
  if (TypStari == 2)
    prvky.append(QStringLiteral("(%1 >= %2)").arg(sloupecData, FormatujSQLDatum(dnes().addDays(-StariDni))));
  if (Platnost == 2)
    prvky.append(podminkaNeplatnosti(sloupecNeplatnosti));
  return spojNeprazdne(prvky);
}

void FiltrRozsahuVzoru::nactiRozsah(const Cteni &c) {
  c.ctiCislo(QStringLiteral("Vyber_Platnosti"), Platnost, 1);
  c.ctiText(QStringLiteral("Vyber_UserName"), UserName, QString());
  c.ctiText(QStringLiteral("Vyber_Pracoviste"), Pracoviste, QString());
}

void FiltrRozsahuVzoru::ulozRozsah(const Zapis &z) const {
  z.ulozCislo(QStringLiteral("Vyber_Platnosti"), Platnost);
  z.ulozText(QStringLiteral("Vyber_UserName"), UserName);
  z.ulozText(QStringLiteral("Vyber_Pracoviste"), Pracoviste);
}

// The stored platnost is two less than the chosen scope: 2 looks for 0, 3 for 1 and 4 for 2. Scope
// 1 and any unknown value give an empty text, so nothing is restricted.
QString FiltrRozsahuVzoru::podminkaRozsahu(const QString &alias) const {
  switch (Platnost) {
  case 2:
    return QStringLiteral("(platnost = 0)");
  case 3:
    return QStringLiteral("((platnost = 1) and (kod_prac = %1))").arg(FormatujSQLRetezec(Pracoviste));
  case 4:
    return QStringLiteral("((platnost = 2) and (%1.UserName = %2))").arg(alias, FormatujSQLRetezec(UserName));
  default:
    return QString();
  }
}

void nactiHranici(const Cteni &c, const QString &nazevHranice, qint32 &typ, TDateTime &hranice, bool &zmeskane,
                  qint32 &doba) {
  c.ctiCislo(QStringLiteral("Vyber_TypHranice"), typ, 1, 1);
  // Taken once, so that the absent and the unreadable case fall back to the same day.
  const TDateTime dnesni = dnes();
  c.ctiDatum(nazevHranice, hranice, dnesni, dnesni);
  c.ctiBool(QStringLiteral("Vyber_ZobrazovatZmeskane"), zmeskane, true, true);
  c.ctiCislo(QStringLiteral("Vyber_DobaZmeskani"), doba, 30, 30);
}

void ulozHranici(const Zapis &z, const QString &nazevHranice, qint32 typ, TDateTime hranice, bool zmeskane,
                 qint32 doba) {
  z.ulozCislo(QStringLiteral("Vyber_TypHranice"), typ);
  z.ulozDatum(nazevHranice, hranice);
  z.ulozBool(QStringLiteral("Vyber_ZobrazovatZmeskane"), zmeskane);
  z.ulozCislo(QStringLiteral("Vyber_DobaZmeskani"), doba);
}

} // namespace hx::ui::filtr
