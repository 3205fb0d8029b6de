// The list filter of the patient lists (register and patient search): registration, archive, evidence,
// insurer, insurance, sex and care given at the current workplace on a day or in a period.
#include "ui/filtry/HX_F_REG_Filtr.h"

#include "core/common/HX_U_FCE_SQL.h"

#include <QtCore/QStringList>

using namespace hx::ui::filtr;

namespace {

const PoleVyberuDne<THX_F_REG_Filtr> kOsetreni{
    &THX_F_REG_Filtr::OsetreniPac,
    &THX_F_REG_Filtr::OsetreniPacDen,
    &THX_F_REG_Filtr::OsetreniPacDnes,
    &THX_F_REG_Filtr::OsetreniPacDne,
    &THX_F_REG_Filtr::OsetreniPacObdobi,
    &THX_F_REG_Filtr::OsetreniPacObdobiOd,
    &THX_F_REG_Filtr::OsetreniPacObdobiDo,
    {QStringLiteral("Vyber_Osetreni"), QStringLiteral("Vyber_OsetreniDen"), QStringLiteral("Vyber_OsetreniDnes"),
     QStringLiteral("Vyber_OsetreniDne"), QStringLiteral("Vyber_OsetreniObdobi"),
     QStringLiteral("Vyber_OsetreniObdobiOd"), QStringLiteral("Vyber_OsetreniObdobiDo")}};

const QString kLF = QStringLiteral("\n");

/// One kind of care record: where it is read and which of its columns give the patient, the
/// workplace and the day. Billed kinds are the insurers' document lines.
struct DruhPece {
  const char *zdroj;
  const char *pacient;
  const char *pracoviste;
  const char *datum;
  bool vykazana;
};

const DruhPece kPece[] = {
    {"Dekursy as dek", "dek.pacId", "dek.pracoviste", "dek.datDekurs", false},
    {"Anamnezy as ana", "ana.pacId", "ana.pracoviste", "ana.datAnamneza", false},
    {"Nalezy as nal", "nal.pacId", "nal.pracoviste", "nal.datVysetreni", false},
    {"ReceptyLeky as recLek left join Recepty as rec on recLek.recId = rec.id", "rec.pacId", "rec.pracoviste",
     "rec.datRecept", false},
    {"Zadanky as zad", "zad.pacId", "zad.pracoviste", "zad.datZad", false},
    {"PojVykony as vyk left join PojDoklady as dok on vyk.rok = dok.rok and dok.dokl = vyk.dokl", "dok.pacId",
     "dok.pracoviste", "vyk.datVyk", true},
    {"PojLeciva as lec left join PojDoklady as dok on lec.rok = dok.rok and dok.dokl = lec.dokl", "dok.pacId",
     "dok.pracoviste", "lec.datLec", true},
    {"Prohlidky as proh", "proh.pacId", "proh.pracoviste", "proh.datum", false},
    {"Ockovani as ock", "ock.pacId", "ock.pracoviste", "ock.datum", false},
};

/// The records of a kind at workplace `k` on the days from `od` to `do_`, whole days: with `sPacientem`
/// only those of the list's patient, with `denSloupec` also the day under that name.
QString clenPece(const DruhPece &d, const QString &k, TDateTime od, TDateTime do_, bool sPacientem,
                 const QString &denSloupec = {}) {
  QString s = QStringLiteral("select ") + QLatin1String(d.pacient);
  if (!denSloupec.isEmpty())
    s += QStringLiteral(", cast(%1 as date) as %2").arg(QLatin1String(d.datum), denSloupec);
  s += QStringLiteral(" from ") + QLatin1String(d.zdroj) + QStringLiteral(" where ");
  if (sPacientem)
    s += QLatin1String(d.pacient) + QStringLiteral(" = Kar.id and ");
  s += QLatin1String(d.pracoviste) + QStringLiteral(" = ") + k + QStringLiteral(" and ") +
       rozsahDnu(QLatin1String(d.datum), od, do_);
  return s;
}

QString sjednoceni(const QStringList &cleny) { return cleny.join(QStringLiteral(" union") + kLF); }

} // namespace

void THX_F_REG_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  c.ctiText(QStringLiteral("Vyber_Registrace"), Registrace);
  c.ctiBool(QStringLiteral("Vyber_Evidence"), Evidence);
  c.ctiText(QStringLiteral("Vyber_Platnost"), Platnost);
  c.ctiText(QStringLiteral("Vyber_PlatnostPojisteni"), PlatnostPojisteni);
  c.ctiText(QStringLiteral("Vyber_Pojistovny"), Pojistovny);
  c.ctiText(QStringLiteral("Vyber_Pohlavi"), Pohlavi);
  if (kOsetreni.nacti(c, *this))
    c.ctiBool(QStringLiteral("Vyber_OsetreniNevykazaniPac"), OsetreniNevykazaniPac);
  else
    OsetreniNevykazaniPac = false;
  OmezeniPoctu::nacti(c, true, 1000);
}

