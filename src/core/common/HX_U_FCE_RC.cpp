// Birth numbers and insured persons' numbers: decoding, sex, ages, age texts, checks and display forms.
#include "core/common/HX_U_FCE_RC.h"

#include <QtCore/QDate>

#include <ctime>

namespace {

// Dates of birth in ten-digit numbers whose first nine digits leave 10 modulo 11 end in 0: allowed
// for numbers issued before 1985.
constexpr int PosledniRokVyjimkyModulo = 1984;
constexpr int NejvyssiVekBezVarovani = 100;

// Today's date for the age warning. Asking the local time zone costs more than the whole check, so
// the answer is kept for the rest of the second; a warning about ages above 100 years does not
// mind the one second after midnight.
QDate dnes() {
  thread_local std::time_t sekunda = -1;
  thread_local QDate datum;
  const std::time_t ted = std::time(nullptr);
  if (ted != sekunda) {
    sekunda = ted;
    datum = QDate::currentDate();
  }
  return datum;
}

struct Datum {
  int rok = 0;
  int mesic = 0;
  int den = 0;
};

int dvojice(QStringView text, int od) {
  const QChar a = text[od], b = text[od + 1];
  if (!a.isDigit() || !b.isDigit() || a.unicode() > '9' || b.unicode() > '9')
    return -1;
  return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

QStringView orizniVpravo(QStringView text) {
  qsizetype n = text.size();
  while (n > 0 && text[n - 1] == QLatin1Char(' '))
    --n;
  return text.left(n);
}

bool jeDesetimistne(QStringView oriznute) { return oriznute.size() >= 10; }

// The month of a month pair; the offsets + 20 and + 70 belong to ten-digit numbers only.
int mesicZDvojice(int mm, bool desetimistne) {
  if (desetimistne && mm >= 21 && mm <= 32)
    return mm - 20;
  if (desetimistne && mm >= 71 && mm <= 82)
    return mm - 70;
  return mm <= 12 ? mm : mm - 50;
}

// The six leading digits as a calendar date; false when they are no digits or no date. `rok` is
// filled whenever the year pair is digits, for the check-digit exception.
bool dekoduj(QStringView rodneCislo, Datum &d) {
  const QStringView text = rodneCislo.trimmed();
  if (text.size() < 6)
    return false;
  const int yy = dvojice(text, 0), mm = dvojice(text, 2), dd = dvojice(text, 4);
  if (yy < 0 || mm < 0 || dd < 0)
    return false;
  const bool desetimistne = jeDesetimistne(text);
  d.rok = desetimistne ? (yy > 53 ? 1900 + yy : 2000 + yy) : (yy > 53 ? 1800 + yy : 1900 + yy);
  d.mesic = mesicZDvojice(mm, desetimistne);
  d.den = dd <= 31 ? dd : dd - 50;
  return QDate::isValid(d.rok, d.mesic, d.den);
}

bool platnaTretiCislice(QChar c, bool desetimistne) {
  switch (c.unicode()) {
  case '0':
  case '1':
  case '5':
  case '6':
    return true;
  case '2':
  case '3':
  case '7':
  case '8':
    return desetimistne;
  default:
    return false;
  }
}

bool jenCislice(QStringView text) {
  for (QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return false;
  return true;
}

// The first ten digits are a multiple of 11, or, for numbers issued before 1985, the first nine
// leave 10 and the check digit is 0.
bool kontrolaModulo11(QStringView cislo, const Datum &d) {
  qint64 devet = 0;
  for (int i = 0; i < 9; ++i)
    devet = devet * 10 + (cislo[i].unicode() - '0');
  const int kontrolni = cislo[9].unicode() - '0';
  if ((devet * 10 + kontrolni) % 11 == 0)
    return true;
  return devet % 11 == 10 && kontrolni == 0 && d.rok != 0 && d.rok <= PosledniRokVyjimkyModulo;
}

// The checks that a birth number and an insured number of a citizen share: the date, the check
// digit and the age. Adds the findings and returns false when there is one.
bool kontrolaTvaruRodnehoCisla(QStringView cislo, const QString &chybnyText, const QString &textVarovani,
                               QStringList &zpravy) {
  bool ok = true;
  Datum d;
  const bool datum = dekoduj(cislo, d);
  if (!datum) {
    zpravy.append(chybnyText);
    ok = false;
  }
  if (jeDesetimistne(cislo) && !kontrolaModulo11(cislo, d)) {
    zpravy.append(QStringLiteral("Chyba při kontrole modulo 11"));
    ok = false;
  }
  if (datum) {
    const qint32 vek = SpocitejVek(TDateTime::fromDate(d.rok, d.mesic, d.den), TDateTime::fromDate(dnes()));
    if (vek > NejvyssiVekBezVarovani) {
      zpravy.append(QStringLiteral("Pozor, vypočtené stáří pacienta k dnešnímu dni - %1 let! %2").arg(vek).arg(textVarovani));
      ok = false;
    }
  }
  return ok;
}

QString formatuj(const QString &rodneCislo, const QString &lomitko) {
  const QString t = rodneCislo.trimmed();
  QString v;
  if (t.size() >= 2)
    v += t.mid(0, 2);
  if (t.size() >= 4)
    v += QLatin1Char(' ') + t.mid(2, 2);
  if (t.size() >= 6)
    v += QLatin1Char(' ') + t.mid(4, 2);
  if (t.size() >= 9)
    v += lomitko + t.mid(6, 3);
  if (t.size() >= 10)
    v += t[9];
  return v;
}

QString slovo(int n, const char *jedna, const char *dveAzCtyri, const char *petAVice) {
  const char *s = n == 1 ? jedna : n <= 4 ? dveAzCtyri : petAVice;
  return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(s);
}

} // namespace

bool ZjistiDatumNarozeni(const QString &rodneCislo, TDateTime &datumNarozeni) {
  Datum d;
  if (!dekoduj(rodneCislo, d)) {
    datumNarozeni = TDateTime();
    return false;
  }
  datumNarozeni = TDateTime::fromDate(d.rok, d.mesic, d.den);
  return true;
}

QString ZjistiPohlaviRC(const QString &rodneCislo) {
  if (rodneCislo.size() < 6)
    return QString();
  const int mm = dvojice(rodneCislo, 2);
  const bool desetimistne = jeDesetimistne(rodneCislo.trimmed());
  if ((mm >= 1 && mm <= 12) || (desetimistne && mm >= 21 && mm <= 32))
    return QStringLiteral("M");
  if ((mm >= 51 && mm <= 62) || (desetimistne && mm >= 71 && mm <= 82))
    return QStringLiteral("F");
  return QString();
}

qint32 ZjistiVekRC(const QString &rodneCislo, TDateTime kDatu) {
  TDateTime narozeni;
  if (!ZjistiDatumNarozeni(rodneCislo, narozeni))
    return 0;
  return SpocitejVek(narozeni, kDatu);
}

qint32 SpocitejVek(TDateTime datumNarozeni, TDateTime kDatu) {
  const QDate n = datumNarozeni.toDate(), k = kDatu.toDate();
  if (!n.isValid() || !k.isValid() || n >= k)
    return 0;
  qint32 vek = k.year() - n.year();
  if (k.month() < n.month() || (k.month() == n.month() && k.day() < n.day()))
    --vek;
  return vek;
}

double SpocitejVekPresne(TDateTime datumNarozeni, TDateTime kDatu) {
  const qint32 roky = SpocitejVek(datumNarozeni, kDatu);
  const QDate n = datumNarozeni.toDate(), k = kDatu.toDate();
  if (!n.isValid() || !k.isValid())
    return roky;
  const qint64 dny = n.addMonths(12 * roky).daysTo(k);
  return dny > 0 ? roky + double(dny) / 365.0 : double(roky);
}

QString SestavTextVeku(TDateTime datumNarozeni, TDateTime kDatu) {
  const QDate n = datumNarozeni.toDate(), k = kDatu.toDate();
  if (!n.isValid() || !k.isValid() || n >= k)
    return QString();
  int roky = k.year() - n.year();
  if (!(n.month() < k.month() || (n.month() == k.month() && k.day() >= n.day())))
    --roky;
  const QDate kotva = n.addMonths(12 * roky);
  int mesice = 0;
  for (QDate d = kotva.addMonths(1); d <= k; d = d.addMonths(1))
    ++mesice;
  QDate kotvaDnu = kotva.addMonths(mesice);
  if (n.day() == n.daysInMonth())
    kotvaDnu = QDate(kotvaDnu.year(), kotvaDnu.month(), kotvaDnu.daysInMonth());
  const qint64 dny = kotvaDnu.daysTo(k);

  if (roky >= 1) {
    QString text = slovo(roky, "rok", "roky", "let");
    if (mesice >= 1)
      text += QLatin1Char(' ') + slovo(mesice, "měsíc", "měsíce", "měsíců");
    return text;
  }
  if (mesice >= 1)
    return slovo(mesice, "měsíc", "měsíce", "měsíců");
  if (dny <= 0)
    return QString();
  return slovo(int(dny), "den", "dny", "dnů");
}

bool ZkontrolujRodneCislo(const QString &rodneCislo, QStringList &zpravy) {
  zpravy.clear();
  const QStringView rc = orizniVpravo(rodneCislo);
  const QString chybne = QStringLiteral("Chybné rodné číslo");
  if (!jenCislice(rc) || rc.size() < 3 || !platnaTretiCislice(rc[2], jeDesetimistne(rc))) {
    zpravy.append(chybne);
    return false;
  }
  return kontrolaTvaruRodnehoCisla(rc, chybne, QStringLiteral("Rodné číslo je formálně správně."), zpravy);
}

bool ZkontrolujCisloPojistence(const QString &cisloPojistence, const QString &rodneCislo, QStringList &zpravy) {
  zpravy.clear();
  const QStringView cp = orizniVpravo(cisloPojistence);
  const QString chybne = QStringLiteral("Chybné číslo pojištěnce");
  if (!jenCislice(cp)) {
    zpravy.append(chybne);
    return false;
  }
  bool ok = true;
  // Numbers of foreigners and other insured persons have no birth-number shape and are not checked.
  if (cp.size() >= 3 && platnaTretiCislice(cp[2], jeDesetimistne(cp)))
    ok = kontrolaTvaruRodnehoCisla(cp, chybne, QStringLiteral("Číslo pojištěnce je formálně správně."), zpravy);
  if (!rodneCislo.isEmpty() && orizniVpravo(rodneCislo) != cp) {
    zpravy.append(QStringLiteral("Číslo pojištěnce je odlišné od rodného čísla"));
    ok = false;
  }
  return ok;
}

QString RodneCisloSeznamu(const QString &rodneCislo) {
  const QString rc = rodneCislo.trimmed();
  return rc.size() > 6 ? rc.left(6) + QLatin1Char('-') + rc.mid(6) : rc;
}

QString FormatujRodneCislo(const QString &rodneCislo) { return formatuj(rodneCislo, QStringLiteral("/")); }

QString FormatujRodneCisloMezery(const QString &rodneCislo) { return formatuj(rodneCislo, QStringLiteral(" / ")); }
