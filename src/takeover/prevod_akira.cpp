// The take-over from Akira2, a MySQL database.
#include "takeover/prevod_akira.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"
#include "takeover/soubory_dos.h"
#include "takeover/zdroj_mysql.h"

#include <QtCore/QDir>
#include <QtCore/QTime>
#include <QtSql/QSqlQuery>

namespace hx::prevzeti {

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
  for (const auto &e : entity)
    t.replace(QLatin1String(e.entita), QString::fromUtf8(e.pismeno), Qt::CaseSensitive);
  return t;
}

bool JeMakroPrevzate(qint64 id) {
  static const std::pair<qint64, qint64> rozsahy[] = {{4, 14}, {25, 25}, {33, 59}, {76, 77}, {84, 108}, {115, 125}, {134, 165}};
  for (const auto &[od, do_] : rozsahy)
    if (id >= od && id <= do_)
      return true;
  return false;
}

namespace {

const QString kZnacka = QStringLiteral("AKIRA2");

QVariant text(const QString &t, int delka) {
  return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t.left(delka));
}
QVariant datum(TDateTime d) { return d.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(d.toDateTime()); }
QString cas() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")); }

class Beh {
public:
  Beh(const QSqlDatabase &db, ZdrojMySql &zdroj, const NastaveniPrevoduAkira &n, ProtokolPrevodu &p)
      : m_db(db), m_zdroj(zdroj), m_n(n), m_p(p) {}

  /// A patient by birth number, else by the source's key; 0 when neither finds one.
  qint32 najdi(const QString &rc, qint64 klic) {
    if (!rc.isEmpty()) {
      QSqlQuery q = hx::data::spust(m_db, QStringLiteral("select id from Kartoteka where rodCis = ? order by id limit 1"), {rc});
      if (q.next())
        return q.value(0).toInt();
    }
    if (klic) {
      QSqlQuery q = hx::data::spust(m_db, QStringLiteral("select id from Kartoteka where akira2_ID_patients = ? order by id limit 1"),
                                    {klic});
      if (q.next())
        return q.value(0).toInt();
    }
    return 0;
  }

  QSqlQuery zapis(const char *tabulka, qint64 klic, const QString &sql, const QVariantList &h) {
    try {
      return hx::data::spust(m_db, sql, h);
    } catch (const EHX_Databaze &e) {
      throw ChybaSouboruDos(QStringLiteral("Zdrojový záznam s klíčem %1: databáze odmítla zápis do tabulky %2: %3")
                                .arg(klic)
                                .arg(QLatin1String(tabulka), e.zprava()));
    }
  }

  void prubeh(const QString &slovo, int n, int krokCasu, int krok) {
    if (krokCasu && (n - 1) % krokCasu == 0) {
      m_p.Pridej(cas());
      m_p.Pridej(QString());
    }
    if ((n - 1) % krok == 0)
      m_p.NahradPosledni(slovo + QStringLiteral(" - import položky: ") + QString::number(n));
  }

