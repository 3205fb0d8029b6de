// The daily overview of procedure, transport and material codes: per group, one row per day, patient,
// insured number, insurer and code with the count, the points and their money at the insurer's point value
// (four decimals, nothing rounded), the lines' own money and the material's price.
#pragma once

#include "core/types/currency.h"
#include "reports/ramec_sestav.h"

#include <QtCore/QDate>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

/// The conditions of the daily overview.
struct THX_F_REP60_Nastaveni {
  QDate datumOd;
  QDate datumDo;
  QStringList dokladyPoj;
  qint32 trideni = 0; ///< 0 to 5, the grouping
  QString pojistovny;
  QString pracoviste;
  QString lekari;
  QString strediska;
  QString odbornosti;
  bool sestavaSKody = false;
  bool tiskVyberu = true;
};

namespace hx::sestavy {

struct TSkupinaPrehledu {
  QString kod;
  QString nazev;
  bool prazdnyKod = false;
};

/// One row of a group's detail.
struct TRadekPrehledu {
  QDate dat;
  QString datNaz;
  qint32 id = 0;
  QString priJm;
  QString cisPojist;
  QString kodPoj;
  QString typKod;
  QString kod;
  QString nazev;
  double mno = 0;
  double body = 0;
  Currency kc_body;
  double bodyCiste = 0;
  Currency kc_bodyCiste;
  Currency pma;
  Currency zum;
  Currency celkemKc;
};

QString TextTrideniPrehledu(int trideni);
QString TextNazvuTrideniPrehledu(int trideni);
/// The groups of the conditions, named, in code order.
QList<TSkupinaPrehledu> SkupinyPrehledu(const QSqlDatabase &db, const THX_F_REP60_Nastaveni &n,
                                        const std::function<void(int, int)> &prubeh = {});
/// The group's rows by day, patient, insured number, type and code.
QList<TRadekPrehledu> RadkyPrehledu(const QSqlDatabase &db, const THX_F_REP60_Nastaveni &n, const TSkupinaPrehledu &skupina);
QString TextVyberuPrehledu(const THX_F_REP60_Nastaveni &n);

} // namespace hx::sestavy
