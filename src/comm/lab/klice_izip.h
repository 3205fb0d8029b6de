// Cutting a dekurs or finding text into the sections of the health-record service by the user's text keys.
#pragma once

#include "core/data/IZipKlice.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

namespace hx::lab {

/// Replaces the text by its sections: after each key's heading, up to the next heading of any key, the
/// piece trimmed and headed by the key's code; keys without a code only end other sections. A text with
/// none of the headings is headed by the default key's code, or stays when there is none.
void ZpracujTextDleKlicu(QString &text, const QList<TRec_IZipKlice> &klice);

/// The section codes the key editor offers.
QStringList HodnotyKlicuIZip();

} // namespace hx::lab

namespace hx::lab {

/// The key list as the key editor holds it: rows in order, each with an id of its own.
class TSeznamKlicuIZip {
public:
  struct Radek {
    QUuid id;
    TRec_IZipKlice klic;
  };
  void Nacti(const QList<TRec_IZipKlice> &klice);
  QList<TRec_IZipKlice> Klice() const;
  const QList<Radek> &Radky() const { return m_radky; }
  /// The check of a key about to be stored at row `radek` (-1 for a new key): an empty text when it
  /// passes, else the Czech message.
  QString Kontrola(const TRec_IZipKlice &klic, int radek) const;
  /// Changes the row, or appends a new one (`radek` -1); returns the row's position.
  int Uloz(const TRec_IZipKlice &klic, int radek);
  void Zrus(int radek);
  /// Swaps the row with its neighbour above (`nahoru`) or below; returns the row's new position.
  int Posun(int radek, bool nahoru);

private:
  QList<Radek> m_radky;
};

} // namespace hx::lab
