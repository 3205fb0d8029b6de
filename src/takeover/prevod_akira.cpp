// The take-over from Akira2, a MySQL database.
#include "takeover/prevod_akira.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"
#include "takeover/soubory_dos.h"
#include "takeover/zapis_davkou.h"
#include "takeover/zdroj_mysql.h"

#include <QtCore/QDir>
#include <QtCore/QTime>
#include <QtSql/QSqlQuery>

#include <optional>

namespace hx::prevzeti {

// Works by plain replacement in a fixed order, not by parsing. The forms with an apostrophe come
// before the bare tags, since removing "<p>" first would leave the apostrophe behind. For example,
// "'<p>Bolest<br>zad</p>'" becomes "Bolest", CR LF, "zad". Markup that is not listed, such as a
// tag with attributes, stays in the text as it is.
QString PrevedHTMLNaText(const QString &html) {
  QString t = html;
  for (const char *co : {"'<p>", "</p>'", "<p>", "</p>", "<strong>", "</strong>"})
    t.replace(QLatin1String(co), QString(), Qt::CaseInsensitive);
  for (const char *co : {"<br>", "<br/>", "<br />"})
    t.replace(QLatin1String(co), QStringLiteral("\r\n"), Qt::CaseInsensitive);
  for (const char *co : {"&nbsp;", "&emsp;"})
    t.replace(QLatin1String(co), QString(), Qt::CaseInsensitive);
  static const struct {
    const char *entita;
    const char *pismeno;
  } entity[] = {{"&aacute;", "á"}, {"&auml;", "ä"},   {"&Aacute;", "Á"}, {"&Auml;", "Ä"},   {"&eacute;", "é"}, {"&euml;", "ë"},
                {"&Eacute;", "É"}, {"&Euml;", "Ë"},   {"&iacute;", "í"}, {"&iuml;", "ï"},   {"&Iacute;", "Í"}, {"&Iuml;", "Ï"},
                {"&oacute;", "ó"}, {"&ouml;", "ö"},   {"&Oacute;", "Ó"}, {"&Ouml;", "Ö"},   {"&uacute;", "ú"}, {"&Uuml;", "Ü"},
                {"&Uacute;", "Ú"}, {"&uuml;", "ü"},   {"&yacute;", "ý"}, {"&Yacute;", "Ý"}, {"&Scaron;", "Š"}, {"&scaron;", "š"}};
  // Entities are matched by exact case, unlike the tags above, because "&aacute;" and "&Aacute;"
  // stand for different letters.
  for (const auto &e : entity)
    t.replace(QLatin1String(e.entita), QString::fromUtf8(e.pismeno), Qt::CaseSensitive);
  return t;
}

// Both ends of a range belong to it: 14 is taken and 15 is not, and {25, 25} admits the single key
// 25. The keys are those of the source's table akira2_macros, so the list holds only for that
// numbering.
bool JeMakroPrevzate(qint64 id) {
  static const std::pair<qint64, qint64> rozsahy[] = {{4, 14}, {25, 25}, {33, 59}, {76, 77}, {84, 108}, {115, 125}, {134, 165}};
  for (const auto &[od, do_] : rozsahy)
    if (id >= od && id <= do_)
      return true;
  return false;
}

namespace {

// Written to the column `prevod` of every inserted row and used as the condition of the deletions.
// If it changed, a later run would no longer find the rows written under the old value.
const QString kZnacka = QStringLiteral("AKIRA2");

// An empty text becomes a NULL of the string type, so missing source values do not end up as empty
// strings. A longer one is cut to `delka` characters without any message.
QVariant text(const QString &t, int delka) {
  return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t.left(delka));
}
QVariant datum(TDateTime d) { return d.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(d.toDateTime()); }
QString cas() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")); }

QStringList sloupce(const char *seznam) { return QString::fromLatin1(seznam).split(QLatin1Char(',')); }

// The key travels in the field `soubor`, which for the file-based take-overs holds a table's name.
// The row number is left at 0 and is not shown.
QString popisMista(const MistoRadku &m) { return QStringLiteral("Zdrojový záznam s klíčem %1").arg(m.soubor); }

/// The source's key of a row, where a refused row's message names it.
MistoRadku mistoZaznamu(qint64 klic) { return MistoRadku{QString::number(klic), 0}; }

// Holds one run over the source. Each section method reads source rows through a callback, skips
// those already present and gathers the rest in the batch writers; Dokonci then sends what
// remains. The sections share the patient index, so visits can find patients gathered in the same
// run. Settings, source and protocol are kept by reference and must outlive the object.
class Beh {
public:
  Beh(const QSqlDatabase &db, ZdrojMySql &zdroj, const NastaveniPrevoduAkira &n, ProtokolPrevodu &p)
      : m_db(db), m_zdroj(zdroj), m_n(n), m_p(p), m_id(db, QStringLiteral("Kartoteka")),
        m_kartoteka(db, QStringLiteral("Kartoteka"),
                    sloupce("id,prijmeni,jmeno,rodCis,kodPoj,datNar,tObec,tUlice,tPSC,titul,titulZa,tTelefon,tEmail,"
                            "interniPoznamka,akira2_ID_patients,akira2_ID_card,prevod")),
        m_pojisteni(db, QStringLiteral("KartotekaPojisteni"), sloupce("pacId,datz,datu,cisPojist,kodPoj,prevod")),
        m_evidence(db, QStringLiteral("KartotekaEvidence"), sloupce("pacId,pracoviste,pece,zalKar,poznamka,skupina,prevod")),
        m_dekursy(db, QStringLiteral("Dekursy"),
                  sloupce("pacId,pracoviste,datDekurs,textDekurs,dia1,dia2,akira2_visit_ID,akira2_visit_report,"
                          "akira2_editingUser_ID,prevod")),
        m_vzory(db, QStringLiteral("TextoveVzory"), sloupce("vychozi,platnost,nazev,textVzor,akira2_ID_macros,akira2_text_cz,prevod")),
        m_skupiny(db, QStringLiteral("CisSkupinyPacientu"), sloupce("kod,naz,prevod")),
        m_diagnozy(db, QStringLiteral("KartotekaEvidence"), QStringLiteral("(?::integer, ?::varchar, ?::varchar)"), [](const QString &radky) {
          // The diagnosis goes into existing cards, so this writer builds an update instead of an
          // insert. The condition on an empty `dia` keeps a diagnosis that the card already has,
          // and the card must belong to the same `pracoviste`.
          return QStringLiteral("update KartotekaEvidence e set dia = v.dia from (values %1) v (pacId, dia, pracoviste) where "
                                "e.pacId = v.pacId and e.pracoviste = v.pracoviste and (e.dia is null or e.dia = '')")
              .arg(radky);
        }) {
    for (ZapisDavkou *z : zapisy())
      z->NastavPopisMista(popisMista);
  }

