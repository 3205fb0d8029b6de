// The insurer data analysis: the billed procedure lines of a range of dates from the view `V_DokRadPac`,
// under the user's data rights, with the patients' personal data only for users of the patient register,
// loaded into the pivot; and the pivot's grid laid out into printed pages.
#pragma once

#include "print/sestava.h"
#include "reports/pivot.h"
#include "reports/ramec_sestav.h"

#include <QtCore/QDate>
#include <QtSql/QSqlDatabase>

/// The conditions of the analysis, kept by the open window.
struct THX_F_ANA01_Nastaveni {
  QDate datumOd;
  QDate datumDo;
};

namespace hx::sestavy {

/// A field of the analysis in the view's order; `osobni` marks the patient's personal data.
struct TPoleAnalyzy {
  const char *nazev;
  TDataPivotu::TTyp typ;
  bool osobni;
};
const QList<TPoleAnalyzy> &PoleAnalyzy();

/// Whether the user may see the patients' names, birth numbers and addresses: the view right of the
/// patient register "REG".
bool SmiOsobniUdaje();
/// The query of the lines dated in the range under the six data rights, the personal fields only when
/// `osobni`.
TPodminka DotazAnalyzy(const THX_F_ANA01_Nastaveni &n, bool osobni);
/// Loads the lines into `d`; with no line `d` stays as it was. The number of lines.
int NactiAnalyzu(const QSqlDatabase &db, const THX_F_ANA01_Nastaveni &n, bool osobni, TDataPivotu &d);
/// The grid on A4 landscape pages: the header rows on every page, columns too wide for one page on
/// further pages with the row headers repeated; title, selection and page numbers around.
hx::tisk::TPripravenaSestava TiskPivotu(const TMrizkaPivotu &m, const QString &titulek, const QString &vyber);

} // namespace hx::sestavy
