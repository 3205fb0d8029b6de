// The request content document.
#include "desk/requests/obsah_zadanky.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/types/currency.h"
#include "desk/requests/zadanky_xml.h"

#include <QtCore/QXmlStreamReader>

#include <cmath>
#include <vector>

namespace hx::desk::zadanky {

namespace {

// The hour has no leading zero and milliseconds are cut off: 29100000 ms is 29100 s, written
// 8:05:00. The cut also hides the single millisecond by which CasZadanky marks midnight.
QString textCasu(TDateTime cas) {
  const qint64 ms = cas.timePart().toMsecs();
  const qint64 s = ms / 1000;
  return QStringLiteral("%1:%2:%3")
      .arg(s / 3600)
      .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(s % 60, 2, 10, QLatin1Char('0'));
}

/// H:mm or H:mm:ss; false for anything else.
bool prectiCas(QStringView t, QTime &cas) {
  t = t.trimmed();
  const qsizetype d1 = t.indexOf(u':');
  // Also refuses a text without a colon, where the index is -1.
  if (d1 < 1 || d1 > 2)
    return false;
  const qsizetype d2 = t.indexOf(u':', d1 + 1);
  const QStringView m = d2 < 0 ? t.mid(d1 + 1) : t.mid(d1 + 1, d2 - d1 - 1);
  const QStringView s = d2 < 0 ? QStringView() : t.mid(d2 + 1);
  if (m.size() != 2 || (d2 >= 0 && s.size() != 2))
    return false;
  if (!JeCiselnyText(t.left(d1)) || !JeCiselnyText(m) || !JeCiselnyText(s))
    return false;
  cas = QTime(t.left(d1).toInt(), m.toInt(), s.isEmpty() ? 0 : s.toInt());
  return cas.isValid();
}

QString textCisla(double x, QChar oddelovac) {
  // Negative zero equals 0.0 and so never comes out as "-0"; NaN and infinity have no number form
  // in the document.
  if (x == 0.0 || !std::isfinite(x))
    return QStringLiteral("0");
  // Fifteen significant digits hide the binary residue: 0.1 + 0.2 is written 0.3.
  QString s = QString::number(x, 'g', 15);
  if (oddelovac != QLatin1Char('.'))
    s.replace(QLatin1Char('.'), oddelovac);
  return s;
}

QString textCastky(Currency c) {
  const qint64 raw = c.raw();
  // Negating the lowest qint64 would overflow, so the value is moved by one before the sign change
  // and back afterwards as unsigned: -5 gives 4, then 5.
  const quint64 a = raw < 0 ? quint64(-(raw + 1)) + 1 : quint64(raw);
  QString s = QString::number(a / Currency::Scale);
  // The padding keeps zeros after the point: at a scale of 10000, raw 10500 leaves 500, padded to
  // 0500 and trimmed to 05, so 1.05 and not 1.5. A nonzero remainder has a nonzero digit, which
  // stops the trimming.
  if (const quint64 zbytek = a % Currency::Scale; zbytek != 0) {
    QString des = QStringLiteral("%1").arg(zbytek, 4, 10, QLatin1Char('0'));
    while (des.endsWith(QLatin1Char('0')))
      des.chop(1);
    s += QLatin1Char('.') + des;
  }
  return raw < 0 ? QLatin1Char('-') + s : s;
}

/// XML 1.0 takes no control characters but tab and the line ends; a carriage return is kept as a reference,
/// so that it comes back and is not folded into the line feed after it.
void pridejText(QString &out, const QString &t) {
  for (const QChar c : t) {
    const char16_t u = c.unicode();
    switch (u) {
    case u'&':
      out += QLatin1String("&amp;");
      break;
    case u'<':
      out += QLatin1String("&lt;");
      break;
    case u'>':
      out += QLatin1String("&gt;");
      break;
    case u'\r':
      out += QLatin1String("&#13;");
      break;
    default:
      // These characters are dropped silently; written out, they would make the parser refuse the
      // whole document on the next reading.
      if ((u < 0x20 && u != u'\t' && u != u'\n') || u == 0xFFFE || u == 0xFFFF)
        break;
      out += c;
    }
  }
}

// The casts are unchecked: the element's kind in the table must agree with the C++ type of the
// field that pole points to.
QString hodnota(const TPrvekObsahu &e, void *pole) {
  switch (e.druh) {
  case DruhPrvku::Text:
    return *static_cast<const QString *>(pole);
  case DruhPrvku::Datum:
    return DatumZadanky(*static_cast<const TDateTime *>(pole));
  case DruhPrvku::DenOkamziku:
    return DatumZadanky(static_cast<const TDateTime *>(pole)->datePart());
  case DruhPrvku::Cas:
  case DruhPrvku::CasOkamziku: {
    const TDateTime v = *static_cast<const TDateTime *>(pole);
    // Only a null value is left empty; midnight of a filled day is written as 0:00:00.
    return v.isNull() ? QString() : textCasu(v);
  }
  case DruhPrvku::Cele32:
    return QString::number(*static_cast<const qint32 *>(pole));
  case DruhPrvku::Cele16:
    return QString::number(*static_cast<const qint16 *>(pole));
  case DruhPrvku::Logicka:
    return *static_cast<const bool *>(pole) ? QStringLiteral("true") : QStringLiteral("false");
  case DruhPrvku::Desetinne:
    return textCisla(*static_cast<const double *>(pole), QLatin1Char('.'));
  case DruhPrvku::DesetinneCarkou:
    return textCisla(*static_cast<const double *>(pole), QLatin1Char(','));
  case DruhPrvku::Castka:
    return textCastky(*static_cast<const Currency *>(pole));
  }
  return {};
}

/// A value that does not convert: the reason, or empty when the type reads it as 0 or false.
QString uloz(const TPrvekObsahu &e, const TPopisObsahu &p, const QString &t, void *pole) {
  const auto chyba = [&](const char *co) {
    return QStringLiteral("prvek „%1“ nemá %2 hodnotu („%3“)").arg(QLatin1String(e.nazev), QString::fromUtf8(co), t);
  };
  switch (e.druh) {
  case DruhPrvku::Text:
    *static_cast<QString *>(pole) = t;
    return {};
  case DruhPrvku::Datum:
    *static_cast<TDateTime *>(pole) = PrectiDatumZadanky(t);
    return {};
  case DruhPrvku::DenOkamziku: {
    auto &v = *static_cast<TDateTime *>(pole);
    // Replaces the day and keeps the time already in the field, as the time branch below keeps the
    // day. The two elements can therefore share one field and come in either order: 6:00 is held
    // as 0.25 and the day is added to it.
    v = TDateTime(PrectiDatumZadanky(t).days() + v.timePart().days());
    return {};
  }
  case DruhPrvku::Cas:
  case DruhPrvku::CasOkamziku: {
    QTime cas;
    const bool ok = prectiCas(t, cas);
    auto &v = *static_cast<TDateTime *>(pole);
    // A time alone goes through CasZadanky so that midnight does not turn into null. Beside a day,
    // an unreadable time counts as midnight.
    if (e.druh == DruhPrvku::Cas)
      v = ok ? CasZadanky(cas) : TDateTime();
    else
      v = TDateTime(v.datePart().days() + (ok ? TDateTime::fromTime(cas).days() : 0.0));
    return {};
  }
  case DruhPrvku::Cele32:
  case DruhPrvku::Cele16: {
    bool ok = false;
    const qint64 n = t.trimmed().toLongLong(&ok);
    const bool maly = e.druh == DruhPrvku::Cele16;
    // The number is parsed wide and then checked against the field's range, so 32768 for a qint16
    // is an error, or 0 where numbers are not strict, but never wraps to -32768.
    ok = ok && n >= (maly ? -32768 : INT32_MIN) && n <= (maly ? 32767 : INT32_MAX);
    if (!ok && p.prisnaCisla)
      return chyba("číselnou");
    if (maly)
      *static_cast<qint16 *>(pole) = ok ? qint16(n) : 0;
    else
      *static_cast<qint32 *>(pole) = ok ? qint32(n) : 0;
    return {};
  }
  case DruhPrvku::Logicka: {
    const std::optional<bool> b = PrevedTextNaLogickou(t);
    if (!b && !p.volneLogicke)
      return chyba("logickou");
    *static_cast<bool *>(pole) = b.value_or(false);
    return {};
  }
  case DruhPrvku::Desetinne:
  case DruhPrvku::DesetinneCarkou: {
    QString s = t.trimmed();
    // The lens values are stored with the decimal comma; a point is taken as well.
    if (e.druh == DruhPrvku::DesetinneCarkou)
      s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double d = s.toDouble(&ok);
    ok = ok && std::isfinite(d);
    if (!ok && p.prisnaCisla)
      return chyba("číselnou");
    *static_cast<double *>(pole) = ok ? d : 0.0;
    return {};
  }
  case DruhPrvku::Castka: {
    // The decimal parse goes first because it avoids binary rounding; double is only the fallback
    // for texts it refuses.
    std::optional<Currency> c = Currency::parse(t.trimmed(), QLatin1Char('.'));
    if (!c) {
      bool ok = false;
      const double d = t.trimmed().toDouble(&ok);
      if (ok)
        c = Currency::fromDouble(d);
    }
    if (!c && p.prisnaCisla)
      return chyba("číselnou");
    *static_cast<Currency *>(pole) = c.value_or(Currency());
    return {};
  }
  }
  return {};
}

// Serves the error message: it takes whatever date the record holds at that moment, null when
// reading failed before datZad.
TDateTime datumZadani(const TPopisObsahu &p, void *obsah) {
  for (const TPrvekObsahu &e : p.prvky)
    if (e.druh == DruhPrvku::Datum && qstrcmp(e.nazev, "datZad") == 0)
      return *static_cast<const TDateTime *>(e.pole(obsah));
  return {};
}

/// The element of that name, looked for first where the writer's order puts it.
int najdi(const TPopisObsahu &p, QStringView jmeno, int odhad) {
  const int n = int(p.prvky.size());
  for (int k = 0; k < n; ++k) {
    // The search starts at the guess and wraps round, so a document in the writer's order matches
    // at the first comparison. With 5 elements and a guess of 5 it starts again at 0.
    const int i = (odhad + k) % n;
    if (jmeno == QLatin1StringView(p.prvky[size_t(i)].nazev))
      return i;
  }
  return -1;
}

QString chybaXml(const QXmlStreamReader &r) {
  return QStringLiteral("obsah není platný dokument XML (řádek %1, sloupec %2)").arg(r.lineNumber()).arg(r.columnNumber());
}

} // namespace

// The base class gets the reason as UTF-8 for what(). Reasons carry no final full stop, since
// zprava adds it.
EHX_Zadanka::EHX_Zadanka(const QString &typ, TDateTime datZad, const QString &duvod)
    : std::runtime_error(duvod.toStdString()), m_typ(typ), m_datZad(datZad), m_duvod(duvod) {}

QString EHX_Zadanka::zprava() const {
  const QString nazev = NazevTypuZadanky(m_typ);
  if (m_datZad.isNull())
    return QStringLiteral("Žádanku „%1“ nelze přečíst: %2.").arg(nazev, m_duvod);
  return QStringLiteral("Žádanku „%1“ ze dne %2 nelze přečíst: %3.").arg(nazev, DatumZadanky(m_datZad), m_duvod);
}

void EHX_Zadanka::doplnDatum(TDateTime datZad) {
  // A date already read from the document takes precedence over the caller's.
  if (m_datZad.isNull())
    m_datZad = datZad.datePart();
}

QString ZapisObsah(const TPopisObsahu &p, const void *obsah) {
  // The table's accessor takes a non-const pointer; the record is only read here.
  void *z = const_cast<void *>(obsah);
  QString out;
  out.reserve(96 + 48 * qsizetype(p.prvky.size()));
  // The result is still Unicode text, so the declared encoding says nothing about this string.
  out += QLatin1String("<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?>\r\n<Zadanka>");
  for (const TPrvekObsahu &e : p.prvky) {
    const QString h = hodnota(e, e.pole(z));
    const QLatin1StringView n(e.nazev);
    out += QLatin1Char('<') + n;
    // An element without a value is still written, so every document has all elements of its type
    // in table order.
    if (h.isEmpty()) {
      out += QLatin1String("/>");
      continue;
    }
    out += QLatin1Char('>');
    pridejText(out, h);
    out += QLatin1String("</") + n + QLatin1Char('>');
  }
  out += QLatin1String("</Zadanka>\r\n");
  return out;
}

void CtiObsah(const QString &dokument, const TPopisObsahu &p, void *obsah) {
  // Returns the exception instead of throwing it, so each throw stands visibly at its place; the
  // date is looked up at the moment of failure.
  const auto selhani = [&](const QString &duvod) { return EHX_Zadanka(QLatin1String(p.typ), datumZadani(p, obsah), duvod); };
  if (dokument.trimmed().isEmpty())
    throw selhani(QStringLiteral("obsah je prázdný"));
  if (dokument.size() > MaxDelkaObsahu)
    throw selhani(QStringLiteral("obsah je delší než %1 znaků").arg(MaxDelkaObsahu));
  // A document read from a text ignores its declared encoding. Stored contents never have a DTD: one is refused
  // before any of its entities could be declared, and nothing outside the text is ever loaded.
  QXmlStreamReader r(dokument);
  while (!r.atEnd() && !r.isStartElement()) {
    r.readNext();
    if (r.isDTD())
      throw selhani(QStringLiteral("obsah nesmí mít definici typu dokumentu"));
  }
  if (r.hasError() || !r.isStartElement())
    throw selhani(chybaXml(r));
  if (r.name() != u"Zadanka")
    throw selhani(QStringLiteral("kořenem obsahu není prvek „Zadanka“, ale „%1“").arg(r.name().toString()));
  // Marks the elements already met: of duplicates the first counts, even when it is empty.
  std::vector<bool> nacteno(p.prvky.size(), false);
  int odhad = 0;
  while (r.readNextStartElement()) {
    const int i = najdi(p, r.name(), odhad);
    // The text is read before an unknown name is skipped, because this call moves the reader past
    // the end tag. A nested element is an error, in unknown elements too.
    const QString text = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (r.hasError())
      break;
    if (i < 0 || nacteno[size_t(i)])
      continue;
    nacteno[size_t(i)] = true;
    odhad = i + 1;
    // An empty element leaves the field untouched, so the caller must pass a fresh record. A
    // failure later on leaves the record partly filled.
    if (text.isEmpty())
      continue;
    const TPrvekObsahu &e = p.prvky[size_t(i)];
    if (const QString duvod = uloz(e, p, text, e.pole(obsah)); !duvod.isEmpty())
      throw selhani(duvod);
  }
  // The loop above ends at the root's end tag; reading on to the end finds broken content after
  // it.
  while (!r.hasError() && !r.atEnd())
    r.readNext();
  if (r.hasError())
    throw selhani(chybaXml(r));
}

QString DatumZadanky(TDateTime datum) {
  if (datum.isNull())
    return {};
  const QDate d = datum.toDate();
  if (!d.isValid())
    return {};
  // Day and month have no leading zeros, the year has four digits: 5.3.2024.
  return QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year(), 4, 10, QLatin1Char('0'));
}