  /// A patient by birth number, else by the source's key; 0 when neither finds one. The register is read once,
  /// at the first question, after the deletions; the run's own patients join it as they are gathered.
  qint32 najdi(const QString &rc, qint64 klic) {
    // Reading is put off until the first question because the object is created before the
    // sections run their deletions. Read in the constructor, the index would still offer patients
    // that are deleted afterwards.
    if (!m_pacienti) {
      m_pacienti.emplace();
      // Rows come with the highest id first and a repeated insert replaces the value, so when two
      // patients share a birth number or a source key, the lowest id wins.
      for (QSqlQuery q = hx::data::spust(m_db, QStringLiteral("select rodCis, akira2_ID_patients, id from Kartoteka where rodCis is not "
                                                              "null or akira2_ID_patients is not null order by id desc"));
           q.next();) {
        if (!q.value(0).isNull())
          m_pacienti->podleRc.insert(q.value(0).toString(), q.value(2).toInt());
        if (!q.value(1).isNull())
          m_pacienti->podleKlice.insert(q.value(1).toLongLong(), q.value(2).toInt());
      }
    }
    // The birth number takes precedence; an unknown one falls through to the key. Zero doubles as
    // "not found" and as "no key", so neither a patient's id nor a usable source key may be 0.
    if (!rc.isEmpty())
      if (const qint32 id = m_pacienti->podleRc.value(rc, 0))
        return id;
    if (klic)
      return m_pacienti->podleKlice.value(klic, 0);
    return 0;
  }

  /// Writes what a section gathered, the patients before the rows that refer to them.
  void Dokonci() {
    for (ZapisDavkou *z : zapisy())
      z->Zapis();
  }

  // `n` counts from 1. With steps 5000 and 100, the time is added at rows 1 and 5001 and the
  // progress is rewritten at 1, 101, 201 and so on. The empty line added after the time is the one
  // the progress then replaces; without it the time would be overwritten. A `krokCasu` of 0 turns
  // the times off, and the progress then replaces the section's title.
  void prubeh(const QString &slovo, int n, int krokCasu, int krok) {
    if (krokCasu && (n - 1) % krokCasu == 0) {
      m_p.Pridej(cas());
      m_p.Pridej(QString());
    }
    if ((n - 1) % krok == 0)
      m_p.NahradPosledni(slovo + QStringLiteral(" - import položky: ") + QString::number(n));
  }

