// The editing of a prosthetic label in the labels frame: modes and actions, a new label, the items in memory.
#include "desk/flow/uprava_protstitku.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"

#include <QtCore/QLocale>

#include <algorithm>

namespace hx::objednavky {

namespace {

QString datumTextem(TDateTime d) { return d.isNull() ? QString() : d.toDate().toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

// The tests run from the strongest condition down, and each branch returns, so a header or item
// being edited hides the label's own actions whatever the list shows.
TAkceProtStitku DostupneAkceProtStitku(const TStavProtStitku &s) {
  TAkceProtStitku a;
  if (!s.pacient)
    return a;
  if (s.rezim == RezimUpravaZahlavi) {
    a.ulozeniZahlavi = a.zpetZahlavi = true;
    return a;
  }
  if (s.rezim == RezimUpravaPolozky) {
    a.ulozeniRadku = a.zpetRadek = true;
    a.ulozeniStitku = s.polozky && s.operace == OperaceNovy;
    a.tiskStitku = true;
    return a;
  }
  // The second condition covers a first label, when the list is still empty. An open change swaps
  // the pairs: with zmena false, new and delete are on; with zmena true, store and back are on
  // instead.
  if (s.seznam || (s.zmena && s.novy)) {
    a.novyStitek = a.zruseniStitku = !s.zmena;
    a.ulozeniStitku = a.zpetStitek = s.zmena;
    a.tiskStitku = a.opravaZahlavi = a.novyRadek = true;
    a.opravaRadku = a.zruseniRadku = s.polozky;
    return a;
  }
  a.novyStitek = true;
  return a;
}

// If the series offers 12 and the screen holds 12 of the same year, the result is 13; with 9 on
// the screen it stays 12. The limit is tested after this shift, so cislo may be unusable when
// false is returned.
bool CisloNovehoProtStitku(const QSqlDatabase &db, qint16 rok, const TRec_ProtetickeStitky &naObrazovce, qint32 &cislo) {
  cislo = 0;
  const bool volne = DalsiCisloProtStitku(db, rok, cislo);
  // A label of the same year on the screen may not be stored yet by its workstation's list; its number is passed.
  if (volne && naObrazovce.rok == rok && naObrazovce.cisloStitku >= cislo)
    cislo = naObrazovce.cisloStitku + 1;
  return volne && cislo <= MaxCisloProtStitku;
}

// The doctor's row is looked up for the last day of the month: rok 2024 and mesic 2 give 1 March
// less one day, 29 February. mesic must be 1 to 12 for a valid date.
TRec_ProtetickeStitky NoveZahlaviProtStitku(qint32 pacId, qint16 rok, int mesic, qint32 cislo, const QString &icp,
                                            const QString &pracoviste) {
  TRec_ProtetickeStitky z;
  z.rok = rok;
  z.pacId = pacId;
  z.cisloStitku = cislo;
  z.icp = icp;
  z.pracoviste = pracoviste;
  z.datObj = TDateTime::today();
  // Without the doctor's row the surgery stays to be filled in.
  z.ordinace = OrdinaceLekareProtStitku(z.icp, TDateTime::fromDate(QDate(rok, mesic, 1).addMonths(1).addDays(-1)));
  return z;
}

QString OrdinaceLekareProtStitku(const QString &icp, TDateTime den) {
  TRec_CisLek lek;
  lek.kod_icl = icp;
  lek.datz = den;
  try {
    // An empty icp skips the database read.
    return !icp.isEmpty() && NactiRec_CisLek(lek) ? lek.ordinace : QString();
  } catch (const EHX_Databaze &) {
    return {};
  }
}

QString PopisCenikovePolozky(const TRec_Cenik &cenik) {
  QStringList popis{cenik.naz.trimmed(), cenik.nazVar.trimmed()};
  // Empty parts go before the join, so a missing variant leaves no trailing comma.
  popis.removeAll(QString());
  return popis.join(QStringLiteral(", ")).left(50);
}

QString MnozstviTextem(double mnozstvi) { return QLocale(QLocale::Czech).toString(mnozstvi, 'f', 3); }

// "1.5" becomes "1,5" and gives 1.5; text that is not a number gives 0.
double MnozstviZTextu(QString text) {
  text = text.trimmed().replace(QLatin1Char('.'), QLatin1Char(','));
  return QLocale(QLocale::Czech).toDouble(text);
}

QStringList BunkySeznamuProtStitku(const TRec_ProtetickeStitky &s) {
  return {QString::number(s.rok), QString::number(s.cisloStitku), s.ordinace, s.pracoviste, s.icp,
          s.laborator, datumTextem(s.datObj), datumTextem(s.datNas)};
}

QStringList BunkyPolozkyProtStitku(const TRec_ProtetickeStitkyProtetika &p) {
  return {p.kod, p.varianta, p.zuby, p.mjd, MnozstviTextem(p.mnoz), p.popis};
}

// Rows may move, so an index taken before the call can point to another item afterwards; the
// item's id still finds it.
void SeradPolozkyProtStitku(QList<TRadekProtetiky> &polozky) {
  std::stable_sort(polozky.begin(), polozky.end(),
                   [](const TRadekProtetiky &a, const TRadekProtetiky &b) { return a.rec.kod < b.rec.kod; });
  for (int i = 0; i < polozky.size(); ++i)
    polozky[i].porCis = qint16(i + 1);
}

TRec_ProtetickeStitkyProtetika NovaPolozkaProtStitku(const QList<TRadekProtetiky> &polozky, int aktualni,
                                                     bool poUlozeni) {
  TRec_ProtetickeStitkyProtetika p;
  p.mnoz = 1;
  if (poUlozeni && aktualni >= 0 && aktualni < polozky.size()) {
    const TRec_ProtetickeStitkyProtetika &posledni = polozky.at(aktualni).rec;
    p.kod = posledni.kod;
    p.varianta = posledni.varianta;
    p.mnoz = 0;
  }
  return p;
}

QUuid UlozPolozkuProtStitku(QList<TRadekProtetiky> &polozky, int aktualni, bool oprava,
                            const TRec_ProtetickeStitkyProtetika &polozka) {
  // An index outside the list falls through to the append, even for a change.
  if (oprava && aktualni >= 0 && aktualni < polozky.size()) {
    TRadekProtetiky &r = polozky[aktualni];
    // Both ids are saved first because the assignment replaces the whole record; novy and porCis
    // of the row stay as they were.
    const QUuid id = r.rec.id;
    const QUuid stitek = r.rec.stitekId;
    r.rec = polozka;
    r.rec.id = id;
    r.rec.stitekId = stitek;
    return id;
  }
  // porCis stays 0 until SeradPolozkyProtStitku numbers the rows.
  TRadekProtetiky r{polozka, true, 0};
  r.rec.id = VytvorGuid();
  polozky << r;
  return r.rec.id;
}

bool UlozProtStitekPodZamkem(THX_Spojeni &spojeni, std::unique_ptr<hx::data::ZamekRadku> &zamek, TProtStitek &stitek,
                             bool novy) {
  // The presence of zamek, not novy, decides whether a lock is opened. The caller's pointer owns
  // it, so after a failed write the next attempt reuses the same lock.
  if (!zamek) {
    HX_F_DM->NastavSpojeniForm(spojeni);
    zamek = std::make_unique<hx::data::ZamekRadku>(spojeni.db());
    zamek->zahaj();
  }
  zamek->obnov();
  const bool ulozeno = UlozProtStitek(spojeni.db(), stitek, novy);
  if (ulozeno)
    zamek->potvrd();
  return ulozeno;
}

// Only the records are passed on, without novy and porCis, so the list must already be in the
// wanted order.
TProtStitek ProtStitekKUlozeni(const TRec_ProtetickeStitky &zahlavi, const QList<TRadekProtetiky> &polozky) {
  TProtStitek stitek;
  stitek.SetZahlavi(zahlavi);
  for (const TRadekProtetiky &r : polozky)
    stitek.AddProtetika(r.rec);
  return stitek;
}

} // namespace hx::objednavky
