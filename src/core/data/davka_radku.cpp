// COPY batches of rows and the keys for them.
#include "core/data/davka_radku.h"

#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"

#include <QtCore/QDateTime>

#include <libpq-fe.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace hx::data {

namespace {

/// Digit by digit: a take-over writes hundreds of thousands of dates, and the formatting of printf costs more
/// than the rest of the row.
void pripojCasti(QByteArray &out, int rok, int mesic, int den, int hodina, int minuta, int sekunda, int ms) {
  char b[] = "0000-00-00 00:00:00.000";
  auto cislice = [&b](int od, int delka, int hodnota) {
    for (int i = od + delka - 1; i >= od; --i, hodnota /= 10)
      b[i] = char('0' + hodnota % 10);
  };
  cislice(0, 4, rok);
  cislice(5, 2, mesic);
  cislice(8, 2, den);
  cislice(11, 2, hodina);
  cislice(14, 2, minuta);
  cislice(17, 2, sekunda);
  cislice(20, 3, ms);
  out.append(b, sizeof b - 1);
}

/// A time as the server reads it: yyyy-mm-dd hh:mm:ss.zzz; an invalid one as NULL.
void pripojDatum(QByteArray &out, const QDateTime &t) {
  if (!t.isValid()) {
    out += "\\N";
    return;
  }
  const QDate d = t.date();
  const QTime c = t.time();
  if (d.year() < 1 || d.year() > 9999) {
    char b[40];
    const int n = std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d.%03d", d.year(), d.month(), d.day(), c.hour(),
                                c.minute(), c.second(), c.msec());
    out.append(b, n);
    return;
  }
  pripojCasti(out, d.year(), d.month(), d.day(), c.hour(), c.minute(), c.second(), c.msec());
}

} // namespace

/// Written straight into the batch, as a batch holds hundreds of thousands of texts.
void pripojTextCopy(QByteArray &out, QStringView text) {
  if (text.isEmpty())
    return; // most texts of a lab result's row are empty
  const qsizetype zacatek = out.size();
  out.resize(zacatek + 3 * text.size()); // at most three bytes a UTF-16 unit, an escape two
  char *na = out.data() + zacatek;
  const char16_t *z = text.utf16();
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    char32_t u = z[i];
    if (u < 0x80) {
      const char c = char(u);
      const char unik = c == '\\' ? '\\' : c == '\n' ? 'n' : c == '\r' ? 'r' : c == '\t' ? 't' : 0;
      if (unik) {
        *na++ = '\\';
        *na++ = unik;
      } else {
        *na++ = c;
      }
      continue;
    }
    if (u < 0x800) {
      *na++ = char(0xC0 | (u >> 6));
      *na++ = char(0x80 | (u & 0x3F));
      continue;
    }
    if (QChar::isSurrogate(u)) {
      if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(z[i + 1])) {
        u = QChar::surrogateToUcs4(char16_t(u), z[++i]);
        *na++ = char(0xF0 | (u >> 18));
        *na++ = char(0x80 | ((u >> 12) & 0x3F));
        *na++ = char(0x80 | ((u >> 6) & 0x3F));
        *na++ = char(0x80 | (u & 0x3F));
        continue;
      }
      *na++ = '?';
      continue;
    }
    *na++ = char(0xE0 | (u >> 12));
    *na++ = char(0x80 | ((u >> 6) & 0x3F));
    *na++ = char(0x80 | (u & 0x3F));
  }
  out.resize(na - out.constData());
}

void pripojCeleCopy(QByteArray &out, qint64 n) {
  char b[24];
  const auto r = std::to_chars(b, b + sizeof b, n);
  out.append(b, r.ptr - b);
}

