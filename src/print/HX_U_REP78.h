// The copy of an insurer document ("Opis dokladu"): the first sheet's header with its codebook texts,
// the other diagnoses and compensation codes, the procedure lines, the continuation sheets' drug lines
// and the totals, run as the named report of the report project.
#pragma once

#include "core/data/records_documents.h"
#include "core/types/currency.h"
#include "print/sestava.h"

#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>

#include <map>

namespace hx::tisk {

/// What the copy reads: the memory tables by their published names ("DS_REP78_Vykony01"), the totals
/// and the report's parameters.
class TOpisDokladu : public IZdrojDat {
public:
  /// Reads the whole document of the sheet passed (its first sheet, when found) on `db`.
  void Nacti(const QSqlDatabase &db, const TRec_PojDoklady &doklad);

  TRec_PojDoklady Doklad;
  QStringList ODiagnozy;
  QStringList Nahrady;
  double BodyCelkem = 0;
  Currency PmaCelkem;
  Currency ZumCelkem;
  QMap<QString, QVariant> Parametry;
  /// The report page of the document's type ("TypDok01"); empty for a type the report has no page for.
  QString Strana;

  TPametovyDataset &Tabulka(const QString &nazev) { return m_tabulky[nazev]; }
  IDatasetSestavy *dataset(const QString &jmeno) override;

private:
  void nactiVykony(const QSqlDatabase &db, const QString &typ, const QVariantList &klic);
  void nactiLeciva(const QSqlDatabase &db, const QString &typ);
  void seradTabulky();
  void parametry(const QSqlDatabase &db, const QSqlRecord &doprava);
  std::map<QString, TPametovyDataset> m_tabulky;
};

/// Shows the copy of the document in the older report host's preview. True when the run ended without
/// error (a report project without the report shows nothing).
bool OpisDokladu(const TRec_PojDoklady &Rec_PojDoklady);

} // namespace hx::tisk
