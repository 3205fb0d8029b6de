// The take-overs of the patient register from Dent, Dentist and J.H.Ambulance, whose data lie in dBase tables.
#include "takeover/prevod_dbf.h"

#include "core/common/HX_U_FCE_RC.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "takeover/tabulka_dbf.h"
#include "takeover/zapis_davkou.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>

#include <optional>

namespace hx::prevzeti {

QString NazevZdroje(ZdrojDbf z) {
  switch (z) {
  case ZdrojDbf::Dent: return QStringLiteral("Dent");
  case ZdrojDbf::Dentist: return QStringLiteral("Dentist");
  case ZdrojDbf::JHAmbulance: return QStringLiteral("J.H.Ambulance");
  }
  return {};
}

// The marker links the runs: it is written to `prevod`, selects the patients whose keys count as
// known, and tells the deletion what to remove. Two sources must not share a value.
QString ZnackaZdroje(ZdrojDbf z) {
  switch (z) {
  case ZdrojDbf::Dent: return QStringLiteral("DENT");
  case ZdrojDbf::Dentist: return QStringLiteral("DENTIST");
  case ZdrojDbf::JHAmbulance: return QStringLiteral("JHA");
  }
  return {};
}

// The paths are relative and end with a slash; the caller decides which directory they start from.
QString VychoziAdresar(ZdrojDbf z) {
  switch (z) {
  case ZdrojDbf::Dent: return QStringLiteral("Dent/");
  case ZdrojDbf::Dentist: return QStringLiteral("Dentist/DNT_DBF/");
  case ZdrojDbf::JHAmbulance: return QStringLiteral("FOX/OL/");
  }
  return {};
}

QString TabulkaPacientu(ZdrojDbf z) {
  switch (z) {
  case ZdrojDbf::Dent: return QStringLiteral("REGISTR.DBF");
  case ZdrojDbf::Dentist: return QStringLiteral("ADRESY.DBF");
  case ZdrojDbf::JHAmbulance: return QStringLiteral("OLZAKLAD.DBF");
  }
  return {};
}

QString PravoZdroje(ZdrojDbf z) {
  switch (z) {
  case ZdrojDbf::Dent: return QStringLiteral("PRE04");
  case ZdrojDbf::Dentist: return QStringLiteral("PRE05");
  case ZdrojDbf::JHAmbulance: return QStringLiteral("PRE06");
  }
  return {};
}

// The comparison is on the whole text, so the leading zeros matter: "001" is accepted, "1" is not.
bool JePlatnyRegistrator(const QString &kod) {
  static const QStringList kody = {QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("014"), QStringLiteral("603")};
  return kody.contains(kod);
}

namespace {

/// The source's field names, by the table of sources.
struct Pole {
  // A null `obec` means that the table has no field with the town's name; the row then holds a
  // code that is looked up in a separate table.
  const char *rc, *poj, *prijmeni, *jmeno, *titul, *ulice, *obec;
};
Pole polaZdroje(ZdrojDbf z) {
  switch (z) {
  case ZdrojDbf::Dent: return {"RODNECISLO", "CISLOPOJIS", "PRIJMENI", "JMENO", "TITUL", "ULICE", "OBEC"};
  case ZdrojDbf::Dentist: return {"RC", "POJIST", "PRIJMENI", "JMENO", "TITUL", "ULICE", "MESTO"};
  case ZdrojDbf::JHAmbulance: return {"RODCIS", "POJISTOVNA", "PRIJMENI", "JMENO", "TITULY", "ULICE", nullptr};
  }
  return {};
}

// The two DOS encodings are first recoded to Windows-1250 bytes and then decoded, so all three
// cases end in the same decoder. Text already in Windows-1250 skips the first step.
QString prevedeny(const QByteArray &t, KodovaStrankaDos stranka) {
  switch (stranka) {
  case KodovaStrankaDos::Latin2:
    return hx::text::dekoduj(TextLatin2NaWin1250(t), hx::text::KodovaStranka::Win1250);
  case KodovaStrankaDos::Kamenicky:
    return hx::text::dekoduj(TextKamenickyNaWin1250(t), hx::text::KodovaStranka::Win1250);
  case KodovaStrankaDos::Win1250:
    break;
  }
  return hx::text::dekoduj(t, hx::text::KodovaStranka::Win1250);
}

QStringList sloupce(const char *seznam) { return QString::fromLatin1(seznam).split(QLatin1Char(',')); }

// Turns source rows into rows of four tables. The constructor loads what the register already
// knows, radek() judges and gathers one patient at a time, and Dokonci() must be called at the end
// to send the unfinished batches. The settings are held by reference and must outlive the object.
class Radky {
public:
  Radky(const QSqlDatabase &db, const NastaveniPrevoduDbf &n)
      : m_n(n), m_znacka(ZnackaZdroje(n.zdroj)), m_id(db, QStringLiteral("Kartoteka")),
        m_kartoteka(db, QStringLiteral("Kartoteka"),
                    sloupce("id,rodCis,kodPoj,prijmeni,jmeno,titul,datNar,tUlice,tObec,tPSC,pohlavi,kontrolaPoj,prevod,prevodKlic")),
        m_evidence(db, QStringLiteral("KartotekaEvidence"), sloupce("pacId,pracoviste,zalKar,pece,prevod")),
        m_registrace(db, QStringLiteral("KartotekaRegistrace"),
                     sloupce("pacId,datz,datu,kodReg,kodICL,cisPojist,kodPoj,stavReg,prevod")),
        m_pojisteni(db, QStringLiteral("KartotekaPojisteni"), sloupce("pacId,datz,datu,cisPojist,kodPoj,prevod")) {
    // Codes are trimmed on both sides of the later comparison, so padding in either the list or
    // the source does not make a known insurer unknown.
    for (QSqlQuery q = hx::data::spust(db, QStringLiteral("select kodpoj from CisPojistovny")); q.next();)
      m_pojistovny.insert(q.value(0).toString().trimmed());
    // The register is read once: a table holds tens of thousands of patients, and a query for each would spend
    // the run on round trips. The rows the run writes join the sets as they are gathered.
    for (QSqlQuery q = hx::data::spust(db, QStringLiteral("select rodCis from Kartoteka where rodCis is not null")); q.next();)
      m_rodnaCisla.insert(q.value(0).toString());
    // Only keys under this source's marker are loaded, so a patient without a birth number is
    // compared with earlier runs of the same program and not with those of another one.
    for (QSqlQuery q = hx::data::spust(db, QStringLiteral("select prevodKlic from Kartoteka where prevod = ? and prevodKlic is not null"),
                                       {m_znacka});
         q.next();)
      m_klice.insert(q.value(0).toString());
    for (ZapisDavkou *z : {&m_kartoteka, &m_evidence, &m_registrace, &m_pojisteni})
      z->NastavPopisMista([](const MistoRadku &m) { return QStringLiteral("Tabulka %1, řádek %2").arg(m.soubor).arg(m.radek); });
  }

