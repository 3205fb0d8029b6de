// The general insurer's error protocol without its windows: the file's records, the rows they give, their
// store in `Chyby`, the delete of one protocol and the export of the documents refused with error 12209.
#pragma once

#include "core/data/records_invoices.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

#include <functional>

namespace hx::billing {

/// The fields of one record: commas outside quotes split it, each double quote toggles the quoting; a
/// field loses a leading and a trailing double quote and its outer blanks. At most 50 fields are kept.
QStringList RozdelRadekProtokolu(const QString &radka);

/// What the dialog gives every row of one protocol.
struct TZahlaviProtokolu {
  QString kodPoj;
  QString protId;
  TDateTime datNac;
};

/// The row of one record's fields; false when field 3, 7 or 8 is no integer, with the field's number in
/// `pole` (from 1).
bool NaplnRec_ProtChyby(const QStringList &pole, const TZahlaviProtokolu &zahlavi, TRec_ProtChyby &rec,
                        int &chybnePole);

/// Adds the row; a row that brings the assessor's statement to the previous row's batch and document (which
/// has none) takes that row's place.
void PridejChybuProtokolu(QList<TRec_ProtChyby> &chyby, const TRec_ProtChyby &rec);

/// Reads the whole file (Windows ANSI, CR LF or LF): comment lines (";" first) are skipped, every other line,
/// an empty one too, is a record. False at the first record that cannot be read, with a message naming the
/// file, the line and the field; the rows are then not to be stored.
bool NactiChybovyProtokol(const QByteArray &obsah, const QString &soubor, const TZahlaviProtokolu &zahlavi,
                          QList<TRec_ProtChyby> &chyby, QString &chyba);

/// True when a protocol of this identifier was loaded before.
bool JeProtokolNacten(const QSqlDatabase &db, const QString &protId);

/// Stores the rows in one transaction: empty texts and zero numbers stay null, `chyba` and `opraveno` are
/// always written. `pokracovat`, asked before every row, stops the store and rolls it back when it says no;
/// the result is then false. A server error is thrown (EHX_Databaze) with nothing stored.
bool UlozChybovyProtokol(const QSqlDatabase &db, const QList<TRec_ProtChyby> &chyby,
                         const std::function<bool()> &pokracovat = {});

/// Deletes the rows of one protocol (of one identifier) in one transaction; the count deleted.
int ZrusChybovyProtokol(const QSqlDatabase &db, const QString &protId);

/// The insurer codes of the rows of error 12209, without "999" and "990", in ascending order.
QStringList KodyChyb12209(const QSqlDatabase &db);
/// The export file of one code: each document of its error 12209 rows as seven digits at least, CR LF.
QByteArray ExportChyb12209(const QSqlDatabase &db, const QString &kod);
/// The export file's name in the folder; empty for a code that is not letters and digits alone, since the code
/// comes from the insurer's file and must not name a path.
QString SouborExportu12209(const QString &slozka, const QString &kod);

} // namespace hx::billing
