// The common ground of the list filters: stored parameter values, the session values a condition
// uses, and the condition elements several filters share.
#include "ui/filtry/filtry.h"

#include "core/data/HX_U_DM.h"
#include "core/data/parametry_formularu.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_SQL.h"

namespace hx::ui::filtr {

// Turns the stored texts of a window into filter fields and back, and builds the SQL elements that
// the filters join. Reading goes through one conversion routine that treats absent and unreadable
// values separately; writing turns each value into text first. The date and the registration codes
// come through the single context returned here, so a function installed in it acts on every later
// call. It is created on the first call and lives until the program ends.
KontextFiltru &kontextFiltru() {
  static KontextFiltru k;
  return k;
}

TDateTime dnes() {
  const auto &slot = kontextFiltru().dnes;
  // The time of day is cut off in both cases, so an installed function may return a full
  // timestamp.
  return (slot ? slot() : TDateTime::today()).datePart();
}

QStringList kodyRegistraci() {
  const auto &slot = kontextFiltru().kodyRegistraci;
  return slot ? slot() : QStringList();
}

QString kodPracoviste() { return HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(); }

qint16 rokObdobi() { return HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi.rok : qint16(0); }

std::optional<bool> textNaBool(const QString &text) { return PrevedTextNaLogickou(text); }

// Spaces around the number are accepted; text that is not a whole number gives no value, which
// leaves the choice of a fallback to the reader.
std::optional<qint32> textNaCislo(const QString &text) {
  const QString t = text.trimmed();
  if (!JeCeleCislo(t))
    return std::nullopt;
  return qint32(t.toInt());
}

std::optional<TDateTime> textNaDatum(const QString &text) {
  TDateTime d;
  if (!PrevedTextNaDatum(text, d, FormatCZ))
    return std::nullopt;
  return d;
}

QString boolNaText(bool hodnota) { return hodnota ? QStringLiteral("-1") : QStringLiteral("0"); }

QString datumNaText(TDateTime datum) { return FormatujDatum(datum, FormatCZ); }

// --- reading and writing -----------------------------------------------------------------------

std::optional<QString> Cteni::hodnota(const QString &nazev) const {
  TRec_Params p{m_formName, nazev, {}};
  if (!NactiParametr(p))
    return std::nullopt;
  return p.paramValue;
}

bool Cteni::existuje(const QString &nazev) const { return hodnota(nazev).has_value(); }

// Absence is decided before conversion, so the two fallbacks never mix. For example, a count read
// with 1000 for absence and no fallback for unreadable text becomes 1000 when nothing is stored,
// but keeps its present value when the stored text is "abc".
template <typename T, typename Prevod>
void Cteni::cti(const QString &nazev, T &pole, const std::optional<T> &chybi, const std::optional<T> &necitelny,
                Prevod prevod) const {
  const std::optional<QString> text = hodnota(nazev);
  if (!text) {
    if (chybi)
      pole = *chybi;
    return;
  }
  if (const auto v = prevod(*text))
    pole = *v;
  else if (necitelny)
    pole = *necitelny;
}

void Cteni::ctiBool(const QString &nazev, bool &pole, std::optional<bool> chybi, std::optional<bool> necitelny) const {
  cti(nazev, pole, chybi, necitelny, textNaBool);
}

void Cteni::ctiCislo(const QString &nazev, qint32 &pole, std::optional<qint32> chybi,
                     std::optional<qint32> necitelny) const {
  cti(nazev, pole, chybi, necitelny, textNaCislo);
}

void Cteni::ctiDatum(const QString &nazev, TDateTime &pole, std::optional<TDateTime> chybi,
                     std::optional<TDateTime> necitelny) const {
  cti(nazev, pole, chybi, necitelny, textNaDatum);
}

void Cteni::ctiText(const QString &nazev, QString &pole, std::optional<QString> chybi) const {
  // The conversion accepts any text, so a stored empty text is a value and overwrites the field;
  // only absence can bring in the fallback.
  cti(nazev, pole, chybi, std::optional<QString>(), [](const QString &t) { return std::optional<QString>(t); });
}

void Zapis::ulozBool(const QString &nazev, bool hodnota) const { ulozText(nazev, boolNaText(hodnota)); }

void Zapis::ulozCislo(const QString &nazev, qint32 hodnota) const { ulozText(nazev, QString::number(hodnota)); }

void Zapis::ulozDatum(const QString &nazev, TDateTime hodnota) const { ulozText(nazev, datumNaText(hodnota)); }

void Zapis::ulozText(const QString &nazev, const QString &hodnota) const { UlozParametr({m_formName, nazev, hodnota}); }

// --- condition elements --------------------------------------------------------------------------

QString spojNeprazdne(const QStringList &prvky, int typSpojeni) {
  QStringList neprazdne;
  for (const QString &p : prvky)
    if (!p.isEmpty())
      neprazdne.append(p);
  return SpojPodminky(neprazdne, typSpojeni);
}

QString podminkaPlatnosti(TDateTime den, const QString &prefix) {
  const QString d = FormatujSQLDatum(den);
  // Both bounds are included, so a row is still valid on its last day. A null in either column
  // makes the comparison unknown and the row is not selected.
  return QStringLiteral("((%1datz <= %2) and (%1datu >= %2))").arg(prefix, d);
}

QString rozsahDnu(const QString &sloupec, TDateTime od, TDateTime do_) {
  // The upper bound is the next day and is excluded, so records with a time of day on the last day
  // are kept: 7.5.2024 to 7.5.2024 selects from 7.5. up to, but not including, 8.5.2024.
  return QStringLiteral("%1 >= %2 and %1 < %3")
      .arg(sloupec, FormatujSQLDatum(od.datePart()), FormatujSQLDatum(do_.datePart().addDays(1)));
}

QString podminkaNeplatnosti(const QString &sloupec) {
  return QStringLiteral("((%1 = 0) or (%1 is null))").arg(sloupec);
}

TPodminka podminkaPracoviste(bool pouzeAktualni, const QString &pracoviste, const QString &sloupec) {
  // The switch decides alone: when it is on, the range list is ignored, even if no workplace is
  // chosen and the result is an empty condition.
  if (!pouzeAktualni)
    return PodminkaRozsahuText(pracoviste, sloupec);
  const QString kod = kodPracoviste();
  if (kod.isEmpty())
    return {};
  return {QStringLiteral("(%1 = ?)").arg(sloupec), {kod}};
}

void Platnost::nacti(const Cteni &c, qint32 typKdyzChybi) {
  // The type stands for the whole trio: without it a stored day is not read and PlatnostDne keeps
  // its value, which has no effect while PlatnostDnes is on.
  if (!c.existuje(QStringLiteral("Vyber_TypPlatnosti"))) {
    TypPlatnosti = typKdyzChybi;
    PlatnostDnes = true;
    return;
  }
  c.ctiCislo(QStringLiteral("Vyber_TypPlatnosti"), TypPlatnosti);
  c.ctiBool(QStringLiteral("Vyber_PlatnostDnes"), PlatnostDnes);
  c.ctiDatum(QStringLiteral("Vyber_PlatnostDne"), PlatnostDne);
}

void Platnost::uloz(const Zapis &z) const {
  z.ulozCislo(QStringLiteral("Vyber_TypPlatnosti"), TypPlatnosti);
  z.ulozBool(QStringLiteral("Vyber_PlatnostDnes"), PlatnostDnes);
  z.ulozDatum(QStringLiteral("Vyber_PlatnostDne"), PlatnostDne);
}

QString Platnost::podminka(const QString &prefix) const {
  if (TypPlatnosti != 2)
    return QString();
  // "Today" is worked out when the condition is built, so a saved choice moves on with the
  // calendar instead of keeping the day it was saved.
  return podminkaPlatnosti(PlatnostDnes ? dnes() : PlatnostDne.datePart(), prefix);
}

void OmezeniPoctu::nacti(const Cteni &c, std::optional<bool> omezenoKdyzChybi,
                         std::optional<qint32> pocetKdyzNecitelny) {
  // Passing no value for a missing switch leaves the field as the window set it, while a missing
  // count still becomes 1000.
  c.ctiBool(QStringLiteral("OmezenyPocetVet"), OmezenyPocetVet, omezenoKdyzChybi, true);
  c.ctiCislo(QStringLiteral("PocetVet"), PocetVet, 1000, pocetKdyzNecitelny);
}

void OmezeniPoctu::uloz(const Zapis &z) const {
  z.ulozBool(QStringLiteral("OmezenyPocetVet"), OmezenyPocetVet);
  z.ulozCislo(QStringLiteral("PocetVet"), PocetVet);
}

bool VyberDne::nacti(const Cteni &c, const Nazvy &n) {
  const bool ulozeno = c.existuje(n.zapnuto);
  if (ulozeno) {
    c.ctiBool(n.zapnuto, zapnuto);
    c.ctiBool(n.den, den, {}, true);
    c.ctiBool(n.dnes, dnes, true, true);
    c.ctiDatum(n.dne, dne);
    c.ctiBool(n.obdobi, obdobi, {}, false);
    c.ctiDatum(n.obdobiOd, obdobiOd);
    c.ctiDatum(n.obdobiDo, obdobiDo);
  } else {
    // The namespace is needed because the member dnes, a Boolean, hides the function of the same
    // name inside this struct.
    const TDateTime dnesni = filtr::dnes();
    zapnuto = false;
    den = true;
    dnes = true;
    dne = dnesni;
    obdobi = false;
    obdobiOd = dnesni;
    obdobiDo = dnesni;
  }
  // Runs after both branches so that at least one mode is on: a stored day mode of 0 with an
  // unreadable period mode, read as off, ends in day mode. Both modes on at once are left as they
  // are.
  if (!den && !obdobi)
    den = true;
  return ulozeno;
}

void VyberDne::uloz(const Zapis &z, const Nazvy &n) const {
  z.ulozBool(n.zapnuto, zapnuto);
  z.ulozBool(n.den, den);
  z.ulozBool(n.dnes, dnes);
  z.ulozDatum(n.dne, dne);
  z.ulozBool(n.obdobi, obdobi);
  z.ulozDatum(n.obdobiOd, obdobiOd);
  z.ulozDatum(n.obdobiDo, obdobiDo);
}

TDateTime VyberDne::zvolenyDen() const { return dnes ? filtr::dnes() : dne.datePart(); }

} // namespace hx::ui::filtr