  void radek(const TabulkaDbf &t, int i, const QHash<QString, QString> &obce) {
    const Pole p = polaZdroje(m_n.zdroj);
    const bool jha = m_n.zdroj == ZdrojDbf::JHAmbulance;
    // The J.H.Ambulance table is narrowed to rows whose `OZS` is exactly "logop"; the others leave
    // no trace in the register.
    if (jha && QString::fromLatin1(t.text(i, "OZS")).trimmed() != QLatin1String("logop"))
      return;
    QString rc = QString::fromLatin1(t.text(i, p.rc)).trimmed();
    // Here the birth number may be written with a slash. "750101/1234" becomes "7501011234", the
    // form in which it is compared and stored.
    if (jha)
      rc = OdstranZnak(rc, QLatin1Char('/'));
    const QString pojRead = QString::fromLatin1(t.text(i, p.poj)).trimmed();
    const QString prijmeni = prevedeny(t.text(i, p.prijmeni), m_n.stranka).trimmed();
    const QString jmeno = prevedeny(t.text(i, p.jmeno), m_n.stranka).trimmed();
    const QString titul = prevedeny(t.text(i, p.titul), m_n.stranka).trimmed();
    const QString ulice = prevedeny(t.text(i, p.ulice), m_n.stranka).trimmed();
    QString obec;
    if (p.obec)
      obec = prevedeny(t.text(i, p.obec), m_n.stranka).trimmed();
    else if (const QString kod = QString::fromLatin1(t.text(i, "KODOBCE")).trimmed(); !kod.isEmpty())
      obec = obce.value(kod);
    // A row without a birth number is known again by what it holds, so that a second run does not repeat it.
    const QString klic = rc.isEmpty() ? QStringList{prijmeni, jmeno, ulice, obec}.join(QLatin1Char('|')) : QString();
    // A known patient is skipped entirely: the existing data are not updated, and no card,
    // registration or insurance row is added.
    if (rc.isEmpty() ? m_klice.contains(klic) : m_rodnaCisla.contains(rc))
      return;

    TDateTime datNar;
    // A birth number that cannot be decoded does not stop the row. The date is reset in case the
    // failed call left something in it, and the patient is stored without one.
    const bool dekodovano = !rc.isEmpty() && ZjistiDatumNarozeni(rc, datNar);
    if (!dekodovano)
      datNar = TDateTime();
    TDateTime dekodovane = datNar.isNull() ? TDateTime() : datNar.datePart();
    TDateTime narozeni = dekodovane;
    // The table's own date of birth overrides the decoded one, but only for the patient's row; the
    // start of insurance below still uses the date decoded from the birth number.
    if (jha && !t.datum(i, "DATNAR").isNull())
      narozeni = t.datum(i, "DATNAR");
    QString psc;
    // This source keeps the postal code as a number, where 0 means not filled; it must become
    // empty, or "0" would be stored as a code.
    if (jha) {
      const qint64 n = t.cislo(i, "PSC");
      psc = n ? QString::number(n) : QString();
    } else {
      psc = QString::fromLatin1(t.text(i, "PSC")).trimmed();
    }
    QString pohlavi;
    if (jha) {
      const QString s = QString::fromLatin1(t.text(i, "POHLAVI")).trimmed();
      // The source's "Z" is stored as "F"; any value other than "M" or "Z" is stored as NULL.
      pohlavi = s == QLatin1String("M") ? QStringLiteral("M") : s == QLatin1String("Z") ? QStringLiteral("F") : QString();
    }
    // With an unknown insurer the patient is still written, only without the code and without an
    // insurance period.
    const bool znamaPoj = m_pojistovny.contains(pojRead);
    const QString kodPoj = znamaPoj ? pojRead : QString();

    // The row number is counted from 1 for the message, so index 0 is reported as row 1. Deleted
    // rows are included in it.
    const MistoRadku m{t.nazev(), i + 1};
    const qint32 pacId = m_id.Dalsi();
    // The calls fill the columns in the order of the constructor's list, up to Konec, which closes
    // the row. Adding or moving a column means changing both places.
    m_kartoteka.Cele(pacId).TextNull(rc).TextNull(kodPoj).TextNull(prijmeni).TextNull(jmeno).TextNull(titul);
    m_kartoteka.Datum(narozeni).TextNull(ulice).TextNull(obec).TextNull(psc).TextNull(pohlavi).Cele(1).Text(m_znacka);
    m_kartoteka.TextNull(klic).Konec(m);
    if (rc.isEmpty())
      m_klice.insert(klic);
    else
      m_rodnaCisla.insert(rc);

    // Start of the card and of the registration by the source's rules.
    TDateTime zalKar, regOd, regDo, pojOd;
    bool registrace = false;
    // In Dent a single date, `ZAHAJREG`, opens the card, the registration and the insurance.
    // Without it there is no registration row, even when an end date is present; an empty
    // `KONECREG` means the registration is still open.
    if (m_n.zdroj == ZdrojDbf::Dent) {
      const TDateTime zahaj = t.datum(i, "ZAHAJREG");
      if (!zahaj.isNull()) {
        zalKar = regOd = pojOd = zahaj.datePart();
        registrace = true;
        const TDateTime konec = t.datum(i, "KONECREG");
        regDo = konec.isNull() ? TDateTime::openEnd() : konec;
      }
    } else if (m_n.zdroj == ZdrojDbf::Dentist) {
      const TDateTime prihlas = Datum(QString::fromLatin1(t.text(i, "PRIHLAS")).trimmed());
      const TDateTime odhlas = Datum(QString::fromLatin1(t.text(i, "ODHLAS")).trimmed());
      const TDateTime registr = Datum(QString::fromLatin1(t.text(i, "REGISTR")).trimmed());
      // In Dentist the card is opened only for a patient who signed on and has not signed off. The
      // insurance start takes the sign-on date in either case, and the registration depends on
      // `REGISTR` alone.
      if (!prihlas.isNull() && odhlas.isNull())
        zalKar = prihlas;
      pojOd = prihlas;
      if (!registr.isNull()) {
        registrace = true;
        regOd = registr;
        regDo = TDateTime::openEnd();
      }
    }
    // J.H.Ambulance patients get no card row and no registration. For the other two sources the
    // card row is written even without an opening date, and `pece` is then NULL instead of "1".
    if (m_n.zdroj != ZdrojDbf::JHAmbulance) {
      m_evidence.Cele(pacId).Text(m_n.pracoviste).Datum(zalKar);
      (zalKar.isNull() ? m_evidence.Null() : m_evidence.Text(u"1")).Text(m_znacka).Konec(m);
      if (registrace) {
        m_registrace.Cele(pacId).Datum(regOd).Datum(regDo).TextNull(m_n.registrator).TextNull(m_n.lekar).TextNull(rc);
        m_registrace.TextNull(kodPoj).Text(u"2").Text(m_znacka).Konec(m);
      }
    }
    if (znamaPoj) {
      // The start falls back from the source's date to the date of birth and then to 1 January
      // 1992. A patient without a sign-on date but born on 3 May 2001 is thus insured from that
      // day.
      if (pojOd.isNull())
        pojOd = dekodovane.isNull() ? TDateTime::fromDate(1992, 1, 1) : dekodovane;
      m_pojisteni.Cele(pacId).Datum(pojOd).Datum(TDateTime::openEnd()).TextNull(rc).Text(pojRead).Text(m_znacka).Konec(m);
    }
  }

