// The working time of the billed procedures: each line's count times the procedure's duration from the
// procedure codebook, per group (facility, insurer, doctor, centre, specialty or billing month), day and code.
#pragma once

#include "reports/ramec_sestav.h"

#include <QtCore/QDate>
#include <QtSql/QSqlDatabase>

/// The conditions of the procedure times overview, kept by the open dialog.
struct THX_F_REP70_Nastaveni {
  qint32 typ_vyberObdobi = 0; ///< 0 billing period, 1 dates of the procedures
  qint16 rok = 0;
  quint8 mesicOd = 0;
  quint8 mesicDo = 0;
  QDate datumOd;
  QDate datumDo;
  QStringList dokladyPoj;
  qint32 trideni = 0; ///< 0 facility, 1 insurer, 2 doctor, 3 centre, 4 specialty, 5 billing month
  QString pojistovny, lekari, strediska, odbornosti;
  qint32 denniLimitHodin = 0;
  bool tiskPoDnech = true;
  bool sestavaSKody = true;
  bool tiskVyberu = true;
};

namespace hx::sestavy {

struct TCasVykonu {
  QString triKod, triNaz, kod, naz;
  QDate datVyk;
  int pocet = 0;
  double tvy = 0;
  double ctn = 0;
};

/// The query of the overview with its bound values, in the order the report walks it.
TPodminka DotazCasuVykonu(const THX_F_REP70_Nastaveni &n);
QList<TCasVykonu> CasyVykonu(const QSqlDatabase &db, const THX_F_REP70_Nastaveni &n);
/// The report's parameters: KodTrideni, Trideni, TextTrideni, the three flags and TextVybery.
QMap<QString, QVariant> ParametryCasuVykonu(const THX_F_REP70_Nastaveni &n);

} // namespace hx::sestavy