  void kartoteka() {
    // The patients' latest groups, read at once: the newest active link of each patient to a group in use.
    QHash<qint64, QString> skupiny;
    // The links come newest first and only the first one met for a patient is kept, so dropping
    // the descending order would change which group the card gets.
    m_zdroj.Dotaz(QStringLiteral("select * from akira2_rel_patients_ipsa left join akira2_ipsa on akira2_ipsa.ID_ipsa = "
                                 "akira2_rel_patients_ipsa.id_ipsa where akira2_rel_patients_ipsa.active = 1 "
                                 " and used_ssa = 1 order by id desc"),
                  [&](const RadekMySql &g) {
                    if (!g.jeNull("id_patient") && !skupiny.contains(g.cislo("id_patient")))
                      skupiny.insert(g.cislo("id_patient"), g.text("name_cz"));
                  });
    int n = 0;
    m_zdroj.Dotaz(QStringLiteral("select akira2_patients.* from akira2_patients"), [&](const RadekMySql &r) {
      // Counted before the row is examined, so the protocol shows source rows read, not patients
      // written.
      prubeh(QStringLiteral("Kartotéka"), ++n, 5000, 100);
      const qint64 klic = r.cislo("ID_patients");
      const QString rc = r.text("birth_ID").trimmed();
      const QString prijmeni = r.text("surname").trimmed(), jmeno = r.text("name").trimmed();
      // Rows with `used_ssa` 0 and rows lacking a surname or a first name are passed over without
      // a message. Visits of such a patient are then skipped too, unless the register already
      // knows the patient.
      if (r.cislo("used_ssa") == 0 || prijmeni.isEmpty() || jmeno.isEmpty())
        return;
      // A patient without a birth number is known again by the source's key.
      if (najdi(rc, klic))
        return;
      const QString pojRead = r.text("health_insurence").trimmed();
      bool cislem = false;
      pojRead.toInt(&cislem);
      // The insurance code is kept only when it has three characters and passes both number
      // checks; toInt alone would accept "-11" as well. Anything else becomes empty and is stored
      // as NULL, while the patient is still taken over.
      const QString kodPoj = pojRead.size() == 3 && cislem && JeCiselnyText(pojRead) ? pojRead : QString();
      // The two source notes share one column: both present are joined by a line break, otherwise
      // the one that is filled is used. The result is cut to 400 characters when stored.
      QString poznamka = r.text("compliments");
      const QString stiznost = r.text("complaint");
      if (!poznamka.isEmpty() && !stiznost.isEmpty())
        poznamka += QStringLiteral("\r\n") + stiznost;
      else if (poznamka.isEmpty())
        poznamka = stiznost;
      const QString skupina = skupiny.value(klic);
      const MistoRadku m = mistoZaznamu(klic);
      // The id is assigned here rather than by the insert, so the insurance and card rows can
      // refer to the patient while all of them are still waiting in their batches.
      const qint32 pacId = m_id.Dalsi();
      // The values follow the order of the column list given in the constructor; a change to one
      // needs the same change in the other. The insurance code is left NULL for a patient without
      // a birth number.
      m_kartoteka.Pridej({pacId, text(prijmeni, 50), text(jmeno, 50), text(rc, 10), rc.isEmpty() ? text({}, 3) : text(kodPoj, 3),
                          datum(r.datum("date_of_birth")), text(r.text("city"), 50), text(r.text("address"), 50),
                          text(r.text("post_code"), 20), text(r.text("degree_before_name"), 40), text(r.text("degree_after_name"), 40),
                          text(r.text("tel"), 30), text(r.text("mail"), 50), text(poznamka, 400), klic, text(r.text("ID_card"), 50),
                          kZnacka},
                         m);
      // The index exists by now because najdi was called above for this row. The new patient is
      // added at once, as the database may not hold the row yet; a second source row with the same
      // birth number is therefore skipped, and the visits can find the patient.
      if (!rc.isEmpty())
        m_pacienti->podleRc.insert(rc.left(10), pacId);
      m_pacienti->podleKlice.insert(klic, pacId);
      // An insurance period needs both the birth number, which serves as the insured person's
      // number, and an accepted code. It runs from 1 January 1992 to the open end.
      if (!rc.isEmpty() && !kodPoj.isEmpty())
        m_pojisteni.Pridej({pacId, TDateTime::fromDate(1992, 1, 1).toDateTime(), TDateTime::openEnd().toDateTime(), rc, kodPoj, kZnacka},
                           m);
      // The group is cut to 20 characters exactly as skupiny() cuts its codes, so the card's value
      // matches the code written there. A patient without a group gets NULL.
      m_evidence.Pridej({pacId, m_n.pracoviste, QStringLiteral("2"), datum(r.datum("date_of_create")), text(r.text("other_notes"), 100000),
                         text(skupina, 20), kZnacka},
                        m);
    });
  }

