// Invoices to insurers: number series, rounding, dates, lines, saving, cancelling and the run's proposals.
#include "billing/run/fakturace.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"
#include "core/data/cisla_dokladu.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::billing {

namespace {

QString guid(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }
// Zero is stored as a typed SQL null, so queries that compare such a column wrap it in coalesce,
// as KontrolaCislaFaktury does for the invoice year.
QVariant nulaNull(qint64 v) { return v == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(v); }
QVariant textNull(const QString &s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }
// A zero amount becomes null; another one is passed as text with four decimals and a point. The
// insert in UlozFakturu casts that text with ?::numeric, so the stored amount does not pass
// through a binary floating type.
QVariant castkaNull(Currency c) {
  return c.isZero() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(c.toString(4, QLatin1Char('.')));
}
QVariant datumNull(TDateTime d) { return d.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(d.toDateTime()); }

/// To a multiple of `jednotka` ten-thousandths, halves to the even neighbour.
qint64 zaokrouhliSude(qint64 raw, qint64 jednotka) {
  // C++ division truncates towards zero, so a negative amount leaves a negative remainder. The
  // step below moves it to the floor, which lets one comparison serve both signs: raw -25000 with
  // unit 10000 gives q -2 and r -5000, then q -3 and r 5000.
  qint64 q = raw / jednotka, r = raw % jednotka;
  if (r < 0) {
    r += jednotka;
    --q;
  }
  // On an exact half only an odd quotient moves up. With unit 10000, 25000 has q 2 and stays at
  // 20000, 35000 has q 3 and becomes 40000, and -25000 with its q of -3 becomes -20000.
  if (2 * r > jednotka || (2 * r == jednotka && (q & 1)))
    ++q;
  return q * jednotka;
}

// A batch counts as invoiced only when it holds both the year and the number. The update in
// UlozFakturu uses the mirrored condition, so a batch with just one of them filled can still be
// linked; keep the two in step.
bool maFakturu(const TRec_PojDavky &b) { return b.fakRok != 0 && b.fakCisFak != 0; }

// Shared by the check before the question and by the repeated check under the lock in ZrusDavky,
// so that both refuse with the same words.
QString podaniNeodeslane() {
  return QStringLiteral("Dávka kterou si přejete zrušit je zahrnuta v elektronickém podání, které nebylo ještě odesláno "
                        "do ZP!\n\nNejprve zrušte příslušné elektronické podání, potom dávku.");
}

/// The header of an invoice the run proposes: the processing period, the batch's insurer and keys.
void hlavickaZDavky(TRec_Faktury &f, const TRec_PojDavky &d, const THX_F_VYUC01_Nastaveni &n) {
  // The period comes from the run's settings and not from the batch, so a batch of an earlier
  // month is invoiced under the processing period. Kind, amounts, number and note are left for the
  // caller to fill.
  f.rok = n.obdZprac.rok;
  f.mesic = n.obdZprac.mesic;
  f.platceKodPoj = d.kodpoj;
  f.vydFond = d.vydFond;
  f.druhPece = d.druhPece;
  f.druhPojisteni = d.druhpoj;
  f.poskytIcz = d.icz;
  f.poskytPobocka = d.pobocka;
  f.datVys = n.datVyuct;
}

// The first column of the code's row valid today.
QString nazevKodu(const QSqlDatabase &db, const char *sql, const QString &kod) {
  // The statement must take the code and then the day twice, in that order, and return the text in
  // its first column. A failed read is swallowed, because the caller gets the same empty text as
  // for an unknown code.
  if (kod.trimmed().isEmpty())
    return {};
  QSqlRecord r;
  try {
    // A valid date with a null time gives midnight, so a row whose last day is stored as today at
    // midnight still counts as valid.
    const QDateTime dnes(QDate::currentDate(), QTime());
    if (hx::data::prvniRadek(db, QString::fromLatin1(sql), {kod.trimmed(), dnes, dnes}, r))
      return r.value(0).toString();
  } catch (const EHX_Databaze &) {
  }
  return {};
}

} // namespace

QString NazevVydavajicihoFondu(const QSqlDatabase &db, const QString &kod) {
  return nazevKodu(db, "select naz from CisVZP_VydFondy where kod = ? and datz <= ? and datu >= ? "
                       "order by datz desc limit 1",
                   kod);
}

QString NazevDruhuPece(const QSqlDatabase &db, const QString &kod) {
  return nazevKodu(db, "select vyznam from CisVZP_DruhyPece where kod = ? and datz <= ? and datu >= "
                       "? order by datz desc limit 1",
                   kod);
}

