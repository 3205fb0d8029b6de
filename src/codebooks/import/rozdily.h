// The codebook difference file: its XML document on libxml2 and the one text form of every value kind,
// written and read the same way in both families whatever the workstation's regional settings.
#pragma once

#include "codebooks/import/druhy.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>
#include <optional>

namespace hx::ciselniky {

/// One element of a difference document; a null element (`!platny()`) answers with empty values.
class TXmlUzel {
public:
  TXmlUzel() = default;
  explicit TXmlUzel(void *uzel) : m_uzel(uzel) {}

  bool platny() const { return m_uzel != nullptr; }
  QString nazev() const;
  bool maAtribut(const QString &nazev) const;
  QString atribut(const QString &nazev) const;
  void nastavAtribut(const QString &nazev, const QString &hodnota);
  /// The element's text; empty for an empty element.
  QString text() const;
  /// The child elements in document order; text and comments between them are skipped.
  QList<TXmlUzel> potomci() const;
  /// The first child element of the name (case matters); null when there is none.
  TXmlUzel potomek(const QString &nazev) const;
  TXmlUzel pridej(const QString &nazev);
  /// A child element holding the text; an empty text makes an empty element.
  TXmlUzel pridejText(const QString &nazev, const QString &text);
  /// Unlinks and frees the element with everything under it.
  void odeber();

private:
  void *m_uzel = nullptr;
};

/// A difference document in memory. Loading never reaches the network and expands no external entity.
class TXmlDokument {
public:
  TXmlDokument();
  ~TXmlDokument();
  TXmlDokument(const TXmlDokument &) = delete;
  TXmlDokument &operator=(const TXmlDokument &) = delete;

  /// A new document with the declaration the files carry: Windows-1250, standalone.
  void novy();
  /// False with the XML layer's message when the file cannot be read or is not well-formed XML.
  bool nacti(const QString &soubor, QString &chyba);
  /// The document element; null for an empty document.
  TXmlUzel koren() const;
  /// Makes a new document element of the name (in an empty document).
  TXmlUzel vytvorKoren(const QString &nazev);
  /// Writes the document in Windows-1250, one space of indentation per level; the file is replaced only
  /// once the whole text is written. False with the file system's message on failure.
  bool uloz(const QString &soubor, QString &chyba) const;

private:
  void *m_dokument = nullptr;
};

/// The family's document element name: "CisVZP" or "CisSUKL".
QString KorenRozdilu(TRodina rodina);
/// `Version` and `PreviousVersion` as written: five digits with leading zeros for the insurer, the plain
/// number for the drug agency.
QString TextVerzeRozdilu(TRodina rodina, qint32 verze);
/// The first day of a version as `Validity` carries it: day, month and year with dots, no leading zeros.
QString TextPlatnosti(const QDate &datum);

/// A value of a column as the server gives it in text (`col::text`), in the file's text form. Decimals get
/// a decimal comma and no trailing zeros; a date is "01.04.2024" in the insurer family and "1.4.2024" in
/// the drug agency's. Nothing for a value that cannot be converted (the item is written without it).
std::optional<QString> TextHodnotyRozdilu(TRodina rodina, TSloupecTabulky::Druh druh, const QString &textServeru);

/// The file's text of a column as a value to bind: an empty text is NULL; a decimal may have a comma or a
/// point; a date may have leading zeros or not. Nothing when the text is not a value of the column's kind.
std::optional<QVariant> HodnotaZRozdilu(const TSloupecTabulky &sloupec, const QString &text);
/// A dotted date with or without leading zeros; an invalid date for anything else.
QDate CtiDatumRozdilu(const QString &text);
/// A decimal integer with optional leading zeros; nothing for anything else.
std::optional<qint64> CtiCeleRozdilu(const QString &text);

/// The difference file name the export dialog proposes: in the exchange folder (with its trailing
/// separator), "CisVZP_" and the kind's difference-file base, or "CisSUKL_" and the base without its "#VERZE#".
QString NavrhSouboruExportu(TRodina rodina, const QString &typ, const QString &slozka);
/// The file the import dialog proposes: "CisVZP.xml" or "CisSUKL.xml" in the exchange folder.
QString NavrhSouboruImportu(TRodina rodina, const QString &slozka);

} // namespace hx::ciselniky
