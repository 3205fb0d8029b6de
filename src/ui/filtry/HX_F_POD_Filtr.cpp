// The list filter of the electronic submissions overview (`Podani`): creation day or period, state,
// facilities, insurers.
#include "ui/filtry/HX_F_POD_Filtr.h"

#include "core/common/HX_U_FCE_SQL.h"

using namespace hx::ui::filtr;

namespace {

// Ties the switches and dates of the creation choice to their setting keys, so that loading,
// saving and picking the day go through one table. NactiParametry fills the fields from the
// settings, SestavFiltrSQL builds the condition from them, and UlozParametry writes them back. The
// keys stand in the same order as the member pointers; swapping two in one group alone would store
// a setting under another's name.
const PoleVyberuDne<THX_F_POD_Filtr> kVznik{
    &THX_F_POD_Filtr::PodaniDleVzniku,
    &THX_F_POD_Filtr::PodaniDleVznikuDen,
    &THX_F_POD_Filtr::PodaniDleVznikuDnes,
    &THX_F_POD_Filtr::PodaniDleVznikuDne,
    &THX_F_POD_Filtr::PodaniDleVznikuObdobi,
    &THX_F_POD_Filtr::PodaniDleVznikuObdobiOd,
    &THX_F_POD_Filtr::PodaniDleVznikuObdobiDo,
    {QStringLiteral("Vyber_PodaniDleVzniku"), QStringLiteral("Vyber_PodaniDleVznikuDen"),
     QStringLiteral("Vyber_PodaniDleVznikuDnes"), QStringLiteral("Vyber_PodaniDleVznikuDne"),
     QStringLiteral("Vyber_PodaniDleVznikuObdobi"), QStringLiteral("Vyber_PodaniDleVznikuObdobiOd"),
     QStringLiteral("Vyber_PodaniDleVznikuObdobiDo")}};

// The brackets keep the day range one operand when it is joined with other conditions.
QString vznik(TDateTime od, TDateTime do_) {
  return QLatin1Char('(') + rozsahDnu(QStringLiteral("Podani.datCasVytvoreni"), od, do_) + QLatin1Char(')');
}

} // namespace

void THX_F_POD_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  kVznik.nacti(c, *this);
  c.ctiText(QStringLiteral("Vyber_Pojistoven"), Pojistovny, QString());
  c.ctiText(QStringLiteral("Vyber_Zarizeni"), Zarizeni, QString());
  c.ctiText(QStringLiteral("Stav_Podani"), Stav, QStringLiteral("0"));
  OmezeniPoctu::nacti(c, false);
}

void THX_F_POD_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  kVznik.uloz(z, *this);
  z.ulozText(QStringLiteral("Vyber_Pojistoven"), Pojistovny);
  z.ulozText(QStringLiteral("Vyber_Zarizeni"), Zarizeni);
  z.ulozText(QStringLiteral("Stav_Podani"), Stav);
  OmezeniPoctu::uloz(z);
}

TPodminka THX_F_POD_Filtr::SestavFiltrSQL() const {
  TPodminky p;
  // Without PodaniDleVzniku the day and period settings are still saved but not applied.
  if (PodaniDleVzniku && PodaniDleVznikuDen) {
    const TDateTime den = kVznik.vyber(*this).zvolenyDen();
    p.pridej(vznik(den, den));
  }
  if (PodaniDleVzniku && PodaniDleVznikuObdobi)
    p.pridej(vznik(PodaniDleVznikuObdobiOd, PodaniDleVznikuObdobiDo));
  // Stav is text, and a value other than 0 or 1, the empty one included, adds no condition.
  if (Stav == QLatin1String("0"))
    p.pridej(QStringLiteral("(Podani.datCasPodani is null)"));
  else if (Stav == QLatin1String("1"))
    p.pridej(QStringLiteral("(Podani.datCasPodani is not null)"));

  // A submission has no facility of its own: it is the facility of the batch files and invoices
  // among its items.
  TPodminky z;
  z.pridej(PodminkaRozsahuText(Zarizeni, QStringLiteral("dav.icz")));
  z.pridej(PodminkaRozsahuText(Zarizeni, QStringLiteral("fak.poskytIcz")));
  // An item's typ lets at most one of the two joins match, so the ranges have to be alternatives,
  // hence spoj(1) and not the plain spoj() used for p. With no range the whole subselect is left
  // out, as its where would have nothing after it. The values travel with zarizeni.sql so that
  // they stay matched to its placeholders.
  if (const TPodminka zarizeni = z.spoj(1); !zarizeni.prazdna()) {
    p.pridej(QStringLiteral("(Podani.id in (select pol.idPodani from PodaniPolozky as pol"
                                " left join PojDavky as dav on pol.typ = 'KDAVKA' and dav.soubor = pol.idTyp"
                                " left join Faktury as fak on pol.typ = 'FDAVKA' and fak.id = pol.idTyp"
                                " where ") +
                     zarizeni.sql + QStringLiteral("))"),
             zarizeni.hodnoty);
  }
  p.pridej(PodminkaRozsahuText(Pojistovny, QStringLiteral("Podani.kodPoj")));
  return p.spoj();
}