bool PojistovnaPlatce(const QSqlDatabase &db, const QString &kodPoj, TRec_CisPoj &poj) {
  QSqlRecord r;
  try {
    // The code is compared as given, without trimming. When no row is found or the read fails, poj
    // keeps what the caller had in it.
    if (!hx::data::prvniRadek(db, QStringLiteral("select * from CisPojistovny where kodpoj = ?"), {kodPoj}, r))
      return false;
  } catch (const EHX_Databaze &) {
    return false;
  }
  NaplnRec_CisPoj(r, poj);
  return true;
}

QString PoznamkaFaktury() {
  return QStringLiteral("Předmět fakturace: plnění je osvobozeno od daně dle §58 zákona o DPH.");
}

std::optional<TRozsahCiselFaktur> RozsahCiselFaktur(const TRec_Parametry_Fakturace &p, qint16 rok,
                                                    const QString &kodPojCisla) {
  // The number is built as text: year, insurer code, then fakRozsah digits of sequence. With year
  // 2024, code 111 and four digits the prefix is 2024111 and the range runs from 20241110001 to
  // 20241119999.
  QString predpona;
  if (p.fakRok)
    predpona += QString::number(rok).rightJustified(4, QLatin1Char('0'));
  if (p.fakKodPoj)
    predpona += kodPojCisla;
  // A negative width counts as zero. Without sequence digits both bounds equal the prefix, so the
  // range holds a single number.
  const int n = qMax(p.fakRozsah, 0);
  const QString horni = predpona + QString(n, QLatin1Char('9'));
  const QString dolni = predpona + (n > 0 ? QString(n - 1, QLatin1Char('0')) + QLatin1Char('1') : QString());
  bool ok1 = false, ok2 = false;
  // The conversion fails for an empty pattern, for a code with characters other than digits and
  // for a number beyond 64 bits. Each of these ends as no range, which ZjistiDalsiCisloFaktury
  // turns into 0.
  const qint64 od = dolni.toLongLong(&ok1), po = horni.toLongLong(&ok2);
  if (horni.isEmpty() || !ok1 || !ok2)
    return std::nullopt;
  return TRozsahCiselFaktur{od, po};
}

QString KodPojistovnyCislaFaktury(const QSqlDatabase &db, const QString &kodPoj) {
  QSqlRecord r;
  // A database error is not caught here, unlike in PojistovnaPlatce, and reaches the caller. An
  // unknown insurer or a blank export code falls through to the code itself.
  if (hx::data::prvniRadek(db, QStringLiteral("select exportKodpoj from CisPojistovny where kodpoj = ?"), {kodPoj}, r)) {
    const QString exp = r.value(0).toString().trimmed();
    if (!exp.isEmpty() && exp != kodPoj)
      return exp;
  }
  return kodPoj;
}

qint64 ZjistiDalsiCisloFaktury(const QSqlDatabase &db, const TRec_Parametry_Fakturace &p, qint16 rok,
                               const QString &kodPoj, qint64 vlastni, bool vydat) {
  const auto rozsah = RozsahCiselFaktur(p, rok, KodPojistovnyCislaFaktury(db, kodPoj));
  if (!rozsah)
    return 0;
  // The series' own next number (batches of a cancelled invoice the insurer has received keep its number: it is as
  // taken as an invoice's); an invoice written with a number of its own outside the program neither takes nor
  // pushes it.
  qint64 cislo = 0;
  // The series key is the year alone; the insurer enters only through the bounds of the range.
  const QString klic = QString::number(rok);
  // Only the drawing call receives vlastni; a mere proposal ignores it. Drawing belongs inside the
  // transaction that holds the series lock, as in UlozFakturu, while a proposal reserves nothing
  // and the number may be gone by the time of the save.
  const bool je =
      vydat ? hx::data::VydejCisloRady(db, QStringLiteral("Faktury"), klic, rozsah->od, rozsah->po, cislo, vlastni)
            : hx::data::NavrhCislaRady(db, QStringLiteral("Faktury"), klic, rozsah->od, rozsah->po, cislo);
  return je ? cislo : 0;
}

Currency ZaokrouhliKUhrade(Currency celkem, Currency srazky, qint16 pravidlo, Currency dosavadni) {
  const qint64 d = (celkem - srazky).raw();
  switch (pravidlo) {
  case 0: return Currency::fromRaw(d);
  // Rounding the doubled amount to whole crowns and halving it gives half crowns. For 10.25 the
  // doubled raw 205000 goes to the even 200000, so 10.00 is paid; for 10.75 the doubled 215000
  // goes to 220000, so 11.00 is paid. The halving is exact, since the rounded value is a multiple
  // of the scale.
  case 1: return Currency::fromRaw(zaokrouhliSude(d * 2, Currency::Scale) / 2);
  case 2: return Currency::fromRaw(zaokrouhliSude(d, Currency::Scale));
  default: return dosavadni;
  }
}

Currency CastkaDavky(const TRec_PojDavky &b) {
  // When the sum of points does not convert to a Currency, the points part counts as zero and the
  // material, drugs and flat amounts still add up.
  return Currency::fromDouble(b.body + b.katb).value_or(Currency()) * b.sazbod + b.pma + b.zum + b.pau;
}

