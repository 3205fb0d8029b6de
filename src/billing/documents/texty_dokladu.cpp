// The box texts of an insurer document's header and lines, and back.
#include "billing/documents/texty_dokladu.h"

#include "core/types/datetime.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtSql/QSqlField>

namespace hx::doklady {

// Converts between the records of a document and the texts of named boxes, in both directions. Two
// tables tie a box prefix to a caption, a field name and the type codes that have the box; the
// full box name is the prefix followed by the type code. textyZahlavi and textyRadku walk the
// tables to produce texts, while prectiZahlavi and prectiRadek walk the same tables and ask a
// callback for the text of each box. Between them, small helpers find a field by name and convert
// it by its type, so both directions must agree on formats.
const QList<TPopisPole> &poleZahlavi() {
  // An empty type list means the box exists for every type. An empty field name marks a box with
  // no single column behind it, which the loops over this table skip; the other diagnoses and
  // E_Nahrady are handled separately.
  static const QList<TPopisPole> p = {
      {"E_Dokl", "Doklad:", "dokl", {}},
      {"CB_CharDok", "Charakter:", "charDok", {}},
      {"E_Pracoviste", "Prac.:", "pracoviste", {}},
      {"E_CisPojist", "Č. pojišt.:", "cispojist", {}},
      {"E_KodPoj", "Kód poj.:", "kodpoj", {}},
      {"CB_DruhPojisteni", "Druh poj.:", "druhPojisteni", {}},
      {"E_ICP", "IČP/IČL:", "icp", {}},
      {"E_Stred", "Stred.:", "stred", {}},
      {"E_PSym", "P.symbol:", "psymbol", {}},
      {"E_Odb", "Odb.:", "odb", {"01", "01s", "05", "06", "36", "80"}},
      {"E_Dia", "Z. dia.:", "dia", {"01", "01s", "06", "34", "12", "14"}},
      {"E_ODia1", "O. dia.:", "", {"01", "01s", "06", "34"}},
      {"E_ODia2", "O. dia.:", "", {"01", "01s", "06", "34"}},
      {"E_ODia3", "O. dia.:", "", {"01", "01s", "06"}},
      {"E_ODia4", "O. dia.:", "", {"01", "01s", "06"}},
      {"E_Nahrady", "Náhrady:", "", {"01", "01s", "06", "34"}},
      {"E_ICPZad", "IČP:", "icpZad", {"06", "12", "14", "34", "36"}},
      {"E_OdbZad", "Odb.:", "odbZad", {"06", "34"}},
      {"E_StredZad", "V. symbol:", "stredZad", {"06", "34"}},
      {"E_DatZad", "Datum:", "datZad", {"06", "12", "14"}},
      {"CB_Uhrada", "Hradí:", "uhrada", {"12", "14"}},
      {"E_ZvlPol", "Zv.pol.:", "zvlPol", {"12", "14"}},
      {"E_RodPris", "Rod. přís.:", "rodPris", {"12", "14"}},
      {"E_DatVyd", "Datum:", "datVyd", {"12", "14"}},
      {"E_IndSkupina", "Indikační skupina:", "indSkupina", {"14"}},
      {"E_IndSkupinaCena", "Cena:", "indSkupinaCena", {"14"}},
      {"E_Spz", "SPZ:", "spz", {"34"}},
      {"E_DatTrans", "Datum:", "datTrans", {"34"}},
      {"E_OdkudUlice", "Odkud - ulice:", "odkudUlice", {"34"}},
      {"E_OdkudObec", "Obec:", "odkudObec", {"34"}},
      {"E_OdkudPsc", "PSČ:", "odkudPsc", {"34"}},
      {"E_KamUlice", "Kam - ulice:", "kamUlice", {"34"}},
      {"E_KamObec", "Obec:", "kamObec", {"34"}},
      {"E_KamPsc", "PSČ:", "kamPsc", {"34"}},
      {"E_Odjezd", "Odjezd:", "odjezd", {"34"}},
      {"E_Prijezd", "Příjezd:", "prijezd", {"34"}},
      {"CB_Doprovod", "Doprovod", "doprovod", {"34"}},
      {"CB_IndSkupinaNeuctovat", "Neúčtovat", "indSkupinaNeuctovat", {"14"}},
      {"E_KodDop", "Kód dop.:", "kodDop", {"36"}},
  };
  return p;
}

const QList<TPopisPole> &poleRadku() {
  // E_RDat appears twice with different fields, which works because the two type lists do not
  // overlap: a type gets either datVyk or datLec. Keep them disjoint, or one box name would stand
  // for two columns. Unlike in the header table, each row must name a field, since the loops over
  // it do not test for an empty one.
  static const QList<TPopisPole> p = {
      {"E_RDat", "Datum:", "datVyk", {"01", "01s", "05", "06", "34", "36", "80"}},
      {"E_RDat", "Datum:", "datLec", {"03", "03s", "12", "14"}},
      {"E_RCisPojist", "Č. pojišt.:", "cisPojist", {"05", "36", "80"}},
      {"E_RPrijmeni", "Příjmení:", "prijmeni", {"80"}},
      {"E_RJmeno", "Jméno:", "jmeno", {"80"}},
      {"E_RTyp", "Typ:", "typKod", {"03", "03s", "12", "14"}},
      {"E_RKod", "Kód:", "kod", {"01", "01s", "05", "06", "34", "36", "03", "03s", "12", "14"}},
      {"E_RLok", "Lok.:", "lok", {"01s", "03s"}},
      {"E_RPocet", "Počet:", "pocet", {"01", "01s", "05", "06", "34", "36"}},
      {"E_ROdb", "Odb.:", "odb", {"01", "01s"}},
      {"E_RDia", "Dia.:", "dia", {"01", "01s", "05", "36", "03"}},
      {"E_RNah", "KN", "nah", {"05", "36"}},
      {"E_RKodPoj", "Poj.:", "kodPoj", {"36"}},
      {"E_ROdjezd", "Odjezd:", "odjezd", {"36"}},
      {"E_RPrijezd", "Příjezd:", "prijezd", {"36"}},
      {"E_ROdkudUlice", "Odkud:", "odkudUlice", {"36"}},
      {"E_ROdkudObec", "Obec:", "odkudObec", {"36"}},
      {"E_ROdkudPsc", "PSČ:", "odkudPsc", {"36"}},
      {"E_RCilUlice", "Kam:", "cilUlice", {"36"}},
      {"E_RCilObec", "Obec:", "cilObec", {"36"}},
      {"E_RCilPsc", "PSČ:", "cilPsc", {"36"}},
      {"E_RPma", "Kč:", "pma", {"36"}},
      {"E_RZvl", "Zvl.:", "zvl", {"03", "14"}},
      {"E_RMno", "Množství:", "mno", {"03", "03s", "12", "14"}},
      {"E_RCena", "Cena:", "cena", {"03", "03s", "12", "14"}},
      {"E_RKonecnaCena", "Kon. cena:", "konecnaCena", {"14"}},
  };
  return p;
}

// Codes are matched whole, so listing 01 does not cover 01s.
bool proTyp(const TPopisPole &p, const QString &t) { return p.typy.isEmpty() || p.typy.contains(t); }

// The table holds one caption per box; the few types that word it differently are handled here
// before the fallback. For example E_Dia reads "Z. dia.:" for 01 but "Diagnóza:" for 12.
QString popisekPole(const TPopisPole &p, const QString &t) {
  const QString prefix = QString::fromLatin1(p.prefix);
  if (prefix == QLatin1String("E_Stred") && t == QLatin1String("34"))
    return QStringLiteral("Střed.:");
  if (prefix == QLatin1String("E_PSym") && QStringList{"06", "12", "14"}.contains(t))
    return QStringLiteral("P. symbol:");
  if (prefix == QLatin1String("E_Dia") && QStringList{"12", "14"}.contains(t))
    return QStringLiteral("Diagnóza:");
  if (prefix == QLatin1String("E_ICPZad") && t == QLatin1String("36"))
    return QStringLiteral("IČP požadujícího vozidlo DZS:");
  if (prefix == QLatin1String("E_RCisPojist") && t == QLatin1String("80"))
    return QStringLiteral("Č. pojišť.:");
  // Captions contain accented letters and need UTF-8, whereas the prefixes are plain ASCII and get
  // by with Latin-1.
  return QString::fromUtf8(p.popisek);
}

namespace {

/// Departures and arrivals are times of day ("hh:mm"); a text that is no time is 0.
bool jeCas(const char *pole) { return qstrcmp(pole, "odjezd") == 0 || qstrcmp(pole, "prijezd") == 0; }
// Midnight is a valid time and shows as 00:00; just a null or invalid value gives an empty text.
QString textCasu(const QVariant &v) {
  const QDateTime d = v.toDateTime();
  return v.isNull() || !d.isValid() ? QString() : d.time().toString(QStringLiteral("hh:mm"));
}
QVariant hodnotaCasu(const QString &text) {
  const QTime t = QTime::fromString(text.trimmed(), QStringLiteral("hh:mm"));
  // The failure value is a null that still has the QDateTime type, so the column's type survives.
  // The date part of a valid result does not matter, as textCasu reads back the time alone.
  return t.isValid() ? QVariant(TDateTime::fromTime(t).toDateTime()) : QVariant(QMetaType(QMetaType::QDateTime));
}

/// The decimals a box shows of its field: an item's quantity three, a price or an amount two; -1 for as stored.
int desetinyPole(const char *pole) {
  if (qstrcmp(pole, "mno") == 0)
    return 3;
  // Header and line fields share this list, so a new amount field in either table needs its name
  // added here to get two decimals.
  for (const char *castka : {"cena", "konecnaCena", "pma", "indSkupinaCena"})
    if (qstrcmp(pole, castka) == 0)
      return 2;
  return -1;
}

// Turns a value into text by its type, with null as an empty text. The order matters: fixed
// decimals are tried before the shortest form, otherwise a price of 12.5 would show as 12.5 and
// not 12.50.
QString textHodnoty(const QVariant &v, int desetiny = -1) {
  if (v.isNull())
    return {};
  if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate) {
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
  }
  // A price comes as the text of a currency value, a quantity as a number.
  bool cislo = false;
  // A numeric string converts too, so a currency text "120.5" with two decimals becomes "120.50".
  // An empty or non-numeric string leaves cislo false and falls through to be shown as it is.
  if (const double d = v.toDouble(&cislo); desetiny >= 0 && cislo)
    return QString::number(d, 'f', desetiny);
  if (v.metaType().id() == QMetaType::Double)
    return QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest);
  if (v.metaType().id() == QMetaType::Bool)
    return v.toBool() ? QStringLiteral("1") : QString();
  return v.toString();
}

