// Readers of the DOS edition's export files.
#include "takeover/soubory_dos.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <numeric>

namespace hx::prevzeti {

// Turns the rows of the export files into records by cutting fixed columns. NactiSoubor reads a
// file and RozdelRadky splits it; the Cti functions take fields through Pole, which counts columns
// from 1 and expects Windows-1250, so rows in a DOS code page pass through PrevedRadek first. A
// malformed whole number raises ChybaSouboruDos naming the file and row, while blank fields mostly
// become empty values. Two-digit years are resolved against the given day: in 2024, 24 means 2024
// and 25 means 1925.
int RokZDvouCislic(int yy, const QDate &dnes) { return yy <= dnes.year() % 100 ? 2000 + yy : 1900 + yy; }

namespace {
// The first capture is the two-digit year. Document files carry the month before it, which must be
// 01 to 12: "pidv0113.txt" yields 13, "pidv1313.txt" does not match. The pattern is
// case-sensitive.
const QRegularExpression &vzorRoku() {
  // "medpac13.txt", "mednal92.txt", "pjddok05.txt"; "pidv0113.txt" and the other document files.
  static const QRegularExpression vzor(QStringLiteral("^(?:(?:medpac|mednal|pjddok)|p[a-z]dv(?:0[1-9]|1[0-2]))(\\d\\d)\\.txt$"));
  return vzor;
}
} // namespace

// Returns the year suffixes found in the directory, newest first.
QStringList PriponyRoku(const QString &adresar, const QDate &dnes) {
  QList<int> roky;
  QStringList pripony;
  const QStringList soubory = QDir(adresar).entryList(QDir::Files);
  for (const QString &soubor : soubory) {
    const auto shoda = vzorRoku().match(soubor);
    // One year usually has several files; its suffix is taken once.
    if (!shoda.hasMatch() || pripony.contains(shoda.captured(1)))
      continue;
    pripony << shoda.captured(1);
    roky << RokZDvouCislic(shoda.captured(1).toInt(), dnes);
  }
  QList<qsizetype> poradi(pripony.size());
  std::iota(poradi.begin(), poradi.end(), 0);
  // Indexes are sorted by the full year, since the suffixes alone would mislead: in 2024 "05" is
  // 2005 and belongs before "99", which is 1999. Different suffixes give different years, so there
  // are no ties to order.
  std::sort(poradi.begin(), poradi.end(), [&](qsizetype a, qsizetype b) { return roky[a] > roky[b]; });
  QStringList vysledek;
  for (qsizetype i : poradi)
    vysledek << pripony[i];
  return vysledek;
}

// A looser test than the one for years: it also accepts names without a year suffix, so a
// directory may pass here and still give an empty list from PriponyRoku.
bool JeAdresarDos(const QString &adresar) {
  static const QRegularExpression vzor(QStringLiteral("^(?:medpac|medrep|pjddok|mednal|p.dv|medvzo).*\\.txt$"));
  const QStringList soubory = QDir(adresar).entryList(QDir::Files);
  return std::any_of(soubory.begin(), soubory.end(), [](const QString &s) { return vzor.match(s).hasMatch(); });
}

// Splits at LF and drops one CR before it. Empty rows in the middle are kept, because callers
// derive the row number for messages from the index; a final LF adds no extra row, and a last row
// without one is still returned.
QList<QByteArray> RozdelRadky(QByteArrayView obsah) {
  // Byte 0x1A is the DOS end-of-file mark; what follows it is not data.
  const qsizetype konec = obsah.indexOf('\x1a');
  if (konec >= 0)
    obsah = obsah.first(konec);
  QList<QByteArray> radky;
  qsizetype od = 0;
  while (od < obsah.size()) {
    qsizetype lf = obsah.indexOf('\n', od);
    qsizetype dalsi = lf < 0 ? obsah.size() : lf + 1;
    qsizetype kon = lf < 0 ? obsah.size() : lf;
    if (kon > od && obsah[kon - 1] == '\r')
      --kon;
    radky << obsah.sliced(od, kon - od).toByteArray();
    od = dalsi;
  }
  return radky;
}

// Looks for telltale bytes in at most the first 500 rows, and the first row that has one decides.
// The order of the tests matters within a row: one with both 0x87 and 0xD8 is taken as Kamenicky
// because 0xD8 is tested last. Without a telltale byte the answer is Latin2.
KodovaStrankaDos ZjistiKodovouStranku(const QList<QByteArray> &radky) {
  const qsizetype pocet = std::min<qsizetype>(radky.size(), 500);
  for (qsizetype i = 0; i < pocet; ++i) {
    const QByteArray &r = radky[i];
    if (r.contains('\xe8') || r.contains('\xf8'))
      return KodovaStrankaDos::Win1250;
    if (r.contains('\x9f') || r.contains('\xfd'))
      return KodovaStrankaDos::Latin2;
    if (r.contains('\x87') || r.contains('\xa9'))
      return KodovaStrankaDos::Kamenicky;
    if (r.contains('\xd8'))
      return KodovaStrankaDos::Latin2;
  }
  return KodovaStrankaDos::Latin2;
}

// The result is in Windows-1250 whatever the source page, as Pole decodes nothing else.
QByteArray PrevedRadek(QByteArrayView radek, KodovaStrankaDos stranka) {
  switch (stranka) {
  case KodovaStrankaDos::Latin2:
    return TextLatin2NaWin1250(radek);
  case KodovaStrankaDos::Kamenicky:
    return TextKamenickyNaWin1250(radek);
  case KodovaStrankaDos::Win1250:
    break;
  }
  return radek.toByteArray();
}

QList<QByteArray> NactiSoubor(const QString &cesta) {
  QFile soubor(cesta);
  if (!soubor.open(QIODevice::ReadOnly))
    throw ChybaSouboruDos(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(QDir::toNativeSeparators(cesta), soubor.errorString()));
  return RozdelRadky(soubor.readAll());
}

// A row may be shorter than its layout: a field past the end is empty and one cut by the end is
// returned short. From a 12-byte row, column 10 with width 5 gives the last 3 characters. The
// column must be at least 1.
QString Pole(QByteArrayView radek, int od, int sirka) {
  if (od - 1 >= radek.size())
    return {};
  return hx::text::dekoduj(radek.sliced(od - 1, std::min<qsizetype>(sirka, radek.size() - (od - 1))),
                           hx::text::KodovaStranka::Win1250);
}

// An empty string counts as blank too, so a field missing from a short row behaves like one filled
// with spaces.
bool JePrazdne(const QString &pole) {
  return std::all_of(pole.begin(), pole.end(), [](QChar z) { return z == QLatin1Char(' '); });
}

// A blank field gives 0, so the caller cannot tell it from a written zero. The place and field
// name serve the error message.
qint64 CeleCislo(const QString &pole, const MistoRadku &misto, const QString &nazevPole) {
  const QString t = pole.trimmed();
  if (t.isEmpty())
    return 0;
  bool ok = false;
  const qint64 n = t.toLongLong(&ok);
  // Both tests must pass: the conversion has to succeed and JeCiselnyText has to accept the same
  // text.
  if (!ok || !JeCiselnyText(t))
    throw ChybaSouboruDos(QStringLiteral("Soubor %1, řádek %2: pole „%3“ neobsahuje celé číslo („%4“).")
                              .arg(misto.soubor)
                              .arg(misto.radek)
                              .arg(nazevPole, t));
  return n;
}

double DesetinneCislo(const QString &pole) { return PrevedTextNaCislo(pole.trimmed(), QLatin1Char('.')); }
Currency Castka(const QString &pole) { return PrevedTextNaCastku(pole.trimmed(), QLatin1Char('.')); }

TDateTime Datum(const QString &pole) {
  TDateTime d;
  PrevedRRRRMMDDNaDatum(pole, d);
  return d;
}

// Characters 2 and 5 are separators and are skipped without a check. In 2024, "05.03.13" becomes
// "20130305" and "05.03.92" becomes "19920305" before Datum reads it.
TDateTime DatumDDMMRR(const QString &pole, const QDate &dnes) {
  const int yy = pole.mid(6, 2).toInt();
  const QString rrrr = QString::number(RokZDvouCislic(yy, dnes));
  return Datum(rrrr + pole.mid(3, 2) + pole.mid(0, 2));
}

TDateTime SpojDatumCas(const QString &datum, const QString &cas) {
  const TDateTime d = Datum(datum);
  // Without a date the time has no meaning, so the result is null and not a bare time of day.
  if (d.isNull())
    return {};
  QString t = cas;
  // Spaces stand for zeros: " 830" reads as 0830, that is 510 minutes, or 510/1440 of a day added
  // to the date. A blank time therefore means midnight.
  t.replace(QLatin1Char(' '), QLatin1Char('0'));
  const int minuty = t.mid(0, 2).toInt() * 60 + t.mid(2, 2).toInt();
  return TDateTime(d.days() + minuty / 1440.0);
}

// Commas count as spaces, and the first three words become surname, first name and title; further
// words are dropped. "AA, BB CC DD" gives AA, BB and CC. The surname is cut to 30 characters and
// the first name to 24.
Jmeno RozdelJmeno(const QString &pole) {
  QString t = pole;
  t.replace(QLatin1Char(','), QLatin1Char(' '));
  QStringList slova;
  qsizetype i = 0;
  while (slova.size() < 3) {
    while (i < t.size() && t[i] == QLatin1Char(' '))
      ++i;
    if (i >= t.size())
      break;
    const qsizetype od = i;
    while (i < t.size() && t[i] != QLatin1Char(' '))
      ++i;
    slova << t.mid(od, i - od);
  }
  Jmeno j;
  if (slova.size() > 0)
    j.prijmeni = slova[0].left(30);
  if (slova.size() > 1)
    j.jmeno = slova[1].left(24);
  if (slova.size() > 2)
    j.titul = slova[2];
  return j;
}

// Drops NUL and U+02D9, turns character 0x11 into a line break and cuts trailing spaces. A line
// break at the end stays, as PripojText looks for it.
QString UpravText(const QString &text) {
  QString t;
  t.reserve(text.size());
  for (QChar z : text) {
    if (z == QChar(0) || z == QChar(0x02d9))
      continue;
    t += z == QChar(0x11) ? QChar(QLatin1Char('\n')) : z;
  }
  qsizetype n = t.size();
  while (n > 0 && t[n - 1] == QLatin1Char(' '))
    --n;
  t.truncate(n);
  return t;
}

// Joins pieces with one space, except at the start or after a line break. A blank piece still adds
// its space, so callers that may pass blank pieces trim afterwards if that matters.
void PripojText(QString &text, const QString &kus) {
  if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
    text += QLatin1Char(' ');
  text += UpravText(kus);
}

// Codes lie in slots of five characters and the first blank slot ends the reading: "J06  I10  "
// with four slots gives two codes. A field shorter than the slots ends the same way.
QStringList RozdelDiagnozy(const QString &pole, int pocet) {
  QStringList kody;
  for (int i = 0; i < pocet; ++i) {
    const QString kus = pole.mid(i * 5, 5).trimmed();
    if (kus.isEmpty())
      break;
    kody << kus;
  }
  return kody;
}

QStringList RozdelNahrady(const QString &pole, int pocet) {
  QStringList kody;
  for (int i = 0; i < pocet; ++i) {
    const QString kus = pole.mid(i * 2, 2).trimmed();
    if (kus.isEmpty())
      break;
    // "00" is an unused slot that is skipped without ending the reading, unlike a blank one:
    // "010003" gives 01 and 03.
    if (kus != QLatin1String("00"))
      kody << kus;
  }
  return kody;
}

namespace {
// A field that is not blank is returned with its padding; use orezane where the spaces must go.
QString kdyzNeni(const QString &pole) { return JePrazdne(pole) ? QString() : pole; }
QString orezane(const QString &pole) { return pole.trimmed(); }

// A date before 1890 is treated as not filled in, the same as an unreadable one.
std::optional<TDateTime> datumOd1890(const QString &pole) {
  const TDateTime d = Datum(pole);
  if (d.isNull() || pole.left(4).toInt() < 1890)
    return std::nullopt;
  return d;
}
} // namespace

RadekPacienta CtiPacienta(QByteArrayView radek) {
  RadekPacienta p;
  // The field is kept both as it stands in the row and trimmed.
  p.rodCisPole = Pole(radek, 7, 10);
  p.rodCis = orezane(p.rodCisPole);
  QString poj = orezane(Pole(radek, 47, 3));
  // Code 222 is replaced before the code is copied to kodPojKarty below, so both fields carry 205.
  if (poj == QLatin1String("222"))
    poj = QStringLiteral("205");
  p.kodPoj = poj;
  p.cisPojist = kdyzNeni(Pole(radek, 89, 10));
  // The card's insurer is set only together with a card number; a blank number leaves both empty.
  if (!p.cisPojist.isEmpty())
    p.kodPojKarty = poj;
  const QString archiv = Pole(radek, 50, 1);
  // Any character but a space sets the flag; a row ending before column 50 leaves it unset.
  p.archiv = !archiv.isEmpty() && archiv != QLatin1String(" ");
  p.jmeno = RozdelJmeno(Pole(radek, 51, 30));
  p.datNarPole = Pole(radek, 81, 8);
  p.datNar = datumOd1890(p.datNarPole);
  p.ulice = orezane(Pole(radek, 99, 30).left(25));
  p.psc = orezane(Pole(radek, 129, 5));
  p.obec = orezane(Pole(radek, 134, 30).left(25));
  const QString tel1 = Pole(radek, 164, 10);
  const QString tel2 = Pole(radek, 234, 10);
  // With a second number both go to zTelefon and telefon stays empty. Two ten-character fields and
  // the slash make 21 characters, which are cut to 20 before trimming.
  if (JePrazdne(tel2))
    p.telefon = orezane(tel1);
  else
    p.zTelefon = (tel1 + QLatin1Char('/') + tel2).left(20).trimmed();
  p.kontakt = kdyzNeni(Pole(radek, 174, 30));
  p.poznamka = kdyzNeni(Pole(radek, 204, 30));
  p.dia = kdyzNeni(Pole(radek, 244, 5));
  return p;
}

RadekRegistrace CtiRegistraci(QByteArrayView radek, const MistoRadku &misto) {
  RadekRegistrace r;
  r.rodCisPole = Pole(radek, 7, 10);
  r.cisPojist = orezane(r.rodCisPole);
  r.kodPoj = kdyzNeni(Pole(radek, 17, 3));
  r.datz = datumOd1890(Pole(radek, 20, 8));
  QString konec = Pole(radek, 28, 8);
  // 99999999 stands for an open end but is no calendar date, so it is rewritten as 31 December
  // 9999 before the conversion.
  if (konec == QLatin1String("99999999"))
    konec = QStringLiteral("99991231");
  r.datu = datumOd1890(konec);
  QString stav = Pole(radek, 36, 1);
  // The signs are translated to digits; another character is kept as it is, and a space becomes
  // empty.
  if (stav == QLatin1String("+"))
    stav = QStringLiteral("2");
  else if (stav == QLatin1String("-"))
    stav = QStringLiteral("3");
  else if (stav == QLatin1String(">"))
    stav = QStringLiteral("0");
  r.stavReg = kdyzNeni(stav);
  const QString dok = Pole(radek, 37, 7);
  // A field with a space in it is passed over, so a partly filled document number does not stop
  // the reading; seven characters that are not a number still do.
  if (!dok.isEmpty() && !dok.contains(QLatin1Char(' ')))
    r.cisDok = CeleCislo(dok, misto, QStringLiteral("číslo dokladu registrace"));
  r.kodICL = kdyzNeni(Pole(radek, 44, 8));
  return r;
}

RadekSeznamuDokladu CtiSeznamDokladu(QByteArrayView radek, const MistoRadku &misto) {
  RadekSeznamuDokladu s;
  s.dokl = CeleCislo(Pole(radek, 7, 7), misto, QStringLiteral("číslo dokladu"));
  // The value is not kept; the call only makes a malformed field raise the error.
  CeleCislo(Pole(radek, 14, 7), misto, QStringLiteral("číslo"));
  s.obdobi = Pole(radek, 49, 4);
  s.davka = CeleCislo(Pole(radek, 107, 6), misto, QStringLiteral("číslo dávky"));
  return s;
}

void SeznamDavek::Nacti(const QString &nazevSouboru, const QList<QByteArray> &radky) {
  // Rows are read into a local list first, so an error in one of them leaves the previous content
  // and index untouched.
  QList<RadekSeznamuDokladu> davky;
  davky.reserve(radky.size());
  for (qsizetype i = 0; i < radky.size(); ++i)
    davky << CtiSeznamDokladu(radky[i], MistoRadku{nazevSouboru, int(i + 1)});
  m_davky = std::move(davky);
  m_prvni.clear();
  m_prvni.reserve(m_davky.size());
  // The first row of a period and document number wins; later duplicates stay in the list but are
  // not found through the index.
  for (qsizetype i = 0; i < m_davky.size(); ++i)
    if (const std::pair klic{m_davky[i].obdobi, m_davky[i].dokl}; !m_prvni.contains(klic))
      m_prvni.insert(klic, i);
}

// Looks under both document numbers in the period written as month and two-digit year, "0313" for
// March 2013. If both are found, the row standing earlier in the list decides; if neither is, the
// result is 0.
qint64 SeznamDavek::Davka(int mesic, int rok, qint64 dokl, qint64 ldoklpo) const {
  const QString obdobi = QStringLiteral("%1%2").arg(mesic, 2, 10, QLatin1Char('0')).arg(rok % 100, 2, 10, QLatin1Char('0'));
  const qsizetype a = m_prvni.value(std::pair{obdobi, dokl}, -1);
  const qsizetype b = m_prvni.value(std::pair{obdobi, ldoklpo}, -1);
  const qsizetype prvni = a < 0 ? b : b < 0 ? a : std::min(a, b);
  return prvni < 0 ? 0 : m_davky[prvni].davka;
}

// The inverse of Predpona. The kinds are listed by hand, so a new one has to be added here as well
// or its files will not be recognised.
std::optional<DruhDokladuDos> DruhZNazvu(QStringView predpona) {
  for (DruhDokladuDos d : {DruhDokladuDos::Pidv, DruhDokladuDos::Psdv, DruhDokladuDos::Pvdv, DruhDokladuDos::Pndv,
                           DruhDokladuDos::Padv, DruhDokladuDos::Pcdv})
    if (predpona == Predpona(d))
      return d;
  return std::nullopt;
}

QString Predpona(DruhDokladuDos druh) {
  switch (druh) {
  case DruhDokladuDos::Pidv: return QStringLiteral("pidv");
  case DruhDokladuDos::Psdv: return QStringLiteral("psdv");
  case DruhDokladuDos::Pvdv: return QStringLiteral("pvdv");
  case DruhDokladuDos::Pndv: return QStringLiteral("pndv");
  case DruhDokladuDos::Padv: return QStringLiteral("padv");
  case DruhDokladuDos::Pcdv: return QStringLiteral("pcdv");
  }
  return {};
}

// Conversion is limited to the rows that carry free text: the Padv header with its places of
// departure and arrival, and the Pcdv item with its destination.
bool PrevadiSe(DruhDokladuDos druh, char typRadku) {
  return (druh == DruhDokladuDos::Padv && typRadku == '1') || (druh == DruhDokladuDos::Pcdv && typRadku == '2');
}

namespace {

void hlavickaSpolecna(HlavickaDokladu &h, QByteArrayView r) {
  h.icp = kdyzNeni(Pole(r, 19, 8));
  h.kodpoj = kdyzNeni(Pole(r, 27, 3));
  h.stred = kdyzNeni(Pole(r, 30, 6));
}

// The document number is not filled here; CtiRadekDokladu adds it.
HlavickaDokladu ctiHlavicku(DruhDokladuDos druh, QByteArrayView r) {
  HlavickaDokladu h;
  hlavickaSpolecna(h, r);
  switch (druh) {
  case DruhDokladuDos::Pidv:
  case DruhDokladuDos::Psdv:
  case DruhDokladuDos::Pvdv:
    h.odb = kdyzNeni(Pole(r, 36, 3));
    h.cispojist = kdyzNeni(Pole(r, 39, 10));
    h.diagnozyH = RozdelDiagnozy(Pole(r, 49, 5), 1);
    h.diagnozyO = RozdelDiagnozy(Pole(r, 54, 20), 4);
    h.nahradyH = RozdelNahrady(Pole(r, 75, 14), 7);
    if (druh == DruhDokladuDos::Pvdv) {
      h.icpZad = kdyzNeni(Pole(r, 91, 8));
      h.odbZad = kdyzNeni(Pole(r, 99, 3));
      const QString stredZad = Pole(r, 102, 6);
      // Six zeros mean that no centre was given, the same as blanks.
      if (!JePrazdne(stredZad) && stredZad != QLatin1String("000000"))
        h.stredZad = stredZad;
      h.datZad = Datum(Pole(r, 109, 8));
    }
    break;
  case DruhDokladuDos::Pndv:
    // A Pndv header names no insured person; the number stands on each item and is read by
    // ctiVykon.
    h.odb = kdyzNeni(Pole(r, 36, 3));
    break;
  case DruhDokladuDos::Padv: {
    h.spz = kdyzNeni(Pole(r, 36, 7));
    h.cispojist = kdyzNeni(Pole(r, 43, 10));
    h.diagnozyH = RozdelDiagnozy(Pole(r, 53, 5), 1);
    h.diagnozyO = RozdelDiagnozy(Pole(r, 58, 10), 2);
    h.nahradyH = RozdelNahrady(Pole(r, 68, 4), 2);
    h.icpZad = kdyzNeni(Pole(r, 72, 8));
    h.odbZad = kdyzNeni(Pole(r, 80, 3));
    const QString datum = Pole(r, 83, 8);
    h.datZad = Datum(datum);
    // The row holds just the hour, so "08" is completed to "0800" and gives eight o'clock on the
    // day of the request.
    h.casDopravy = SpojDatumCas(datum, Pole(r, 91, 2) + QStringLiteral("00"));
    h.odkud = kdyzNeni(Pole(r, 93, 20));
    h.kam = kdyzNeni(Pole(r, 113, 20));
    const QString doprovod = Pole(r, 133, 1);
    h.doprovod = !doprovod.isEmpty() && doprovod != QLatin1String(" ");
    const QString stredZad = Pole(r, 134, 6);
    if (!JePrazdne(stredZad) && stredZad != QLatin1String("000000"))
      h.stredZad = stredZad;
    break;
  }
  case DruhDokladuDos::Pcdv:
    h.odb = kdyzNeni(Pole(r, 36, 3));
    // Pcdv items have no code of their own; ctiVykon takes it from here.
    h.kodDop = Pole(r, 39, 2);
    break;
  }
  return h;
}

VykonDokladu ctiVykon(DruhDokladuDos druh, QByteArrayView r, const HlavickaDokladu *hlavicka, const MistoRadku &m) {
  VykonDokladu v;
  const bool zubni = druh == DruhDokladuDos::Psdv;
  switch (druh) {
  case DruhDokladuDos::Pidv:
  case DruhDokladuDos::Psdv:
  case DruhDokladuDos::Pvdv: {
    // Psdv rows have two more columns, 35 and 36, so whatever follows lies two further: the code
    // starts at 37 instead of 35.
    const int posun = zubni ? 2 : 0;
    v.datVyk = Datum(Pole(r, 27, 8));
    if (zubni) {
      v.kva = kdyzNeni(Pole(r, 35, 1));
      v.zub = kdyzNeni(Pole(r, 36, 1));
    }
    v.kod = Pole(r, 35 + posun, 5);
    v.pocet = CeleCislo(Pole(r, 40 + posun, 1), m, QStringLiteral("počet"));
    // Pvdv items have neither specialty nor diagnosis, so the points follow the count directly at
    // column 41 instead of 49.
    if (druh == DruhDokladuDos::Pvdv) {
      v.body = CeleCislo(Pole(r, 41, 7), m, QStringLiteral("body"));
      v.pma = Castka(Pole(r, 48, 10));
    } else {
      const QString odb = Pole(r, 41 + posun, 3);
      if (!JePrazdne(odb) && odb != QLatin1String("000"))
        v.odb = odb;
      v.diagnozyV = RozdelDiagnozy(Pole(r, 44 + posun, 5), 1);
      v.body = CeleCislo(Pole(r, 49 + posun, 7), m, QStringLiteral("body"));
      v.pma = Castka(Pole(r, 56 + posun, 10));
    }
    break;
  }
  case DruhDokladuDos::Pndv:
    v.datVyk = Datum(Pole(r, 27, 8));
    v.cisPojist = kdyzNeni(Pole(r, 35, 10));
    v.kod = Pole(r, 45, 5);
    v.diagnozyV = RozdelDiagnozy(Pole(r, 50, 5), 1);
    v.nahradyV = RozdelNahrady(Pole(r, 55, 14), 7);
    v.body = CeleCislo(Pole(r, 71, 7), m, QStringLiteral("body"));
    v.pma = Castka(Pole(r, 78, 10));
    // The Pndv layout has no count; a row stands for one item.
    v.pocet = 1;
    break;
  case DruhDokladuDos::Padv:
    v.kod = Pole(r, 19, 5);
    v.pocet = CeleCislo(Pole(r, 24, 4), m, QStringLiteral("počet"));
    // Points are written here with a decimal part and are rounded to a whole number.
    v.body = qRound64(DesetinneCislo(Pole(r, 28, 10)));
    v.pma = Castka(Pole(r, 38, 10));
    // The item row has no date, so it takes the time of transport from the header read before it.
    // Without a header the date stays unset.
    if (hlavicka)
      v.datVyk = hlavicka->casDopravy;
    break;
  case DruhDokladuDos::Pcdv: {
    const QString datum = Pole(r, 19, 8);
    v.datVyk = Datum(datum);
    v.cisPojist = kdyzNeni(Pole(r, 27, 10));
    v.diagnozyV = RozdelDiagnozy(Pole(r, 37, 5), 1);
    v.nahradyV = RozdelNahrady(Pole(r, 42, 2), 1);
    v.pma = Castka(Pole(r, 44, 10));
    // For Pcdv the count holds the kilometres driven.
    v.pocet = CeleCislo(Pole(r, 54, 4), m, QStringLiteral("kilometry"));
    v.odjezd = SpojDatumCas(datum, Pole(r, 58, 4));
    v.prijezd = SpojDatumCas(datum, Pole(r, 62, 4));
    v.cil = kdyzNeni(Pole(r, 66, 20));
    if (hlavicka)
      v.kod = hlavicka->kodDop;
    break;
  }
  }
  v.dokl = CeleCislo(Pole(r, 1, 7), m, QStringLiteral("číslo dokladu"));
  return v;
}

// Two document numbers are read: columns 1 to 7 go to ldoklpo and columns 9 to 15 to dokl, while
// ctiVykon puts columns 1 to 7 in dokl. Columns after 34 shift by two for Psdv, as they do there.
LekDokladu ctiLek(DruhDokladuDos druh, QByteArrayView r, const MistoRadku &m) {
  LekDokladu l;
  const int posun = druh == DruhDokladuDos::Psdv ? 2 : 0;
  l.ldoklpo = CeleCislo(Pole(r, 1, 7), m, QStringLiteral("číslo dokladu"));
  l.dokl = CeleCislo(Pole(r, 9, 7), m, QStringLiteral("číslo dokladu léčiva"));
  l.datLec = Datum(Pole(r, 27, 8));
  if (posun) {
    l.kva = kdyzNeni(Pole(r, 35, 1));
    l.zub = kdyzNeni(Pole(r, 36, 1));
  }
  l.typKod = Pole(r, 35 + posun, 1);
  l.kod = kdyzNeni(Pole(r, 36 + posun, 7));
  l.zvl = kdyzNeni(Pole(r, 43 + posun, 1));
  l.mno = DesetinneCislo(Pole(r, 44 + posun, 11));
  l.cena = Castka(Pole(r, 55 + posun, 10));
  return l;
}

} // namespace

// Column 8 tells the row type: 1 a header, 2 an item, 3 a medicine, the last for three kinds only.
// Another type, or a row under 8 bytes, returns before typ is set, and CtiDoklady skips it.
RadekDokladu CtiRadekDokladu(DruhDokladuDos druh, QByteArrayView radek, const HlavickaDokladu *posledniHlavicka,
                             const MistoRadku &misto) {
  RadekDokladu d;
  const char typ = radek.size() >= 8 ? radek[7] : 0;
  const bool sLeky = druh == DruhDokladuDos::Pidv || druh == DruhDokladuDos::Psdv || druh == DruhDokladuDos::Pvdv;
  if (typ == '1') {
    d.hlavicka = ctiHlavicku(druh, radek);
    d.hlavicka.dokl = CeleCislo(Pole(radek, 1, 7), misto, QStringLiteral("číslo dokladu"));
  } else if (typ == '2') {
    d.vykon = ctiVykon(druh, radek, posledniHlavicka, misto);
  } else if (typ == '3' && sLeky) {
    d.lek = ctiLek(druh, radek, misto);
  } else {
    return d;
  }
  d.typ = typ;
  return d;
}

QList<RadekDokladu> CtiDoklady(DruhDokladuDos druh, const QString &nazevSouboru, const QList<QByteArray> &radky) {
  const bool sPrevodem = druh == DruhDokladuDos::Padv || druh == DruhDokladuDos::Pcdv;
  // The code page is judged from the file's rows as a whole, since a single row may hold no
  // telltale byte.
  const KodovaStrankaDos stranka = sPrevodem ? ZjistiKodovouStranku(radky) : KodovaStrankaDos::Win1250;
  QList<RadekDokladu> vysledek;
  std::optional<HlavickaDokladu> hlavicka; // a copy: the list moves its items as it grows
  for (qsizetype i = 0; i < radky.size(); ++i) {
    const QByteArray &surovy = radky[i];
    const char typ = surovy.size() >= 8 ? surovy[7] : 0;
    // The type is read from the raw row because it decides whether the row is converted before its
    // columns are cut.
    const QByteArray radek = PrevadiSe(druh, typ) ? PrevedRadek(surovy, stranka) : surovy;
    RadekDokladu d = CtiRadekDokladu(druh, radek, hlavicka ? &*hlavicka : nullptr, MistoRadku{nazevSouboru, int(i + 1)});
    if (d.typ == 0)
      continue;
    // Items take data from the nearest header above them, whatever its document number, so the
    // rows must be passed in file order.
    if (d.typ == '1')
      hlavicka = d.hlavicka;
    vysledek.append(std::move(d));
  }
  return vysledek;
}

// Neighbouring rows with the same nine-character key form one record; a key that returns after
// another one starts a new record.
QList<ZaznamNalezu> CtiNalezy(const QList<QByteArray> &radky, const QDate &dnes) {
  QList<ZaznamNalezu> zaznamy;
  for (qsizetype i = 0; i < radky.size(); ++i) {
    const QByteArray &r = radky[i];
    const QString klic = Pole(r, 1, 9);
    if (zaznamy.isEmpty() || zaznamy.last().klic != klic) {
      zaznamy.append(ZaznamNalezu{});
      zaznamy.last().klic = klic;
      zaznamy.last().radek = int(i + 1);
    }
    ZaznamNalezu &z = zaznamy.last();
    // Row 00 is the head and the others are text. It need not come first, and a record without it
    // keeps maHlavu unset.
    if (Pole(r, 10, 2) == QLatin1String("00")) {
      z.maHlavu = true;
      z.datum = DatumDDMMRR(Pole(r, 12, 8), dnes);
      z.lekarICL = kdyzNeni(Pole(r, 21, 8));
      z.rodCis = Pole(r, 29, 10);
      z.kodPoj = Pole(r, 39, 3);
      z.vysetreni = kdyzNeni(Pole(r, 42, 40));
    } else {
      PripojText(z.text, Pole(r, 12, 70));
    }
  }
  return zaznamy;
}

RadekVzoru CtiVzor(QByteArrayView radek) {
  RadekVzoru v;
  v.klavesa = Pole(radek, 1, 10).trimmed();
  // The second trimming is needed because the cut to 30 characters may end in a space.
  v.nazev = UpravText(Pole(radek, 11, 50)).trimmed().left(30).trimmed();
  // The pieces are cut after the whole line has been cleaned, so removed characters shift the text.
  const QString cely = UpravText(Pole(radek, 1, radek.size()));
  // Ten pieces of 70 characters follow from the 61st on. In a short row the later pieces are empty
  // and each adds just a space, which the trimming below removes.
  for (int i = 0; i < 10; ++i)
    PripojText(v.text, cely.mid(60 + i * 70, 70));
  v.text = v.text.trimmed();
  return v;
}

} // namespace hx::prevzeti
