// The patients' direct payments: the daily overview of the paid account lines and the results per price-list
// item, with the totals of every currency per day group, sort group and report. Window-free.
#pragma once

#include "core/types/currency.h"
#include "reports/ramec_sestav.h"

#include <QtCore/QDate>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

#include <functional>

/// The conditions of the daily overview of direct payments.
struct THX_F_REP84_Nastaveni {
  QDate datumOd;
  QDate datumDo;
  qint32 trideni = 0; ///< 0 to 4
  QString pracoviste;
  QString ordinace;
  QString lekari;
  QString strediska;
  bool sestavaSPolozkami = true;
  bool tiskVyberu = true;
};

/// The conditions of the results of direct payments.
struct THX_F_REP86_Nastaveni {
  qint32 typ_vyberObdobi = 2; ///< 0 accounting period, 1 receipt date, 2 line date
  quint16 rok = 0;
  quint8 mesicOd = 1;
  quint8 mesicDo = 1;
  QDate datumOd;
  QDate datumDo;
  qint32 trideni = 0; ///< 0 to 5
  QString pracoviste;
  QString ordinace;
  QString lekari;
  QString strediska;
  QUuid cenikovaSkupina; ///< null: none
  bool sestavaSPolozkami = true;
  bool tiskVyberu = true;
};

namespace hx::sestavy {

QString TextTrideniUhrad(int trideni);
QString TextNazvuTrideniUhrad(int trideni);

/// One row: the lines of one day, patient and item (the overview), or of one group, item and currency (results).
struct TRadekUhrady {
  QString kodTri;
  QString nazTri;
  QDateTime datPol;
  QString typPol;
  QString kodPol;
  QString varPol;
  QString textPol;
  double mnoPol = 0;
  Currency cenaPol;
  double dphPol = 0;
  Currency cenaDphPol;
  Currency cenaCelkemPol;
  QString cispojist;
  QString prijmeni;
  QString jmeno;
  QString titul;
  QString rodCis;
  QString priJm;
  QString kodMeny;
  QString symbolMeny;
};

/// One currency's total.
struct TSoucetMeny {
  QString kodMeny;
  QString symbolMeny;
  Currency castka;
};
/// Adds an amount to its currency's total, a new currency at the end (`razene`: kept in code order).
void PridejDoSouctu(QList<TSoucetMeny> &soucty, const QString &kodMeny, const QString &symbolMeny, Currency castka,
                    bool razene);
/// "1 234,50 Kč": the amount with two decimals and the currency's symbol.
QString TextSouctu(const TSoucetMeny &s);

QList<TRadekUhrady> RadkyDennichUhrad(const QSqlDatabase &db, const THX_F_REP84_Nastaveni &n);
QString TextVyberuDennichUhrad(const THX_F_REP84_Nastaveni &n);
QList<TRadekUhrady> RadkyVysledkuUhrad(const QSqlDatabase &db, const THX_F_REP86_Nastaveni &n);
QString TextVyberuVysledkuUhrad(const QSqlDatabase &db, const THX_F_REP86_Nastaveni &n);

} // namespace hx::sestavy

namespace hx::sestavy {

/// The currency totals of the groups of rows: each row's group and each group's totals, and the totals of the
/// report up to the end of each group.
struct TSouctyMenSkupin {
  QList<int> skupinaRadku;
  QList<QList<TSoucetMeny>> skupiny;
  QList<QList<TSoucetMeny>> celkemPoSkupinu;
};
/// Rows with the same `klic` in a run form one group; `razene` keeps the currencies in code order, else in the
/// order they first occur.
TSouctyMenSkupin SectiMenySkupin(const QList<TRadekUhrady> &radky, const std::function<QString(const TRadekUhrady &)> &klic,
                                 bool razene);
/// Fills a totals dataset (`kodMeny`, `symbolMeny`, `castka`) and gives the texts of its first four currencies.
QStringList NaplnSoucty(hx::tisk::TPametovyDataset &d, const QList<TSoucetMeny> &soucty);

} // namespace hx::sestavy

namespace hx::sestavy {
/// The price-list groups by name: id and name.
QList<QPair<QUuid, QString>> CenikoveSkupinyUhrad(const QSqlDatabase &db);
} // namespace hx::sestavy