// The target type decides how the text is read. Empty or unreadable numbers become 0, an
// unreadable date becomes a typed null, and types without a case here keep the trimmed text.
QVariant hodnotaTextu(const QString &text, QMetaType::Type typ) {
  const QString t = text.trimmed();
  switch (typ) {
  case QMetaType::QDateTime: {
    const QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
    // An invalid QTime next to a valid date makes Qt use midnight, so the value carries a pure
    // date.
    return d.isValid() ? QVariant(QDateTime(d, QTime())) : QVariant(QMetaType(QMetaType::QDateTime));
  }
  case QMetaType::Short:
  case QMetaType::Int:
    return t.isEmpty() ? QVariant(0) : QVariant(t.toInt());
  case QMetaType::Double:
    // Both separators are accepted: "12,5" and "12.5" give 12.5. The copy is needed because
    // replace works in place and t is const.
    return t.isEmpty() ? QVariant(0.0) : QVariant(QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
  default:
    return t;
  }
}

/// A field of a record as text, and back.
const hx::data::FieldInfo *pole(const hx::data::RecordInfo &info, const char *nazev) {
  // The result points into info, so it must not outlive it. A null result is a normal outcome:
  // callers try the same name on several records and skip those that lack it.
  for (const hx::data::FieldInfo &f : info)
    if (qstrcmp(f.name, nazev) == 0)
      return &f;
  return nullptr;
}

QString textPole(const hx::data::RecordInfo &info, const void *rec, const char *nazev) {
  const hx::data::FieldInfo *f = pole(info, nazev);
  if (!f)
    return {};
  // In the header an integer of 0 counts as not filled in and shows as blank. Line texts do not
  // pass through here, so a zero count there shows as "0".
  if (f->type == hx::data::FieldType::Int32 || f->type == hx::data::FieldType::Int16) {
    const QVariant v = hx::data::fieldValue(f->type, f->constMember(rec));
    return v.toInt() == 0 ? QString() : v.toString();
  }
  // Times have to branch off before textHodnoty, which would print them as a date.
  if (jeCas(nazev))
    return textCasu(hx::data::fieldValue(f->type, f->constMember(rec)));
  return textHodnoty(hx::data::fieldValue(f->type, f->constMember(rec)), desetinyPole(nazev));
}

void nastavPole(const hx::data::RecordInfo &info, void *rec, const char *nazev, const QString &text) {
  const hx::data::FieldInfo *f = pole(info, nazev);
  // The document number is shown in a box but not taken back from it, so text typed there cannot
  // renumber the document.
  if (!f || qstrcmp(nazev, "dokl") == 0)
    return;
  QVariant v;
  switch (f->type) {
  case hx::data::FieldType::DateTime:
    v = jeCas(nazev) ? hodnotaCasu(text) : hodnotaTextu(text, QMetaType::QDateTime);
    break;
  case hx::data::FieldType::Currency:
  case hx::data::FieldType::Double:
    v = hodnotaTextu(text, QMetaType::Double);
    break;
  default:
    // The remaining types get the trimmed text, and assignField does the conversion to the field's
    // type.
    v = text.trimmed();
  }
  hx::data::assignField(f->type, f->member(rec), v);
}

} // namespace

