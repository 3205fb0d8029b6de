// The record writer of the accounting system's import file: filled records become the fixed-width lines
// of its data section; the export run writes the envelope around them.
#pragma once

#include "core/types/currency.h"
#include "core/types/datetime.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

struct TRec_UEDat_ADR {
  QString AB;
  qint32 CAdresy = 0;
  QString Matchcode, Nazov1, Nazov2, Kontakt, Ulica, Stat, PSC, Mesto, ICO, DRC, Telefon, Fax, Email;
  Currency Kredit;
  qint32 PP = 0;
  QString KM, D, Up;
  double Penale = 0;
  bool operator==(const TRec_UEDat_ADR &) const = default;
};

struct TRec_UEDat_DOK {
  QString DD;
  qint64 InterC = 0;
  QString AB;
  qint32 CAdresy = 0;
  TDateTime DDokl, Valuta, DSpl, DUct;
  QString SP, D;
  qint32 PP = 0;
  QString VarSymbol, ParSymbol, Objednavka, KM;
  double Kurz = 0;
  qint32 Jedn = 0;
  TDateTime Datum;
  Currency SumaCelkom, SumaHM, SumaDane;
  QString Stredisko, NaklJedn, Zakazka, Projekt;
  qint32 Spros = 0;
  TDateTime DatDPH;
  QString P1, P2, P3, P4;
};

struct TRec_UEDat_DAN {
  QString DD;
  qint64 InterC = 0;
  QString D, DnK;
  Currency ZakladDane, ZakladDaneZao, SumaDane, SumaDZaokr;
};

struct TRec_UEDat_PDN {
  QString DD;
  qint64 InterC = 0;
  QString D, DnK;
  Currency ZakladDane, ZakladDaneZao, SumaDane, SumaDzaokr;
};

struct TRec_UEDat_UCT {
  QString DD;
  qint64 InterC = 0;
  QString Ucet;
  Currency SumaUctovan;
  QString S, Textuctovania, Stredisko, NaklJedn, Zakazka, Projekt;
  qint32 Spros = 0;
};

struct TRec_UEDat_PHL {
  QString DD;
  qint64 InterC = 0;
  TDateTime Ddokl;
  Currency PrijemCelkom, VydajCelkom, Zostatok;
  qint32 Prd = 0, MaxCis = 0;
  QString Obsah;
};

struct TRec_UEDat_PRD {
  QString DD;
  qint64 InterC = 0;
  qint32 Kop = 0;
  QString S, Ro, FaDD;
  qint32 CDokl = 0;
  QString VarSymbol;
  Currency KurzRozd;
  QString KurzRozdMD;
  Currency SkontovHM;
  QString SkontoMD;
  Currency Zaokruhl;
  QString ZaokruhlMD;
  Currency SumavHM;
  QString Protistrana, KCM;
  Currency SumavCM;
  QString AB;
  qint32 CAdresy = 0;
  QString D, DnK;
  Currency SumaDane;
  TDateTime DatDo;
  QString Stredisko, NaklJedn, Zakazka, Projekt;
  qint32 Spros = 0;
  QString Obsah;
};

struct TRec_UEDat_SUM {
  QString DD;
  qint64 InterC = 0;
  qint32 PocDok = 0, PocUct = 0, PocDan = 0, PocFRD = 0;
};

struct TRec_UEDat_SUMP {
  QString DD;
  qint64 InterC = 0;
  qint32 PocPHL = 0, PocPRD = 0, PocPDN = 0;
};

/// Field alignment: L pads at the right, R at the left.
enum class TZarovnaniMagma { L, R };

class TQZ_F_MAGMA {
public:
  void init();

  void VlozPozn(const QString &text);
  void Vloz_ADR(const TRec_UEDat_ADR &r);
  void Vloz_DOK(const TRec_UEDat_DOK &r);
  void Vloz_DAN(const TRec_UEDat_DAN &r);
  void Vloz_UCT(const TRec_UEDat_UCT &r);
  void Vloz_PHL(const TRec_UEDat_PHL &r);
  void Vloz_PRD(const TRec_UEDat_PRD &r);
  void Vloz_PDN(const TRec_UEDat_PDN &r);
  void Vloz_SUM(const TRec_UEDat_SUM &r);
  void Vloz_SUMP(const TRec_UEDat_SUMP &r);
  /// Ends a group: the running SUM lines that have a document, then ";".
  void ZapisSumy();
  /// Hands every line to the target (its content replaced); the writer is empty afterwards.
  void Vysledek(QStringList &cil);
  /// From now on each line goes straight into `soubor` in code page 1250 with CR LF, and not into `texty`: a
  /// month's file of a few hundred thousand lines is made without a text per line. Null goes back to `texty`.
  void ZapisujDo(QByteArray *soubor) {
    m_soubor = soubor;
    m_bajty = false;
  }

  /// Appends the field cut or padded to its width to the line being built, and the separator unless last.
  void PridejPole(QStringView text, int sirka, bool posledni, TZarovnaniMagma zarovnani);
  /// Day, month and the year's last two digits without separators; the zero date is 301299.
  static QString DatumNaText(TDateTime datum);
  /// The shortest decimal form with a comma and no thousands separator.
  static QString PenizeNaText(Currency c);
  static QString RealNaText(double d);

  QString oddelovac = QStringLiteral(" ");
  QStringList texty;
  int poc_texty = 0;
  QString veta;
  TRec_UEDat_SUM Rec_UEDat_Sum;
  TRec_UEDat_SUMP Rec_UEDat_SumP;

private:
  QByteArray *m_soubor = nullptr;
  // Into a file with a one-character separator of ASCII the line is laid out in its code-page bytes at once, not as
  // a text coded afterwards: `m_radek` (its size the room) holds the line's first `m_delka` bytes.
  bool m_bajty = false;
  QByteArray m_radek;
  qsizetype m_delka = 0;
  // The last address written into the file and its line: a payer's invoices repeat it.
  TRec_UEDat_ADR m_adresa;
  QString m_oddelovacAdresy;
  QByteArray m_radekAdresy;
  void zacni(const char *znacka);
  void dokonci();
  void pridejRadek(const QString &radek);
};
