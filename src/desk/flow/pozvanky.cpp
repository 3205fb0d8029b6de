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

namespace {

/// The workplace's records of one kind of the patients in care. The rows come by patient: each patient's records lie
/// together in one list, found by his range of it.
struct ZaznamyPacientu {
  QList<TZaznamPlanu> radky;
  QHash<qint32, std::pair<qsizetype, qsizetype>> pacienti; ///< the patient's first row and the rows' count
  std::span<const TZaznamPlanu> pacienta(qint32 pacId) const {
    const auto it = pacienti.constFind(pacId);
    return it == pacienti.cend() ? std::span<const TZaznamPlanu>() : std::span(radky.constData() + it->first, it->second);
  }
};

/// The records of `sql` (patient, definition, [term,] day, invalid) grouped by patient; days are read as day
/// numbers, as a timestamp's text would be parsed once a row.
ZaznamyPacientu nactiZaznamy(const QSqlDatabase &db, const QString &pracoviste, const QString &sql, bool terminy) {
  const QString vPeci = QStringLiteral(" and pacId in (select pacId from KartotekaEvidence where pracoviste = ? and "
                                       "pece = '1')");
  ZaznamyPacientu z;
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
}

/// The patients in care at the workplace with the columns their one-line description needs, read row by row into
/// one record; only the columns read are set. Texts that repeat from patient to patient (first names, titles,
/// insurers, towns) are shared, the others converted.
class PacientiVPeci {
public:
  PacientiVPeci(const QSqlDatabase &db, const QString &pracoviste)
      : m_q(hx::data::spust(db,
                            QStringLiteral("select Kar.id, Kar.prijmeni, Kar.jmeno, Kar.titul, Kar.titulZa, "
                                           "Kar.datNar::date - date '1899-12-30', Kar.rodCis, Kar.kodPoj, Kar.pUlice, "
                                           "Kar.pObec, Kar.pPSC, Kar.tUlice, Kar.tObec, Kar.tPSC, Kar.pTelefon, "
                                           "Kar.tTelefon, Ev.zalKar::date - date '1899-12-30' from KartotekaEvidence as Ev "
                                           "join Kartoteka as Kar on Kar.id = Ev.pacId where Ev.pracoviste = ? and "
                                           "Ev.pece = '1' and coalesce(Kar.archiv, 0) = 0 order by Kar.prijmeni, "
                                           "Kar.jmeno, Kar.rodCis"),
                            {pracoviste})),
        m_b(m_q) {}

  /// The next patient into `pacient` and `zalKar`; false past the last.
  bool dalsi() {
    if (!m_b.dalsi())
      return false;
    struct Sloupec {
      QString TRec_Kartoteka::*clen;
      bool opakuje;
    };
    static constexpr Sloupec texty[] = {{&TRec_Kartoteka::prijmeni, false}, {&TRec_Kartoteka::jmeno, true},
                                        {&TRec_Kartoteka::titul, true}, {&TRec_Kartoteka::titulZa, true}};
    static constexpr Sloupec ostatni[] = {
        {&TRec_Kartoteka::rodCis, false}, {&TRec_Kartoteka::kodPoj, true},    {&TRec_Kartoteka::pUlice, false},
        {&TRec_Kartoteka::pObec, true},   {&TRec_Kartoteka::pPSC, true},      {&TRec_Kartoteka::tUlice, false},
        {&TRec_Kartoteka::tObec, true},   {&TRec_Kartoteka::tPSC, true},      {&TRec_Kartoteka::pTelefon, false},
        {&TRec_Kartoteka::tTelefon, false}};
    const auto cti = [this](const Sloupec &s, int sloupec) {
      pacient.*s.clen = s.opakuje ? m_b.text(sloupec) : m_b.cti<QString>(sloupec);
    };
    pacient.id = m_b.cti<qint32>(0);
    for (int i = 0; i < 4; ++i)
      cti(texty[i], 1 + i);
    pacient.datNar = TDateTime(m_b.cti<qint32>(5));
    for (int i = 0; i < 10; ++i)
      cti(ostatni[i], 6 + i);
    zalKar = TDateTime(m_b.cti<qint32>(16));
    return true;
  }

