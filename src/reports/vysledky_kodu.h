// The results of procedure, transport and material codes: per group the points of the billed lines, their
// money at the insurer's point value, the lines' own money and the separately billed material, and on
// request each group's breakdown by code. The daily overview gathers the same sums per day.
#pragma once

#include "core/types/currency.h"
#include "reports/ramec_sestav.h"

#include <QtCore/QDate>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

/// The conditions of the results report.
struct THX_F_REP58_Nastaveni {
  qint32 typ_vyberObdobi = 0; ///< 0 billing months, 1 line dates
  quint16 rok = 0;
  quint8 mesicOd = 0;
  quint8 mesicDo = 0;
  QDate datumOd;
  QDate datumDo;
  QStringList dokladyPoj;
  QStringList druhyPojisteni;
  qint32 trideni = 0; ///< 0 to 8, the grouping
  QString pojistovny;
  QString lekari;
  QString strediska;
  QString psymboly;
  QString odbornosti;
  bool pouzeNevyuctovane = false;
  QString davky;
  bool sestavaSKody = false;
  bool pouzeOznaceneDoklady = false;
  bool tiskVyberu = true;
};

namespace hx::sestavy {

/// The text of a group whose grouping column holds no value.
inline const QString kNevyplneno = QStringLiteral("(nevyplněno)");

/// One group, or one code of a group's breakdown.
struct TSoucty {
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
  /// The group's code is a missing value ("(nevyplněno)"): its condition is NULL or empty.
  bool prazdnyKod = false;
};

/// The labels of a grouping: the report parameters "Trideni" and "TextTrideni".
QString TextTrideni(int trideni);
QString TextNazvuTrideni(int trideni);
/// The day on which group and code names are read.
QDate DatumNazvu(const THX_F_REP58_Nastaveni &n);

/// The groups of the conditions with zero sums, named, in code order.
QList<TSoucty> SkupinyVysledku(const QSqlDatabase &db, const THX_F_REP58_Nastaveni &n,
                               const std::function<void(int, int)> &prubeh = {});
/// Adds each group's procedure and material sums (rounded to hellers; `celkemKc` their sum), taken for all
/// groups in one grouped pass over the lines and one over the material; `prubeh` is told of each group.
void SectiSkupiny(const QSqlDatabase &db, const THX_F_REP58_Nastaveni &n, QList<TSoucty> &skupiny,
                  const std::function<void(int, int)> &prubeh = {});
/// The group's breakdown by code: procedures and transport first, then material by type and code.
QList<TSoucty> KodySkupiny(const QSqlDatabase &db, const THX_F_REP58_Nastaveni &n, const TSoucty &skupina);
/// The name of a code on a day from its codebook (by `typKod` and the code's length); empty when none.
QString NazevKodu(const QSqlDatabase &db, const QString &typKod, const QString &kod, const QDate &den);
/// The selection text, lines joined with a line feed.
QString TextVyberuVysledku(const THX_F_REP58_Nastaveni &n);
/// The conditions that every report query over documents takes (invalid rows, types, kinds, code lists,
/// data rights, batches); `typDokladu` is the column the document types test.
void PodminkyDokladu(TPodminky &p, const THX_F_REP58_Nastaveni &n, const QString &typDokladu);

} // namespace hx::sestavy