QList<TTextPole> textyZahlavi(const TDokladEditoru &d, const QString &t) {
  QList<TTextPole> texty;
  for (const TPopisPole &p : poleZahlavi()) {
    if (!proTyp(p, t) || !*p.pole)
      continue;
    // The record belonging to the type is asked first. An empty result, whether the field is
    // missing there or just blank, falls back to the common header below.
    QString text;
    if (t == QLatin1String("12"))
      text = textPole(TRec_PojDoklady12::recordInfo(), &d.hlavicka12, p.pole);
    else if (t == QLatin1String("14"))
      text = textPole(TRec_PojDoklady14::recordInfo(), &d.hlavicka14, p.pole);
    else if (t == QLatin1String("34"))
      text = textPole(TRec_PojDoklady34::recordInfo(), &d.hlavicka34, p.pole);
    else if (t == QLatin1String("36"))
      text = textPole(TRec_PojDoklady36::recordInfo(), &d.hlavicka36, p.pole);
    if (text.isEmpty())
      text = textPole(TRec_PojDoklady::recordInfo(), &d.hlavicka, p.pole);
    texty.append({QString::fromLatin1(p.prefix) + t, text});
  }
  // The four texts are produced for any type, whether or not the table gives it these boxes.
  // value(i) yields an empty text past the end: with just E11 on type 01, E_ODia101 gets E11 and
  // E_ODia201 to E_ODia401 are blank.
  for (int i = 0; i < 4; ++i)
    texty.append({QStringLiteral("E_ODia%1").arg(i + 1) + t, d.ostatniDiagnozy.value(i)});
  texty.append({QStringLiteral("E_Nahrady") + t, d.nahrady.join(QLatin1Char(','))});
  texty.append({QStringLiteral("E_Dokl") + t, d.hlavicka.dokl ? QString::number(d.hlavicka.dokl) : QString()});
  return texty;
}

