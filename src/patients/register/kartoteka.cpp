// The patient register's list: its statement with the filter and the type-ahead search, its rows, and the
// changes the register makes to a patient (archive, restore, delete).
#include "patients/register/kartoteka.h"

#include "core/common/HX_U_FCE_SQL.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"
#include "core/data/records_practice.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::registr {

HX_RECORD_INFO(RadekKartoteky, "", TRec_RadekKartoteky_FIELDS)

namespace {

// The address and contact columns; a user without the right gets empty texts under their names.
const char *const kAdresy[] = {"tUlice", "tObec", "tPSC", "tTelefon", "tMobTelefon", "tEmail"};

// The patient's columns of the list; a user without the right gets empty texts under the address names.
QString sloupcePacienta(bool adresy, const QString &tabulka) {
  QStringList s;
  for (const char *c : {"id", "archiv", "titul", "prijmeni", "jmeno", "titulZa", "rodCis", "kodPoj"})
    s << tabulka + QLatin1String(c);
  for (const char *a : kAdresy)
    s << (adresy ? tabulka + QLatin1String(a) : QStringLiteral("''::text as ") + QLatin1String(a));
  s << tabulka + QStringLiteral("kontrolaPoj") << tabulka + QStringLiteral("import");
  return s.join(QStringLiteral(", "));
}

// A fragment of names with three letters or digits in a row holds a trigram, by which the search text's index
// finds its patients; a shorter one would have the index read whole.
bool hledaPodleTrigramu(const VyberKartoteky &vyber) {
  if (vyber.typFiltr != TypFiltrPriJm || vyber.hledatDleOsLekare)
    return false;
  int zaSebou = 0;
  for (const QChar c : vyber.text) {
    zaSebou = c.isLetterOrNumber() ? zaSebou + 1 : 0;
    if (zaSebou == 3)
      return true;
  }
  return false;
}

} // namespace

