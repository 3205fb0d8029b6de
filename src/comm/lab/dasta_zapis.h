// The writer of outgoing DASTA 3 files: an element tree, the block procedures, the file text and its numbering.
#pragma once

#include "core/data/records_patients.h"
#include "core/data/records_practice.h"
#include "core/types/datetime.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

namespace hx::lab {

/// One element of a file being written: attributes in the order they were set, then either a text or
/// child elements. The file text is serialised by the writer itself, so that a file is the same byte for
/// byte whatever the library: attributes in order, empty elements as `<x/>`, no indentation.
class TDastaUzel {
public:
  explicit TDastaUzel(QString nazev) : m_nazev(std::move(nazev)) {}
  TDastaUzel(const TDastaUzel &) = delete;
  TDastaUzel &operator=(const TDastaUzel &) = delete;

  const QString &Nazev() const { return m_nazev; }
  /// Replaces the value of an attribute already set in its place, else appends it.
  void NastavAtribut(const QString &nazev, const QString &hodnota);
  /// The value; empty when the attribute is not set.
  QString Atribut(const QString &nazev) const;
  bool MaAtribut(const QString &nazev) const;
  void NastavText(const QString &text) { m_text = text; }
  const QString &Text() const { return m_text; }
  /// Appends a child element and returns it (owned by this element).
  TDastaUzel *PridejElement(const QString &nazev);
  TDastaUzel *PridejElement(const QString &nazev, const QString &text);
  /// The first child of that name; null when there is none.
  TDastaUzel *Dite(const QString &nazev) const;
  const std::vector<std::unique_ptr<TDastaUzel>> &Deti() const { return m_deti; }
  /// The element's XML text: `&`, `<`, `>` and in attributes `"` escaped, line breaks and tabs as
  /// character references (so that a reader gets them back), and every character Windows-1250 lacks as
  /// a character reference, so that the file converts to its declared code page without loss.
  QString Xml() const;

private:
  void zapis(QString &vystup) const;
  QString m_nazev;
  QList<QPair<QString, QString>> m_atributy;
  QString m_text;
  std::vector<std::unique_ptr<TDastaUzel>> m_deti;
};

/// What the writers read outside the given data: the practice's company number, the signed-in user's
/// signature text, the program's file version, the moment of writing (`dat_vb`, today's insurance) and
/// the patient's insurance period covering a day.
struct TDastaZdroj {
  QString ic;
  QString podpis;
  QString verzeProgramu;
  TDateTime ted;
  /// The insurance period of the patient covering the day; false when there is none.
  std::function<bool(qint32 pacId, TDateTime den, TRec_KartotekaPojisteni &pojisteni)> pojisteni;
};
/// The sources of the signed-in session: the practice parameters, the user, the program and the clock.
TDastaZdroj ZdrojDastaRelace();
/// The program's file version as the shell knows it; installed by the shell at start.
std::function<QString()> &VerzeProgramuDasta();

/// The maker's and the program's codes in `zdroj_is` and in every file identification.
inline constexpr char DastaKodFirmy[] = "TARVIN__";
inline constexpr char DastaKodProgramu[] = "HX";
/// The targets with a meaning of their own; anything else is the recipient's e-mail address.
inline constexpr char DastaCilIZIP[] = "IZIGATE";
inline constexpr char DastaCilLab[] = "LAB";
inline constexpr char DastaVerzeZpravy[] = "03.01.01";
inline constexpr char DastaVerzeZadanky[] = "03.17.03";

/// The date-time as text in the form of the code "D", "DT", "DTS", "MR" or "R"; empty for another code.
QString Dasta_FormatDatCas(const QString &format, TDateTime hodnota);

void Dasta_ZapisZahlavi(TDastaUzel *dasta, const QString &verzeDS, const QString &cil, const TDastaZdroj &zdroj);
void Dasta_ZapisPM(TDastaUzel *uzel, const QString &cil);
void Dasta_ZapisAS(TDastaUzel *uzel, const QString &cil);
void Dasta_ZapisIS(TDastaUzel *uzel, const QString &cil, const QString &icz, const QString &icp, const QString &pcz,
                   const TDastaZdroj &zdroj);
void Dasta_ZapisIP(TDastaUzel *uzel, const TRec_Kartoteka &pacient, const TDastaZdroj &zdroj);
void Dasta_ZapisAdresu(TDastaUzel *uzel, const QString &typ, const QString &jmeno, const QString &adr,
                       const QString &dop1, const QString &psc, const QString &mesto);
void Dasta_ZapisPojisteni(TDastaUzel *uzel, const TRec_Kartoteka &pacient, const TDastaZdroj &zdroj);
void Dasta_ZapisGarantaDat(TDastaUzel *uzel, const QString &idGarant, const QString &jmeno, const QString &odbornost);
void Dasta_ZapisAutora(TDastaUzel *uzel, const TDastaZdroj &zdroj);
void Dasta_ZapisDatDU(TDastaUzel *uzel, TDateTime hodnota);
void Dasta_ZapisDatZA(TDastaUzel *uzel, TDateTime hodnota);
/// A `dgz` of type "P", new ("N"), holding `diag` with its order and code.
void Dasta_ZapisDiagnozu(TDastaUzel *uzel, const QString &kod, int poradi);
void Dasta_ZapisZadatele(TDastaUzel *uzel, const TRec_CisLek &lekar, TDateTime hodnota);

/// The document type line of a DASTA version ("03.01.01" → ds030101.dtd).
QString Dasta_RadekDoctype(const QString &verzeDS);
/// The whole file text: the XML declaration (Windows-1250, standalone "no"), the document type line and
/// the root element, each on a line of its own ended by CR LF.
QString Dasta_SestavSoubor(const TDastaUzel &dasta, const QString &verzeDS);
/// The file's bytes in its declared code page (what an e-mail attachment carries).
QByteArray Dasta_ObsahWin1250(const QString &text);

/// The counter in upper-case hexadecimal digits, at least `minCislic` of them (leading zeros).
QString Dasta_OznSoub(qint32 oznSoub, int minCislic = 1);
/// "TARVIN__HX", the practice's company number and the hexadecimal counter.
QString Dasta_IdSoubor(const QString &ic, const QString &oznSoubHex);
/// Sets `ozn_soub` and `id_soubor` on the root and returns the file name: `ur`, `typ_odesm`, (with
/// `sIc`: the company number) and the counter text, joined without separators.
QString Dasta_Cisluj(TDastaUzel *dasta, const QString &ic, const QString &oznSoubHex, bool sIc = false);

} // namespace hx::lab