TDateTime PosledniDenMesice(int rok, int mesic) { return ZjistiPosledniDenMesice(rok, mesic); }

TDateTime DatumDanovehoPlneni(int rok, int mesic, TDateTime datVys, bool zaObdobi) {
  const TDateTime posledni = PosledniDenMesice(rok, mesic);
  // Only the dates are compared and the time of day is dropped from the result. For March 2024 an
  // issue date of 20 March is returned as it is, while 5 April or a null date gives 31 March.
  return !zaObdobi && !datVys.isNull() && datVys.toDateTime().date() < posledni.toDateTime().date()
             ? TDateTime::fromDate(datVys.toDateTime().date().year(), datVys.toDateTime().date().month(),
                                   datVys.toDateTime().date().day())
             : posledni;
}

QList<TRec_FakturyPolozky> SestavPolozkyFaktury(qint16 typFak, const QList<TRec_PojDavky> &davky,
                                                const TRec_FakturyPolozky &obdobi, const TRec_FakturyPolozky &kapitace) {
  QList<TRec_FakturyPolozky> p;
  if (typFak == 1) {
    // The order of the batches here becomes the order of the lines, since UlozFakturu numbers them
    // as they come. A batch with a zero amount still gets its line.
    for (const TRec_PojDavky &b : davky) {
      TRec_FakturyPolozky l;
      l.rok = b.rok;
      l.mesic = b.mesic;
      l.davka = b.davka;
      l.kcBDph = CastkaDavky(b);
      l.druhUhrady = b.druhUhrady == QLatin1String("3") ? QStringLiteral("1") : b.druhUhrady;
      p << l;
    }
  } else if (typFak == 2 && obdobi.kcBDph > Currency()) {
    // A period line belongs to no batch; the zero set here is written as null by nulaNull. The
    // batches themselves play no part in the lines of kind 2.
    TRec_FakturyPolozky l = obdobi;
    l.davka = 0;
    l.dph = 0;
    p << l;
  }
  // Capitation follows the other lines for both kinds. An invoice of kind 2 with neither amount
  // above zero ends with no lines at all.
  if ((typFak == 1 || typFak == 2) && kapitace.kcBDph > Currency()) {
    TRec_FakturyPolozky l = kapitace;
    l.davka = 0;
    l.dph = 0;
    l.druhUhrady = QStringLiteral("2");
    p << l;
  }
  return p;
}

QString KontrolaCislaFaktury(const QSqlDatabase &db, qint16 rok, qint64 cisFak) {
  if (cisFak == 0)
    return QStringLiteral("Číslo faktury musí být vyplněné!");
  QSqlRecord r;
  // Batches are searched as well because ZrusFakturu may delete an invoice and leave its number on
  // them. An invoice with a null year is compared as year 0. One hit is enough, hence union all
  // with limit 1.
  if (hx::data::prvniRadek(db,
                           QStringLiteral("select cisFak from Faktury where coalesce(rok, 0) = ? and cisFak = ? union all "
                                          "select fakCisFak from PojDavky where fakRok = ? and fakCisFak = ? limit 1"),
                           {rok, cisFak, rok, cisFak}, r))
    return QStringLiteral("Duplicitní číslo faktury!");
  return {};
}