void THX_F_REG_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  z.ulozText(QStringLiteral("Vyber_Registrace"), Registrace);
  z.ulozBool(QStringLiteral("Vyber_Evidence"), Evidence);
  z.ulozText(QStringLiteral("Vyber_Platnost"), Platnost);
  z.ulozText(QStringLiteral("Vyber_PlatnostPojisteni"), PlatnostPojisteni);
  z.ulozText(QStringLiteral("Vyber_Pojistovny"), Pojistovny);
  z.ulozText(QStringLiteral("Vyber_Pohlavi"), Pohlavi);
  kOsetreni.uloz(z, *this);
  z.ulozBool(QStringLiteral("Vyber_OsetreniNevykazaniPac"), OsetreniNevykazaniPac);
  OmezeniPoctu::uloz(z);
}

TPodminka THX_F_REG_Filtr::SestavFiltrSQL() const {
  const QString k = FormatujSQLRetezec(kodPracoviste());
  const TDateTime dnesni = dnes();
  const QString t = FormatujSQLDatum(dnesni);
  TPodminky p;

  if (OsetreniPac && OsetreniPacDen) {
    // Care on one day, compared as a whole day so that records with a time of day count.
    const TDateTime d = kOsetreni.vyber(*this).zvolenyDen();
    QStringList cleny, vykazane;
    for (const DruhPece &p : kPece) {
      const QString clen = clenPece(p, k, d, d, true);
      if (p.vykazana)
        vykazane.append(clen);
      if (!p.vykazana || !OsetreniNevykazaniPac)
        cleny.append(clen);
    }
    p.pridej(QStringLiteral("(Kar.id in (") + kLF + sjednoceni(cleny) + QStringLiteral("))"));
    if (OsetreniNevykazaniPac)
      p.pridej(QStringLiteral("(Kar.id not in (") + kLF + sjednoceni(vykazane) + QStringLiteral("))"));
  }

  if (OsetreniPac && OsetreniPacObdobi) {
    const TDateTime od = OsetreniPacObdobiOd.datePart();
    const TDateTime do_ = OsetreniPacObdobiDo.datePart();
    QStringList cleny, vykazane;
    for (const DruhPece &p : kPece) {
      cleny.append(clenPece(p, k, od, do_, true, QStringLiteral("datUkon")));
      if (p.vykazana)
        vykazane.append(clenPece(p, k, od, do_, false, QStringLiteral("datVykon")));
    }
    QString e = QStringLiteral("(Kar.id in (") + kLF + QStringLiteral("select pacId from (") + kLF + sjednoceni(cleny) +
                kLF + QStringLiteral(") ukony") + kLF;
    if (OsetreniNevykazaniPac) {
      // A day of care in the period on which nothing was billed for the patient at this workplace.
      e += QStringLiteral("where not exists (") + kLF + QStringLiteral("select * from (") + kLF + sjednoceni(vykazane) +
           kLF + QStringLiteral(") vykony") + kLF +
           QStringLiteral(" where ukony.pacId = vykony.pacId and ukony.datUkon = vykony.datVykon)") + kLF;
    }
    p.pridej(e + QStringLiteral("))"));
  }

  if (!Registrace.isEmpty()) {
    // Without any registration of the user's workplaces no patient is registered by them either way.
    const TPodminka kody = PodminkaSeznamu(kodyRegistraci(), QStringLiteral("KarReg.kodReg"));
    const QString stavy = Registrace == QLatin1String("1")
                              ? QStringLiteral("(KarReg.stavreg = '0' or KarReg.stavreg = '1' or KarReg.stavreg = '2')")
                              : QStringLiteral("(KarReg.stavreg = '3')");
    p.pridej(
        QStringLiteral("Kar.id in (select KarReg.pacId from KartotekaRegistrace as KarReg where KarReg.pacId = "
                       "Kar.id and %1 and KarReg.datz <= %2 and KarReg.datu >= %2 and (%3) limit 1)")
            .arg(stavy, t, kody.prazdna() ? QStringLiteral("false") : kody.sql),
        kody.hodnoty);
  } else {
    if (Platnost == QLatin1String("0"))
      p.pridej(QStringLiteral("(Kar.archiv = 1)"));
    else if (Platnost == QLatin1String("1"))
      p.pridej(QStringLiteral("(Kar.archiv is null or Kar.archiv = 0)"));
    if (Evidence)
      p.pridej(QStringLiteral("(KarEvi.pracoviste = ") + k + QLatin1Char(')'));
  }

  p.pridej(PodminkaRozsahuText(Pojistovny, QStringLiteral("Kar.kodPoj")));

  if (PlatnostPojisteni == QLatin1String("0") || PlatnostPojisteni == QLatin1String("1")) {
    p.pridej(
        QStringLiteral("Kar.id %1 (select KarPoj.pacId from KartotekaPojisteni as KarPoj where KarPoj.pacId = "
                       "Kar.id and KarPoj.datz <= %2 and KarPoj.datu >= %2 limit 1)")
            .arg(PlatnostPojisteni == QLatin1String("1") ? QStringLiteral("in") : QStringLiteral("not in"), t));
  }

  if (!Pohlavi.isEmpty())
    p.pridej(QStringLiteral("(Kar.pohlavi = ?)"), {Pohlavi});

  return p.spoj();
}