// Reads the boxes of type t back into d. An empty answer from hodnota overwrites the field, so the
// callback must return the current text of each box it is asked for. d.nahrady is not read here
// and keeps its value.
void prectiZahlavi(TDokladEditoru &d, const QString &t, const std::function<QString(const QString &)> &hodnota) {
  for (const TPopisPole &p : poleZahlavi()) {
    if (!proTyp(p, t) || !*p.pole)
      continue;
    const QString text = hodnota(QString::fromLatin1(p.prefix) + t);
    // The text is offered to all five records and nastavPole ignores those without the field. A
    // name shared by several records, such as uhrada in hlavicka12 and hlavicka14, is therefore
    // set in each of them, whatever the type.
    nastavPole(TRec_PojDoklady::recordInfo(), &d.hlavicka, p.pole, text);
    nastavPole(TRec_PojDoklady12::recordInfo(), &d.hlavicka12, p.pole, text);
    nastavPole(TRec_PojDoklady14::recordInfo(), &d.hlavicka14, p.pole, text);
    nastavPole(TRec_PojDoklady34::recordInfo(), &d.hlavicka34, p.pole, text);
    nastavPole(TRec_PojDoklady36::recordInfo(), &d.hlavicka36, p.pole, text);
  }
  QStringList o;
  // Blank boxes are dropped and the rest move up: "e11", "", "I10", "" becomes E11, I10. All four
  // names are asked for on any type, so hodnota must cope with a box the type does not have.
  for (int i = 0; i < 4; ++i) {
    const QString dia = hodnota(QStringLiteral("E_ODia%1").arg(i + 1) + t).trimmed().toUpper();
    if (!dia.isEmpty())
      o << dia;
  }
  // An unknown type, or one without other diagnoses, leaves the existing list alone instead of
  // clearing it.
  if (typDokladu(t) && typDokladu(t)->ostatnichDiagnoz > 0)
    d.ostatniDiagnozy = o;
}