TUlozeniFaktury UlozFakturu(const QSqlDatabase &db, const TRec_Parametry_Fakturace &p, TRec_Faktury &f,
                            const QList<TRec_FakturyPolozky> &polozky, const QList<TRec_PojDavky> &davky,
                            qint64 navrzeneCislo) {
  if (f.cisFak == 0)
    return {false, true, QStringLiteral("Chyba zadaných údajů"), QStringLiteral("Číslo faktury musí být vyplněné!")};
  // The recipient is overwritten with the payer's name and address on each save. This changes f
  // itself, so the caller sees it even when the save fails later.
  f.prijemceNaz1 = f.platceNaz1;
  f.prijemceNaz2 = f.platceNaz2;
  f.prijemceUlice = f.platceUlice;
  f.prijemcePSC = f.platcePSC;
  f.prijemceObec = f.platceObec;
  // Used both when the series gives no further number and when all the attempts below are spent.
  const auto vycerpano = [] {
    return TUlozeniFaktury{false, false, QStringLiteral("Přidělení čísla faktury"),
                           QStringLiteral("Není možné přidělit číslo faktury.\n\nPravděpodobně došlo k překročení "
                                          "nastavené číselné řady faktur!")};
  };
  // The unique index on (rok, cisFak) is the final word; a save that did not take the series lock (a program
  // of an older version) may still take a number in the very moment, and the save then draws again.
  for (int pokus = 0; pokus < 100; ++pokus) {
    // Each attempt works on a copy with a fresh id, so a failed one leaves the caller's number and
    // id as they were.
    TRec_Faktury u = f;
    u.id = QUuid::createUuid();
    try {
      hx::data::Transakce t(db);
      // The number is checked and drawn under the series lock, held to the commit: saves of other
      // workstations wait for it, so the proposal taken a moment ago moves on to the next free number, never
      // to a refusal, and two saves never draw one number.
      QString drzitele;
      // The lock has to come before the number is checked. Checking first would let two
      // workstations find the same number free.
      if (!hx::data::zamkniRaduTabulky(db, QStringLiteral("Faktury"), drzitele))
        return {false, false, QStringLiteral("Uložení faktury"),
                QStringLiteral("Při pokusu o uložení faktury došlo k chybě!\nFaktury právě zapisuje jiné spojení%1, "
                               "číslo faktury nelze přidělit.\n\nFaktura nebyla uložena!")
                    .arg(drzitele)};
      if (pokus > 0 || !KontrolaCislaFaktury(db, u.rok, u.cisFak).isEmpty()) {
        // A number the user typed himself is his to correct; only the series' own proposal is drawn anew.
        if (pokus == 0 && u.cisFak != navrzeneCislo)
          return {false, true, QStringLiteral("Chyba zadaných údajů"), QStringLiteral("Duplicitní číslo faktury!")};
        // The year and insurer of the invoice being saved choose the range. Passing 0 as the own
        // number asks for the next free one.
        u.cisFak = ZjistiDalsiCisloFaktury(db, p, u.rok, u.platceKodPoj, 0, true);
        if (u.cisFak == 0)
          return vycerpano();
      } else {
        // The number kept goes to the series as drawn, a typed one as far as its user may type it; otherwise it is
        // stored as typed and the series goes on without it.
        ZjistiDalsiCisloFaktury(db, p, u.rok, u.platceKodPoj, u.cisFak, true);
      }
      // The values are bound by position, so a new column needs its placeholder and its value at
      // the same place in all three lists. The three amounts come as text and are cast to numeric.
      hx::data::spust(
          db,
          QStringLiteral(
              "insert into Faktury (id, typFak, vydFond, druhPece, druhPojisteni, rok, mesic, cisFak, poskytIcz, poskytIc, "
              "poskytPobocka, poskytDic, poskytDicSkupina, poskytNaz1, poskytNaz2, poskytUlice, poskytPSC, poskytObec, "
              "poskytRejstrik, poskytPoznamka, poskytBNazev, poskytBSidlo, poskytBUcet, poskytBKod, platceKodPoj, "
              "platceIc, platceDic, platceDicSkupina, platceNaz1, platceNaz2, platceUlice, platcePSC, platceObec, "
              "prijemceNaz1, prijemceNaz2, prijemceUlice, prijemcePSC, prijemceObec, datVys, datDan, datSpl, poznamka, "
              "celkem, srazky, celkemKUhrade, UserName, vystavil) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
              "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?::numeric, ?::numeric, "
              "?::numeric, ?, ?)"),
          {guid(u.id), nulaNull(u.typFak), textNull(u.vydFond), textNull(u.druhPece), textNull(u.druhPojisteni), u.rok,
           nulaNull(u.mesic), u.cisFak, textNull(u.poskytIcz), textNull(u.poskytIc), textNull(u.poskytPobocka),
           textNull(u.poskytDic), textNull(u.poskytDicSkupina), textNull(u.poskytNaz1), textNull(u.poskytNaz2),
           textNull(u.poskytUlice), textNull(u.poskytPSC), textNull(u.poskytObec), textNull(u.poskytRejstrik),
           textNull(u.poskytPoznamka), textNull(u.poskytBNazev), textNull(u.poskytBSidlo), textNull(u.poskytBUcet),
           textNull(u.poskytBKod), textNull(u.platceKodPoj), textNull(u.platceIc), textNull(u.platceDic),
           textNull(u.platceDicSkupina), textNull(u.platceNaz1), textNull(u.platceNaz2), textNull(u.platceUlice),
           textNull(u.platcePSC), textNull(u.platceObec), textNull(u.prijemceNaz1), textNull(u.prijemceNaz2),
           textNull(u.prijemceUlice), textNull(u.prijemcePSC), textNull(u.prijemceObec), datumNull(u.datVys),
           datumNull(u.datDan), datumNull(u.datSpl), textNull(u.poznamka), castkaNull(u.celkem), castkaNull(u.srazky),
           castkaNull(u.celkemKUhrade), textNull(u.UserName), textNull(u.vystavil)});
      // Lines are numbered from 1 in the order of the list. Their tax column is written as null
      // whatever the record holds.
      int poradi = 0;
      for (const TRec_FakturyPolozky &l : polozky)
        hx::data::spust(db,
                        QStringLiteral("insert into FakturyPolozky (id, fakId, rok, mesic, davka, kcBDph, dph, druhUhrady, "
                                       "poradi) values (?, ?, ?, ?, ?, ?::numeric, null, ?, ?)"),
                        {guid(QUuid::createUuid()), guid(u.id), l.rok, l.mesic, nulaNull(l.davka),
                         l.kcBDph.toString(4, QLatin1Char('.')), textNull(l.druhUhrady), ++poradi});
      for (const TRec_PojDavky &b : davky) {
        // A batch another invoice took meanwhile is not invoiced twice.
        QSqlQuery q = hx::data::spust(db,
                                      QStringLiteral("update PojDavky set fakRok = ?, fakCisFak = ? where rok = ? and "
                                                     "davka = ? and (coalesce(fakRok, 0) = 0 or coalesce(fakCisFak, 0) = 0)"),
                                      {u.rok, u.cisFak, b.rok, b.davka});
        // The condition on empty links makes the update miss a batch that is already invoiced or
        // deleted. The exception goes to the handler below before the commit, so the invoice and
        // lines inserted above do not stay without their batch.
        if (q.numRowsAffected() != 1)
          throw EHX_Databaze(QStringLiteral("Dávka %1/%2 je již vyfakturována jinou fakturou nebo neexistuje.")
                                 .arg(b.davka)
                                 .arg(b.rok));
      }
      t.commit();
      // The caller's record is replaced only after the commit, so the id and number in it belong
      // to a stored invoice.
      f = u;
      return {true, false, {}, {}};
    } catch (const EHX_Databaze &e) {
      // 23505 is PostgreSQL's unique violation. It starts another attempt with a new transaction,
      // id and number; another error ends the save with its text.
      if (e.sqlState() == QLatin1String("23505"))
        continue;
      return {false, false, QStringLiteral("Uložení faktury"),
              QStringLiteral("Při pokusu o uložení faktury došlo k chybě!\n") + e.zprava() +
                  QStringLiteral("\n\nFaktura nebyla uložena!")};
    }
  }
  return vycerpano();
}

