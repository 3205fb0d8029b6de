// The three statistics of the insurer documents: treatments and patients, diagnoses per patient and code lines
// with their quantities, per group, with the shared conditions, grouping, age band and sex rules. Window-free.
#pragma once

#include "reports/ramec_sestav.h"

#include <QtCore/QDate>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

#include <functional>

/// The conditions of the diagnosis and the code statistics.
struct THX_F_REP72_Nastaveni {
  qint32 typ_vyberObdobi = 0; ///< 0 billing period, 1 line dates
  quint16 rok = 0;
  quint8 mesicOd = 1;
  quint8 mesicDo = 1;
  QDate datumOd;
  QDate datumDo;
  QStringList dokladyPoj;
  qint32 trideni = 0; ///< 0 to 6
  bool vyberVek = false;
  quint16 vekOd = 0;
  quint16 vekDo = 130;
  /// Ages are computed and group names looked up on this date.
  QDate datumZjistovani;
  QString pojistovny;
  QString lekari;
  QString strediska;
  QString psymboly;
  QString odbornosti;
  bool tiskVyberu = true;
};
using THX_F_REP74_Nastaveni = THX_F_REP72_Nastaveni;

/// The conditions of the treatment statistics: those of the other two with the kinds of insurance and the totals.
struct THX_F_REP68_Nastaveni : THX_F_REP72_Nastaveni {
  QStringList druhyPojisteni;
  bool netisknoutSoucty = true;
};

namespace hx::sestavy {

enum class TStatistika { Osetreni, Diagnozy, Kody };

/// The labels of the group code and the group name columns.
QString TextTrideniStatistiky(int trideni);
QString TextNazvuTrideniStatistiky(int trideni);
/// The last day of `mesicDo` for the billing period, else `datumDo`.
QDate DatumZjistovaniStatistiky(const THX_F_REP72_Nastaveni &n);

/// One group with its counts.
struct TSkupinaStatistiky {
  QString kod;
  QString nazev;
  /// The group's code is a missing value ("(nevyplněno)").
  bool prazdnyKod = false;
  qint32 osetreni = 0; ///< treatments; diagnosis occurrences; code lines
  qint32 pacienti = 0;
  qint32 muzi = 0;
  qint32 zeny = 0;
};

/// The groups of the conditions with zero counts, in code order; the whole facility is one group.
QList<TSkupinaStatistiky> SkupinyStatistiky(const QSqlDatabase &db, TStatistika druh, const THX_F_REP72_Nastaveni &n,
                                            const THX_F_REP68_Nastaveni *osetreni = nullptr);

/// The age at the date of determination and the sex of a row: the patient's birth date and sex, else those the
/// insured number gives. An unknown birth date is the zero date, some 125 years back.
struct TVekPohlavi {
  qint32 vek = 0;
  QString pohlavi;
};
TVekPohlavi VekAPohlavi(const QDate &datNar, const QString &pohlavi, const QString &cisPojist, const QDate &datumZjistovani);
bool VPasmuVeku(const THX_F_REP72_Nastaveni &n, qint32 vek);

/// Counts the treatments, patients, men and women of a group (all rows for null, the totals). `konec` is asked
/// after each row; when it says yes the counting stops and false is returned.
bool SpocitejOsetreni(const QSqlDatabase &db, const THX_F_REP68_Nastaveni &n, const TSkupinaStatistiky *skupina,
                      TSkupinaStatistiky &soucty, const std::function<bool(int radek, int pocet)> &konec = {});

/// One diagnosis of a group: its distinct patients by sex.
struct TRadekDiagnozy {
  QString dia;
  QString nazDia;
  qint32 pocMuzi = 0, pocZeny = 0, pocOstatni = 0, pocCelkem = 0;
};
/// The diagnosis occurrences of a group: distinct patient, diagnosis and day within the age band.
qint32 SpocitejDiagnozy(const QSqlDatabase &db, const THX_F_REP72_Nastaveni &n, const TSkupinaStatistiky &skupina);
QList<TRadekDiagnozy> DiagnozySkupiny(const QSqlDatabase &db, const THX_F_REP72_Nastaveni &n,
                                      const TSkupinaStatistiky &skupina);

/// One code of a group: its summed quantities by sex.
struct TRadekKoduStatistiky {
  QString typKod; ///< the codebook kind: empty for procedures and transport, "1" to "4" for the products
  QString kod;
  QString nazKod;
  double pocMuzi = 0, pocZeny = 0, pocOstatni = 0, pocCelkem = 0;
};
/// The code statistics of every group in one pass over the lines: the groups in the order of their codes, each
/// with its code lines within the age band, and each group's codes (`kody`, beside `skupiny`). With `skupina`
/// only that group's lines are read and it is the only group.
struct TKodyStatistiky {
  QList<TSkupinaStatistiky> skupiny;
  QList<QList<TRadekKoduStatistiky>> kody;
};
TKodyStatistiky KodyStatistiky(const QSqlDatabase &db, const THX_F_REP74_Nastaveni &n,
                               const TSkupinaStatistiky *skupina = nullptr);
/// The code lines of a group within the age band.
qint32 SpocitejKody(const QSqlDatabase &db, const THX_F_REP74_Nastaveni &n, const TSkupinaStatistiky &skupina);
QList<TRadekKoduStatistiky> KodySkupiny(const QSqlDatabase &db, const THX_F_REP74_Nastaveni &n,
                                        const TSkupinaStatistiky &skupina);

QString TextVyberuStatistiky(const THX_F_REP72_Nastaveni &n, const THX_F_REP68_Nastaveni *osetreni = nullptr);

} // namespace hx::sestavy