  TRec_Kartoteka pacient;
  TDateTime zalKar;

private:
  QSqlQuery m_q;
  hx::data::BunkyVysledku m_b;
};

/// The rows of the list: a plan item due or missed on its day becomes a patient's row, the patient's description
/// made once at his first row.
class RadkyPozvanek {
public:
  RadkyPozvanek(const TVolbyPozvanek &volby, QList<TRadekPozvanky> &out) : m_volby(volby), m_out(out) {}

  void novyPacient(const TRec_Kartoteka &pacient) {
    m_pacient = &pacient;
    m_popis.clear();
  }

  void pridej(const TPolozkaPlanu &p, QDate datum, bool prohlidka) {
    bool zmeskany = false;
    if (!JeRadekPlanuZobrazen(datum.isValid() ? datum : m_denNula, m_den,
                              prohlidka ? m_volby.zmeskaneProhlidky : m_volby.zmeskanaOckovani,
                              prohlidka ? m_volby.dobaZmeskanychProhlidek : m_volby.dobaZmeskanychOckovani, zmeskany))
      return;
    if (m_popis.isEmpty())
      m_popis = PopisPacienta(*m_pacient, m_dnes).left(100);
    TRadekPozvanky r;
    r.pacId = m_pacient->id;
    r.pacient = m_popis;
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
    m_out << r;
  }

private:
  const TVolbyPozvanek &m_volby;
  QList<TRadekPozvanky> &m_out;
  // The age in a patient's description is his age today, the same for the whole list.
  const TDateTime m_dnes = TDateTime::today();
  const QDate m_den = m_volby.dnes.toDate();
  // A plan date outside the calendar counts as the day 0 it would be stored as.
  const QDate m_denNula = TDateTime().toDate();
  const TRec_Kartoteka *m_pacient = nullptr;
  QString m_popis;
};

} // namespace

QList<TRadekPozvanky> SestavPozvanky(const QSqlDatabase &db, const QString &pracoviste,
                                     const QList<TRec_CisProhlidky> &prohlidky, const QList<TTerminOckovani> &ockovani,
                                     const TVolbyPozvanek &volby) {
  QList<TRadekPozvanky> out;
  if (prohlidky.isEmpty() && ockovani.isEmpty())
    return out;
  ZaznamyPacientu zaznamyProhlidek, zaznamyOckovani;
  if (!prohlidky.isEmpty())
    zaznamyProhlidek = nactiZaznamy(db, pracoviste,
                                    QStringLiteral("select pacId, cisProhId, datum::date - date '1899-12-30', neplatna "
                                                   "from Prohlidky where pracoviste = ?"),
                                    false);
  if (!ockovani.isEmpty())
    zaznamyOckovani = nactiZaznamy(db, pracoviste,
                                   QStringLiteral("select pacId, cisDefId, cisTermId, datum::date - date '1899-12-30', "
                                                  "neplatne from Ockovani where pracoviste = ?"),
                                   true);
  // The plan items are made once for all patients.
  QList<TPolozkaPlanu> polozkyProhlidek, polozkyOckovani;
  for (const TRec_CisProhlidky &d : prohlidky)
    polozkyProhlidek << PolozkaProhlidky(d);
  for (const auto &[def, term] : ockovani)
    polozkyOckovani << PolozkaOckovani(def, term);
  PacientiVPeci pacienti(db, pracoviste);
  RadkyPozvanek radky(volby, out);
  const TRec_Kartoteka &pacient = pacienti.pacient;
  while (pacienti.dalsi()) {
    if (pacient.datNar.isNull())
      continue;
    radky.novyPacient(pacient);
    if (!polozkyProhlidek.isEmpty())
      ProjdiPlan(pacient.datNar, pacienti.zalKar, volby.horizont, polozkyProhlidek, zaznamyProhlidek.pacienta(pacient.id),
                 true, [&radky](const TPolozkaPlanu &p, QDate datum) { radky.pridej(p, datum, true); });
    if (!polozkyOckovani.isEmpty())
      ProjdiPlan(pacient.datNar, pacienti.zalKar, volby.horizont, polozkyOckovani, zaznamyOckovani.pacienta(pacient.id),
                 true, [&radky](const TPolozkaPlanu &p, QDate datum) { radky.pridej(p, datum, false); });
  }
  return out;
}

} // namespace hx::objednavky