QString ZpravaJinehoCislaFaktury(qint64 navrzene, qint64 ulozene) {
  return QStringLiteral("Číslo faktury %1 mezitím použila jiná pracovní stanice.\n\nFaktura byla uložena pod číslem %2.")
      .arg(navrzene)
      .arg(ulozene);
}

QString ZpravaPoUlozeniFaktury(const TRec_Faktury &f, const QString &co) {
  // Qt's arg replaces every occurrence of its marker, so one value fills both places of %2. The
  // sentence needs a masculine noun that reads the same as subject and as object.
  return QStringLiteral("Faktura č. %1 byla uložena, ale %2 se nezdařil.\n\nFakturu znovu neukládejte, %2 lze "
                        "zopakovat z přehledu faktur.")
      .arg(f.cisFak)
      .arg(co);
}

TPodaniObsahu ZjistiPodaniObsahu(const QSqlDatabase &db, const QUuid &idTyp) {
  TPodaniObsahu v;
  // A null id means a batch that was not exported or an invoice without a row; it counts as held
  // by no submission and no query is run.
  if (idTyp.isNull())
    return v;
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select p.datCasPodani is not null from PodaniPolozky i join Podani p on "
                                               "p.id = i.idPodani where i.idTyp = ? order by 1 desc"),
                                {guid(idTyp)});
  // PostgreSQL sorts true above false, so with descending order the first row is a sent submission
  // whenever there is one. An item in several submissions thus counts as sent once one of them
  // went out.
  if (q.next()) {
    v.nalezeno = true;
    v.odeslano = q.value(0).toBool();
  }
  return v;
}

TPodaniObsahu ZjistiPodaniFaktury(const QSqlDatabase &db, const TRec_Faktury &f) {
  TPodaniObsahu v = ZjistiPodaniObsahu(db, f.id);
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select distinct soubor from PojDavky where fakRok = ? and fakCisFak = ? "
                                               "and soubor is not null"),
                                {f.rok, f.cisFak});
  // The search stops at the first sent submission. An unsent one found earlier may be replaced by
  // another, but a sent one is never overwritten.
  while (q.next() && !v.odeslano) {
    const TPodaniObsahu s = ZjistiPodaniObsahu(db, QUuid::fromString(q.value(0).toString()));
    if (s.nalezeno)
      v = s;
  }
  return v;
}

