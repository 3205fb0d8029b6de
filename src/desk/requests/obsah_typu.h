// A request's content of any of the eighteen types behind one interface: the editors fill and read their boxes
// by the names of the document's elements, and write and read the document through the type's own writer and
// reader.
#pragma once

#include "core/types/currency.h"
#include "desk/requests/zadanky_xml.h"

#include <memory>

namespace hx::desk::zadanky {

class TObsahZadanky {
public:
  virtual ~TObsahZadanky() = default;
  /// An empty content of the type of that code; null for an unknown code.
  static std::unique_ptr<TObsahZadanky> Vytvor(const QString &typ);

  const TTypZadanky &Typ() const { return *m_typ; }
  virtual std::unique_ptr<TObsahZadanky> Kopie() const = 0;
  /// Reads the document as the type's reader does (throws EHX_Zadanka); the fields start empty.
  virtual void Cti(const QString &dokument) = 0;
  virtual QString Zapis() const = 0;

  /// The element of that name; null when the type's document has none.
  const TPrvekObsahu *Prvek(QStringView nazev) const;
  bool Ma(QStringView nazev) const { return Prvek(nazev) != nullptr; }

  /// The field of an element whose value is kept as T (a QString for a text, a TDateTime for a date or a time,
  /// qint32, qint16, bool, double, Currency); null when the type has no such element or it holds another kind.
  template <class T> T *Pole(QStringView nazev) { return static_cast<T *>(pole(nazev, druhHodnoty<T>())); }
  template <class T> const T *Pole(QStringView nazev) const {
    return static_cast<const T *>(const_cast<TObsahZadanky *>(this)->pole(nazev, druhHodnoty<T>()));
  }
  /// The text of a text element; empty when the type has none.
  QString Text(QStringView nazev) const;
  /// Sets a text element; nothing for a type without it.
  void NastavText(QStringView nazev, const QString &hodnota);

protected:
  explicit TObsahZadanky(const TTypZadanky &typ) : m_typ(&typ) {}
  virtual void *data() = 0;

private:
  enum class Hodnota { Text, Datum, Cele32, Cele16, Logicka, Desetinne, Castka };
  template <class T> static constexpr Hodnota druhHodnoty() {
    if constexpr (std::is_same_v<T, QString>)
      return Hodnota::Text;
    else if constexpr (std::is_same_v<T, TDateTime>)
      return Hodnota::Datum;
    else if constexpr (std::is_same_v<T, qint32>)
      return Hodnota::Cele32;
    else if constexpr (std::is_same_v<T, qint16>)
      return Hodnota::Cele16;
    else if constexpr (std::is_same_v<T, bool>)
      return Hodnota::Logicka;
    else if constexpr (std::is_same_v<T, double>)
      return Hodnota::Desetinne;
    else
      return Hodnota::Castka;
  }
  void *pole(QStringView nazev, Hodnota h);

  const TTypZadanky *m_typ;
};

} // namespace hx::desk::zadanky
