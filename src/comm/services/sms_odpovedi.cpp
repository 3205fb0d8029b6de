// The SMS gateway's replies read apart from the communication cycle.
#include "comm/services/sms_odpovedi.h"

#include <QtCore/QDate>
#include <QtCore/QTime>
#include <QtCore/QXmlStreamReader>

#include <optional>
#include <stdexcept>

namespace hx::sms {

namespace {
// The gateway's replies nest three elements deep; a deeper document is no reply of it, and the tree of one
// nested without end would be torn down by a recursion without end.
constexpr int kNejvetsiHloubka = 32;

/// A reply whose root is `status`: its code and text; false for any other root.
bool status(const TUzel &koren, QString &kod, QString &zprava) {
  if (koren.nazev != QLatin1String("status"))
    return false;
  // A missing child gives an empty text, not a refusal.
  kod = koren.dite(QStringLiteral("id"));
  zprava = koren.dite(QStringLiteral("message"));
  return true;
}
} // namespace

QString TUzel::dite(const QString &n, bool *nalezeno) const {
  // Only direct children are searched, and the first of several with the same name wins.
  for (const TUzel &d : deti)
    if (d.nazev == n) {
      if (nalezeno)
        *nalezeno = true;
      return d.text;
    }
  if (nalezeno)
    *nalezeno = false;
  return {};
}

// Open elements wait on a stack and each is moved into its parent when it ends. For `a` holding
// `b`, `b` is taken off first and appended to `a`; then `a` leaves the stack empty and becomes the
// root.
TUzel CtiXml(const QByteArray &data) {
  QXmlStreamReader r(data);
  QList<TUzel> zasobnik;
  TUzel koren;
  bool maKoren = false;
  while (!r.atEnd()) {
    r.readNext();
    if (r.tokenType() == QXmlStreamReader::DTD)
      throw std::invalid_argument("odpověď obsahuje deklaraci typu dokumentu");
    if (r.isStartElement()) {
      // Tested before the push, so 32 elements may be open at once and the 33rd is refused.
      if (zasobnik.size() >= kNejvetsiHloubka)
        throw std::invalid_argument("odpověď je zanořená hlouběji, než odpovědi brány bývají");
      TUzel u;
      u.nazev = r.name().toString();
      zasobnik.append(u);
    } else if (r.isCharacters() && !zasobnik.isEmpty()) {
      // Appended, because the reader may deliver one element's text in several pieces. Text around
      // child elements is joined too.
      zasobnik.last().text += r.text();
    } else if (r.isEndElement()) {
      TUzel u = zasobnik.takeLast();
      if (zasobnik.isEmpty()) {
        koren = u;
        maKoren = true;
      } else {
        zasobnik.last().deti.append(u);
      }
    }
  }
  // Covers a document cut short and one with content after its root, where a root was found but
  // the reader still reports an error.
  if (r.hasError() || !maKoren)
    throw std::invalid_argument(("odpověď není platný dokument XML: " + r.errorString()).toStdString());
  return koren;
}

TDateTime PrevedSmsCasNaDatum(const QString &cas) {
  const QString t = cas.trimmed();
  bool ok = t.size() == 14;
  // `isDigit` also accepts digits of other scripts, hence the ASCII limit.
  for (const QChar c : t)
    ok = ok && c.isDigit() && c.unicode() < 128;
  // "20240229123000" gives 29 February 2024, 12:30:00. A short text only yields zeros here and is
  // refused below.
  const QDate d(t.mid(0, 4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
  const QTime h(t.mid(8, 2).toInt(), t.mid(10, 2).toInt(), t.mid(12, 2).toInt());
  if (!ok || !d.isValid() || !h.isValid())
    throw std::invalid_argument(("chybný časový údaj brány „" + t + "“").toStdString());
  return TDateTime::fromDateTime(d, h);
}

TOdpovedOdeslani CtiOdpovedOdeslani(const QByteArray &telo) {
  const TUzel koren = CtiXml(telo);
  TOdpovedOdeslani o;
  if (status(koren, o.kod, o.zprava)) {
    o.druh = TOdpovedOdeslani::Druh::Status;
    return o;
  }
  // Points into `koren`, which must outlive it. A `messages` root without any `message` leaves the
  // kind at Neznama.
  const TUzel *m = nullptr;
  if (koren.nazev == QLatin1String("messages"))
    for (const TUzel &u : koren.deti)
      if (u.nazev == QLatin1String("message")) {
        m = &u;
        break;
      }
  if (!m)
    return o;
  o.druh = TOdpovedOdeslani::Druh::Prijata;
  o.smsId = m->dite(QStringLiteral("id"));
  o.odeslani = PrevedSmsCasNaDatum(m->dite(QStringLiteral("send_at")));
  bool ok = false;
  // A count beyond 16 bits, such as 40000, fails the conversion and is refused, not cut.
  o.smsPocet = qint16(m->dite(QStringLiteral("parts")).trimmed().toShort(&ok));
  if (!ok)
    throw std::invalid_argument("počet částí zprávy není číslo");
  const std::optional<Currency> cena = Currency::parse(m->dite(QStringLiteral("price")).trimmed(), QLatin1Char('.'));
  if (!cena)
    throw std::invalid_argument("cena zprávy není částka");
  if (o.smsId.isEmpty())
    throw std::invalid_argument("odpověď neuvádí identifikátor zprávy");
  o.smsCena = *cena;
  return o;
}

TOdpovedPrijmu CtiOdpovedPrijmu(const QByteArray &telo) {
  const TUzel koren = CtiXml(telo);
  TOdpovedPrijmu o;
  if (status(koren, o.kod, o.zprava)) {
    o.druh = TOdpovedPrijmu::Druh::Status;
  } else if (koren.nazev == QLatin1String("messages")) {
    o.druh = TOdpovedPrijmu::Druh::Zpravy;
    // Children are handed over whatever their names; their time stamps are not checked here.
    o.zpravy = koren.deti;
  }
  return o;
}

} // namespace hx::sms