  void kartoteka() {
    int n = 0;
    m_zdroj.Dotaz(QStringLiteral("select akira2_patients.* from akira2_patients"), [&](const RadekMySql &r) {
      prubeh(QStringLiteral("Kartotéka"), ++n, 5000, 100);
      const qint64 klic = r.cislo("ID_patients");
      const QString rc = r.text("birth_ID").trimmed();
      const QString prijmeni = r.text("surname").trimmed(), jmeno = r.text("name").trimmed();
      if (r.cislo("used_ssa") == 0 || prijmeni.isEmpty() || jmeno.isEmpty())
        return;
      // A patient without a birth number is known again by the source's key.
      if (najdi(rc, klic))
        return;
      const QString pojRead = r.text("health_insurence").trimmed();
      bool cislem = false;
      pojRead.toInt(&cislem);
      const QString kodPoj = pojRead.size() == 3 && cislem && JeCiselnyText(pojRead) ? pojRead : QString();
      QString poznamka = r.text("compliments");
      const QString stiznost = r.text("complaint");
      if (!poznamka.isEmpty() && !stiznost.isEmpty())
        poznamka += QStringLiteral("\r\n") + stiznost;
      else if (poznamka.isEmpty())
        poznamka = stiznost;
      QString skupina;
      m_zdroj.Dotaz(QStringLiteral("select * from akira2_rel_patients_ipsa left join akira2_ipsa on akira2_ipsa.ID_ipsa = "
                                   "akira2_rel_patients_ipsa.id_ipsa where id_patient = %1 and akira2_rel_patients_ipsa.active = 1 "
                                   " and used_ssa = 1 order by id desc limit 1")
                        .arg(klic),
                    [&](const RadekMySql &g) { skupina = g.text("name_cz"); });
      QSqlQuery nova = zapis(
          "Kartoteka", klic,
          QStringLiteral("insert into Kartoteka (prijmeni, jmeno, rodCis, kodPoj, datNar, tObec, tUlice, tPSC, titul, titulZa, "
                         "tTelefon, tEmail, interniPoznamka, akira2_ID_patients, akira2_ID_card, prevod) values (?, ?, ?, ?, ?, ?, ?, "
                         "?, ?, ?, ?, ?, ?, ?, ?, ?) returning id"),
          {text(prijmeni, 50), text(jmeno, 50), text(rc, 10), rc.isEmpty() ? text({}, 3) : text(kodPoj, 3), datum(r.datum("date_of_birth")),
           text(r.text("city"), 50), text(r.text("address"), 50), text(r.text("post_code"), 20), text(r.text("degree_before_name"), 40),
           text(r.text("degree_after_name"), 40), text(r.text("tel"), 30), text(r.text("mail"), 50), text(poznamka, 400), klic,
           text(r.text("ID_card"), 50), kZnacka});
      nova.next();
      const qint32 pacId = nova.value(0).toInt();
      if (!rc.isEmpty() && !kodPoj.isEmpty())
        zapis("KartotekaPojisteni", klic,
              QStringLiteral("insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, prevod) values (?, ?, ?, ?, ?, ?)"),
              {pacId, TDateTime::fromDate(1992, 1, 1).toDateTime(), TDateTime::openEnd().toDateTime(), rc, kodPoj, kZnacka});
      zapis("KartotekaEvidence", klic,
            QStringLiteral("insert into KartotekaEvidence (pacId, pracoviste, pece, zalKar, poznamka, skupina, prevod) values "
                           "(?, ?, '2', ?, ?, ?, ?)"),
            {pacId, m_n.pracoviste, datum(r.datum("date_of_create")), text(r.text("other_notes"), 100000), text(skupina, 20), kZnacka});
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
    sql += QStringLiteral(" order by akira2_visit.date desc");
    int n = 0;
    m_zdroj.Dotaz(sql, [&](const RadekMySql &r) {
      prubeh(QStringLiteral("Dekurs"), ++n, 5000, 100);
      const qint64 id = r.cislo("ID");
      const QString textDekurs = PrevedHTMLNaText(r.text("report"));
      const qint32 pacId = najdi(r.text("birth_ID").trimmed(), r.cislo("patient_id"));
      if (!pacId || r.cislo("used_ssa") == 0)
        return;
      if (hx::data::spust(m_db, QStringLiteral("select 1 from Dekursy where akira2_visit_ID = ? limit 1"), {id}).next())
        return;
      const QString hlavni = r.text("master_diagnose_code").trimmed();
      zapis("Dekursy", id,
            QStringLiteral("insert into Dekursy (pacId, pracoviste, datDekurs, textDekurs, dia1, dia2, akira2_visit_ID, "
                           "akira2_visit_report, akira2_editingUser_ID, prevod) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {pacId, m_n.pracoviste, datum(r.datum("date")), textDekurs, text(hlavni, 5), text(r.text("slave_diagnose_code").trimmed(), 5), id,
             textDekurs, r.jeNull("editingUser") ? QVariant(QMetaType::fromType<qint64>()) : QVariant(r.cislo("editingUser")), kZnacka});
      // The visits come newest first: the card's basic diagnosis is the newest visit's master diagnosis.
      if (!hlavni.isEmpty())
        zapis("KartotekaEvidence", id,
              QStringLiteral("update KartotekaEvidence set dia = ? where pacId = ? and pracoviste = ? and (dia is null or dia = '')"),
              {hlavni.left(5), pacId, m_n.pracoviste});
    });
  }

  void vzory() {
    int n = 0;
    m_zdroj.Dotaz(QStringLiteral("select * from akira2_macros"), [&](const RadekMySql &r) {
      prubeh(QStringLiteral("Textové vzory"), ++n, 0, 10);
      const qint64 id = r.cislo("ID_macros");
      if (!JeMakroPrevzate(id))
        return;
      if (hx::data::spust(m_db, QStringLiteral("select 1 from TextoveVzory where akira2_ID_macros = ? limit 1"), {id}).next())
        return;
      zapis("TextoveVzory", id,
            QStringLiteral("insert into TextoveVzory (vychozi, platnost, nazev, textVzor, akira2_ID_macros, akira2_text_cz, prevod) "
                           "values (0, 0, ?, ?, ?, ?, ?)"),
            {text(r.text("name_cz"), 80), PrevedHTMLNaText(r.text("text_cz")), id, r.text("text_cz"), kZnacka});
    });
  }

  void skupiny() {
    int n = 0;
    m_zdroj.Dotaz(QStringLiteral("select * from akira2_ipsa where used_ssa = 1 and ID_ipsa in (select ID_ipsa from "
                                 "akira2_rel_patients_ipsa where active = 1)"),
                  [&](const RadekMySql &r) {
                    prubeh(QStringLiteral("Skupiny pacientů"), ++n, 0, 10);
                    const QString nazev = r.text("name_cz");
                    if (hx::data::spust(m_db, QStringLiteral("select 1 from CisSkupinyPacientu where pracoviste is null and kod = ?"),
                                        {nazev.left(20)})
                            .next())
                      return;
                    zapis("CisSkupinyPacientu", r.cislo("ID_ipsa"),
                          QStringLiteral("insert into CisSkupinyPacientu (kod, naz, prevod) values (?, ?, ?)"),
                          {nazev.left(20), text(nazev, 30), kZnacka});
                  });
  }

private:
  QSqlDatabase m_db;
  ZdrojMySql &m_zdroj;
  const NastaveniPrevoduAkira &m_n;
  ProtokolPrevodu &m_p;
};

} // namespace

VysledekPrevodu ProvedPrevodAkira(const QSqlDatabase &db, ZdrojMySql &zdroj, const NastaveniPrevoduAkira &n,
                                  ProtokolPrevodu &protokol) {
  return ProvedVTransakci(db, protokol, n.protokol, [&] {
    Beh beh(db, zdroj, n, protokol);
    auto sekce = [&](bool importovat, bool smazat, const std::function<void()> &mazani, const char *titulek,
                     const std::function<void()> &prace) {
      if (!importovat)
        return;
      if (smazat)
        mazani();
      protokol.Pridej(cas());
      protokol.Pridej(QString::fromUtf8(titulek));
      prace();
    };
    auto smaz = [&](const char *tabulka) {
      hx::data::spust(db, QStringLiteral("delete from %1 where prevod = ?").arg(QLatin1String(tabulka)), {kZnacka});
    };
    sekce(n.kartoteka, n.smazatKartoteku, [&] { SmazKartotekuPrevodu(db, kZnacka); }, "Kartotéka", [&] { beh.kartoteka(); });
    sekce(n.dekursy, n.smazatDekursy, [&] { smaz("Dekursy"); }, "Dekurs", [&] { beh.dekursy(); });
    sekce(n.vzory, n.smazatVzory, [&] { smaz("TextoveVzory"); }, "Textové vzory", [&] { beh.vzory(); });
    sekce(n.skupiny, n.smazatSkupiny, [&] { smaz("CisSkupinyPacientu"); }, "Skupiny pacientů", [&] { beh.skupiny(); });
  });
}

} // namespace hx::prevzeti