bool ZrusFakturu(const QSqlDatabase &db, const TRec_Faktury &f, bool uvolnitDavky) {
  hx::data::Transakce t(db);
  QSqlRecord r;
  // The row lock comes first, so two workstations cannot cancel the same invoice together. When
  // the row is gone, nothing has been changed yet.
  if (!hx::data::zamkniRadek(db, QStringLiteral("Faktury"), QStringLiteral("id"), guid(f.id), r))
    return false;
  if (uvolnitDavky) {
    // Looked at again under the lock, since the question may have waited: a submission of the invoice or of its
    // batches' files sent meanwhile keeps the batches invoiced, and one being sent now holds its row.
    QSqlQuery p = hx::data::spust(
        db, QStringLiteral("select p.datCasPodani is not null from Podani p where p.id in (select i.idPodani from "
                           "PodaniPolozky i where i.idTyp = ? or i.idTyp in (select d.soubor from PojDavky d where "
                           "d.fakRok = ? and d.fakCisFak = ?)) for update of p nowait"),
        {guid(f.id), f.rok, f.cisFak});
    // One sent submission among the rows is enough to keep the batches invoiced; the invoice
    // itself is still deleted.
    while (p.next())
      if (p.value(0).toBool())
        uvolnitDavky = false;
  }
  // The lines refer to the invoice by fakId, so they are removed while it still exists.
  hx::data::spust(db, QStringLiteral("delete from FakturyPolozky where fakId = ?"), {guid(f.id)});
  // The server releases a batch only from an invoice that is gone.
  hx::data::spust(db, QStringLiteral("delete from Faktury where id = ?"), {guid(f.id)});
  // When the links stay, the batches go on holding the year and number. KontrolaCislaFaktury then
  // still refuses that number for another invoice, and the batches cannot be invoiced again.
  if (uvolnitDavky)
    hx::data::spust(db, QStringLiteral("update PojDavky set fakRok = null, fakCisFak = null where fakRok = ? and "
                                       "fakCisFak = ?"),
                    {f.rok, f.cisFak});
  t.commit();
  return true;
}

TKontrolaZruseniDavky KontrolaZruseniDavky(const QSqlDatabase &db, const TRec_PojDavky &davka) {
  TKontrolaZruseniDavky k;
  k.celySoubor = !davka.soubor.isNull();
  // A batch that was not exported is checked alone, from the record passed in. For an exported one
  // the list is replaced by the current rows of its whole file.
  QList<TRec_PojDavky> davky{davka};
  if (k.celySoubor) {
    QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from PojDavky where soubor = ? order by rok, davka"),
                                  {guid(davka.soubor)});
    davky = hx::data::nactiRadky<TRec_PojDavky>(q);
  }
  // Cancelling a file cancels every batch in it, so that none of them may be invoiced.
  for (const TRec_PojDavky &b : davky)
    if (maFakturu(b) || (b.id == davka.id && maFakturu(davka))) {
      // For the chosen batch both the row just read and the caller's record count, so either of
      // them showing an invoice refuses the cancel. The text names the batch number only when
      // another batch of the file is the obstacle.
      k.odmitnuti = (b.id == davka.id ? QStringLiteral("Dávka kterou si přejete zrušit již byla vyfakturována a nelze "
                                                       "zrušit!")
                                      : QStringLiteral("Dávka %1 souboru, který si přejete zrušit, již byla vyfakturována "
                                                       "a soubor nelze zrušit!")
                                            .arg(b.davka)) +
                    QStringLiteral("\n\nNejprve zrušte příslušnou fakturu, potom dávku.");
      return k;
    }
  // For a batch without a file the id is null, nothing is found, and only the plain question at
  // the end remains.
  const TPodaniObsahu p = ZjistiPodaniObsahu(db, davka.soubor);
  if (p.nalezeno && !p.odeslano) {
    k.odmitnuti = podaniNeodeslane();
    return k;
  }
  // A submission found here has been sent, as an unsent one returned above. Its question is put
  // first, so a sent file asks two questions and an exported but unsubmitted one just the last.
  if (p.nalezeno)
    k.dotazy << QStringLiteral("Dávka kterou si přejete zrušit je zahrnuta v elektronickém podání, které již bylo "
                               "odesláno do ZP!\n\nOpravdu si přejete zrušit vybranou dávku?");
  k.dotazy << (k.celySoubor ? QStringLiteral("Dávka kterou si přejete zrušit již byla vyexportována a nelze zrušit "
                                             "samostatně!\n\nOpravdu si přejete zrušit vybranou dávku spolu s dalšími "
                                             "dávkami zahrnutými do stejného exportního souboru?")
                            : QStringLiteral("Opravdu si přejete zrušit vybranou dávku dokladů?"));
  return k;
}

