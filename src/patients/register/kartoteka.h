// The patient register's list: its statement with the filter and the type-ahead search, its rows, and the
// changes the register makes to a patient (archive, restore, delete).
#pragma once

#include "core/common/podminky.h"
#include "core/data/record.h"
#include "core/data/records_patients.h"

#include <QtCore/QList>
#include <QtCore/QVariantList>
#include <QtSql/QSqlDatabase>

class THX_Spojeni;

namespace hx::registr {

enum TTrideni { TrideniRC, TrideniPriJm };
enum TTypFiltr { TypFiltrRC, TypFiltrPriJm };

/// What one reload of the list asks for.
struct VyberKartoteky {
  /// The filter's condition with its values (`THX_F_REG_Filtr::SestavFiltrSQL`), empty for none.
  TPodminka podminkaFiltru;
  bool omezenyPocetVet = true;
  qint32 pocetVet = 1000;
  TTypFiltr typFiltr = TypFiltrRC;
  /// The typed text of the search kind; empty for no search.
  QString text;
  bool hledatDleOsLekare = false;
  bool hledatDleTelefonu = false;
  TTrideni trideni = TrideniPriJm;
  /// The user may see addresses and contacts (view right on "REG_Bydliste"). Without it their columns come
  /// back empty and the phone numbers are not searched either.
  bool adresy = true;
  /// The current workplace, whose card the rows carry.
  QString pracoviste;
};

/// One row of the list: the columns the grid shows, nothing more (confidential fields stay in the detail).
#define TRec_RadekKartoteky_FIELDS(F, C, N)                                                              \
  F(qint32, id)                                                                                          \
  F(bool, archiv)                                                                                        \
  F(QString, titul)                                                                                      \
  F(QString, prijmeni)                                                                                   \
  F(QString, jmeno)                                                                                      \
  F(QString, titulZa)                                                                                    \
  F(QString, rodCis)                                                                                     \
  F(QString, kodPoj)                                                                                     \
  F(QString, tUlice)                                                                                     \
  F(QString, tObec)                                                                                      \
  F(QString, tPSC)                                                                                       \
  F(QString, tTelefon)                                                                                   \
  F(QString, tMobTelefon)                                                                                \
  F(QString, tEmail)                                                                                     \
  F(bool, kontrolaPoj)                                                                                   \
  N(bool, import_, "import")                                                                             \
  F(QString, kontakt)                                                                                    \
  F(QString, poznamka)                                                                                   \
  F(QString, osLekar)                                                                                    \
  F(QString, skupina)
HX_RECORD(RadekKartoteky, TRec_RadekKartoteky_FIELDS)

/// The list's statement and the values it binds.
QString SestavDotazKartoteky(const VyberKartoteky &vyber, QVariantList &hodnoty);
/// The search part alone: a disjunction in parentheses, empty without a search text. The typed text is bound
/// inside a LIKE pattern, so that the wildcards the user types keep their meaning; names compare without
/// regard to letter case.
QString SestavPodminkuHledani(const VyberKartoteky &vyber, QVariantList &hodnoty);
/// The rows; server errors are thrown.
QList<TRec_RadekKartoteky> NactiKartoteku(const QSqlDatabase &db, const VyberKartoteky &vyber);

/// Locks the patient's row in the transaction open on `db` without waiting and reads it: false when the row is
/// gone; a row another user holds throws EHX_Databaze with `jeZamceno()`.
bool ZamkniPacienta(const QSqlDatabase &db, qint32 id, TRec_Kartoteka &rec);
/// As ZamkniPacienta, with a row another user holds answered false as well.
bool ZiskejZamekPacienta(const QSqlDatabase &db, qint32 id, TRec_Kartoteka &rec);
/// Ends the connection's open transaction, begins one and locks the patient's row in it: the lock a window holds
/// for its whole life, taken again after each commit. False, with the transaction rolled back, when the row is
/// gone or another user holds it; other server errors are thrown, also rolled back.
bool ZamkniPacientaVNoveTransakci(THX_Spojeni &spojeni, qint32 id, TRec_Kartoteka &rec);
void NastavArchiv(const QSqlDatabase &db, qint32 id, bool archiv);
/// Deletes the patient with his cards, registrations and insurance; the caller has checked that no other table
/// holds his rows.
void SmazPacienta(const QSqlDatabase &db, qint32 id);

/// The first patient with the birth number; false when there is none.
bool NactiPacientaRC(const QSqlDatabase &db, const QString &rodCis, TRec_Kartoteka &rec);
/// The numbers (`kod_icl`) of the requesters of care whose name begins with the text, without regard to letter
/// case; at most two, which is enough to tell one from several.
QStringList ZadateleDleNazvu(const QSqlDatabase &db, const QString &zacatek);
/// The name of the patient's own doctor by his number: the requester valid on the day, else the doctor.
QString JmenoOsetrujicihoLekare(const QString &kodIcl, TDateTime den);

/// Title, first name and surname joined by single blanks, empty parts left out: the name the register's
/// questions show.
QString JmenoDoOtazky(const TRec_Kartoteka &p);

} // namespace hx::registr
