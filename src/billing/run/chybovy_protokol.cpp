// The general insurer's error protocol: reading its file, storing its rows, deleting one, the 12209 export.
#include "billing/run/chybovy_protokol.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>

namespace hx::billing {

namespace {

// The highest position NaplnRec_ProtChyby reads is 37, so this limit cuts nothing it needs. A
// reader of a position above 50 would find it empty.
constexpr int MaxPoli = 50;

// A quote becomes a blank instead of being cut out, so the one trim at the end also removes the
// blanks that stood just inside the quotes: `" 12 "` gives `12`. An empty field passes both tests
// untouched, so no character is indexed in it. Quotes inside the text stay.
QString cistePole(QString pole) {
  if (pole.startsWith(QLatin1Char('"')))
    pole[0] = QLatin1Char(' ');
  if (pole.endsWith(QLatin1Char('"')))
    pole[pole.size() - 1] = QLatin1Char(' ');
  return pole.trimmed();
}

// Empty text and text with anything beside the number count as failure; `cislo` is then 0, since
// toInt gives 0 when it fails.
bool celeCislo(const QString &text, qint32 &cislo) {
  bool ok = false;
  cislo = text.trimmed().toInt(&ok);
  return ok;
}

// For the optional numbers: an unreadable one becomes 0, which cisloNeboNull later stores as null,
// and the record is still accepted.
qint32 cisloNeboNula(const QString &text) {
  qint32 c = 0;
  return celeCislo(text, c) ? c : 0;
}

// The null variants in this group carry a type, so the statement binds a typed null and not an
// invalid value.
QVariant textNeboNull(const QString &s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }
QVariant cisloNeboNull(qint32 c) { return c == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(c); }
// The amount is bound as text with a decimal point, which is why its null is a string null too.
QVariant castkaNeboNull(Currency c) {
  return c.isZero() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(c.toString(4, QLatin1Char('.')));
}
QVariant datumNeboNull(TDateTime d) {
  return d.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(d.toDateTime());
}

} // namespace

// The quotes are copied into the field while splitting and cistePole takes the outer ones off
// afterwards. `a,"b,c",d` gives the three fields `a`, `b,c` and `d`.
QStringList RozdelRadekProtokolu(const QString &radka) {
  QStringList pole;
  QString aktualni;
  bool uvozovky = false;
  for (const QChar c : radka) {
    if (c == QLatin1Char('"'))
      uvozovky = !uvozovky;
    if (c == QLatin1Char(',') && !uvozovky) {
      pole << cistePole(aktualni);
      aktualni.clear();
    } else {
      aktualni += c;
    }
  }
  // The last field has no comma behind it and is added here. An empty line therefore gives one
  // empty field, and `a,` gives two fields.
  pole << cistePole(aktualni);
  if (pole.size() > MaxPoli)
    pole.resize(MaxPoli);
  return pole;
}

// Fills the row in two stages: the three required integers are checked first, then the other
// fields are taken with fallbacks. After false, `rec` holds just the protocol's header values and
// the integers read so far.
bool NaplnRec_ProtChyby(const QStringList &pole, const TZahlaviProtokolu &zahlavi, TRec_ProtChyby &rec,
                        int &chybnePole) {
  // Positions count from 1. A record shorter than the layout yields empty text for the fields it
  // lacks, so no later line needs a length check.
  auto p = [&pole](int pozice) { return pozice <= pole.size() ? pole.at(pozice - 1) : QString(); };
  rec = TRec_ProtChyby{};
  rec.kodPoj = zahlavi.kodPoj;
  rec.protId = zahlavi.protId;
  rec.datNac = zahlavi.datNac;
  // The order of the pairs decides which field is reported when more than one is bad. An empty
  // line has no field 3, so it fails here with 3.
  for (const auto &[pozice, cil] : {std::pair{3, &rec.davka}, {7, &rec.pocetDokladu}, {8, &rec.pocetChyb}})
    if (!celeCislo(p(pozice), *cil)) {
      chybnePole = pozice;
      return false;
    }
  rec.icz = p(1);
  rec.nazevICZ = p(2);
  rec.typ = p(4);
  rec.charakter = p(5);
  rec.obdobi = p(6);
  rec.odmitnutaSystemem = p(9);
  rec.odmitnutaTypovanim = p(10);
  rec.odmitnutaLikvidatorem = p(11);
  rec.davka_kod = p(12);
  rec.davka_popisChyby = p(13);
  rec.davka_vyjadreniLikvidatora = p(14);
  rec.doklad = cisloNeboNula(p(15));
  rec.icp = p(16);
  rec.odbornost = p(17);
  rec.cisloPojistence = p(18);
  rec.cenaDokladu = PrevedTextNaCastku(p(19), QLatin1Char('.'));
  // The error number is an unsigned 16-bit value in the insurer's layout.
  const qint32 c = cisloNeboNula(p(21));
  // An error number outside the range is dropped to 0 and not cut to 16 bits: 70000 gives 0, not
  // 4464.
  rec.chyba = c >= 0 && c <= 65535 ? c : 0;
  rec.odmitnutoSystemem = p(22);
  rec.odmitnutoTypovanim = p(23);
  rec.odmitnutoLikvidatorem = p(24);
  rec.odmitnutoIndukovane = p(25);
  rec.lokalizaceChyby = p(26);
  rec.list = cisloNeboNula(p(27));
  rec.radek = cisloNeboNula(p(28));
  // A bad date does not refuse the row; the date is reset, and datumNeboNull then stores null.
  if (!PrevedTextNaDatum(p(29), rec.datum))
    rec.datum = TDateTime();
  rec.skupina = p(30);
  rec.kod = p(31);
  rec.mnozstvi = PrevedTextNaCislo(p(32), QLatin1Char('.'));
  rec.cenaVykazana = Currency::fromDouble(PrevedTextNaCislo(p(33), QLatin1Char('.'))).value_or(Currency());
  rec.kodChyby = p(34);
  rec.popisChyby = p(35);
  rec.vyjadreniLikvidatora = p(36);
  rec.opraveno = PrevedTextNaLogickou(p(37)).value_or(false);
  return true;
}

// Looks at the last row alone, so a statement is joined to its error just when the two records
// follow each other. The whole row is replaced, not merged: the new record's error fields stand in
// place of the old ones. With batch 5 and document 12, a row without a statement followed by one
// with a statement leaves one row; a third with a statement is appended, because the last row now
// has its own.
void PridejChybuProtokolu(QList<TRec_ProtChyby> &chyby, const TRec_ProtChyby &rec) {
  if (!chyby.isEmpty()) {
    TRec_ProtChyby &posledni = chyby.last();
    if (posledni.davka == rec.davka && posledni.doklad == rec.doklad && posledni.vyjadreniLikvidatora.isEmpty() &&
        !rec.vyjadreniLikvidatora.isEmpty()) {
      posledni = rec;
      return;
    }
  }
  chyby.append(rec);
}

bool NactiChybovyProtokol(const QByteArray &obsah, const QString &soubor, const TZahlaviProtokolu &zahlavi,
                          QList<TRec_ProtChyby> &chyby, QString &chyba) {
  // The caller's earlier rows are dropped before reading. `chyba` is written just on failure.
  // Empty content gives true with no rows.
  chyby.clear();
  QList<QByteArray> radky = obsah.split('\n');
  // The end of the last line is no record of its own.
  if (!radky.isEmpty() && radky.last().isEmpty())
    radky.removeLast();
  for (int i = 0; i < radky.size(); ++i) {
    // The lines are cut as bytes and decoded one at a time, which works because Windows 1250 uses
    // one byte per character.
    QByteArray bajty = radky.at(i);
    if (bajty.endsWith('\r'))
      bajty.chop(1);
    const QString radka = hx::text::dekoduj(bajty, hx::text::KodovaStranka::Win1250);
    // Skipped comment lines still advance `i`, so the line number in the message matches the one
    // seen in a text editor.
    if (radka.startsWith(QLatin1Char(';')))
      continue;
    TRec_ProtChyby rec;
    int pole = 0;
    if (!NaplnRec_ProtChyby(RozdelRadekProtokolu(radka), zahlavi, rec, pole)) {
      chyba = QStringLiteral("Chybový protokol nelze načíst: soubor \"%1\", řádek %2, pole %3 neobsahuje celé číslo.")
                  .arg(soubor)
                  .arg(i + 1)
                  .arg(pole);
      // Rows read before the bad record go too, so a caller cannot store half a protocol.
      chyby.clear();
      return false;
    }
    PridejChybuProtokolu(chyby, rec);
  }
  return true;
}

// The test goes by `protId` alone, whatever the insurer's code.
bool JeProtokolNacten(const QSqlDatabase &db, const QString &protId) {
  QSqlRecord r;
  return hx::data::prvniRadek(db, QStringLiteral("select 1 from Chyby where protId = ? limit 1"), {protId}, r);
}

// The rows go in as given, in list order. Whether the protocol is already stored is not checked
// here; JeProtokolNacten answers that.
bool UlozChybovyProtokol(const QSqlDatabase &db, const QList<TRec_ProtChyby> &chyby,
                         const std::function<bool()> &pokracovat) {
  hx::data::Transakce t(db);
  // The placeholders are positional: a column added or moved here must be added or moved at the
  // same place in the value list below.
  const QString sql = QStringLiteral(
      "insert into Chyby (kodPoj, protId, datNac, icz, nazevICZ, davka, typ, charakter, obdobi, pocetDokladu, "
      "pocetChyb, odmitnutaSystemem, odmitnutaTypovanim, odmitnutaLikvidatorem, davka_kod, davka_popisChyby, "
      "davka_vyjadreniLikvidatora, doklad, icp, odbornost, cisloPojistence, cenaDokladu, chyba, odmitnutoSystemem, "
      "odmitnutoTypovanim, odmitnutoLikvidatorem, odmitnutoIndukovane, lokalizaceChyby, list, radek, datum, skupina, "
      "kod, mnozstvi, cenaVykazana, kodChyby, popisChyby, vyjadreniLikvidatora, opraveno) values (?, ?, ?, ?, ?, ?, "
      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  for (const TRec_ProtChyby &r : chyby) {
    // Leaving before the commit lets the transaction object undo the rows already inserted. With
    // no callback, the store runs through.
    if (pokracovat && !pokracovat())
      return false;
    hx::data::spust(
        db, sql,
        {textNeboNull(r.kodPoj), textNeboNull(r.protId), datumNeboNull(r.datNac), textNeboNull(r.icz),
         textNeboNull(r.nazevICZ), cisloNeboNull(r.davka), textNeboNull(r.typ), textNeboNull(r.charakter),
         textNeboNull(r.obdobi), cisloNeboNull(r.pocetDokladu), cisloNeboNull(r.pocetChyb),
         textNeboNull(r.odmitnutaSystemem), textNeboNull(r.odmitnutaTypovanim), textNeboNull(r.odmitnutaLikvidatorem),
         textNeboNull(r.davka_kod), textNeboNull(r.davka_popisChyby), textNeboNull(r.davka_vyjadreniLikvidatora),
         cisloNeboNull(r.doklad), textNeboNull(r.icp), textNeboNull(r.odbornost), textNeboNull(r.cisloPojistence),
         castkaNeboNull(r.cenaDokladu), r.chyba, textNeboNull(r.odmitnutoSystemem), textNeboNull(r.odmitnutoTypovanim),
         textNeboNull(r.odmitnutoLikvidatorem), textNeboNull(r.odmitnutoIndukovane), textNeboNull(r.lokalizaceChyby),
         cisloNeboNull(r.list), cisloNeboNull(r.radek), datumNeboNull(r.datum), textNeboNull(r.skupina),
         textNeboNull(r.kod), r.mnozstvi == 0 ? QVariant(QMetaType(QMetaType::Double)) : QVariant(r.mnozstvi),
         castkaNeboNull(r.cenaVykazana), textNeboNull(r.kodChyby), textNeboNull(r.popisChyby),
         textNeboNull(r.vyjadreniLikvidatora), qint16(r.opraveno ? 1 : 0)});
  }
  t.commit();
  return true;
}

int ZrusChybovyProtokol(const QSqlDatabase &db, const QString &protId) {
  hx::data::Transakce t(db);
  QSqlQuery q = hx::data::spust(db, QStringLiteral("delete from Chyby where protId = ?"), {protId});
  // The count comes from the delete itself and is 0 when no row carries the identifier.
  const int pocet = q.numRowsAffected();
  t.commit();
  return pocet;
}

// The error is matched as text in `kodChyby`, not by the numeric `chyba`. Coalesce turns a null
// code into an empty one, so rows without a code are excluded by the same list.
QStringList KodyChyb12209(const QSqlDatabase &db) {
  QStringList kody;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select distinct kod from Chyby where kodChyby = '12209' and "
                                                   "coalesce(kod, '') not in ('', '999', '990') order by kod"));
  while (q.next())
    kody << q.value(0).toString();
  return kody;
}

// Document 1234 becomes `0001234`, and one with eight digits is written whole, since the padding
// does not cut. A row without a document number gives `0000000`. A document with two such rows
// appears twice.
QByteArray ExportChyb12209(const QSqlDatabase &db, const QString &kod) {
  QByteArray obsah;
  QSqlQuery q = hx::data::spust(
      db, QStringLiteral("select coalesce(doklad, 0) from Chyby where kodChyby = '12209' and kod = ? order by id"), {kod});
  while (q.next())
    obsah += QByteArray::number(q.value(0).toInt()).rightJustified(7, '0') + "\r\n";
  return obsah;
}

// Code `12345` gives `vyst12345.txt` in the folder, while `../x` is refused for its dots and
// slash. The caller must test for the empty result before opening a file.
QString SouborExportu12209(const QString &slozka, const QString &kod) {
  if (kod.isEmpty() || !std::all_of(kod.cbegin(), kod.cend(), [](QChar z) { return z.isLetterOrNumber(); }))
    return {};
  return QDir(slozka).filePath(QStringLiteral("vyst") + kod + QStringLiteral(".txt"));
}

} // namespace hx::billing