  void dekursy() {
    QString sql = QStringLiteral(
        "select akira2_visit.*, akira2_patients.birth_ID, akira2_diagnoses_master.code as master_diagnose_code, "
        "akira2_diagnoses_slave.code as slave_diagnose_code from akira2_visit left join akira2_patients on "
        "akira2_visit.patient_id = akira2_patients.id_patients left join akira2_diagnoses as akira2_diagnoses_master on "
        "akira2_diagnoses_master.ID_diagnoses = akira2_visit.master_diagnose left join akira2_diagnoses AS akira2_diagnoses_slave "
        "on akira2_diagnoses_slave.ID_diagnoses = akira2_visit.slave_diagnose");
    if (m_n.pouzeRok)
      sql += QStringLiteral(" where year(akira2_visit.date) = %1").arg(m_n.rok);
    // The order matters for the diagnoses below, not only for the writing: the first visit met for
    // a patient has to be the newest one. With the year filter on, that means the newest visit of
    // that year.
    sql += QStringLiteral(" order by akira2_visit.date desc");
    // The visits earlier runs took over, read once, after the deletion.
    QSet<qint64> prevzate;
    for (QSqlQuery q = hx::data::spust(m_db, QStringLiteral("select akira2_visit_ID from Dekursy where akira2_visit_ID is not null"));
         q.next();)
      prevzate.insert(q.value(0).toLongLong());
    int n = 0;
    m_zdroj.Dotaz(sql, [&](const RadekMySql &r) {
      prubeh(QStringLiteral("Dekurs"), ++n, 5000, 100);
      const qint64 id = r.cislo("ID");
      const QString textDekurs = PrevedHTMLNaText(r.text("report"));
      // The patient may come from this run or from the register as it was. Visits whose patient is
      // found neither by birth number nor by key are left out.
      const qint32 pacId = najdi(r.text("birth_ID").trimmed(), r.cislo("patient_id"));
      if (!pacId || r.cislo("used_ssa") == 0)
        return;
      if (prevzate.contains(id))
        return;
      // Remembering the id also covers repetition within the run, for instance if a join returned
      // the same visit twice.
      prevzate.insert(id);
      const QString hlavni = r.text("master_diagnose_code").trimmed();
      // The converted report is stored in two columns, `textDekurs` and `akira2_visit_report`. The
      // id kept in `akira2_visit_ID` is what the next run reads to recognise the visit.
      m_dekursy.Pridej({pacId, m_n.pracoviste, datum(r.datum("date")), textDekurs, text(hlavni, 5),
                        text(r.text("slave_diagnose_code").trimmed(), 5), id, textDekurs,
                        r.jeNull("editingUser") ? QVariant(QMetaType::fromType<qint64>()) : QVariant(r.cislo("editingUser")), kZnacka},
                       mistoZaznamu(id));
      // The visits come newest first: the card's basic diagnosis is the newest visit's master diagnosis, so only a
      // patient's first visit with one counts (the later ones would find the diagnosis set).
      if (!hlavni.isEmpty() && !m_sDiagnozou.contains(pacId)) {
        m_sDiagnozou.insert(pacId);
        // At most one row per patient may be gathered: with two rows for the same card in one
        // batch, PostgreSQL's update from a list would take an unspecified one of them.
        m_diagnozy.Pridej({pacId, hlavni.left(5), m_n.pracoviste}, mistoZaznamu(id));
      }
    });
  }

  void vzory() {
    QSet<qint64> prevzate;
    for (QSqlQuery q = hx::data::spust(m_db, QStringLiteral("select akira2_ID_macros from TextoveVzory where akira2_ID_macros is not null"));
         q.next();)
      prevzate.insert(q.value(0).toLongLong());
    int n = 0;
    m_zdroj.Dotaz(QStringLiteral("select * from akira2_macros"), [&](const RadekMySql &r) {
      prubeh(QStringLiteral("Textové vzory"), ++n, 0, 10);
      const qint64 id = r.cislo("ID_macros");
      if (!JeMakroPrevzate(id))
        return;
      if (prevzate.contains(id))
        return;
      prevzate.insert(id);
      // The macro is kept both as converted text and in its source form with HTML, the latter in
      // `akira2_text_cz`.
      m_vzory.Pridej({0, 0, text(r.text("name_cz"), 80), PrevedHTMLNaText(r.text("text_cz")), id, r.text("text_cz"), kZnacka},
                     mistoZaznamu(id));
    });
  }

