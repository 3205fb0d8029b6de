// Printing a prescription on the report engine: the template of the printout key and its fallback, the printer
// of the user or this computer, the template's variables (the e-prescription's QR payload and grouped id, the Roman
// and Latin forms of the counts), the second sheet of a delegated prescription, the header-only print, and printing
// a saved prescription.
#pragma once

#include "desk/prescriptions/recepty.h"

#include <QtCore/QMap>
#include <QtCore/QVariant>

class QWidget;

namespace hx::recepty {

/// The printout key of prescriptions and the built-in template used while no template is chosen for it.
inline const char *const kFormularReceptu = "DESK13_TiskReceptu";
inline const char *const kZalozniSablonaReceptu = "{D1BE3243-540B-435b-9E66-D419B6A987E4}";

/// The host of the public e-prescription portal in the QR payload: the organisation parameter read on `db`, else the
/// portal's (also without a connection).
QString HostPortaluReceptu(const QSqlDatabase &db);
/// "https://" host "/erp?i=" id "&d=" validity end as yyyymmdd; empty for a paper prescription.
QString QRReceptu(const QString &erpIdDokladu, TDateTime platnostDo, const QString &host);
/// Characters 1–4, 5–8 and 9–12 of the e-prescription's id with a space between.
QString SkupinyIdReceptu(const QString &erpIdDokladu);
/// The line's text on the form: name, "Exp. orig. No." with the count in Roman numerals and Latin words, "D.S."
/// with the dosage, and the two flags, one to a line.
QString TextLeku(const TRec_ReceptyLeky &lek);
/// "Repetatur" with the dispensings when more than one, then the emergency and urgent care flags.
QString SpolecneUdajeReceptu(const TRec_Recepty &rec);
/// The per-line variables of both slots (an empty slot gives empty values).
void NastavPromenneLeku(QMap<QString, QVariant> &promenne, const TLekyReceptu &leky);
/// Every variable of a prescription's printout.
QMap<QString, QVariant> PromenneTiskuReceptu(const TRec_Recepty &rec, const TRec_ReceptyCisla &cislo, const TLekyReceptu &leky,
                                             const TRec_Kartoteka &pacient, const QString &hostPortalu);
/// The variables of a blank prescription with the patient's header; `kodPoj` and `cisPojist` of his insurance today.
QMap<QString, QVariant> PromenneHlavickyReceptu(const TRec_Kartoteka &pacient, const QString &kodPoj, const QString &cisPojist);

/// The template chosen for the key (the user's or this computer's choice), else the built-in fallback.
bool NactiSablonuReceptu(QByteArray &sablona, qint32 &levyOkraj, qint32 &horniOkraj);
/// The printer of the page's settings: this computer's parameters when stored, else the user's; the default printer
/// without either. `formular` is the page's form name.
void NactiTiskarnuReceptu(const QString &formular, bool &naVychoziTiskarnu, QString &zvolenaTiskarna);

/// Prints the variables with the template: page 1, and page 2 after the question when `druhaStrana` asks for it
/// and the template has one. False, with the reason in `chyba`, when nothing could be printed.
bool VytiskniRecept(const QMap<QString, QVariant> &promenne, const QString &formular, bool druhaStrana, QWidget *vlastnik,
                    QString &chyba);
/// Prints the saved prescription `id` of the patient: read again, its variables, and the second sheet asked for
/// when it is delegated. True also when the prescription is gone (nothing to print); false with the reason in
/// `chyba` when it could not be read or printed.
bool VytiskniUlozenyRecept(const QSqlDatabase &db, const QUuid &id, const TRec_Kartoteka &pacient, const QString &formular,
                           QWidget *vlastnik, QString &chyba);
/// Prints a blank prescription with the patient's header and his insurance today (none when it cannot be read).
bool VytiskniHlavickuReceptu(const TRec_Kartoteka &pacient, const QString &formular, QWidget *vlastnik, QString &chyba);

} // namespace hx::recepty
