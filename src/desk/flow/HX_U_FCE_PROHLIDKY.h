// What the periodic checks' modules share: the three form types, the edit modes, the document of a user's default
// values per form type, and the check's reading, writing, deleting and invalidating.
#pragma once

#include "core/common/podminky.h"
#include "desk/dispenzarizace.h"

#include "core/data/records_flow.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

/// The edit mode of the checks frame and its form-type frames.
enum TAktRezimProhlidek { RezimProhlizeniProhlidek, RezimUpravaProhlidky };

namespace hx::objednavky {

inline const QUuid TypFormulareProhlidky_001{QStringLiteral("{292EC19F-9E17-4DD3-8266-47FABE73AA92}")};
inline const QUuid TypFormulareProhlidky_002{QStringLiteral("{89237B42-8DD1-48C0-95E4-8CACC952543A}")};
inline const QUuid TypFormulareProhlidky_003{QStringLiteral("{B5B5447F-AA6C-4D47-B093-788C8799A771}")};

/// 1, 2 or 3 for the form types, 0 for any other GUID.
int CisloTypuFormulare(const QUuid &typ);
/// The name of the form type's frame ("HX_F_DESK0F_001"), the key of its settings and its default values; empty
/// for any other GUID.
QString NazevRamuProhlidky(const QUuid &typ);
/// The fields the form type's default values keep, in document order (empty for any other GUID).
const QStringList &PoleVychozichHodnot(const QUuid &typ);

/// The default-values document of the record's form type: declared Windows-1250, root "Prohlidka", one element
/// per field; reals written with a decimal point. Empty for a GUID that is none of the three.
QString VytvorProhlidkuXML(const TRec_Prohlidky &rec);
/// The document as the Windows-1250 bytes it declares.
QByteArray VytvorProhlidkuXMLBajty(const TRec_Prohlidky &rec);
/// A zero record of the form type with the document's fields of that type filled; reals are read with a point or
/// a comma. A document that is not well-formed, or has no root "Prohlidka", fills nothing.
TRec_Prohlidky NactiProhlidkuXML(const QUuid &typ, const QString &dokument);
TRec_Prohlidky NactiProhlidkuXML(const QUuid &typ, const QByteArray &dokument);

/// The patient's checks under the extra condition; with `pracoviste` only that workplace's, latest first per
/// definition.
QList<TRec_Prohlidky> NactiProhlidkyPacienta(const QSqlDatabase &db, qint32 pacId, const TPodminka &podminka,
                                             const QString &pracoviste = {});
/// The definitions of the workplace or of every workplace; with `jenPlanovane` only the active valid ones (the
/// plan's), else all by name.
QList<TRec_CisProhlidky> NactiDefiniceProhlidek(const QSqlDatabase &db, const QString &pracoviste, bool jenPlanovane);
/// The definitions of these ids, by name.
QList<TRec_CisProhlidky> NactiVybraneDefiniceProhlidek(const QSqlDatabase &db, const QList<QUuid> &ids);
bool NactiProhlidku(const QSqlDatabase &db, const QUuid &id, TRec_Prohlidky &rec);
bool ZamkniProhlidku(const QSqlDatabase &db, const QUuid &id, TRec_Prohlidky &rec);
/// The patient's latest check at the workplace that the new one follows: of the same definition for a "P" check,
/// of any "T" definition for a "T" one.
bool PredchoziProhlidka(const QSqlDatabase &db, const TRec_Prohlidky &nova, TRec_Prohlidky &predchozi);
/// The "T" definition that follows the check's age in the series (`posloupnost`), of the workplace or of all.
bool DalsiDefiniceT(const QSqlDatabase &db, const QString &pracoviste, const TRec_Prohlidky &prohlidka,
                    TRec_CisProhlidky &definice);
/// Writes every column but the key, `neplatna` and `infekcniOnemocneni` (a new row with a new id when `novy`); an
/// empty text and a zero measurement are NULL. The row is read back.
void ZapisProhlidku(const QSqlDatabase &db, TRec_Prohlidky &rec, bool novy, const QString &userName);
void ZrusProhlidku(const QSqlDatabase &db, const QUuid &id);
void ZneplatniProhlidku(const QSqlDatabase &db, const QUuid &id);

} // namespace hx::objednavky
