// The capitation payment without its windows: the registrations that count on the last day of a month with
// their age indexes and rates, the registered load against the doctors' workload, the degressive coefficient,
// the amount per insurer and registrator, and the rows of the result table that invoices are made from.
#pragma once

#include "core/data/records_flow.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "core/types/currency.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <optional>

namespace hx::registr {

/// The standard registered load of one full-time doctor, in age-index units.
inline constexpr double kStandardUvazku = 2062.0;

/// How the invoice of a part of the payment is coded: the matching rate row's fund, kind of care, note and branch,
/// and the doctor's facility number.
struct TKodovaniKapitace {
  QString vydFond, druhPece, pozn, pobocka, poskytIcz;
  bool operator==(const TKodovaniKapitace &) const = default;
};

struct THX_F_KAP02_Nastaveni {
  TRec_Obdobi obdobi;
  QString icp;         ///< one doctor's IČL, empty for all
  QString registrator; ///< empty for all
  QString kodPoj;
  /// Only the registrations whose invoice is coded so (a row of the result table); empty for all of the insurer.
  std::optional<TKodovaniKapitace> kodovani;
};

struct THX_F_KAP02_Vysledek {
  qint32 pacientuPojistovna = 0;
  double jednicPojistovna = 0;
  Currency sazKap;      ///< the rate all of them share, 0 when they differ
  Currency vyseKapitace;
};

/// One registration that counts, with what the payment takes from it.
struct TRegistraceKapitace {
  QString kodPoj;
  QString nazevPoj;
  QString kodReg;
  double vekIndex = 0;
  Currency sazKap; ///< 0 without a matching rate row
  TKodovaniKapitace kodovani;
};

/// The last day of the month.
TDateTime DenKapitace(const TRec_Obdobi &obdobi);

/// The age index table of the day, every registrator, by the start of the age band.
QList<TRec_CisVekoveIndexy> NactiVekoveIndexy(const QSqlDatabase &db, TDateTime den);
/// The index of the last band of the registrator that holds the age; 0 when none does.
double VekovyIndex(const QList<TRec_CisVekoveIndexy> &tabulka, const QString &registrator, qint32 vek);

/// The registrations valid on the day, accepted, of patients not archived who have a birth number or a birth date,
/// limited to the doctor and the registrator when they are given; each with one matching rate row (the doctor's row
/// before the insurer's row for all doctors, which applies only while the insurer has no row of the doctor valid
/// on the day), ordered by insurer.
QList<TRegistraceKapitace> NactiRegistraceKapitace(const QSqlDatabase &db, TDateTime den, const QString &icp,
                                                   const QString &registrator,
                                                   const QList<TRec_CisVekoveIndexy> &vekoveIndexy);
/// The workload of the doctors of those registrations, in full-time units.
double UvazekLekaru(const QSqlDatabase &db, TDateTime den, const QString &icp, const QString &registrator);
/// The coefficient of the highest threshold the load percentage reaches; 1 when it reaches none.
double DegresniKoeficient(const QSqlDatabase &db, TDateTime den, const QString &registrator, qint32 procenta);
/// The load in per cent of the standard, rounded down; a standard of 0 counts as 1.
qint32 ProcentoZatizeni(double zatizeni, double uvazek);
/// Value × 100 rounded to the nearest whole number, halves to the even neighbour, divided by 100.
Currency ZaokrouhliKapitaci(double castka);

/// The payment of one insurer and registrator (`ZpracujKapitaci`'s computation); `prubeh` gets each row's number
/// and the count. Server errors are thrown.
THX_F_KAP02_Vysledek SpocitejKapitaci(const QSqlDatabase &db, const THX_F_KAP02_Nastaveni &nastaveni,
                                      const std::function<void(int, int)> &prubeh = {});

/// A row of the result table.
struct TRadekKapitace {
  QString kodPoj;
  QString nazev;
  bool vyfakturovat = false;
  QString registrator;
  THX_F_KAP02_Vysledek vysledek;
  TKodovaniKapitace kodovani;
};

/// The rows to compute: one per insurer, registrator and invoice coding of the registrations with a rate, by
/// insurer code. Each row is later computed over its own registrations only, so that no registration is paid twice.
QList<TRadekKapitace> NactiRadkyKapitace(const QSqlDatabase &db, const TRec_Obdobi &obdobi, const QString &icp,
                                         const QString &registrator);

} // namespace hx::registr