// Straight from the day count, without a QDateTime and its time zone: the same text as the time's QDateTime gives.
void pripojDatumCopy(QByteArray &out, TDateTime t) {
  const QDate d = t.isNull() ? QDate() : t.toDate();
  int rok = 0, mesic = 0, den = 0;
  d.getDate(&rok, &mesic, &den);
  if (!d.isValid()) {
    out += "\\N";
    return;
  }
  qint64 ms = t.toMsecs() % TDateTime::MsecsPerDay;
  if (ms < 0)
    ms += TDateTime::MsecsPerDay;
  const int c = int(ms);
  pripojCasti(out, rok, mesic, den, c / 3600000, c / 60000 % 60, c / 1000 % 60, c % 1000);
}

void pripojGuidCopy(QByteArray &out, const QUuid &id) {
  static constexpr char kHex[] = "0123456789abcdef";
  char t[36];
  int j = 0;
  auto hex = [&](quint64 n, int cislic) {
    for (int i = cislic - 1; i >= 0; --i)
      t[j++] = kHex[(n >> (4 * i)) & 0x0f];
  };
  hex(id.data1, 8);
  t[j++] = '-';
  hex(id.data2, 4);
  t[j++] = '-';
  hex(id.data3, 4);
  t[j++] = '-';
  hex(quint64(id.data4[0]) << 8 | id.data4[1], 4);
  t[j++] = '-';
  for (int i = 2; i < 8; ++i)
    hex(id.data4[i], 2);
  out.append(t, sizeof t);
}

void pripojCastkuCopy(QByteArray &out, Currency c) {
  const qint64 r = c.raw();
  const quint64 velikost = r < 0 ? quint64(0) - quint64(r) : quint64(r);
  char b[32];
  char *na = b;
  if (r < 0)
    *na++ = '-';
  na = std::to_chars(na, b + sizeof b, velikost / quint64(Currency::Scale)).ptr;
  *na++ = '.';
  quint64 zlomek = velikost % quint64(Currency::Scale);
  for (int i = 3; i >= 0; --i, zlomek /= 10)
    na[i] = char('0' + zlomek % 10);
  out.append(b, na + 4 - b);
}

void pripojCisloCopy(QByteArray &out, double d) {
  // Most numbers of a lab result's scale and uncertainty are zero.
  if (d == 0 && !std::signbit(d)) {
    out += '0';
    return;
  }
  char b[32];
  const auto r = std::to_chars(b, b + sizeof b, d);
  out.append(b, r.ptr - b);
}

void pripojHodnotuCopy(QByteArray &out, const QVariant &v) {
  if (v.isNull()) {
    out += "\\N";
    return;
  }
  switch (v.typeId()) {
  case QMetaType::QDateTime:
    pripojDatum(out, v.toDateTime());
    return;
  case QMetaType::Double:
    pripojCisloCopy(out, v.toDouble());
    return;
  case QMetaType::Int:
  case QMetaType::Short:
  case QMetaType::LongLong:
  case QMetaType::UInt:
  case QMetaType::UShort:
  case QMetaType::ULongLong:
    pripojCeleCopy(out, v.toLongLong());
    return;
  case QMetaType::Bool:
    out += v.toBool() ? '1' : '0';
    return;
  case QMetaType::QString:
    pripojTextCopy(out, *static_cast<const QString *>(v.constData()));
    return;
  default:
    break;
  }
  pripojTextCopy(out, v.toString());
}

namespace {

EHX_Databaze chybaVysledku(PGconn *c, PGresult *r) {
  const char *zprava = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const char *stav = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  return EHX_Databaze::zeServeru(zprava ? QString::fromUtf8(zprava) : QString::fromUtf8(PQerrorMessage(c)).trimmed(),
                                 stav ? QString::fromLatin1(stav) : QString());
}

} // namespace

DavkaRadku::DavkaRadku(const QString &tabulka, int sloupcu) : m_tabulka(tabulka), m_sloupcu(sloupcu) {}

void DavkaRadku::pridej(const QSqlDatabase &db, const QVariantList &radek) {
  for (const QVariant &v : radek)
    pripojHodnotuCopy(dalsi(), v);
  konec(db);
}



DavkaRadku &DavkaRadku::text(const QString &t) {
  pripojTextCopy(dalsi(), t);
  return *this;
}

