// The list filter of the trip records overview (`VykazyJizd`): year and months or the days of the trips,
// processing, trips without a billed procedure, workplaces, doctors, cost centres.
#include "ui/filtry/HX_F_JIZDY_Filtr.h"

#include "core/common/HX_U_FCE_SQL.h"

using namespace hx::ui::filtr;

void THX_F_JIZDY_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  const TDateTime dnesni = dnes();
  VyberObdobi::nacti(c);
  c.ctiBool(QStringLiteral("Vyber_DleData"), VyberDleData, false, false);
  c.ctiDatum(QStringLiteral("Vyber_DatumOd"), DatumOd, dnesni, dnesni);
  c.ctiDatum(QStringLiteral("Vyber_DatumDo"), DatumDo, dnesni, dnesni);
  c.ctiBool(QStringLiteral("Vyber_PouzeNezpracovane"), PouzeNezpracovane, true, true);
  c.ctiBool(QStringLiteral("Vyber_JizdySChybejicimVykonem"), JizdySChybejicimVykonem, false, false);
  c.ctiText(QStringLiteral("Vyber_Pracovist"), Pracoviste, QString());
  c.ctiText(QStringLiteral("Vyber_Lekaru"), Lekari, QString());
  c.ctiText(QStringLiteral("Vyber_Stredisek"), Strediska, QString());
  nactiPocet(c, *this);
}

void THX_F_JIZDY_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  VyberObdobi::uloz(z);
  z.ulozBool(QStringLiteral("Vyber_DleData"), VyberDleData);
  z.ulozDatum(QStringLiteral("Vyber_DatumOd"), DatumOd);
  z.ulozDatum(QStringLiteral("Vyber_DatumDo"), DatumDo);
  z.ulozBool(QStringLiteral("Vyber_PouzeNezpracovane"), PouzeNezpracovane);
  z.ulozBool(QStringLiteral("Vyber_JizdySChybejicimVykonem"), JizdySChybejicimVykonem);
  z.ulozText(QStringLiteral("Vyber_Pracovist"), Pracoviste);
  z.ulozText(QStringLiteral("Vyber_Lekaru"), Lekari);
  z.ulozText(QStringLiteral("Vyber_Stredisek"), Strediska);
  OmezeniPoctu::uloz(z);
}

TPodminka THX_F_JIZDY_Filtr::SestavFiltrSQL() const {
  TPodminky p;
  if (VyberDleData) {
    // Whole days, so that the last day's later trips count.
    p.pridej(QStringLiteral("(VykazyJizd.id in (select VykazyJizdJizdy.vykazId from VykazyJizdJizdy where ") +
                 rozsahDnu(QStringLiteral("VykazyJizdJizdy.datCasPol"), DatumOd, DatumDo) + QStringLiteral("))"));
  } else {
    pridejPodminky(p, QStringLiteral("VykazyJizd."));
  }
  if (PouzeNezpracovane)
    p.pridej(QStringLiteral("(VykazyJizd.datCasZpracovani is null)"));
  if (JizdySChybejicimVykonem) {
    // A trip of a patient with no billed procedure on the trip's day in a document of the record's
    // workplace and doctor.
    p.pridej(QStringLiteral(
        "(VykazyJizd.id in ( select VykazyJizdJizdy.vykazId from VykazyJizdJizdy where VykazyJizdJizdy.pacId not in "
        "( select dok.pacId from PojDoklady as dok left join PojVykony as vyk on dok.rok = vyk.rok and dok.dokl = "
        "vyk.dokl where VykazyJizdJizdy.pacId = dok.pacId and VykazyJizd.pracoviste = dok.pracoviste and "
        "VykazyJizd.icp = dok.icp and cast(VykazyJizdJizdy.datCasPol as date) = cast(vyk.datvyk as date) ) ))"));
  }
  p.pridej(PodminkaRozsahuText(Pracoviste, QStringLiteral("VykazyJizd.pracoviste")));
  p.pridej(PodminkaRozsahuText(Lekari, QStringLiteral("VykazyJizd.icp")));
  p.pridej(PodminkaRozsahuText(Strediska, QStringLiteral("VykazyJizd.stred")));
  return p.spoj();
}