  /// Writes what is still gathered, the patients before the rows that refer to them.
  void Dokonci() {
    for (ZapisDavkou *z : {&m_kartoteka, &m_evidence, &m_registrace, &m_pojisteni})
      z->Zapis();
  }

private:
  const NastaveniPrevoduDbf &m_n;
  QString m_znacka;
  QSet<QString> m_pojistovny;
  QSet<QString> m_rodnaCisla; ///< every birth number of the register
  QSet<QString> m_klice;      ///< the keys of the source's patients without a birth number
  NovaId m_id;
  ZapisDavkou m_kartoteka, m_evidence, m_registrace, m_pojisteni;
};

} // namespace

VysledekPrevodu ProvedPrevodDbf(const QSqlDatabase &db, const NastaveniPrevoduDbf &n, ProtokolPrevodu &protokol) {
  const QDir adr(n.adresar);
  return ProvedVTransakci(db, protokol, adr.filePath(QStringLiteral("protokol.txt")), [&] {
    // The deletion has to come before `Radky` is created, whose constructor reads the known
    // patients. In the opposite order the deleted patients would still count as present and would
    // not be taken over again.
    if (n.smazat)
      SmazKartotekuPrevodu(db, ZnackaZdroje(n.zdroj));
    protokol.Pridej(QStringLiteral("Kartotéka"));
    TabulkaDbf pacienti(adr.filePath(TabulkaPacientu(n.zdroj)));
    QHash<QString, QString> obce;
    if (n.zdroj == ZdrojDbf::JHAmbulance) {
      // The town table is read whole before the patients, since their rows hold only codes. Rows
      // marked as deleted are left out, and for a repeated code the last name holds.
      TabulkaDbf bydliste(adr.filePath(QStringLiteral("BYDLISTE.DBF")));
      for (int i = 0; i < bydliste.pocet(); ++i)
        if (!bydliste.smazany(i))
          obce.insert(QString::fromLatin1(bydliste.text(i, "KOD")).trimmed(), prevedeny(bydliste.text(i, "NAZEVOBCE"), n.stranka).trimmed());
    }
    Radky radky(db, n);
    int citac = 0;
    for (int i = 0; i < pacienti.pocet(); ++i) {
      if (pacienti.smazany(i))
        continue;
      // The count leaves out deleted rows but includes patients skipped as known, so it can differ
      // both from the row number in an error message and from the number of patients written. The
      // first progress replaces the title "Kartotéka".
      protokol.NahradPosledni(QStringLiteral("Kartotéka - import položky: ") + QString::number(++citac));
      radky.radek(pacienti, i, obce);
    }
    // Sends the last, incomplete batches. It has to happen inside this function, before the
    // transaction is committed.
    radky.Dokonci();
  });
}

} // namespace hx::prevzeti
