// The invitations to due checks and vaccinations.
#include "desk/flow/pozvanky.h"

#include "desk/flow/plan_prevence.h"

#include "core/data/HX_U_DM.h"
#include "core/data/bunky_vysledku.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtCore/QHash>
#include <QtSql/QSqlRecord>

#include <span>
#include <utility>

namespace hx::objednavky {

QList<TRadekPozvanky> SestavPozvanky(const QSqlDatabase &db, const QString &pracoviste,
                                     const QList<TRec_CisProhlidky> &prohlidky, const QList<TTerminOckovani> &ockovani,
                                     const TVolbyPozvanek &volby) {
  QList<TRadekPozvanky> out;
  if (prohlidky.isEmpty() && ockovani.isEmpty())
    return out;
  // The workplace's records of the patients in care, grouped by patient, and the patients with the columns their
  // one-line description needs; days are read as day numbers, as a timestamp's text would be parsed once a row.
  const QString vPeci = QStringLiteral(" and pacId in (select pacId from KartotekaEvidence where pracoviste = ? and "
                                       "pece = '1')");
  // The rows come by patient: each patient's records lie together in one list, found by his range of it.
  struct Zaznamy {
    QList<TZaznamPlanu> radky;
    QHash<qint32, std::pair<qsizetype, qsizetype>> pacienti; ///< the patient's first row and the rows' count
    std::span<const TZaznamPlanu> pacienta(qint32 pacId) const {
      const auto it = pacienti.constFind(pacId);
      return it == pacienti.cend() ? std::span<const TZaznamPlanu>() : std::span(radky.constData() + it->first, it->second);
    }
  };
  const auto nacti = [&](const QString &sql, bool terminy) {
    Zaznamy z;
    QSqlQuery q = hx::data::spust(db, sql + vPeci + QStringLiteral(" order by pacId"), {pracoviste, pracoviste});
    hx::data::BunkyVysledku b(q);
    z.radky.reserve(b.pocet());
    qint32 pacient = 0;
    qsizetype od = 0;
    const auto uzavri = [&] {
      if (z.radky.size() > od)
        z.pacienti.insert(pacient, {od, z.radky.size() - od});
      od = z.radky.size();
    };
    const int d = terminy ? 1 : 0;
    while (b.dalsi()) {
      if (const qint32 pacId = b.cti<qint32>(0); pacId != pacient || z.radky.isEmpty()) {
        uzavri();
        pacient = pacId;
      }
      z.radky << TZaznamPlanu{b.cti<QUuid>(1), terminy ? b.cti<QUuid>(2) : QUuid(), TDateTime(b.cti<qint32>(2 + d)),
                              b.cti<qint32>(3 + d) != 0};
    }
    uzavri();
    return z;
  };
  Zaznamy zaznamyProhlidek, zaznamyOckovani;
  if (!prohlidky.isEmpty())
    zaznamyProhlidek = nacti(QStringLiteral("select pacId, cisProhId, datum::date - date '1899-12-30', neplatna from "
                                            "Prohlidky where pracoviste = ?"),
                             false);
  if (!ockovani.isEmpty())
    zaznamyOckovani = nacti(QStringLiteral("select pacId, cisDefId, cisTermId, datum::date - date '1899-12-30', neplatne "
                                           "from Ockovani where pracoviste = ?"),
                            true);
  // The plan items are made once for all patients.
  QList<TPolozkaPlanu> polozkyProhlidek, polozkyOckovani;
  for (const TRec_CisProhlidky &d : prohlidky)
    polozkyProhlidek << PolozkaProhlidky(d);
  for (const auto &[def, term] : ockovani)
    polozkyOckovani << PolozkaOckovani(def, term);
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select Kar.id, Kar.prijmeni, Kar.jmeno, Kar.titul, Kar.titulZa, "
                                               "Kar.datNar::date - date '1899-12-30', Kar.rodCis, Kar.kodPoj, Kar.pUlice, "
                                               "Kar.pObec, Kar.pPSC, Kar.tUlice, Kar.tObec, Kar.tPSC, Kar.pTelefon, "
                                               "Kar.tTelefon, Ev.zalKar::date - date '1899-12-30' from KartotekaEvidence as Ev "
                                               "join Kartoteka as Kar on Kar.id = Ev.pacId where Ev.pracoviste = ? and "
                                               "Ev.pece = '1' and coalesce(Kar.archiv, 0) = 0 order by Kar.prijmeni, "
                                               "Kar.jmeno, Kar.rodCis"),
                                {pracoviste});
  hx::data::BunkyVysledku b(q);
  // One record serves every row; only the columns read are set. Texts that repeat from patient to patient (first
  // names, titles, insurers, towns) are shared, the others converted.
  TRec_Kartoteka pacient;
  struct Sloupec {
    QString *clen;
    bool opakuje;
  };
  const Sloupec texty[] = {{&pacient.prijmeni, false}, {&pacient.jmeno, true}, {&pacient.titul, true},
                           {&pacient.titulZa, true}};
  const Sloupec dalsi[] = {{&pacient.rodCis, false}, {&pacient.kodPoj, true},   {&pacient.pUlice, false},
                           {&pacient.pObec, true},   {&pacient.pPSC, true},     {&pacient.tUlice, false},
                           {&pacient.tObec, true},   {&pacient.tPSC, true},     {&pacient.pTelefon, false},
                           {&pacient.tTelefon, false}};
  const auto cti = [&b](const Sloupec &s, int sloupec) {
    *s.clen = s.opakuje ? b.text(sloupec) : b.cti<QString>(sloupec);
  };
  // The age in a patient's description is his age today, the same for the whole list.
  const TDateTime dnes = TDateTime::today();
  const QDate den = volby.dnes.toDate();
  // A plan date outside the calendar counts as the day 0 it would be stored as.
  const QDate denNula = TDateTime().toDate();
  while (b.dalsi()) {
    pacient.id = b.cti<qint32>(0);
    for (int i = 0; i < 4; ++i)
      cti(texty[i], 1 + i);
    pacient.datNar = TDateTime(b.cti<qint32>(5));
    for (int i = 0; i < 10; ++i)
      cti(dalsi[i], 6 + i);
    if (pacient.datNar.isNull())
      continue;
    const TDateTime zalKar(b.cti<qint32>(16));
    QString popis;
    const auto pridej = [&](const TPolozkaPlanu &p, QDate datum, bool prohlidka) {
      bool zmeskany = false;
      if (!JeRadekPlanuZobrazen(datum.isValid() ? datum : denNula, den,
                                prohlidka ? volby.zmeskaneProhlidky : volby.zmeskanaOckovani,
                                prohlidka ? volby.dobaZmeskanychProhlidek : volby.dobaZmeskanychOckovani, zmeskany))
        return;
      if (popis.isEmpty())
        popis = PopisPacienta(pacient, dnes).left(100);
      TRadekPozvanky r;
      r.pacId = pacient.id;
      r.pacient = popis;
      if (prohlidka) {
        r.cisProhId = p.defId;
        r.zmeskanaProhlidka = zmeskany;
      } else {
        r.cisDefId = p.defId;
        r.cisTermId = p.termId;
        r.zmeskaneOckovani = zmeskany;
      }
      r.datum = TDateTime::fromDate(datum);
      r.dobaOsetreni = p.dobaOsetreni;
      r.nazev = p.nazev.left(50);
      out << r;
    };
    if (!polozkyProhlidek.isEmpty())
      ProjdiPlan(pacient.datNar, zalKar, volby.horizont, polozkyProhlidek, zaznamyProhlidek.pacienta(pacient.id), true,
                 [&pridej](const TPolozkaPlanu &p, QDate datum) { pridej(p, datum, true); });
    if (!polozkyOckovani.isEmpty())
      ProjdiPlan(pacient.datNar, zalKar, volby.horizont, polozkyOckovani, zaznamyOckovani.pacienta(pacient.id), true,
                 [&pridej](const TPolozkaPlanu &p, QDate datum) { pridej(p, datum, false); });
  }
  return out;
}

} // namespace hx::objednavky
