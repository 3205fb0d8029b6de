// Building the element tables of the request types: an element names a field of the content record, and its
// kind follows the field's type unless the type's document writes it otherwise.
#pragma once

#include "core/types/currency.h"
#include "desk/requests/obsah_zadanky.h"

#include <type_traits>
#include <utility>

namespace hx::desk::zadanky::popis {

template <class R, auto M> void *adresa(void *z) { return &(static_cast<R *>(z)->*M); }
template <class R, auto S, auto M> void *adresaVnorena(void *z) { return &((static_cast<R *>(z)->*S).*M); }

template <class T> consteval DruhPrvku vychoziDruh() {
  if constexpr (std::is_same_v<T, QString>)
    return DruhPrvku::Text;
  else if constexpr (std::is_same_v<T, TDateTime>)
    return DruhPrvku::Datum;
  else if constexpr (std::is_same_v<T, qint32>)
    return DruhPrvku::Cele32;
  else if constexpr (std::is_same_v<T, qint16>)
    return DruhPrvku::Cele16;
  else if constexpr (std::is_same_v<T, bool>)
    return DruhPrvku::Logicka;
  else if constexpr (std::is_same_v<T, double>)
    return DruhPrvku::Desetinne;
  else if constexpr (std::is_same_v<T, Currency>)
    return DruhPrvku::Castka;
  else
    static_assert(!sizeof(T), "a field type the content document does not know");
}

/// Whether the reader may store a value of that kind into a field of type T.
template <class T> consteval bool sedi(DruhPrvku d) {
  switch (d) {
  case DruhPrvku::Cas:
  case DruhPrvku::DenOkamziku:
  case DruhPrvku::CasOkamziku:
    return std::is_same_v<T, TDateTime>;
  case DruhPrvku::DesetinneCarkou:
    return std::is_same_v<T, double>;
  default:
    return d == vychoziDruh<T>();
  }
}

template <class R, auto M> using TypPole = std::remove_cvref_t<decltype(std::declval<R &>().*M)>;

template <class R, auto M> consteval TPrvekObsahu prvek(const char *nazev, DruhPrvku druh = vychoziDruh<TypPole<R, M>>()) {
  if (!sedi<TypPole<R, M>>(druh))
    throw "the element's kind does not fit its field";
  return {nazev, druh, &adresa<R, M>};
}

template <class R, auto S, auto M>
consteval TPrvekObsahu vnoreny(const char *nazev, DruhPrvku druh) {
  using T = std::remove_cvref_t<decltype(std::declval<R &>().*S.*M)>;
  if (!sedi<T>(druh))
    throw "the element's kind does not fit its field";
  return {nazev, druh, &adresaVnorena<R, S, M>};
}

} // namespace hx::desk::zadanky::popis

/// An element named as its field, of the kind the field's type gives (or the one named after it).
#define HX_PRVEK(R, pole, ...) ::hx::desk::zadanky::popis::prvek<R, &R::pole>(#pole __VA_OPT__(, ) __VA_ARGS__)
