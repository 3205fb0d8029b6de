// The boxes of a request editor bound to the elements of its content: filled from a content, read back into
// one, and made read-only or disabled by the editor's mode.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class QWidget;

namespace hx::desk::zadanky {

class TObsahZadanky;

/// How a box shows and keeps the value of its element.
enum class DruhPole : quint8 {
  Text,      ///< a one-line edit
  Kod,       ///< a code edit with a button (a picker, or none)
  Memo,      ///< a rich-text edit whose plain text is kept
  Datum,     ///< a date edit, empty for 0
  Cas,       ///< a time of day as hh:mm in a mask edit
  Zaskrt,    ///< a tick box
  Prepinac,  ///< a radio button
  Cislo,     ///< a whole number
  Desetinne, ///< a decimal number
  Castka,    ///< an amount
  Maska,     ///< a masked edit (birth and insured numbers, postcodes)
  Vyber,     ///< a drop-down list of codes
};

/// Box options.
enum VolbaPole : quint16 {
  JenCteni = 0x1,     ///< read-only in every mode
  Zakazane = 0x2,     ///< disabled in every mode
  BezTabu = 0x4,      ///< no tab stop
  Velka = 0x8,        ///< upper case
  NulaPrazdna = 0x10, ///< 0 is shown as an empty box
  BezEnteru = 0x20,   ///< Enter in a rich-text box starts no new line
};

/// Makes an edit, a rich-text edit or a spin box read-only (or writable again); other boxes stay as they are.
void nastavCteniPole(QWidget *w, bool cteni);

struct TVazbaPole {
  QWidget *w;
  DruhPole druh;
  QString prvek; ///< empty: a box of no element
  quint16 volby;
};

class TVazbyPoli {
public:
  void pridej(const TVazbaPole &v) { m_vazby.push_back(v); }
  /// The box of the element; null when no box shows it.
  QWidget *box(const QString &prvek) const;
  /// The boxes' states: in the detail nothing may be changed, and a box's own options hold in every mode.
  void nastavRezim(bool detail) const;
  void napln(const TObsahZadanky &obsah) const;
  void nacti(TObsahZadanky &obsah) const;

private:
  QList<TVazbaPole> m_vazby;
};

} // namespace hx::desk::zadanky