QList<TTextPole> textyRadku(const QSqlRecord &r, const QString &t) {
  QList<TTextPole> texty;
  for (const TPopisPole &p : poleRadku()) {
    if (!proTyp(p, t))
      continue;
    // A column the record does not have gives an invalid value, which both converters turn into an
    // empty text.
    const QVariant v = r.value(QString::fromLatin1(p.pole));
    texty.append({QString::fromLatin1(p.prefix) + t, jeCas(p.pole) ? textCasu(v) : textHodnoty(v, desetinyPole(p.pole))});
  }
  return texty;
}

// Works on its own copy of the line, so the caller's record changes only if the result is stored
// back.
QSqlRecord prectiRadek(QSqlRecord r, const QString &t, const std::function<QString(const QString &)> &hodnota) {
  for (const TPopisPole &p : poleRadku()) {
    if (!proTyp(p, t))
      continue;
    const QString nazev = QString::fromLatin1(p.pole);
    const QString text = hodnota(QString::fromLatin1(p.prefix) + t);
    const int k = r.indexOf(nazev);
    if (k < 0)
      continue;
    // The target type is taken from the record's column, not from its current value, so a line
    // with null cells is still converted correctly.
    r.setValue(k, jeCas(p.pole) ? hodnotaCasu(text) : hodnotaTextu(text, QMetaType::Type(r.field(k).metaType().id())));
    if (nazev == QLatin1String("lok")) {
      // kva and zub are derived from the first two characters of lok and must be rewritten with
      // it: "42" gives 4 and 2, "4" gives 4 and an empty zub, and a blank text empties both.
      r.setValue(QStringLiteral("kva"), text.trimmed().left(1));
      r.setValue(QStringLiteral("zub"), text.trimmed().mid(1, 1));
    }
  }
  return r;
}

} // namespace hx::doklady
