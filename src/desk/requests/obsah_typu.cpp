// The content of a request of any type, by the type's record and its document's element table.
#include "desk/requests/obsah_typu.h"

namespace hx::desk::zadanky {

namespace {

// Ties a type's record to its reader and writer at compile time, so the three cannot be mixed up
// at run time.
template <class R, R (*cti)(const QString &), QString (*pis)(const R &)> class TObsahTypu final : public TObsahZadanky {
public:
  explicit TObsahTypu(const TTypZadanky &typ) : TObsahZadanky(typ) {}
  std::unique_ptr<TObsahZadanky> Kopie() const override { return std::make_unique<TObsahTypu>(*this); }
  // The reader builds a whole new record, and the assignment runs only once it has returned; when
  // it throws, the previous content stays.
  void Cti(const QString &dokument) override { m_obsah = cti(dokument); }
  QString Zapis() const override { return pis(m_obsah); }

protected:
  void *data() override { return &m_obsah; }

private:
  R m_obsah;
};

} // namespace

std::unique_ptr<TObsahZadanky> TObsahZadanky::Vytvor(const QString &typ) {
  // The content keeps a pointer to this description, not a copy, so the description must outlive
  // it.
  const TTypZadanky *t = TypZadanky(typ);
  if (!t)
    return nullptr;
// Expands to one comparison per listed type: code DESK16_OB, for example, gets
// TRec_Zadanka_DESK16_OB with the reader and writer of the same suffix.
#define HX_OBSAH(T)                                                                                               \
  if (typ == QLatin1String("DESK16_" #T))                                                                         \
    return std::make_unique<TObsahTypu<TRec_Zadanka_DESK16_##T, &NactiZadankuXML_DESK16_##T,                     \
                                       &VytvorZadankuXML_DESK16_##T>>(*t);
  HX_TYPY_ZADANEK(HX_OBSAH)
#undef HX_OBSAH
  return nullptr;
}

const TPrvekObsahu *TObsahZadanky::Prvek(QStringView nazev) const {
  for (const TPrvekObsahu &p : m_typ->popis->prvky)
    if (nazev == QLatin1String(p.nazev))
      return &p;
  return nullptr;
}

void *TObsahZadanky::pole(QStringView nazev, Hodnota h) {
  const TPrvekObsahu *p = Prvek(nazev);
  if (!p)
    return nullptr;
  // Several document kinds share one C++ type, so the kind is first reduced to the stored type.
  // The comparison at the end guards the cast in Pole: asking for a qint16 where the element is
  // Cele32 gives null instead of half a number.
  Hodnota druh = Hodnota::Text;
  switch (p->druh) {
  case DruhPrvku::Text:
    druh = Hodnota::Text;
    break;
  case DruhPrvku::Datum:
  case DruhPrvku::Cas:
  case DruhPrvku::DenOkamziku:
  case DruhPrvku::CasOkamziku:
    druh = Hodnota::Datum;
    break;
  case DruhPrvku::Cele32:
    druh = Hodnota::Cele32;
    break;
  case DruhPrvku::Cele16:
    druh = Hodnota::Cele16;
    break;
  case DruhPrvku::Logicka:
    druh = Hodnota::Logicka;
    break;
  case DruhPrvku::Desetinne:
  case DruhPrvku::DesetinneCarkou:
    druh = Hodnota::Desetinne;
    break;
  case DruhPrvku::Castka:
    druh = Hodnota::Castka;
    break;
  }
  return druh == h ? p->pole(data()) : nullptr;
}

QString TObsahZadanky::Text(QStringView nazev) const {
  const QString *t = Pole<QString>(nazev);
  return t ? *t : QString();
}

void TObsahZadanky::NastavText(QStringView nazev, const QString &hodnota) {
  if (QString *t = Pole<QString>(nazev))
    *t = hodnota;
}

} // namespace hx::desk::zadanky
