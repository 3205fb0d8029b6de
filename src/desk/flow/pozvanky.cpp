// The invitations to due checks and vaccinations.
#include "desk/flow/pozvanky.h"

#include "desk/flow/plan_prevence.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtCore/QHash>
#include <QtSql/QSqlRecord>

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
  QHash<qint32, QList<TZaznamPlanu>> zaznamyProhlidek;
  if (!prohlidky.isEmpty()) {
    QSqlQuery q = hx::data::spust(db,
                                  QStringLiteral("select pacId, cisProhId, datum::date - date '1899-12-30', neplatna from "
                                                 "Prohlidky where pracoviste = ?") + vPeci + QStringLiteral(" order by pacId"),
                                  {pracoviste, pracoviste});
    while (q.next())
      zaznamyProhlidek[q.value(0).toInt()] << TZaznamPlanu{QUuid::fromString(q.value(1).toString()), QUuid(),
                                                           TDateTime(q.value(2).toInt()), q.value(3).toInt() != 0};
  }
  QHash<qint32, QList<TZaznamPlanu>> zaznamyOckovani;
  if (!ockovani.isEmpty()) {
    QSqlQuery q = hx::data::spust(db,
                                  QStringLiteral("select pacId, cisDefId, cisTermId, datum::date - date '1899-12-30', neplatne "
                                                 "from Ockovani where pracoviste = ?") + vPeci + QStringLiteral(" order by pacId"),
                                  {pracoviste, pracoviste});
    while (q.next())
      zaznamyOckovani[q.value(0).toInt()] << TZaznamPlanu{QUuid::fromString(q.value(1).toString()),
                                                          QUuid::fromString(q.value(2).toString()),
                                                          TDateTime(q.value(3).toInt()), q.value(4).toInt() != 0};
  }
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
  // One record serves every row; only the columns read are set.
  TRec_Kartoteka pacient;
  QString *texty[] = {&pacient.prijmeni, &pacient.jmeno, &pacient.titul, &pacient.titulZa};
  QString *dalsi[] = {&pacient.rodCis, &pacient.kodPoj, &pacient.pUlice, &pacient.pObec, &pacient.pPSC,
                      &pacient.tUlice, &pacient.tObec, &pacient.tPSC, &pacient.pTelefon, &pacient.tTelefon};
  while (q.next()) {
    pacient.id = q.value(0).toInt();
    for (int i = 0; i < 4; ++i)
      *texty[i] = q.value(1 + i).toString();
    pacient.datNar = TDateTime(q.value(5).toInt());
    for (int i = 0; i < 10; ++i)
      *dalsi[i] = q.value(6 + i).toString();
    if (pacient.datNar.isNull())
      continue;
    const TDateTime zalKar(q.value(16).toInt());
    QString popis;
    const auto pridej = [&](const TRadekPlanu &p, bool prohlidka) {
      bool zmeskany = false;
      if (!JeRadekPlanuZobrazen(p.datum, volby.dnes, prohlidka ? volby.zmeskaneProhlidky : volby.zmeskanaOckovani,
                                prohlidka ? volby.dobaZmeskanychProhlidek : volby.dobaZmeskanychOckovani, zmeskany))
        return;
      if (popis.isEmpty())
        popis = PopisPacienta(pacient).left(100);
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
      r.datum = p.datum;
      r.dobaOsetreni = p.dobaOsetreni;
      r.nazev = p.nazev.left(50);
      out << r;
    };
    if (!polozkyProhlidek.isEmpty())
      for (const TRadekPlanu &p :
           SestavPlan(pacient.datNar, zalKar, volby.horizont, polozkyProhlidek, zaznamyProhlidek.value(pacient.id), true))
        pridej(p, true);
    if (!polozkyOckovani.isEmpty())
      for (const TRadekPlanu &p :
           SestavPlan(pacient.datNar, zalKar, volby.horizont, polozkyOckovani, zaznamyOckovani.value(pacient.id), true))
        pridej(p, false);
  }
  return out;
}

} // namespace hx::objednavky
