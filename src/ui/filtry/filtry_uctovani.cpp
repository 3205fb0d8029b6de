// What the billing and economics overview filters share: the accounting year, the years and months.
#include "ui/filtry/filtry_uctovani.h"

#include "core/common/HX_U_FCE_SQL.h"

namespace hx::ui::filtr {

// Keeps a choice of years and months as typed text and turns it into bound conditions. nacti and
// uloz move the fields from and to the storage, chybaRozsahu reports a list that cannot be read,
// and pridejPodminky adds the elements to the caller's collection.
void VyberObdobi::nacti(const Cteni &c) {
  c.ctiBool(QStringLiteral("Vyber_PouzeAktualniRok"), PouzeAktualniRok, true, true);
  c.ctiText(QStringLiteral("Vyber_Roku"), Roky, QString());
  c.ctiText(QStringLiteral("Vyber_Mesicu"), Mesice, QString());
}

void VyberObdobi::uloz(const Zapis &z) const {
  z.ulozBool(QStringLiteral("Vyber_PouzeAktualniRok"), PouzeAktualniRok);
  z.ulozText(QStringLiteral("Vyber_Roku"), Roky);
  z.ulozText(QStringLiteral("Vyber_Mesicu"), Mesice);
}

void VyberObdobi::pridejPodminky(TPodminky &p, const QString &prefix) const {
  const QString rok = prefix + QLatin1String("rok");
  // Roky has no effect while the switch is on, and chybaRozsahu skips it in the same case, so an
  // unreadable year list left in the field does not matter then.
  if (PouzeAktualniRok)
    p.pridej(QStringLiteral("(%1 = ?)").arg(rok), {rokObdobi()});
  else
    p.pridej(PodminkaRozsahuCislo(Roky, rok));
  p.pridej(PodminkaRozsahuCislo(Mesice, prefix + QLatin1String("mesic")));
}

QString VyberObdobi::chybaRozsahu() const {
  QString chyba;
  if (!PouzeAktualniRok && !ZkontrolujRozsahCisel(Roky, chyba))
    return chyba;
  ZkontrolujRozsahCisel(Mesice, chyba);
  return chyba;
}

TPodminka vazanaPodminkaPracoviste(bool pouzeAktualni, const QString &pracoviste, const QString &sloupec) {
  return podminkaPracoviste(pouzeAktualni, pracoviste, sloupec);
}

void nactiPocet(const Cteni &c, OmezeniPoctu &omezeni) { omezeni.nacti(c, false); }

} // namespace hx::ui::filtr
