// The request rows of table `Zadanky` as the requests page and the editors read and write them, the request
// types a user has in use and the print settings of the request types.
#pragma once

#include "core/data/records_requests.h"
#include "core/types/datetime.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtXml/QDomElement>

namespace hx::desk::zadanky {

/// The right code of the requests: view, new, change and cancel.
inline constexpr const char *kPravoZadanek = "ZADANKY";

/// The patient's requests issued at the workplace as the requests page lists them, by date of issue and type. The
/// list shows only their dates, titles and types: a request's content document is read from the kept result when
/// the request is taken from the list.
class TSeznamZadanek {
public:
  void Nacti(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste);
  void Vyprazdni();
  /// The rows of the list, without their content documents.
  const QList<TRec_Zadanky> &Radky() const { return m_radky; }
  /// The request of that position with its content; an empty request outside the list.
  TRec_Zadanky Zadanka(qsizetype radek) const;

private:
  void nacti(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste);

  mutable QSqlQuery m_q;
  int m_sloupecObsahu = -1;
  bool m_obsahVeVysledku = false;
  QList<TRec_Zadanky> m_radky;
};

/// The patient's requests issued at the workplace, by date of issue and type, with their content.
QList<TRec_Zadanky> NactiZadankyPacienta(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste);
/// The row of that id; false when it is gone.
bool NactiZadanku(const QSqlDatabase &db, const QUuid &id, TRec_Zadanky &rec);
/// Locks the row for the transaction open on `db` without waiting; false when it is gone or another
/// workstation holds it. Other server errors are thrown.
bool ZamkniZadanku(const QSqlDatabase &db, const QUuid &id, TRec_Zadanky &rec);
/// Inserts a new request under a new id (given to `rec`), valid, with empty texts and dates as NULL.
void VlozZadanku(const QSqlDatabase &db, TRec_Zadanky &rec);
/// Writes the request's type, title, requester, date, content and writer into its row; the patient, the
/// workplace and the invalid mark stay. Without `sZadatelem` the requester columns stay as the row holds them.
void UpravZadanku(const QSqlDatabase &db, const TRec_Zadanky &rec, bool sZadatelem);
void SmazZadanku(const QSqlDatabase &db, const QUuid &id);
void OznacZadankuNeplatnou(const QSqlDatabase &db, const QUuid &id);

/// The icon of the page's list for a request of that type: a pair per family, the second of each for an
/// invalid request.
int IkonaZadanky(const QString &typ, bool neplatna);
/// The request was issued within the practice's back tolerance of today (whole days), so it may be corrected
/// and deleted.
bool JeVTolerenciVzad(TDateTime datZad, TDateTime dnes = TDateTime::today());
/// A request of that type issued then may be corrected: within the back tolerance, but a spectacles voucher
/// only on its day of issue or later, whatever the tolerance.
bool LzeOpravitZadanku(const QString &typ, TDateTime datZad, TDateTime dnes = TDateTime::today());

/// The validity of a nursing-care voucher issued on `datum`, in the processing period `rok`/`mesic`: the end of the
/// date's month, or of the next month for a date on its month's last day; the end of the period's month for no
/// date or a date more than a year away from the period's year.
TDateTime VypocitejPlatnostDo(TDateTime datum, qint32 rok, qint32 mesic);

/// The name of the page's settings node of this computer: "NastaveniZadanekPC_" and the computer's name.
QString UzelNastaveniPC(const QString &pocitac);
/// The page's settings node: this computer's when it has children, else the user's general one (possibly null).
QDomElement NactiNastaveniZadanek(const QString &pocitac);
/// The codes of the request types the node offers, in the order of the types. A type is offered unless the node
/// says `pouziti` "false" for it: without a node, without the type's element and without its `pouziti` alike.
QStringList AktivniTypyZadanek(const QDomElement &uzel);

/// The print settings of one request type in one of the two nodes.
struct TNastaveniTypu {
  bool pouziti = true;
  bool tiskNaVychoziTiskarnu = true;
  QString zvolenaTiskarna;
};
/// The settings of a type as a node keeps them (missing values read as the defaults; a default-printer flag
/// off without a printer reads as on).
TNastaveniTypu CtiNastaveniTypu(const QDomElement &uzel, const QString &typ);
/// A node of all eighteen types with their three values, for `UlozParametrUzel`.
QDomElement SestavUzelNastaveni(QDomDocument &dokument, const QString &nazev, const QList<TNastaveniTypu> &typy);

/// One stored choice of a request template: general (empty `pc`) or for one computer.
struct TNastaveniSablony {
  QUuid sablonaId;
  QString formular;
  QString pc;
  bool pouziti = false;
  qint32 levyOkraj = 0;
  qint32 horniOkraj = 0;
};
/// The user's rows of the request templates, general and of this computer.
QList<TNastaveniSablony> NactiNastaveniSablonZadanek(const QSqlDatabase &db, const QString &uzivatel,
                                                     const QString &pocitac);
/// Replaces the user's general rows and this computer's rows of the request templates by `radky` in one
/// transaction; rows of other users and other computers stay. A failure is thrown with nothing changed.
void UlozNastaveniSablonZadanek(const QSqlDatabase &db, const QString &uzivatel, const QString &pocitac,
                                const QList<TNastaveniSablony> &radky);
/// Deletes a user template with its stored choices of every user and computer, in one transaction.
void SmazSablonuZadanky(const QSqlDatabase &db, const QUuid &id);

} // namespace hx::desk::zadanky