int ZrusDavky(const QSqlDatabase &db, const TRec_PojDavky &davka) {
  hx::data::Transakce t(db);
  // The rows are locked at once and without waiting, so a batch held by another connection ends
  // the cancel with an error before anything is changed.
  QSqlQuery q = davka.soubor.isNull()
                    ? hx::data::spust(db, QStringLiteral("select id, rok, davka, fakRok, fakCisFak from PojDavky where id "
                                                         "= ? for update nowait"),
                                      {davka.id})
                    : hx::data::spust(db, QStringLiteral("select id, rok, davka, fakRok, fakCisFak from PojDavky where "
                                                         "soubor = ? for update nowait"),
                                      {guid(davka.soubor)});
  int pocet = 0;
  // The keys are only collected in this loop and used after all the checks have passed. The
  // columns are read by position: 1 the year, 2 the batch, 3 and 4 the invoice year and number.
  QList<QVariantList> klice;
  while (q.next()) {
    // Checked again under the lock: an invoice made since the question keeps the batches.
    if (q.value(3).toInt() != 0 && q.value(4).toLongLong() != 0)
      throw EHX_Databaze(QStringLiteral("Dávka %1 již byla mezitím vyfakturována.").arg(q.value(2).toInt()));
    klice << QVariantList{q.value(1), q.value(2)};
    ++pocet;
  }
  if (pocet == 0)
    return 0;
  if (!davka.soubor.isNull()) {
    // Likewise a submission of the file made since the question, not sent yet, keeps the file.
    QSqlQuery p = hx::data::spust(db,
                                  QStringLiteral("select p.datCasPodani is not null from Podani p where p.id in (select "
                                                 "i.idPodani from PodaniPolozky i where i.idTyp = ?) for update of p "
                                                 "nowait"),
                                  {guid(davka.soubor)});
    // An unsent submission blocks here, whereas in ZrusFakturu it is a sent one that matters. A
    // sent submission was already put to the user as a question by KontrolaZruseniDavky.
    while (p.next())
      if (!p.value(0).toBool())
        throw EHX_Databaze(podaniNeodeslane());
  }
  for (const QVariantList &k : klice) {
    // The documents are locked first without waiting, so the update below does not hang on one
    // that another workstation is editing.
    hx::data::spust(db, QStringLiteral("select id from PojDoklady where rok = ? and davka = ? for update nowait"), k);
    // The documents lose the batch and their place in it before the batch row goes, so none of
    // them points to a deleted batch.
    hx::data::spust(db, QStringLiteral("update PojDoklady set davka = null, porDav = null where rok = ? and davka = ?"),
                    k);
    hx::data::spust(db, QStringLiteral("delete from PojDavky where rok = ? and davka = ?"), k);
  }
  t.commit();
  return pocet;
}

TMoznostFakturace MoznostFakturace(const QSqlDatabase &db, const QList<TRec_PojDavky> &davky,
                                   const TRec_Obdobi &obdZprac) {
  TMoznostFakturace m;
  // The first batch stands for the whole list in its type, insurer, rate and kind; the period
  // check further down goes through all of them. An empty list or type 80 returns the default,
  // which is not billable.
  if (davky.isEmpty() || davky.first().typ == QLatin1String("80"))
    return m;
  const TRec_PojDavky &d = davky.first();
  // The most specific rate row valid on the batch month's last day: the doctor's for the specialty, the
  // doctor's, the specialty's, the insurer's.
  const TDateTime den = PosledniDenMesice(d.rok, d.mesic);
  // The values are positional: insurer, the day twice, then the doctor and specialty pair four
  // times, for the filter and again for the ranking. Among rows of the same rank the one with the
  // latest start wins.
  m.sazbaNalezena = hx::data::nactiPrvniRadek(
      db,
      QStringLiteral("select * from CisSazby c where c.kod_poj = ? and c.datz <= ? and (c.datu is null or c.datu >= ?) "
                     "and ((c.kod_icl = ? and c.kod_odb = ?) or (c.kod_icl = ? and coalesce(c.kod_odb, '') = '') or "
                     "(coalesce(c.kod_icl, '') = '' and c.kod_odb = ?) or (coalesce(c.kod_icl, '') = '' and "
                     "coalesce(c.kod_odb, '') = '')) order by case when c.kod_icl = ? and c.kod_odb = ? then 1 when "
                     "c.kod_icl = ? then 2 when c.kod_odb = ? then 3 else 4 end, c.datz desc limit 1"),
      {d.kodpoj, den.toDateTime(), den.toDateTime(), d.sazicp, d.sazodb, d.sazicp, d.sazodb, d.sazicp, d.sazodb,
       d.sazicp, d.sazodb},
      TRec_CisSaz::recordInfo(), &m.sazba);
  // A batch of the period being billed: its year and month both those of the processing period.
  for (const TRec_PojDavky &b : davky)
    if (b.rok == obdZprac.rok && b.mesic == obdZprac.mesic)
      m.bezObdobi = false;
  const TRec_CisSaz &r = m.sazba;
  // Without a rate row, or with druhpoj other than 1, nothing is forbidden. An O batch, or a P
  // batch outside the period, needs fakOprDav. A P batch of the period is blocked only by typSaz 2
  // together with autFakObdZP; with typSaz 1 the same batch may be invoiced.
  const bool zakazano =
      m.sazbaNalezena && d.druhpoj == QLatin1String("1") &&
      ((d.charakter == QLatin1String("O") && !r.fakOprDav) ||
       (d.charakter == QLatin1String("P") && m.bezObdobi && !r.fakOprDav) ||
       (d.charakter == QLatin1String("P") && !m.bezObdobi && r.typSaz == 2 && r.autFakObdZP));
  m.moznost = !zakazano;
  return m;
}

