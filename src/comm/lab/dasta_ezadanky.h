// The DASTA 3 file of an electronic lab request: a small element tree, its text (declaration, document type,
// tab-indented elements) and the blocks the request's file is made of.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <vector>

struct TRec_Kartoteka;
struct TRec_CisLek;

namespace hx::lab::ezad {

/// One element: attributes in the order written, its text (for elements without children) and its children.
struct TUzel {
  QString nazev;
  QList<QPair<QString, QString>> atributy;
  QString text;
  std::vector<TUzel> deti;

  TUzel &pridej(const QString &jmeno);
  /// Sets the attribute in place when present, else appends it.
  void atribut(const QString &jmeno, const QString &hodnota);
};

/// The file text: the Windows-1250 declaration, the document type line of the version and the root, one
/// element a line, children indented by a tab, lines ended by CR LF.
QString TextSouboru(const TUzel &koren, const QString &doctype);

/// The date codes of the format attribute ("D", "DT", "DTS", "MR", "R"); any other code gives an empty text.
QString Dasta_FormatDatCas(const QString &format, TDateTime hodnota);

/// The practice and program facts the blocks write; the caller fills them from the session.
struct TZdrojSouboru {
  QString ic;         ///< the practice's company number
  QString verzeProg;  ///< this program's file version
  TDateTime ted;      ///< the moment the file is made (`dat_vb`)
};

void Dasta_ZapisZahlavi(TUzel &koren, const QString &verze, const QString &cil, const TZdrojSouboru &zdroj);
void Dasta_ZapisAS(TUzel &uzel, const QString &cil);
void Dasta_ZapisPM(TUzel &uzel, const QString &cil);
void Dasta_ZapisIS(TUzel &uzel, const QString &cil, const QString &ico, const QString &icz, const QString &icp,
                   const QString &pcz);
/// The patient block; the insurance period covering `dnes` is read from the register.
void Dasta_ZapisIP(TUzel &uzel, const TRec_Kartoteka &pacient, TDateTime dnes);
void Dasta_ZapisGarantaDat(TUzel &uzel, const QString &id, const QString &jmeno, const QString &odbornost);
void Dasta_ZapisDatDU(TUzel &uzel, TDateTime hodnota);
void Dasta_ZapisZadatele(TUzel &uzel, const TRec_CisLek &lekar, TDateTime hodnota);

/// The file counter as `ozn_soub`: upper-case hexadecimal, at least `cislic` digits.
QString OznSoub(qint64 citac, int cislic);

} // namespace hx::lab::ezad