DavkaRadku &DavkaRadku::textNull(const QString &t) {
  if (t.isEmpty())
    dalsi() += "\\N";
  else
    pripojTextCopy(dalsi(), t);
  return *this;
}

DavkaRadku &DavkaRadku::guid(const QUuid &id) {
  pripojGuidCopy(dalsi(), id);
  return *this;
}

DavkaRadku &DavkaRadku::datum(TDateTime d) {
  pripojDatumCopy(dalsi(), d);
  return *this;
}

DavkaRadku &DavkaRadku::cislo(double d) {
  pripojCisloCopy(dalsi(), d);
  return *this;
}

DavkaRadku &DavkaRadku::cele(qint64 n) {
  pripojCeleCopy(dalsi(), n);
  return *this;
}

DavkaRadku &DavkaRadku::doslova(const QByteArray &b) {
  dalsi() += b;
  return *this;
}

DavkaRadku &DavkaRadku::null() {
  dalsi() += "\\N";
  return *this;
}

void DavkaRadku::konec(const QSqlDatabase &db) {
  Q_ASSERT(m_pole == m_sloupcu);
  m_data += '\n';
  m_pole = 0;
  if (++m_radku == kRadkuDavky)
    zapis(db);
}

void kopirujRadky(const QSqlDatabase &db, const QString &tabulka, QByteArrayView radky) {
  PGconn *c = pgSpojeni(db);
  if (!c)
    throw EHX_Databaze(QStringLiteral("Spojení s databází není otevřené."));
  // The copy goes after the writes held back before it, as any statement does.
  odesliOdlozeneZapisy(db);
  const QByteArray prikaz = (QStringLiteral("copy ") + tabulka + QStringLiteral(" from stdin")).toUtf8();
  PGresult *r = PQexec(c, prikaz.constData());
  const bool otevrena = PQresultStatus(r) == PGRES_COPY_IN;
  std::optional<EHX_Databaze> chyba;
  if (!otevrena)
    chyba = chybaVysledku(c, r);
  PQclear(r);
  if (otevrena) {
    if (PQputCopyData(c, radky.data(), int(radky.size())) != 1 || PQputCopyEnd(c, nullptr) != 1)
      chyba = EHX_Databaze(QString::fromUtf8(PQerrorMessage(c)).trimmed());
    while (PGresult *v = PQgetResult(c)) {
      if (PQresultStatus(v) != PGRES_COMMAND_OK && !chyba)
        chyba = chybaVysledku(c, v);
      PQclear(v);
    }
  }
  if (chyba)
    throw *chyba;
}

void DavkaRadku::zapis(const QSqlDatabase &db) {
  if (m_radku == 0)
    return;
  // The buffer keeps its memory for the next rows: a batch of megabytes grown anew each time costs more in
  // the allocator than the rows' text.
  struct Vyprazdni {
    DavkaRadku &d;
    ~Vyprazdni() {
      d.m_data.resize(0);
      d.m_radku = 0;
    }
  } vyprazdni{*this};
  kopirujRadky(db, m_tabulka, m_data);
}

QByteArray &DavkaRadku::dalsi() {
  if (m_pole++ > 0)
    m_data += '\t';
  return m_data;
}

ZdrojKlicu::ZdrojKlicu() : m_semeno(semeno()), m_generator(m_semeno.data(), m_semeno.data() + m_semeno.size()) {}

QUuid ZdrojKlicu::novy() {
  quint64 b[2] = {m_generator.generate64(), m_generator.generate64()};
  auto *u = reinterpret_cast<quint8 *>(b);
  u[6] = quint8((u[6] & 0x0F) | 0x40); // version 4, random
  u[8] = quint8((u[8] & 0x3F) | 0x80); // the RFC 4122 variant
  return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char *>(u), 16));
}

std::array<quint32, 8> ZdrojKlicu::semeno() {
  std::array<quint32, 8> s;
  QRandomGenerator::system()->fillRange(s.data(), qsizetype(s.size()));
  return s;
}

} // namespace hx::data
