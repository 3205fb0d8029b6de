// Writing lines into the editor's line tables: procedure and drug lines with the caps and merges of binding rules,
// the direct writes of the collective and transport types, their order, the new-line limits and prefill.
#pragma once

#include "billing/documents/model_dokladu.h"
#include "billing/documents/vazby_vykonu.h"

#include "core/data/records_patients.h"

#include <functional>

namespace hx::doklady {

/// The most lines a document of the type takes when a new line is started: 99, type 34 5, aids 12 10 and 14 6.
int limitRadku(const QString &typdok);
/// The question shown when a new procedure or aid line would pass the limit.
QString textLimituVykonu(int limit);
QString textLimituPomucek(int limit);

/// The sort keys of a line table ("datVyk;kod" ...).
QStringList kliceRazeni(const QString &tabulka);
/// Sorts the table on the keys: ascending, case-sensitive, an empty value before any value, equal rows in their
/// order; the row `novy` has no position yet (it sorts before the others on `porCis`). Rows are then renumbered.
/// The index of the row `hledany` afterwards, or -1.
int seradTabulku(TPametovaTabulka &t, const QStringList &klice, const QUuid &novy, const QUuid &hledany);

/// Writes a valued procedure line into a 01, 01s or 06 table. `opravovany` is the row a user's correction edits
/// (-1 for a new line); a bound line (level above 0) follows its rule's cap and `doplnovat`. The written row's
/// index, or -1 when the cap dropped it.
int zapisVykonDoTabulky(TPametovaTabulka &t, const QString &typdok, const TRec_PojVykony &v, const QString &nazPolCis,
                        const TRec_CisVykonyVazby &r, qint32 uroven, int opravovany);
/// The same for a drug line of the drug document `doklLeciv` ("03" or "03s" table).
int zapisLecivoDoTabulky(TPametovaTabulka &t, qint32 doklLeciv, const TRec_PojLeciva &v, const QString &nazPolCis,
                         const TRec_CisVykonyVazby &r, qint32 uroven, int opravovany);
/// The direct write of types 05, 34, 36 and 80: the row's values (columns of the table) into the row being
/// corrected or a new row; the table is sorted on its keys. The written row's index.
int zapisRadekPrimo(TPametovaTabulka &t, const QSqlRecord &hodnoty, int opravovany);

/// Lines of the document that go with the written line: regulatory fees and the binding rules, nested up to
/// level 6. It writes into the document's tables and calls the hooks below.
class TZapisRadku {
public:
  TZapisRadku(TDokladEditoru &doklad, const QString &typdok) : m_doklad(doklad), m_typ(typdok) {}

  QSqlDatabase db;                   ///< the read connection of the rule queries
  TOcenVykon OcenVykon;              ///< valuation of bound procedure lines
  TOcenLecivo OcenLecivo;            ///< valuation of bound drug lines
  TParentObject_DOKPOJ01_UrciDatNar UrciDatNar;
  /// Records the regulatory fee of a written procedure line (01, 01s, 06; a new 05 line).
  std::function<void(const TRec_PojDoklady &, const TRec_PojVykony &)> ZpracujRegulacniVykony;
  qint32 doklLeciv = 0; ///< the drug document new drug lines join

  /// Writes the line (a correction edits row `opravovany`); a correction that keeps the code and the day starts
  /// no fee and no binding again, so its bound lines are not added twice. The written row's index, or -1.
  int ZapisVykonu(const TRec_PojDoklady &h, const TRec_PojVykony &v, const QString &nazPolCis,
                  const TRec_CisVykonyVazby &r, qint32 uroven, int opravovany = -1);
  int ZapisLeciva(const TRec_PojDoklady &h, const TRec_PojLeciva &v, const QString &nazPolCis,
                  const TRec_CisVykonyVazby &r, qint32 uroven, int opravovany = -1);
  void ZpracujVazebneKody(const TRec_PojDoklady &h, const TRec_PojVykony &v, const TRec_PojLeciva &l, qint32 uroven);

private:
  TDokladEditoru &m_doklad;
  QString m_typ;
};

/// What a new procedure line starts with.
struct PredvyplneniVykonu {
  bool AutRad = false;
  TRec_PojVykony aut{};         ///< a caller's preset `kod` and `pocet`
  bool neopisovat = false;      ///< `NeopisovatUdajeDoNovychRadek`
  bool radkovaOdbornost = false; ///< `PorizeniRadkoveOdbornosti`
  bool kartaPacienta = false;   ///< the editor is a page of the desk
  TDateTime dnes;
};
/// The new line of the type as a row of its table, from the current row `aktualni` (-1 for none), the header
/// and the patient.
QSqlRecord novyVykon(const TPametovaTabulka &t, int aktualni, const TDokladEditoru &d, const TRec_Kartoteka &pacient,
                     const TRec_KartotekaEvidence &karta, const PredvyplneniVykonu &p);
/// The new aid line: the voucher's date, type "3" on an empty table, else the type and code of the current row.
QSqlRecord novaPomucka(const TPametovaTabulka &t, int aktualni, TDateTime datVyd);
/// The new drug line of a drug document of the type ("03", "03s"): the date, kind and code of the current row
/// `aktualni` when `opisovat` and it exists; else `dnes` and the kind "1" ("4" for the dental "03s").
QSqlRecord noveLecivo(const TPametovaTabulka &t, int aktualni, const QString &typLeciv, bool opisovat, TDateTime dnes);
/// The drug lines of the drug document `dokl`, of which one document holds at most 99.
int pocetLecivDokladu(const TPametovaTabulka &t, qint32 dokl);

} // namespace hx::doklady
