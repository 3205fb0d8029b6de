// Cutting texts by the text keys of the health-record export.
#include "comm/lab/klice_izip.h"

#include "core/common/HX_U_FCE_Text.h"

namespace hx::lab {

// Cuts a text into coded sections at the places where key texts occur, and keeps the editable list
// of those keys. Sections come out in the order of the key list, not in that of the text, so
// moving a row with Posun changes the result once the list from Klice is used for cutting. When no
// key yields a section, the default key's code is put in front of the unchanged text.
void ZpracujTextDleKlicu(QString &text, const QList<TRec_IZipKlice> &klice) {
  QList<QPair<QString, QString>> useky;
  for (const TRec_IZipKlice &k : klice) {
    if (k.text.isEmpty())
      continue;
    // Only the first occurrence of a key opens a section.
    const qsizetype kde = text.indexOf(k.text);
    if (kde < 0)
      continue;
    QString kus = text.mid(kde + k.text.size());
    // The section ends at the nearest key of any kind, a repeat of its own included. With keys
    // "A:" and "B:", the text "A:xB:y" gives "x" for the first and "y" for the second.
    for (const TRec_IZipKlice &dalsi : klice) {
      if (dalsi.text.isEmpty())
        continue;
      const qsizetype konec = kus.indexOf(dalsi.text);
      if (konec >= 0)
        kus.truncate(konec);
    }
    if (!kus.isEmpty())
      useky.append({k.hodnota, OrizniBileZnaky(kus)});
  }
  // Any section found rules out the default key, even one whose code is empty and which is
  // therefore left out of the result.
  if (!useky.isEmpty()) {
    QStringList casti;
    for (const auto &[kod, kus] : std::as_const(useky))
      if (!kod.isEmpty() && !kus.isEmpty())
        casti << kod + QStringLiteral("\r\n") + kus;
    text = casti.join(QStringLiteral("\r\n"));
    return;
  }
  // Only the first default key counts; with an empty code it leaves the text as it is.
  for (const TRec_IZipKlice &k : klice)
    if (k.vychozi) {
      if (!k.hodnota.isEmpty())
        text = k.hodnota + QStringLiteral("\r\n") + text;
      return;
    }
}

QStringList HodnotyKlicuIZip() {
  return {QStringLiteral("---------- ZAVER ----------"), QStringLiteral("---------- TERAPIE ----------"),
          QStringLiteral("---------- VYSETRENI ----------")};
}

} // namespace hx::lab

namespace hx::lab {

void TSeznamKlicuIZip::Nacti(const QList<TRec_IZipKlice> &klice) {
  m_radky.clear();
  for (const TRec_IZipKlice &k : klice)
    m_radky.append({QUuid::createUuid(), k});
}

QList<TRec_IZipKlice> TSeznamKlicuIZip::Klice() const {
  QList<TRec_IZipKlice> k;
  for (const Radek &r : m_radky)
    k << r.klic;
  return k;
}

// An empty result means the key is acceptable. The row being edited is left out of the comparison,
// so a default key does not clash with itself; an index outside the list, such as -1 for a new
// key, compares with every row.
QString TSeznamKlicuIZip::Kontrola(const TRec_IZipKlice &klic, int radek) const {
  if (klic.text.isEmpty())
    return QStringLiteral("Text klíče musí být vyplněn!");
  if (klic.vychozi)
    for (int i = 0; i < m_radky.size(); ++i)
      if (i != radek && m_radky.at(i).klic.vychozi)
        return QStringLiteral("Pouze jeden klíč v seznamu může být výchozí!");
  return {};
}

// A valid index replaces the key but keeps the row's identifier; any other index appends a row.
// The returned index is where the key now stands.
int TSeznamKlicuIZip::Uloz(const TRec_IZipKlice &klic, int radek) {
  if (radek >= 0 && radek < m_radky.size()) {
    m_radky[radek].klic = klic;
    return radek;
  }
  m_radky.append({QUuid::createUuid(), klic});
  return int(m_radky.size()) - 1;
}

void TSeznamKlicuIZip::Zrus(int radek) {
  if (radek >= 0 && radek < m_radky.size())
    m_radky.removeAt(radek);
}

// Returns the row's index after the move, unchanged at the edges: in three rows, row 0 moved up
// stays 0 and moved down becomes 1.
int TSeznamKlicuIZip::Posun(int radek, bool nahoru) {
  const int cil = nahoru ? radek - 1 : radek + 1;
  if (radek < 0 || radek >= m_radky.size() || cil < 0 || cil >= m_radky.size())
    return radek;
  m_radky.swapItemsAt(radek, cil);
  return cil;
}

} // namespace hx::lab
