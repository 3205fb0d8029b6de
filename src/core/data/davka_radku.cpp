// COPY batches of rows and the keys for them.
#include "core/data/davka_radku.h"

#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"

#include <QtCore/QDateTime>

#include <libpq-fe.h>

#include <charconv>
#include <cstdio>
#include <optional>

namespace hx::data {

namespace {

/// The text in UTF-8 in the text form of COPY, with the escapes the server reads back as the same text; written
/// straight into the batch, as a batch holds hundreds of thousands of texts. An unpaired surrogate becomes "?", as
/// Qt's own conversion makes it.
void pripojText(QByteArray &out, QStringView text) {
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

void pripojCele(QByteArray &out, qint64 n) {
  char b[24];
  const auto r = std::to_chars(b, b + sizeof b, n);
  out.append(b, r.ptr - b);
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
  // Digit by digit: a take-over writes hundreds of thousands of dates, and the formatting of printf costs more
  // than the rest of the row.
  char b[] = "0000-00-00 00:00:00.000";
  auto cislice = [&b](int od, int delka, int hodnota) {
    for (int i = od + delka - 1; i >= od; --i, hodnota /= 10)
      b[i] = char('0' + hodnota % 10);
  };
  cislice(0, 4, d.year());
  cislice(5, 2, d.month());
  cislice(8, 2, d.day());
  cislice(11, 2, c.hour());
  cislice(14, 2, c.minute());
  cislice(17, 2, c.second());
  cislice(20, 3, c.msec());
  out.append(b, sizeof b - 1);
}

void pripojCislo(QByteArray &out, double d) {
  char b[32];
  const auto r = std::to_chars(b, b + sizeof b, d);
  out.append(b, r.ptr - b);
}

/// The value in the text form of COPY: "\\N" for NULL, the escapes the server reads back as the same text.
void pripojPole(QByteArray &out, const QVariant &v) {
  if (v.isNull()) {
    out += "\\N";
    return;
  }
  switch (v.typeId()) {
  case QMetaType::QDateTime:
    pripojDatum(out, v.toDateTime());
    return;
  case QMetaType::Double:
    pripojCislo(out, v.toDouble());
    return;
  case QMetaType::Int:
  case QMetaType::Short:
  case QMetaType::LongLong:
  case QMetaType::UInt:
  case QMetaType::UShort:
  case QMetaType::ULongLong:
    pripojCele(out, v.toLongLong());
    return;
  case QMetaType::Bool:
    out += v.toBool() ? '1' : '0';
    return;
  case QMetaType::QString:
    pripojText(out, *static_cast<const QString *>(v.constData()));
    return;
  default:
    break;
  }
  pripojText(out, v.toString());
}

EHX_Databaze chybaVysledku(PGconn *c, PGresult *r) {
  const char *zprava = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const char *stav = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  return EHX_Databaze::zeServeru(zprava ? QString::fromUtf8(zprava) : QString::fromUtf8(PQerrorMessage(c)).trimmed(),
                                 stav ? QString::fromLatin1(stav) : QString());
}

} // namespace

DavkaRadku::DavkaRadku(const QString &tabulka, int sloupcu)
    : m_prikaz(QStringLiteral("copy ") + tabulka + QStringLiteral(" from stdin")), m_sloupcu(sloupcu) {}

void DavkaRadku::pridej(const QSqlDatabase &db, const QVariantList &radek) {
  for (const QVariant &v : radek)
    pripojPole(dalsi(), v);
  konec(db);
}

DavkaRadku &DavkaRadku::text(const QString &t) {
  pripojText(dalsi(), t);
  return *this;
}

DavkaRadku &DavkaRadku::textNull(const QString &t) {
  if (t.isEmpty())
    dalsi() += "\\N";
  else
    pripojText(dalsi(), t);
  return *this;
}

DavkaRadku &DavkaRadku::guid(const QUuid &id) {
  dalsi() += id.toByteArray(QUuid::WithoutBraces);
  return *this;
}

DavkaRadku &DavkaRadku::datum(TDateTime d) {
  pripojDatum(dalsi(), d.isNull() ? QDateTime() : d.toDateTime());
  return *this;
}

DavkaRadku &DavkaRadku::cislo(double d) {
  pripojCislo(dalsi(), d);
  return *this;
}

DavkaRadku &DavkaRadku::cele(qint64 n) {
  pripojCele(dalsi(), n);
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

void DavkaRadku::zapis(const QSqlDatabase &db) {
  if (m_radku == 0)
    return;
  PGconn *c = pgSpojeni(db);
  if (!c)
    throw EHX_Databaze(QStringLiteral("Spojení s databází není otevřené."));
  // The copy goes after the writes held back before it, as any statement does.
  odesliOdlozeneZapisy(db);
  const QByteArray prikaz = m_prikaz.toUtf8();
  PGresult *r = PQexec(c, prikaz.constData());
  const bool otevrena = PQresultStatus(r) == PGRES_COPY_IN;
  std::optional<EHX_Databaze> chyba;
  if (!otevrena)
    chyba = chybaVysledku(c, r);
  PQclear(r);
  if (otevrena) {
    if (PQputCopyData(c, m_data.constData(), int(m_data.size())) != 1 || PQputCopyEnd(c, nullptr) != 1)
      chyba = EHX_Databaze(QString::fromUtf8(PQerrorMessage(c)).trimmed());
    while (PGresult *v = PQgetResult(c)) {
      if (PQresultStatus(v) != PGRES_COMMAND_OK && !chyba)
        chyba = chybaVysledku(c, v);
      PQclear(v);
    }
  }
  m_data.clear();
  m_radku = 0;
  if (chyba)
    throw *chyba;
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
