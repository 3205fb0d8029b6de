// The selected prescribed medicines: line by line the prescribed items of the chosen kinds and codes with
// their group, date, codebook name, amount, reimbursement and price times the dispensings, and the patient.
#pragma once

#include "core/types/currency.h"
#include "reports/ramec_sestav.h"

#include <QtCore/QDate>
#include <QtSql/QSqlDatabase>

/// The conditions of the selected prescribed medicines.
struct THX_F_REP66_Nastaveni {
  QDate datumOd;
  QDate datumDo;
  qint32 trideni = 0; ///< 0 to 4, the grouping
  QString pojistovny;
  QString pracoviste;
  QString lekari;
  QString strediska;
  bool hvlp = true;
  QString kodyHvlp;
  bool ivlp = false;
  QString kodyIvlp;
  bool tiskVyberu = true;
};

namespace hx::sestavy {

/// One prescription line of the report.
struct TRadekVybranehoLeku {
  QString kodTri;
  QString nazTri;
  QDateTime datRecept;
  QString typKod;
  QString kod;
  QString naz;
  qint64 poc = 0;
  Currency maxi;
  Currency mfc;
  QString prijmeni;
  QString jmeno;
  QString titul;
  QString titulZa;
  QString rodCis;
  QString rodCisTxt;
  QString pacient;
};

QString TextTrideniVybranychLeku(int trideni);
/// The lines of the conditions ordered by group, kind, the line's own name, code, date and patient.
QList<TRadekVybranehoLeku> RadkyVybranychLeku(const QSqlDatabase &db, const THX_F_REP66_Nastaveni &n);
/// A birth number split after its sixth character; empty for six characters or fewer.
QString RodneCisloSPomlckou(const QString &rodCis);
QString TextVyberuVybranychLeku(const THX_F_REP66_Nastaveni &n);

} // namespace hx::sestavy
