// The patients registered with the practice's doctors on one day: the groups by doctor (and insurer), the
// registrations of a group with age and capitation index, and the age-band summaries of a doctor and of a
// doctor-and-insurer group, counted over the accepted registrations of current patients.
#pragma once

#include "reports/ramec_sestav.h"

#include <QtCore/QDate>
#include <QtSql/QSqlDatabase>

/// The conditions of the registrations overview, kept by the open dialog.
struct THX_F_REP64_Nastaveni {
  QDate keDni = QDate::currentDate();
  bool nevypisovatPac = false;
  qint32 trideni = 1; ///< 1 surname and first name, 2 birth number, 3 registration date
  bool seskupeniPojistovny = true;
  bool seskupeniLekari = true;
  qint32 vyberPac = 0; ///< 0 current patients, 1 cancelled, 2 all
  QString pojistovny;
  QString lekari;
  bool stavPrijate = true;
  bool stavNevyzadane = false;
  bool stavVyzadane = false;
  bool stavZamitnute = false;
};

namespace hx::sestavy {

/// One row of the capitation age indexes.
struct TVekovyIndex {
  QString registrator;
  int vekOd = 0;
  int vekDo = 0;
  double vekIndex = 0;
};

/// An age band of a summary with its running counts.
struct TPasmoRegistraci {
  int vekOd = 0;
  int vekDo = 0;
  double vekIndex = 0;
  int pocPac = 0;
  double pocJednic = 0;
};

struct TSkupinaRegistraci {
  QString kodICL, nazLek, lekar, kodPoj, nazPoj, pojistovna;
  bool tiskZahlaviPojistovna = false;
  bool tiskSouhrnPojistovna = false;
  bool tiskZahlaviLekar = false;
  bool tiskSouhrnLekar = false;
};

struct TRegistrace {
  bool archiv = false;
  QString rodCis, rodCisTxt, pacient, kodPoj, nazev, kodReg, kodICL, naz, stavReg, stavRegTxt;
  QDate datz, datu, datGen;
  int vek = 0;
  double vekIndex = 0;
};

/// The base condition of every registration query (validity on the day, lists, right, patients, states).
TPodminka PodminkaRegistraci(const THX_F_REP64_Nastaveni &n);
/// The age indexes valid on the day, by lower age.
QList<TVekovyIndex> VekoveIndexy(const QSqlDatabase &db, const QDate &den);
/// The groups by doctor (and insurer) with their header and summary flags.
QList<TSkupinaRegistraci> SkupinyRegistraci(const QSqlDatabase &db, const THX_F_REP64_Nastaveni &n);
/// The query of a group's registrations, in the chosen order.
TPodminka DotazRegistraci(const THX_F_REP64_Nastaveni &n, const TSkupinaRegistraci &s);
/// Age on the day from the date of birth, or from the birth number without it.
int VekRegistrace(const QDate &datNar, const QString &rodCis, const QDate &den);
/// Whether a registration counts for capitation: a current patient, accepted.
inline bool PocitanaRegistrace(bool archiv, const QString &stavReg) { return !archiv && stavReg == QLatin1String("2"); }
/// The index of the last band of the registering type that holds the age; 0 when none (or not counted).
double IndexRegistrace(const QList<TVekovyIndex> &tab, const QString &kodReg, int vek, bool pocitana);
/// The registrations of a group with the calculated fields.
QList<TRegistrace> RegistraceSkupiny(const QSqlDatabase &db, const THX_F_REP64_Nastaveni &n, const TSkupinaRegistraci &s,
                                     const QList<TVekovyIndex> &tab);
/// The selection text, lines joined by "; ".
QString TextVyberuRegistraci(const THX_F_REP64_Nastaveni &n);

/// The running summaries while the report walks the groups: each group row counts once, going forward.
class TSouhrnyRegistraci {
public:
  TSouhrnyRegistraci(QSqlDatabase db, THX_F_REP64_Nastaveni n, QList<TSkupinaRegistraci> skupiny);
  /// The report moved to a group row; false when the row was already counted.
  bool radek(int r);
  const QList<TVekovyIndex> &indexy() const { return m_tab; }
  /// The registrations of the current group.
  QList<TRegistrace> Registrace;
  /// The bands to print after the current group (those with a patient), empty when not its last row.
  QList<TPasmoRegistraci> TiskLekar, TiskPojistovna;

private:
  QList<TPasmoRegistraci> pasmaLekare(const QString &kodICL) const;
  QSqlDatabase m_db;
  THX_F_REP64_Nastaveni m_n;
  QList<TSkupinaRegistraci> m_skupiny;
  QList<TVekovyIndex> m_tab;
  QList<TPasmoRegistraci> m_lekar, m_pojistovna;
  QString m_aktKodICL, m_aktKodPoj;
  int m_aktRec = -1;
};

} // namespace hx::sestavy