TNavrhFaktur NavrhniFaktury(const QSqlDatabase &db, const QList<TRec_PojDavky> &davky, const THX_F_VYUC01_Nastaveni &n,
                            const std::function<std::optional<Currency>(const TRec_PojDavky &, const TRec_CisSaz &)>
                                &spoctiKapitaci) {
  TNavrhFaktur v;
  const TMoznostFakturace m = MoznostFakturace(db, davky, n.obdZprac);
  if (!m.moznost)
    return v;
  v.fakturovat = true;
  const TRec_PojDavky &d = davky.first();
  const TRec_CisSaz &r = m.sazba;
  // Capitation needs a batch of the processing period and a rate row with a nonzero sazKap, so an
  // invoice for other months does not carry it.
  const bool kapitaceMozna = d.charakter == QLatin1String("P") && d.druhpoj == QLatin1String("1") && m.sazbaNalezena &&
                             !r.sazKap.isZero() && !m.bezObdobi;
  // The amount is calculated only when one of the branches below asks for it. A missing callback,
  // a null result and an amount of zero or less all mean no capitation.
  auto kapitace = [&]() -> std::optional<TRec_FakturyPolozky> {
    const std::optional<Currency> c = spoctiKapitaci ? spoctiKapitaci(d, r) : std::nullopt;
    if (!c || *c <= Currency())
      return std::nullopt;
    TRec_FakturyPolozky p;
    p.rok = n.obdZprac.rok;
    p.mesic = n.obdZprac.mesic;
    p.kcBDph = *c;
    p.druhUhrady = QStringLiteral("2");
    return p;
  };
  TRec_Faktury &f = v.faktura;
  if (d.typ == QLatin1String("12") || d.typ == QLatin1String("14") || d.charakter == QLatin1String("O") ||
      d.druhpoj != QLatin1String("1") || m.bezObdobi) {
    // For this kind no total is filled in here; SestavPolozkyFaktury gives each batch its own line
    // with its amount.
    f.typFak = 1;
  } else {
    // Here capitation becomes an additional line, and its amount is not added to celkem. The
    // opposite value of pripocitavatKapitaci leads to the separate invoice further down, so it is
    // proposed in one form only.
    if (n.automatickyFakturovatKapitaci && n.pripocitavatKapitaci && kapitaceMozna)
      if (const auto k = kapitace())
        v.kapitace = *k;
    if (d.typSaz == 1) {
      f.typFak = 1;
    } else if (d.typSaz == 2) {
      f.typFak = 2;
      if (m.sazbaNalezena && !r.mesPau.isZero()) {
        // A monthly flat amount in the rate row replaces the sum of the batches altogether.
        f.celkem = f.celkemKUhrade = r.mesPau;
      } else {
        // The points part, pma, zum and pau are each rounded before they are added, so the total
        // may differ slightly from the sum of CastkaDavky, which adds them unrounded.
        for (const TRec_PojDavky &b : davky)
          f.celkem += ZaokrouhliNaHalere(((Currency::fromDouble(b.body + b.katb).value_or(Currency())) * b.sazbod).toDouble()) +
                      ZaokrouhliNaHalere(b.pma.toDouble()) + ZaokrouhliNaHalere(b.zum.toDouble()) +
                      ZaokrouhliNaHalere(b.pau.toDouble());
      }
    }
  }
  hlavickaZDavky(f, d, n);
  f.poskytPoznamka = d.pozn;
  // This relies on the kind chosen above, so it has to stay after those branches. Both the invoice
  // and the rate row must be of the period kind.
  v.obdobniNeexportovat = f.typFak == 2 && r.typSaz == 2 && r.neexpAutFakObdZP;
  // This stands outside the choice of kind, so even a batch of type 12 or 14 can bring a separate
  // capitation invoice.
  if (n.automatickyFakturovatKapitaci && !n.pripocitavatKapitaci && kapitaceMozna)
    if (const auto k = kapitace()) {
      v.samostatnaKapitace = true;
      v.kapitacniPolozka = *k;
      TRec_Faktury &c = v.kapitacniFaktura;
      c.typFak = 2;
      c.celkem = k->kcBDph;
      hlavickaZDavky(c, d, n);
      // The note of the rate row comes first when it has one, joined with a dash; otherwise the
      // fixed text stands alone.
      QStringList pozn;
      if (!r.pozn.isEmpty())
        pozn << r.pozn;
      pozn << QStringLiteral("Kapitační platba");
      c.poskytPoznamka = pozn.join(QStringLiteral(" - "));
    }
  return v;
}

} // namespace hx::billing
