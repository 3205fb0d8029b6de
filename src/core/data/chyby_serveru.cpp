// Czech texts for the common errors of the database server and of the connection to it.
#include "core/data/chyby_serveru.h"

#include "core/data/HX_U_FCE_Tabulky.h"

#include <QtCore/QRegularExpression>

namespace hx::data {

namespace {

bool obsahuje(const QString &text, const char *cast) { return text.contains(QLatin1String(cast), Qt::CaseInsensitive); }

// The name in the first pair of double quotes after the marker ("role "novak" does not exist").
QString jmenoZa(const QString &text, const char *znacka) {
  const qsizetype i = text.indexOf(QLatin1String(znacka), 0, Qt::CaseInsensitive);
  if (i < 0)
    return {};
  static const QRegularExpression uvozovky(QStringLiteral("\"([^\"]*)\""));
  const QRegularExpressionMatch m = uvozovky.match(text, i);
  return m.hasMatch() ? m.captured(1) : QString();
}

QString vUvozovkach(const QString &jmeno) {
  return jmeno.isEmpty() ? QString() : QStringLiteral(" „") + jmeno + QStringLiteral("“");
}

// The record a unique key refused, from the server's words: `duplicate key value violates unique constraint "c"` and
// `Key (a, b)=(1, 2) already exists.` The table is the one whose name begins the constraint's (the structure names
// them so: "dekursy_pkey", "IX_PojDoklady", "Users_UserName"), with its Czech title where it has one.
QString duplicitniZaznam(const QString &t) {
  const QString omezeni = jmenoZa(t, "unique constraint");
  QString tabulka;
  QString jmeno = omezeni;
  for (const char *predpona : {"ix_", "ux_", "pk_", "uq_"})
    if (jmeno.startsWith(QLatin1String(predpona), Qt::CaseInsensitive))
      jmeno = jmeno.mid(int(qstrlen(predpona)));
  if (jmeno.endsWith(QLatin1String("_pkey")))
    jmeno.chop(5);
  // The longest beginning, up to an underscore, that names a table of a known title.
  for (qsizetype i = jmeno.size(); i > 0 && tabulka.isEmpty(); i = jmeno.lastIndexOf(QLatin1Char('_'), i - 1)) {
    tabulka = JmenoTabulkySTitulkem(jmeno.left(i));
  }
  QString kde;
  if (!tabulka.isEmpty()) {
    const QString titulek = ZjistiNazevTabulky(tabulka);
    kde = QStringLiteral("v tabulce ") + tabulka +
          (titulek.isEmpty() || titulek == tabulka ? QString() : QStringLiteral(" („") + titulek + QStringLiteral("“)"));
  } else if (omezeni.endsWith(QLatin1String("_pkey"))) {
    kde = QStringLiteral("v tabulce ") + jmeno;
  } else {
    kde = QStringLiteral("v databázi");
  }
  static const QRegularExpression klic(QStringLiteral("Key \\((.*)\\)=\\((.*)\\) already exists"));
  const QRegularExpressionMatch m = klic.match(t);
  QString hodnoty;
  if (m.hasMatch()) {
    const QStringList sloupce = m.captured(1).split(QStringLiteral(", "));
    const QStringList h = m.captured(2).split(QStringLiteral(", "));
    if (sloupce.size() == h.size()) {
      QStringList dvojice;
      for (qsizetype i = 0; i < sloupce.size(); ++i)
        dvojice << sloupce[i] + QStringLiteral(" = ") + h[i];
      hodnoty = dvojice.join(QStringLiteral(", "));
    } else {
      hodnoty = m.captured(1) + QStringLiteral(" = ") + m.captured(2);
    }
  }
  return QStringLiteral("Záznam nelze uložit: %1 už je záznam se stejným klíčem (%2).")
      .arg(kde, hodnoty.isEmpty() ? QStringLiteral("omezení ") + omezeni : hodnoty);
}

} // namespace

DruhChybyServeru DruhChyby(const QString &sqlState, const QString &t) {
  using D = DruhChybyServeru;
  if (sqlState == QLatin1String("55P03"))
    return D::ZamcenyZaznam;
  if (sqlState == QLatin1String("40P01"))
    return D::VzajemneZablokovani;
  if (sqlState == QLatin1String("42501"))
    return D::ChybiOpravneni;
  if (sqlState == QLatin1String("53300"))
    return D::MocPripojeni;
  if (sqlState == QLatin1String("22001"))
    return D::PrilisDlouhaHodnota;
  if (sqlState == QLatin1String("23505"))
    return D::DuplicitniKlic;
  if (sqlState == QLatin1String("28P01"))
    return D::ChybneHeslo;
  if (sqlState == QLatin1String("3D000") && obsahuje(t, "database"))
    return D::NeznamaDatabaze;
  if (sqlState.startsWith(QLatin1String("08")) || sqlState == QLatin1String("57P01") ||
      sqlState == QLatin1String("57P02"))
    return D::SpojeniPreruseno;
  if (!sqlState.isEmpty() && sqlState != QLatin1String("28000") && sqlState != QLatin1String("57P03"))
    return D::Jina;

  // A connection that failed has no SQLSTATE in the driver's error; libpq's text says what happened.
  if (obsahuje(t, "password authentication failed") || obsahuje(t, "no password supplied") ||
      obsahuje(t, "password is missing"))
    return D::ChybneHeslo;
  if (obsahuje(t, "peer authentication failed") || obsahuje(t, "ident authentication failed"))
    return D::OdmitnutyUcetSystemu;
  if (obsahuje(t, "role \"") && obsahuje(t, "does not exist"))
    return D::NeznamyUzivatel;
  if (obsahuje(t, "database \"") && obsahuje(t, "does not exist"))
    return D::NeznamaDatabaze;
  if (obsahuje(t, "pg_hba.conf") || obsahuje(t, "not permitted to log in"))
    return D::PrihlaseniNepovoleno;
  if (obsahuje(t, "too many clients") || obsahuje(t, "remaining connection slots"))
    return D::MocPripojeni;
  if (obsahuje(t, "server closed the connection unexpectedly") || obsahuje(t, "no connection to the server") ||
      obsahuje(t, "terminating connection") || obsahuje(t, "connection not open") ||
      obsahuje(t, "server conn crashed") || obsahuje(t, "could not receive data from server") ||
      obsahuje(t, "could not send data to server"))
    return D::SpojeniPreruseno;
  if (obsahuje(t, "could not connect") || obsahuje(t, "connection refused") ||
      obsahuje(t, "no such file or directory") || obsahuje(t, "could not translate host name") ||
      obsahuje(t, "timeout expired") || obsahuje(t, "network is unreachable") || obsahuje(t, "no route to host") ||
      obsahuje(t, "the database system is starting up") || obsahuje(t, "the database system is shutting down") ||
      (obsahuje(t, "connection to server") && obsahuje(t, "failed")))
    return D::ServerNedostupny;
  return D::Jina;
}

QString CeskaZpravaChyby(const QString &sqlState, const QString &t) {
  using D = DruhChybyServeru;
  switch (DruhChyby(sqlState, t)) {
  case D::ChybneHeslo:
    return QStringLiteral("Databázový server odmítl přihlášení: chybné uživatelské jméno nebo heslo.");
  case D::NeznamyUzivatel:
    return QStringLiteral("Databázový server nezná uživatele") + vUvozovkach(jmenoZa(t, "role \"")) +
           QStringLiteral(".\n\nZkontrolujte uživatelské jméno.");
  case D::OdmitnutyUcetSystemu:
    return QStringLiteral("Databázový server nepřijal přihlášení účtem operačního systému") +
           vUvozovkach(jmenoZa(t, "for user \"")) + QStringLiteral(".");
  case D::PrihlaseniNepovoleno:
    return QStringLiteral("Databázový server přihlášení tohoto uživatele z tohoto počítače nepovoluje.");
  case D::NeznamaDatabaze:
    return QStringLiteral("Databáze") + vUvozovkach(jmenoZa(t, "database \"")) +
           QStringLiteral(" na databázovém serveru neexistuje.\n\nZkontrolujte nastavení připojení.");
  case D::ServerNedostupny:
    return QStringLiteral("Databázový server není dostupný.\n\nZkontrolujte, že server běží a že nastavení "
                          "připojení (server, port) je správné.");
  case D::SpojeniPreruseno:
    return QStringLiteral("Spojení s databázovým serverem bylo přerušeno.\n\nOperace nebyla provedena; po obnovení "
                          "spojení ji opakujte.");
  case D::ZamcenyZaznam:
    return QStringLiteral("Nelze provést požadovanou operaci! Zvolený záznam má pravděpodobně uzamčen jiný uživatel.");
  case D::ChybiOpravneni:
    return QStringLiteral("K této operaci nemáte na databázovém serveru oprávnění.");
  case D::MocPripojeni:
    return QStringLiteral("Databázový server nyní nepřijímá další připojení (je jich otevřeno nejvíce, kolik "
                          "dovoluje).\n\nZkuste to prosím za chvíli.");
  case D::VzajemneZablokovani:
    return QStringLiteral("Operace se střetla s prací jiného uživatele a nebyla provedena.\n\nOpakujte ji prosím.");
  case D::PrilisDlouhaHodnota: {
    // The server names the type with its length ("character varying(5)"), never the column.
    static const QRegularExpression delka(QStringLiteral("\\((\\d+)\\)"));
    const QRegularExpressionMatch m = delka.match(t);
    return QStringLiteral("Záznam nelze uložit: některá hodnota je delší, než databáze pro své pole dovoluje") +
           (m.hasMatch() ? QStringLiteral(" (nejvýše %1 znaků)").arg(m.captured(1)) : QString()) + QStringLiteral(".");
  }
  case D::DuplicitniKlic:
    return duplicitniZaznam(t);
  case D::Jina:
    break;
  }
  return {};
}

std::function<void(const QString &, const QString &)> &zaznamChybyServeru() {
  static std::function<void(const QString &, const QString &)> hook;
  return hook;
}

} // namespace hx::data
