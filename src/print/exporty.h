// The formats a prepared report is exported to from the preview: PDF, HTML, RTF, spreadsheets (XLSX, ODS), text
// documents (ODT) and pictures (PNG). Window-free.
#pragma once

#include "print/pdf.h"
#include "print/sestava.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace hx::tisk {

enum class FormatExportu { PDF, HTML, RTF, XLSX, ODS, ODT, PNG };

struct PopisFormatu {
  FormatExportu format;
  const char *nazev;   ///< the action's name after "Act_Export_"
  QString text;        ///< what the export menu offers
  QString filtr;       ///< the save dialog's filter
  QString pripona;     ///< without the dot
};

/// Every format the preview offers, in the order of its export menu.
const QList<PopisFormatu> &FormatyExportu();

/// Writes the report to the file in the format; a picture export writes one file per page, the second and later
/// ones named with "_2", "_3" before the extension. Throws std::runtime_error with the Czech message naming the
/// file; a file of the name is replaced only by the whole export.
void Exportuj(const TPripravenaSestava &r, FormatExportu format, const QString &soubor, const MetadataPdf &metadata);
/// The files a picture export writes for `soubor`, one per page.
QStringList SouboryObrazku(const QString &soubor, int stran);
/// The user's Documents folder, where exports are offered and the quick export writes.
QString SlozkaDokumentu();
/// The folder, made with its parents when it is missing (a new account may have no Documents folder yet).
/// Throws std::runtime_error with the Czech message naming the folder when it cannot be made.
QString PripravSlozkuExportu(const QString &slozka);
/// The report's name as the file name an export offers: the characters a file name cannot hold become '_';
/// "Sestava" for a report without a name.
QString NazevSouboruExportu(const QString &nazevSestavy, const QString &pripona);

/// The report as one HTML document: each page a box of its size, the texts placed where they print, pictures,
/// bar codes and formatted texts embedded as PNG.
QByteArray ExportujHtml(const TPripravenaSestava &r);
/// The texts of each page as rows and columns by their positions, for the spreadsheets: one table, the pages one
/// after another with an empty row between them. Numbers written as in Czech ("1 234,50") are numbers.
struct BunkaTabulky {
  int radek = 0, sloupec = 0;
  QString text;
  bool cislo = false;
  double hodnota = 0;
  bool tucne = false;
};
QList<BunkaTabulky> TabulkaSestavy(const TPripravenaSestava &r);
QByteArray ExportujOds(const TPripravenaSestava &r);
QByteArray ExportujOdt(const TPripravenaSestava &r);
/// Writes the XLSX file itself (the library writes only to files).
void ExportujXlsx(const TPripravenaSestava &r, const QString &soubor);
/// Each page as a PNG picture.
QList<QByteArray> ExportujPng(const TPripravenaSestava &r, double dpi = 150);
/// The texts of a page in reading order, a line of the page a line of the text.
QStringList RadkyStrany(const TPripravenaStrana &s);

} // namespace hx::tisk