  void skupiny() {
    QSet<QString> kody;
    for (QSqlQuery q = hx::data::spust(m_db, QStringLiteral("select kod from CisSkupinyPacientu where pracoviste is null")); q.next();)
      kody.insert(q.value(0).toString());
    int n = 0;
    m_zdroj.Dotaz(QStringLiteral("select * from akira2_ipsa where used_ssa = 1 and ID_ipsa in (select ID_ipsa from "
                                 "akira2_rel_patients_ipsa where active = 1)"),
                  [&](const RadekMySql &r) {
                    prubeh(QStringLiteral("Skupiny pacientů"), ++n, 0, 10);
                    const QString nazev = r.text("name_cz");
                    // The group's code is the first 20 characters of its name, so two names that
                    // agree in those 20 give one group. The codes already present are limited to
                    // groups with no `pracoviste`, whichever way they were created.
                    if (kody.contains(nazev.left(20)))
                      return;
                    kody.insert(nazev.left(20));
                    m_skupiny.Pridej({nazev.left(20), text(nazev, 30), kZnacka}, mistoZaznamu(r.cislo("ID_ipsa")));
                  });
  }

private:
  // The order is that of the writing: patients first, then the rows that refer to them, and the
  // diagnosis update last, after the cards it changes. A new writer has to be listed here,
  // otherwise its remaining rows are not sent and its messages lack the place.
  QList<ZapisDavkou *> zapisy() { return {&m_kartoteka, &m_pojisteni, &m_evidence, &m_dekursy, &m_vzory, &m_skupiny, &m_diagnozy}; }

  struct Pacienti {
    QHash<QString, qint32> podleRc;
    QHash<qint64, qint32> podleKlice;
  };

  QSqlDatabase m_db;
  ZdrojMySql &m_zdroj;
  const NastaveniPrevoduAkira &m_n;
  ProtokolPrevodu &m_p;
  std::optional<Pacienti> m_pacienti;
  QSet<qint32> m_sDiagnozou; ///< patients whose card got its diagnosis from a visit of this run
  NovaId m_id;
  ZapisDavkou m_kartoteka, m_pojisteni, m_evidence, m_dekursy, m_vzory, m_skupiny, m_diagnozy;
};

} // namespace

VysledekPrevodu ProvedPrevodAkira(const QSqlDatabase &db, ZdrojMySql &zdroj, const NastaveniPrevoduAkira &n,
                                  ProtokolPrevodu &protokol) {
  // All sections share one transaction, so an error in a late section also takes back the
  // deletions and the rows of the earlier ones.
  return ProvedVTransakci(db, protokol, n.protokol, [&] {
    Beh beh(db, zdroj, n, protokol);
    // A section deletes first, then reads and gathers, then flushes. The deletion must precede
    // `prace`, because the sections read the existing keys at their start and would skip rows that
    // were about to go. The flush lets the following section find the rows in the database. Asking
    // for a deletion without the import does nothing.
    auto sekce = [&](bool importovat, bool smazat, const std::function<void()> &mazani, const char *titulek,
                     const std::function<void()> &prace) {
      if (!importovat)
        return;
      if (smazat)
        mazani();
      protokol.Pridej(cas());
      protokol.Pridej(QString::fromUtf8(titulek));
      prace();
      beh.Dokonci();
    };
    // A table name cannot be a bound parameter, so it is put into the statement's text; the names
    // come from the literals below. The marker is bound.
    auto smaz = [&](const char *tabulka) {
      hx::data::spust(db, QStringLiteral("delete from %1 where prevod = ?").arg(QLatin1String(tabulka)), {kZnacka});
    };
    // Patients go first because the visits are assigned by looking them up. Their deletion uses
    // the shared function, since rows of other tables depend on them, while the other sections
    // clear a single table by the marker.
    sekce(n.kartoteka, n.smazatKartoteku, [&] { SmazKartotekuPrevodu(db, kZnacka); }, "Kartotéka", [&] { beh.kartoteka(); });
    sekce(n.dekursy, n.smazatDekursy, [&] { smaz("Dekursy"); }, "Dekurs", [&] { beh.dekursy(); });
    sekce(n.vzory, n.smazatVzory, [&] { smaz("TextoveVzory"); }, "Textové vzory", [&] { beh.vzory(); });
    sekce(n.skupiny, n.smazatSkupiny, [&] { smaz("CisSkupinyPacientu"); }, "Skupiny pacientů", [&] { beh.skupiny(); });
  });
}

} // namespace hx::prevzeti