QString SestavPodminkuHledani(const VyberKartoteky &vyber, QVariantList &hodnoty) {
  if (vyber.text.isEmpty())
    return {};
  QStringList casti;
  // A typed `%` or `_` is a wildcard, as the user may mean it; the text stays a bound value either way.
  const QString text = VzorProLike(vyber.text);
  const QString obsahuje = QLatin1Char('%') + text + QLatin1Char('%');
  if (vyber.typFiltr == TypFiltrPriJm) {
    // The stored search text holds both orders of the names in lower case (see the table's definition).
    casti << QStringLiteral("Kar.hledani like ?");
    hodnoty << obsahuje.toLower();
    if (vyber.hledatDleOsLekare) {
      casti << QStringLiteral("rtrim(KarEvi.osLekar) ilike ?");
      hodnoty << obsahuje;
    }
  } else {
    casti << QStringLiteral("Kar.rodCis like ?");
    hodnoty << text + QLatin1Char('%');
    // Searching the numbers would tell a user without the address right whose number it is.
    if (vyber.hledatDleTelefonu && vyber.adresy) {
      casti << QStringLiteral("Kar.tTelefon like ?") << QStringLiteral("Kar.tMobTelefon like ?");
      hodnoty << obsahuje << obsahuje;
    }
  }
  return QLatin1Char('(') + casti.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

QString SestavDotazKartoteky(const VyberKartoteky &vyber, QVariantList &hodnoty) {
  hodnoty.clear();
  const QString sloupce = sloupcePacienta(vyber.adresy, QStringLiteral("Kar.")) +
                          QStringLiteral(", KarEvi.kontakt, KarEvi.poznamka, KarEvi.osLekar, KarEvi.skupina");
  // The card is looked up for each listed patient by its index, after the patients were chosen and limited:
  // joining every card of the workplace first would cost more than the whole search. Filter conditions on the
  // card (`KarEvi.…`) still apply.
  const QString karta = QStringLiteral(" left join lateral (select kontakt, poznamka, osLekar, skupina, pracoviste "
                                       "from KartotekaEvidence where pacId = Kar.id and pracoviste = ? limit 1) as "
                                       "KarEvi on true");
  const QString poradi = vyber.trideni == TrideniRC
                             ? QStringLiteral(" order by Kar.rodCis, Kar.prijmeni, Kar.jmeno, Kar.id")
                             : QStringLiteral(" order by Kar.prijmeni, Kar.jmeno, Kar.rodCis, Kar.id");
  const QString omezeni = vyber.omezenyPocetVet ? QStringLiteral(" limit ?") : QString();
  QVariantList hodnotyHledani;
  const QString hledani = SestavPodminkuHledani(vyber, hodnotyHledani);
  const QVariantList hodnotyFiltru = vyber.podminkaFiltru.hodnoty;
  QStringList podminky;
  if (!vyber.podminkaFiltru.prazdna())
    podminky << vyber.podminkaFiltru.sql;
  // The values follow their placeholders in the order the statement holds them.
  if (!hledaPodleTrigramu(vyber)) {
    if (!hledani.isEmpty())
      podminky << hledani;
    hodnoty << vyber.pracoviste << hodnotyFiltru << hodnotyHledani;
    if (vyber.omezenyPocetVet)
      hodnoty << vyber.pocetVet;
    return QStringLiteral("select ") + sloupce + QStringLiteral(" from Kartoteka as Kar") + karta +
           (podminky.isEmpty() ? QString() : QStringLiteral(" where ") + SpojPodminky(podminky)) + poradi + omezeni;
  }

  // A name fragment is found first, by the search text's trigram index, and only its patients are ordered and
  // limited. Walking the names in their order instead looks cheap to the server, but the patients of a typed
  // fragment stand together under their surnames, so it passes most of the register before it meets them. The
  // `offset 0` keeps the server from merging the search back into that walk.
  const QString nalezeni = QStringLiteral(" from (select * from Kartoteka as Kar where ") + hledani +
                           QStringLiteral(" offset 0) as Kar");
  const QString kde = podminky.isEmpty() ? QString() : QStringLiteral(" where ") + SpojPodminky(podminky);
  hodnoty << hodnotyHledani;
  if (vyber.podminkaFiltru.sql.contains(QLatin1String("KarEvi."), Qt::CaseInsensitive)) {
    // The filter asks about the card, so every patient found is joined with his before the limit.
    hodnoty << vyber.pracoviste << hodnotyFiltru;
    if (vyber.omezenyPocetVet)
      hodnoty << vyber.pocetVet;
    return QStringLiteral("select ") + sloupce + nalezeni + karta + kde + poradi + omezeni;
  }
  hodnoty << hodnotyFiltru;
  if (vyber.omezenyPocetVet)
    hodnoty << vyber.pocetVet;
  hodnoty << vyber.pracoviste;
  // Only the list's columns go through the sort, not the whole row of every patient found: forming those wide
  // rows cost the server more than comparing them.
  return QStringLiteral("select ") + sloupce + QStringLiteral(" from (select ") +
         sloupcePacienta(true, QStringLiteral("Kar.")) + nalezeni + kde + poradi + omezeni +
         QStringLiteral(") as Kar") + karta + poradi;
}

QList<TRec_RadekKartoteky> NactiKartoteku(const QSqlDatabase &db, const VyberKartoteky &vyber) {
  QVariantList hodnoty;
  const QString sql = SestavDotazKartoteky(vyber, hodnoty);
  // A search the trigram index does not serve is planned for the text typed: a plan kept for any text would read
  // the index whole for a letter or two, and the register in full for a birth number's beginning.
  const bool proKazdyText = !vyber.text.isEmpty() && !hledaPodleTrigramu(vyber);
  QSqlQuery q = hx::data::spustPrikaz(db, sql, hodnoty, !proKazdyText);
  QList<TRec_RadekKartoteky> radky;
  if (q.size() > 0)
    radky.reserve(q.size());
  const hx::data::MapaSloupcu mapa(TRec_RadekKartoteky::recordInfo(), q);
  while (q.next()) {
    TRec_RadekKartoteky r;
    if (!mapa.napln(q, &r))
      throw EHX_Databaze(QStringLiteral("Řádek kartotéky pacientů nelze přečíst."));
    radky << r;
  }
  return radky;
}

bool ZamkniPacienta(const QSqlDatabase &db, qint32 id, TRec_Kartoteka &rec) {
  QSqlRecord r;
  if (!hx::data::zamkniRadek(db, QStringLiteral("Kartoteka"), QStringLiteral("id"), id, r))
    return false;
  TRec_Kartoteka p;
  if (!NaplnRec_Kartoteka(r, p))
    throw EHX_Databaze(QStringLiteral("Údaje pacienta nelze přečíst."));
  rec = p;
  return true;
}

bool ZiskejZamekPacienta(const QSqlDatabase &db, qint32 id, TRec_Kartoteka &rec) {
  try {
    return ZamkniPacienta(db, id, rec);
  } catch (const EHX_Databaze &e) {
    if (!e.jeZamceno())
      throw;
    return false;
  }
}

bool ZamkniPacientaVNoveTransakci(THX_Spojeni &spojeni, qint32 id, TRec_Kartoteka &rec) {
  try {
    THX_F_DM::TransakceCommitForm(spojeni);
    THX_F_DM::TransakceBeginForm(spojeni);
    if (ZiskejZamekPacienta(spojeni.db(), id, rec))
      return true;
  } catch (const EHX_Databaze &) {
    THX_F_DM::TransakceRollbackForm(spojeni);
    throw;
  }
  THX_F_DM::TransakceRollbackForm(spojeni);
  return false;
}

void NastavArchiv(const QSqlDatabase &db, qint32 id, bool archiv) {
  hx::data::spust(db, QStringLiteral("update Kartoteka set archiv = ? where id = ?"), {archiv ? 1 : 0, id});
}

void SmazPacienta(const QSqlDatabase &db, qint32 id) {
  for (const char *tabulka : {"KartotekaEvidence", "KartotekaRegistrace", "KartotekaPojisteni"})
    hx::data::spust(db, QStringLiteral("delete from %1 where pacId = ?").arg(QLatin1String(tabulka)), {id});
  hx::data::spust(db, QStringLiteral("delete from Kartoteka where id = ?"), {id});
}

bool NactiPacientaRC(const QSqlDatabase &db, const QString &rodCis, TRec_Kartoteka &rec) {
  QSqlRecord r;
  TRec_Kartoteka p;
  if (rodCis.isEmpty() ||
      !hx::data::prvniRadek(db, QStringLiteral("select * from Kartoteka where rodCis = ? order by id limit 1"), {rodCis}, r) ||
      !NaplnRec_Kartoteka(r, p))
    return false;
  rec = p;
  return true;
}

QStringList ZadateleDleNazvu(const QSqlDatabase &db, const QString &zacatek) {
  // The typed text is a prefix: its own wildcards are taken literally.
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select distinct kod_icl from CisZadatele where naz ilike ? order by kod_icl limit 2"),
                                {TextProLike(zacatek) + QLatin1Char('%')});
  QStringList kody;
  while (q.next())
    kody << q.value(0).toString();
  return kody;
}

QString JmenoOsetrujicihoLekare(const QString &kodIcl, TDateTime den) {
  TRec_CisZad zad;
  zad.kod_icl = kodIcl;
  zad.datz = den;
  if (NactiRec_CisZad(zad))
    return zad.naz;
  TRec_CisLek lek;
  lek.kod_icl = kodIcl;
  lek.datz = den;
  return NactiRec_CisLek(lek) ? lek.naz : QString();
}

QString JmenoDoOtazky(const TRec_Kartoteka &p) {
  return SpojTexty({p.titul, p.jmeno, p.prijmeni}, QStringLiteral(" "));
}

} // namespace hx::registr
