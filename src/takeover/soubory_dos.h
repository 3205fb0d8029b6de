// Readers of the DOS edition's export files: fixed-column 8-bit text, one kind of line per file, the
// names per year, the code page of the texts and the cleaning of their pieces. Window-free and
// database-free, so that the take-over and its tests read the files the same way.
#pragma once

#include "core/types/currency.h"
#include "core/types/datetime.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>
#include <stdexcept>

namespace hx::prevzeti {

/// A field that must hold a whole number holds something else, or a file cannot be read; the message
/// names the file, the line and the field.
class ChybaSouboruDos : public std::runtime_error {
public:
  explicit ChybaSouboruDos(const QString &zprava) : std::runtime_error(zprava.toStdString()), m_zprava(zprava) {}
  const QString &zprava() const { return m_zprava; }

private:
  QString m_zprava;
};

/// Where a line came from, for the messages of a malformed field.
struct MistoRadku {
  QString soubor;
  int radek = 0; ///< 1-based
};

// Files and years.

/// The two-digit year of a file suffix or a finding's date: up to the current year's two digits it
/// is 20yy, above them 19yy (a practice's data reach back to the nineties, never into the future).
int RokZDvouCislic(int yy, const QDate &dnes = QDate::currentDate());
/// The year suffixes of the files "<prefix>yy.txt" and "<prefix>MMyy.txt" that lie in the folder,
/// newest year first; every year present is read, not only a fixed list.
QStringList PriponyRoku(const QString &adresar, const QDate &dnes = QDate::currentDate());
/// Whether the folder holds any export file of the DOS edition.
bool JeAdresarDos(const QString &adresar);

// Lines and code pages.

enum class KodovaStrankaDos { Win1250, Latin2, Kamenicky };

/// The lines of a file: CR LF or a lone LF ends a line, a Ctrl-Z ends the file.
QList<QByteArray> RozdelRadky(QByteArrayView obsah);
/// The code page, from the first line of at most the first 500 that decides; 852 when none does.
KodovaStrankaDos ZjistiKodovouStranku(const QList<QByteArray> &radky);
/// The line in Windows-1250.
QByteArray PrevedRadek(QByteArrayView radek, KodovaStrankaDos stranka);
/// Reads a whole file as lines; throws ChybaSouboruDos when it cannot be opened.
QList<QByteArray> NactiSoubor(const QString &cesta);

// Fields.

/// Columns od..od+sirka-1 (1-based) of a Windows-1250 line as text; a short line gives what is there.
QString Pole(QByteArrayView radek, int od, int sirka);
bool JePrazdne(const QString &pole);
/// A whole number; a blank field is 0, anything else that is not digits throws ChybaSouboruDos.
qint64 CeleCislo(const QString &pole, const MistoRadku &misto, const QString &nazevPole);
double DesetinneCislo(const QString &pole);
Currency Castka(const QString &pole);
/// yyyymmdd; no date (null) when invalid.
TDateTime Datum(const QString &pole);
/// dd.mm.yy of a finding.
TDateTime DatumDDMMRR(const QString &pole, const QDate &dnes = QDate::currentDate());
/// The date and the HHMM time, a space read as 0; no date when the date is invalid.
TDateTime SpojDatumCas(const QString &datum, const QString &cas);
/// Surname, first name and title: commas become spaces, only the space separates words.
struct Jmeno {
  QString prijmeni, jmeno, titul;
};
Jmeno RozdelJmeno(const QString &pole);
/// NUL and U+02D9 go, 0x11 becomes a line feed, trailing spaces go.
QString UpravText(const QString &text);
/// Appends a cleaned piece: directly after nothing or a line feed, else after a space.
void PripojText(QString &text, const QString &kus);
/// Diagnoses: 5-character pieces, at most `pocet`, up to the first empty one.
QStringList RozdelDiagnozy(const QString &pole, int pocet);
/// Compensations: 2-character pieces, at most `pocet`; "00" is skipped, the first empty one ends.
QStringList RozdelNahrady(const QString &pole, int pocet);

// Line layouts.

/// "medpac" + yy + ".txt".
struct RadekPacienta {
  QString rodCisPole; ///< the 10 characters as read: the key of the duplicate test
  QString rodCis;     ///< trimmed; empty when blank
  QString kodPojKarty; ///< only when the insurance number is not blank
  QString kodPoj;
  bool archiv = false;
  Jmeno jmeno;
  QString datNarPole;
  std::optional<TDateTime> datNar; ///< nothing when invalid or before 1890
  QString cisPojist;
  QString ulice, psc, obec, telefon, zTelefon;
  QString kontakt, poznamka, dia;
  bool bezJmena() const { return JePrazdne(jmeno.prijmeni) && JePrazdne(jmeno.jmeno) && JePrazdne(jmeno.titul); }
};
RadekPacienta CtiPacienta(QByteArrayView radek);

/// "medrep.txt".
struct RadekRegistrace {
  QString rodCisPole, cisPojist, kodPoj;
  std::optional<TDateTime> datz, datu; ///< nothing when invalid or before 1890
  QString stavReg;
  qint64 cisDok = 0;
  QString kodICL;
};
RadekRegistrace CtiRegistraci(QByteArrayView radek, const MistoRadku &misto);

/// "pjddok" + yy + ".txt".
struct RadekSeznamuDokladu {
  qint64 dokl = 0;
  QString obdobi; ///< MMYY
  qint64 davka = 0;
};
RadekSeznamuDokladu CtiSeznamDokladu(QByteArrayView radek, const MistoRadku &misto);

/// A year's batch list: the batch of a document by its period and number; it grows with its file.
class SeznamDavek {
public:
  /// Reads every line of the year's "pjddok" file, replacing what the list held.
  void Nacti(const QString &nazevSouboru, const QList<QByteArray> &radky);
  bool JePrazdny() const { return m_davky.isEmpty(); }
  /// The batch of the first line whose period is the month and the year's last two digits and whose number
  /// is `dokl` or `ldoklpo`; 0 when there is none.
  qint64 Davka(int mesic, int rok, qint64 dokl, qint64 ldoklpo) const;

private:
  QList<RadekSeznamuDokladu> m_davky;
  /// Period and number → the first line of them: a year lists tens of thousands of documents, and every one of
  /// them asks.
  QHash<std::pair<QString, qint64>, qsizetype> m_prvni;
};

/// The kinds of the insurer document files, by their prefix.
enum class DruhDokladuDos { Pidv, Psdv, Pvdv, Pndv, Padv, Pcdv };
std::optional<DruhDokladuDos> DruhZNazvu(QStringView predpona);
QString Predpona(DruhDokladuDos druh);
/// The file's lines that the code page converts: the headers of "padv", the procedures of "pcdv".
bool PrevadiSe(DruhDokladuDos druh, char typRadku);

struct HlavickaDokladu {
  qint64 dokl = 0;
  QString icp, kodpoj, stred, odb, cispojist;
  QStringList diagnozyH, diagnozyO, nahradyH;
  QString icpZad, odbZad, stredZad;
  TDateTime datZad;
  QString spz, odkud, kam;
  bool doprovod = false;
  TDateTime casDopravy; ///< "padv": the date and hour of every procedure line
  QString kodDop;
};
struct VykonDokladu {
  qint64 dokl = 0;
  TDateTime datVyk;
  QString kva, zub, kod;
  qint64 pocet = 0;
  QString odb;
  QStringList diagnozyV, nahradyV;
  qint64 body = 0;
  Currency pma;
  QString cisPojist; ///< "pndv", "pcdv"
  TDateTime odjezd, prijezd;
  QString cil;
};
struct LekDokladu {
  qint64 ldoklpo = 0, dokl = 0;
  TDateTime datLec;
  QString kva, zub, typKod, kod, zvl;
  double mno = 0;
  Currency cena;
};
struct RadekDokladu {
  char typ = 0; ///< '1' header, '2' procedure, '3' drug; 0 for a line that is skipped
  HlavickaDokladu hlavicka;
  VykonDokladu vykon;
  LekDokladu lek;
};
/// One line of an insurer document file, already in Windows-1250; "padv" procedure lines take their
/// date from the last header, "pcdv" ones their code.
RadekDokladu CtiRadekDokladu(DruhDokladuDos druh, QByteArrayView radek, const HlavickaDokladu *posledniHlavicka,
                             const MistoRadku &misto);

/// A whole insurer document file: the headers of "padv" and the procedures of "pcdv" in the file's code page
/// are converted before their fields are cut; a malformed whole number names the file and the line.
QList<RadekDokladu> CtiDoklady(DruhDokladuDos druh, const QString &nazevSouboru, const QList<QByteArray> &radky);

/// "mednal" + yy + ".txt": consecutive lines of the same key form one record.
struct ZaznamNalezu {
  QString klic;
  int radek = 0; ///< 1-based line of its first line, for the messages
  bool maHlavu = false;
  TDateTime datum;
  QString lekarICL, rodCis, kodPoj, vysetreni;
  QString text; ///< joined, not yet trimmed
};
QList<ZaznamNalezu> CtiNalezy(const QList<QByteArray> &radkyWin1250, const QDate &dnes = QDate::currentDate());

/// "medvzo.txt".
struct RadekVzoru {
  QString klavesa, nazev, text;
};
RadekVzoru CtiVzor(QByteArrayView radekWin1250);

} // namespace hx::prevzeti