TDateTime PrectiDatumZadanky(QStringView t) {
  t = t.trimmed();
  const qsizetype a = t.indexOf(u'.');
  const qsizetype b = a < 0 ? -1 : t.indexOf(u'.', a + 1);
  // Checks the lengths by the positions of the points: in "5.3.2024" they are 1 and 3, leaving one
  // digit, one digit and four. A missing second point gives b = -1 and fails as well.
  if (a < 1 || a > 2 || b - a < 2 || b - a > 3 || t.size() - b - 1 != 4)
    return {};
  const QStringView den = t.left(a), mesic = t.mid(a + 1, b - a - 1), rok = t.mid(b + 1);
  if (!JeCiselnyText(den) || !JeCiselnyText(mesic) || !JeCiselnyText(rok))
    return {};
  const QDate d(rok.toInt(), mesic.toInt(), den.toInt());
  // QDate refuses days that do not exist, such as 31.2.2024, and the result is null.
  return d.isValid() ? TDateTime::fromDate(d) : TDateTime();
}

TDateTime CasZadanky(const QTime &cas) {
  if (!cas.isValid())
    return {};
  const TDateTime t = TDateTime::fromTime(cas);
  // Midnight alone would equal the null value and read as "not filled", so it is kept as one
  // millisecond past.
  return t.isNull() ? TDateTime::fromMsecs(1) : t;
}

QString HodinaZadanky(TDateTime cas) {
  if (cas.isNull())
    return {};
  // Seconds are cut, not rounded: 8:05:59 gives 485 minutes, written 08:05. Unlike textCasu, the
  // hour is padded.
  const qint64 min = cas.timePart().toMsecs() / 60000;
  return QStringLiteral("%1:%2").arg(min / 60, 2, 10, QLatin1Char('0')).arg(min % 60, 2, 10, QLatin1Char('0'));
}

} // namespace hx::desk::zadanky
