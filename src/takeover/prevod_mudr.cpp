// The take-over from MUDr DOS, whose data lie in Paradox tables.
#include "takeover/prevod_mudr.h"

#include "core/common/HX_U_FCE_RC.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "takeover/skript_pascal.h"
#include "takeover/soubory_dos.h"
#include "takeover/tabulka_paradox.h"
#include "takeover/zapis_davkou.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <optional>

namespace hx::prevzeti {

// Copies patients, visit notes, vaccinations and examinations from four Paradox tables into the
// register database, as rows carrying one common mark. ProvedPrevodMudr deletes earlier rows when
// asked, then builds one Beh, whose passes run in a fixed order, patients first, because the later
// passes find their patient by birth number in a map the first pass extends. The passes gather
// rows in batch writers, and Dokonci must be called last to write what still waits. A source key
// stored with notes, vaccinations and examinations lets a repeated run skip rows it already wrote.
// Vaccinations and examinations are matched to codebook rows by user scripts.
QString SouborSkriptuOckovani() { return QStringLiteral("Přiřazení očkování.scr_pas"); }
QString SouborSkriptuProhlidek() { return QStringLiteral("Přiřazení prohlídky.scr_pas"); }

namespace {

// Written to the `prevod` column of the inserted rows; the deletions and the lookup of already
// written keys select by it, so changing it would cut the link to rows of earlier runs.
const QString kZnacka = QStringLiteral("MUDRDOS");

// An empty text is stored as NULL, and the NULL keeps a string type so that the bound parameter
// has one.
QVariant text(const QString &t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }
QVariant datum(TDateTime d) { return d.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(d.toDateTime()); }
// The result, such as "5.3.2011", goes into messages and also into the stored source keys, so
// another format would make a repeated run miss the rows written before.
QString kratkeDatum(TDateTime d) { return d.isNull() ? QString() : d.toDateTime().date().toString(QStringLiteral("d.M.yyyy")); }

qint64 pocet(const QSqlDatabase &db, const QString &sql) {
  QSqlQuery q = hx::data::spust(db, sql);
  return q.next() ? q.value(0).toLongLong() : 0;
}

// The patient last looked up, kept so that neighbouring rows of one birth number cost one lookup.
// An id of 0 means not found; the number is then cleared too.
struct Pacient {
  qint32 id = 0;
  QString rodCis;
};

/// The 45 finding texts of the pre-school and school forms, by the source field.
const std::pair<const char *, const char *> kNalezy[] = {
    {"Kuze", "kuze"},           {"Zrak ostr", "zrakOstr"},     {"Zrak strab", "zrakStrab"},
    {"Sluch", "sluch"},         {"Rec", "rec"},                {"Chrup", "chrup"},
    {"Nosohltan", "nosohltan"}, {"Vrozene", "vrozeneVady"},    {"Koncetiny", "koncetiny"},
    {"Pater", "pater"},         {"Drzeni", "drzeniTela"},      {"Srdce", "srdce"},
    {"Plice", "plice"},         {"Bricho", "bricho"},          {"Lymfa", "lymfatickeUzliny"},
    {"Stitna", "stitnaZlaza"},  {"Ledviny", "ledviny"},        {"Puls", "puls"},
    {"Neurolog v", "neurologVys"},
    {"PM vyvoj", "PMVyvoj"},    {"Pupecnik", "pupecnik"},      {"Cistota", "cistota"},
    {"Lateralita", "lateralita"}, {"Skolni zral", "skolniZralost"}, {"Moc", "moc"},
    {"Tlak", "tlak"},           {"Nemoci", "vazneOnemocneni"}, {"Jatra", "jatra"},
    {"Slezina", "slezina"},     {"Infekcni", "infekcniOnemocneni"}, {"Choroby", "choroby"},
    {"Urazy", "urazy"},         {"Lazne", "lecebny"},          {"Rodina", "rodinneProstredi"},
    {"Pohlavni", "pohlavniVyvoj"}, {"Posudkove", "posudkoveRizeni"}, {"Celkovy", "specializovanaPece"},
    {"Vyziva", "stavVyzivy"},   {"Doporuceni", "doporuceni"},  {"Skola", "skola"},
    {"Trida", "trida"},         {"Sliznice", "sliznice"},      {"Svalstvo", "svalstvo"},
    {"Kostra", "kostra"},       {"Ortoped", "ortopedickeVady"}, {"Prospech", "prospech"},
    {"Dodatek", "dodatek"},     {"TV", "tv"},
};

// Splits on bare commas without trimming, so the lists passed here must hold no spaces, also where
// two literals join.
QStringList sloupceZapisu(const char *seznam) { return QString::fromLatin1(seznam).split(QLatin1Char(',')); }

/// The finding columns of an examination, `velkaFontanela` first.
QStringList sloupceNalezu() {
  // The order fixes positions the examinations rely on: `velkaFontanela` is at 0 and the column of
  // kNalezy[j] at j + 1.
  QStringList s{QStringLiteral("velkaFontanela")};
  for (const auto &[pole, sloupec] : kNalezy)
    s << QString::fromLatin1(sloupec);
  return s;
}

/// The patient's own columns a run sets, on a new patient and on one already in the register.
const char kSloupceUpravy[] = "prijmeni, jmeno, pohlavi, narodnost, stPrislusnost, tUlice, tObec, tTelefon, tPSC, matkaPriJm, "
                              "matkaPovolani, matkaRokNar, otecPriJm, otecPovolani, otecRokNar, povolani, firma, zUlice, zObec, zPSC";

/// A row of the changes of patients already in the register: the id, the columns above, whether the insurer and
/// the date of birth are set, and their values; typed, as a VALUES list has no column to take its types from.
QString radekUpravy() {
  // The casts stand in the order of the alias list in prikazUpravy: id, the shared columns, maPoj,
  // kodPoj, maNar, datNar. The two years of birth become numeric, the other shared columns
  // varchar.
  QStringList r{QStringLiteral("?::integer")};
  for (const QString &sloupec : QString::fromLatin1(kSloupceUpravy).split(QStringLiteral(", ")))
    r << (sloupec.endsWith(QLatin1String("RokNar")) ? QStringLiteral("?::numeric") : QStringLiteral("?::varchar"));
  // Each flag comes just before the value it governs; a false flag makes the statement keep what
  // the register has.
  r << QStringLiteral("?::boolean") << QStringLiteral("?::varchar") << QStringLiteral("?::boolean") << QStringLiteral("?::timestamp");
  return QLatin1Char('(') + r.join(QStringLiteral(", ")) + QLatin1Char(')');
}

/// An existing patient: the columns the source holds are set, the others emptied as the source has none; the
/// insurer and the date of birth only when the source gives them.
QString prikazUpravy(const QString &radky) {
  // The one list gives both sides of the assignment: "prijmeni, jmeno" on the left and
  // "v.prijmeni, v.jmeno" on the right. The `prevod` column is left out, so a changed patient
  // keeps the mark he had.
  const QString sloupce = QString::fromLatin1(kSloupceUpravy);
  const QString hodnoty = QStringLiteral("v.") + sloupce.split(QStringLiteral(", ")).join(QStringLiteral(", v."));
  return QStringLiteral("update Kartoteka k set (%1) = (%2), kontrolaPoj = 1, kodPoj = case when v.maPoj then v.kodPoj else k.kodPoj "
                        "end, datNar = case when v.maNar then v.datNar else k.datNar end from (values %3) v (id, %1, maPoj, kodPoj, "
                        "maNar, datNar) where k.id = v.id")
      .arg(sloupce, hodnoty, radky);
}

// The state of one run: the map of patients, the keys already used, the codebook rows read and the
// batch writers. The passes share it, so one object must serve the whole run.
class Beh {
public:
  // The column lists given to the writers are matched by position with the values passed to
  // Pridej; adding or moving a column means changing both places.
  Beh(const QSqlDatabase &db, const NastaveniPrevoduMudr &n, ProtokolPrevodu &p)
      : m_db(db), m_n(n), m_p(p), m_id(db, QStringLiteral("Kartoteka")),
        m_kartoteka(db, QStringLiteral("Kartoteka"),
                    sloupceZapisu("id,prijmeni,jmeno,pohlavi,narodnost,stPrislusnost,tUlice,tObec,tTelefon,tPSC,matkaPriJm,"
                                  "matkaPovolani,matkaRokNar,otecPriJm,otecPovolani,otecRokNar,povolani,firma,zUlice,zObec,zPSC,"
                                  "rodCis,kodPoj,datNar,prevod,kontrolaPoj")),
        m_evidence(db, QStringLiteral("KartotekaEvidence"), sloupceZapisu("pacId,pracoviste,zalKar,pece,dia,prevod")),
        m_registrace(db, QStringLiteral("KartotekaRegistrace"),
                     sloupceZapisu("pacId,datz,datu,kodReg,kodICL,cisPojist,kodPoj,stavReg,prevod")),
        m_pojisteni(db, QStringLiteral("KartotekaPojisteni"), sloupceZapisu("pacId,datz,datu,cisPojist,kodPoj,prevod")),
        m_dekursy(db, QStringLiteral("Dekursy"),
                  sloupceZapisu("pacId,pracoviste,icp,datDekurs,textDekurs,UserName,prevod,prevodKlic")),
        m_ockovani(db, QStringLiteral("Ockovani"),
                   sloupceZapisu("id,pacId,ordinace,pracoviste,icp,odb,stred,cisDefId,cisTermId,nazev,typ,roky,mesice,tydny,"
                                 "datum,sarze,poznamka,username,prevod,prevodKlic")),
        m_upravy(db, QStringLiteral("Kartoteka"), radekUpravy(), prikazUpravy),
        m_prohlidky(db, QStringLiteral("Prohlidky"),
                    sloupceZapisu("id,typFormulareProhlidky,pacId,ordinace,pracoviste,icp,odb,stred,cisProhId,nazev,typ,roky,"
                                  "mesice,tydny,datum,vyska,vaha,obvodHlavy,obvodHrudniku,zaznam,username,prevod,prevodKlic") +
                        sloupceNalezu()) {
    // Gives the writers a text for the place of a row, so that a failure in a batch written later
    // can still be traced to its source table and row, counted from 1.
    for (ZapisDavkou *z : zapisy())
      z->NastavPopisMista([](const MistoRadku &m) { return QStringLiteral("Tabulka %1, řádek %2").arg(m.soubor).arg(m.radek); });
    // The register is read once and the run's own patients join it: a table holds tens of thousands of rows, and
    // a query for each would spend the run on round trips.
    for (QSqlQuery q = hx::data::spust(db, QStringLiteral("select rodCis, id from Kartoteka where rodCis is not null order by id desc"));
         q.next();)
      m_pacienti.insert(q.value(0).toString(), q.value(1).toInt());
  }

  // Returns 0 when nobody has the number. The comparison is exact, so callers first strip the
  // slash and outer spaces. The map was filled from the highest id down with later entries
  // replacing earlier ones, so of several patients with one number the lowest id is found.
  qint32 najdi(const QString &rc) { return m_pacienti.value(rc, 0); }

  /// Writes what is still gathered, the patients before the rows that refer to them.
  void Dokonci() {
    for (ZapisDavkou *z : zapisy())
      z->Zapis();
  }

  // Overwrites the last line of the protocol, so progress takes one line; a line must therefore
  // already stand there, and the heading added before each pass provides it.
  void prubeh(const QString &slovo, int n) { m_p.NahradPosledni(slovo + QStringLiteral(" - import položky: ") + QString::number(n)); }
  void chyba(const QString &radek) {
    // The message takes the place of the progress line, and the empty line added after it is what
    // the next progress text overwrites; without it the message would be lost.
    m_p.NahradPosledni(radek);
    m_p.Pridej(QString());
  }

  /// The source key of a row: its values, and the how-many-th row of the same values it is.
  QString klic(const QString &hodnoty) { return (hodnoty + QLatin1Char('#') + QString::number(++m_klice[hodnoty])).left(200); }
  /// Whether an earlier run wrote the row of this key; the keys of a table are read once, at its first question.
  bool jeZapsano(const char *tabulka, const QString &k) {
    // The keys are loaded under the mark of this source, so rows entered by hand or brought by
    // another source are not mistaken for earlier ones.
    auto it = m_zapsane.find(QLatin1String(tabulka));
    if (it == m_zapsane.end()) {
      QSet<QString> klice;
      for (QSqlQuery q = hx::data::spust(m_db, QStringLiteral("select prevodKlic from %1 where prevod = ? and prevodKlic is not null")
                                                   .arg(QLatin1String(tabulka)),
                                         {kZnacka});
           q.next();)
        klice.insert(q.value(0).toString());
      it = m_zapsane.insert(QLatin1String(tabulka), klice);
    }
    if (it->contains(k))
      return true;
    // A new key is recorded at once, so the question also claims the key: asking twice for the
    // same one answers false, then true. Callers therefore ask just before adding the row.
    it->insert(k);
    return false;
  }

  /// A codebook row by its id, each id read once; false when there is none.
  bool radekCiselniku(const char *tabulka, const QUuid &id, QSqlRecord &radek) {
    const QString klic = QLatin1String(tabulka) + QLatin1Char('|') + id.toString(QUuid::WithoutBraces);
    auto it = m_ciselniky.constFind(klic);
    // A missing row is remembered as well, as an empty optional, so an id the codebook lacks is
    // not queried again for later source rows.
    if (it == m_ciselniky.cend()) {
      QSqlRecord r;
      const bool je = hx::data::prvniRadek(m_db, QStringLiteral("select * from %1 where id = ?").arg(QLatin1String(tabulka)),
                                           {id.toString(QUuid::WithoutBraces)}, r);
      it = m_ciselniky.insert(klic, je ? std::optional<QSqlRecord>(r) : std::nullopt);
    }
    if (!*it)
      return false;
    // The first star reaches the optional held in the map, the second the record inside it.
    radek = **it;
    return true;
  }

  // A row whose birth number the register knows becomes a change of that patient; any other row
  // becomes a new patient with his evidence and, where the data allow, registration and insurance
  // rows. Columns are shared by both ways through one list of values.
  void kartoteka() {
    TabulkaParadox t(QDir(m_n.adresar).filePath(QStringLiteral("PACIENT.DB")));
    QSet<QString> pojistovny;
    for (QSqlQuery q = hx::data::spust(m_db, QStringLiteral("select kodpoj from CisPojistovny")); q.next();)
      pojistovny.insert(q.value(0).toString().trimmed());
    for (int i = 0; i < t.pocet(); ++i) {
      prubeh(QStringLiteral("Kartotéka"), i + 1);
      t.Nacti(i);
      // The number is held without its slash, "750101/1234" as "7501011234"; the other passes do
      // the same, which is what lets them find the patient.
      const QString rc = OdstranZnak(t.text("RC"), QLatin1Char('/')).trimmed();
      const QString poj = t.text("Typ poj").trimmed();
      // A code missing from CisPojistovny is not written: a new patient then gets no insurer and
      // no insurance row, and an existing one keeps the insurer he has.
      const bool znamaPoj = pojistovny.contains(poj);
      TDateTime narozeni;
      const bool dekodovano = ZjistiDatumNarozeni(rc, narozeni);
      auto neprazdny = [&](const char *pole) { return text(t.text(pole).trimmed()); };
      // Removes inner spaces too, so a postal code "110 00" is stored as "11000".
      auto bezMezer = [&](const char *pole) { return text(OdstranZnak(t.text(pole), QLatin1Char(' '))); };
      // A year that is not a number, is 0 or lies after 2012 becomes NULL: "1975" is kept, while
      // "2013" and an empty text are not.
      auto rok = [&](const char *pole) {
        bool ok = false;
        const int r = t.text(pole).trimmed().toInt(&ok);
        return ok && r != 0 && r <= 2012 ? QVariant(r) : QVariant(QMetaType::fromType<int>());
      };
      const QString pohlavi = t.text("Pohlavi").trimmed();
      // The values follow the order of kSloupceUpravy, which is also the order of the columns
      // after `id` in the m_kartoteka list; both ways below depend on it. A sex other than M or F
      // is left NULL, and nationality and citizenship are filled just for the Czech values.
      const QVariantList hodnoty = {
          text(t.text("Prijmeni").trimmed()), text(t.text("Jmeno").trimmed()),
          pohlavi == QLatin1String("M") || pohlavi == QLatin1String("F") ? QVariant(pohlavi) : QVariant(QMetaType::fromType<QString>()),
          t.text("Narodnost").trimmed() == QStringLiteral("česká") ? QVariant(QStringLiteral("1")) : QVariant(QMetaType::fromType<QString>()),
          t.text("Prisl").trimmed() == QStringLiteral("ČR") ? QVariant(QStringLiteral("1")) : QVariant(QMetaType::fromType<QString>()),
          neprazdny("Adr.ulice"), neprazdny("Adr.mesto"), neprazdny("Telef.priv"), bezMezer("Adr.PSC"), neprazdny("Matka"),
          neprazdny("Matka zam"), rok("Matka rocnik"), neprazdny("Otec"), neprazdny("Otec zam"), rok("Otec rocnik"),
          neprazdny("Povolani"), neprazdny("Zamestnavatel"), neprazdny("Zamestn.ulice"), neprazdny("Zamestn.mesto"),
          bezMezer("Zamestn.PSC")};
      // An empty birth number is not looked up, so such a row goes on as a new patient.
      if (const qint32 id = rc.isEmpty() ? 0 : najdi(rc)) {
        // A patient gathered earlier in this run is written before it is changed, and changed once a statement.
        if (m_kartoteka.cekajicich())
          m_kartoteka.Zapis();
        // An UPDATE joined to a list of values applies just one of several rows matching the same
        // patient, and which one is not defined. Writing the earlier change first lets the later
        // source row win.
        if (m_upravovane.contains(id))
          m_upravy.Zapis();
        // No waiting changes means the batch was written, here or by the writer itself, so the ids
        // gathered for it no longer conflict with new ones.
        if (!m_upravy.cekajicich())
          m_upravovane.clear();
        m_upravovane.insert(id);
        QVariantList h{id};
        // The insurer code is passed even when unknown; the false flag before it makes the
        // statement ignore it.
        h << hodnoty << znamaPoj << poj << dekodovano
          << (dekodovano ? QVariant(narozeni.datePart().toDateTime()) : QVariant(QMetaType::fromType<QDateTime>()));
        m_upravy.Pridej(h, MistoRadku{t.nazev(), i + 1});
        // The evidence, registration and insurance rows of a patient already in the register are
        // left as they are.
        continue;
      }
      const MistoRadku m{t.nazev(), i + 1};
      // The id is taken before anything is written, so the dependent rows can be gathered with it
      // while the patient himself still waits in his batch.
      const qint32 pacId = m_id.Dalsi();
      QVariantList h{pacId};
      h << hodnoty << text(rc) << (znamaPoj ? QVariant(poj) : QVariant(QMetaType::fromType<QString>()))
        << (dekodovano ? QVariant(narozeni.datePart().toDateTime()) : QVariant(QMetaType::fromType<QDateTime>())) << kZnacka << 1;
      m_kartoteka.Pridej(h, m);
      // From here on the number is found, so a second row with it in the same table becomes a
      // change of this patient, and the later passes see him too.
      if (!rc.isEmpty())
        m_pacienti.insert(rc, pacId);
      const TDateTime od = t.datum("Evidovan od");
      const QString dia = t.text("Zakl.diag").trimmed();
      // The care flag is set just when the date of registration is known, and the diagnosis is cut
      // to its first five characters.
      m_evidence.Pridej({pacId, m_n.pracoviste, datum(od), od.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(QStringLiteral("1")),
                         text(dia.left(5)), kZnacka},
                        m);
      // Without a starting date no registration is made; with one it runs from that date with an
      // open end.
      if (!od.isNull())
        m_registrace.Pridej({pacId, datum(od), datum(TDateTime::openEnd()), text(m_n.registrator), text(m_n.lekar), text(rc),
                             znamaPoj ? QVariant(poj) : QVariant(QMetaType::fromType<QString>()), QStringLiteral("2"), kZnacka},
                            m);
      if (znamaPoj) {
        // The start of the insurance is the first date available: the registration, else the birth
        // decoded from the number, else 1 January 1992. A patient without a registration date born
        // on 5 March 1975 is thus insured from that day.
        const TDateTime pojOd = !od.isNull() ? od : dekodovano ? narozeni.datePart() : TDateTime::fromDate(1992, 1, 1);
        m_pojisteni.Pridej({pacId, datum(pojOd), datum(TDateTime::openEnd()), text(rc), poj, kZnacka}, m);
      }
    }
  }

  // Neighbouring rows with the same birth number and day are the lines of one note and are joined
  // into one text. A note is written when a row of another patient or day arrives, so the grouping
  // relies on the order of the rows in the table.
  void dekursy() {
    TabulkaParadox t(QDir(m_n.adresar).filePath(QStringLiteral("ZPRAVA.DB")));
    QString predRc, textZpravy;
    TDateTime predDen, cas;
    Pacient pacient;
    int radekZpravy = 0;
    // Writes the note gathered so far under predRc and predDen, so it must run before these are
    // changed to the values of the new row.
    auto dokonci = [&] {
      if (predRc != pacient.rodCis) {
        pacient.rodCis = predRc;
        pacient.id = predRc.isEmpty() ? 0 : najdi(predRc);
        if (!pacient.id)
          pacient = {};
      }
      if (!pacient.id) {
        // A note of a patient the register does not have is said, as an examination of his is.
        chyba(QStringLiteral("Chyba při zápisu dekurzu - pacient nenalezen (RČ: %1; Dne: %2)").arg(predRc, kratkeDatum(predDen)));
        return;
      }
      // The key is made of the number, the day and a counter, as "7501011234|5.3.2011#1"; a second
      // separate note of the same patient and day gets "#2". The same table read again in the same
      // order gives the same keys.
      const QString k = klic(predRc + QLatin1Char('|') + kratkeDatum(predDen));
      if (jeZapsano("Dekursy", k))
        return;
      // The time comes from a recognised heading line; without one the note carries the day alone.
      // The place reported is the first row of the note.
      m_dekursy.Pridej({pacient.id, m_n.pracoviste, text(m_n.lekar), datum(cas.isNull() ? predDen : cas), textZpravy.trimmed(),
                        text(m_n.uzivatel), kZnacka, k},
                       MistoRadku{t.nazev(), radekZpravy + 1});
    };
    // Lines are joined by one space, whatever blanks ended the text before.
    auto pripoj = [&](const QString &radek) { textZpravy = textZpravy.trimmed() + QLatin1Char(' ') + radek; };
    auto hlavicka = [&](const QString &radek, TDateTime den) {
      TDateTime kdy;
      // A line which is not a heading is ordinary text of the note and is appended unchanged.
      if (!RozeberHlavickuVysetreni(radek, kdy)) {
        pripoj(radek);
        return;
      }
      // A heading that repeats the day of the row adds just the time, so it is kept out of the
      // text.
      if (kdy.datePart().toDateTime() == den.toDateTime()) {
        cas = kdy;
        return;
      }
      const qsizetype hod = radek.indexOf(QLatin1String("hod."));
      pripoj(radek.mid(hod + 4 + 1).trimmed());
    };
    for (int i = 0; i < t.pocet(); ++i) {
      prubeh(QStringLiteral("Dekurs"), i + 1);
      t.Nacti(i);
      const QString rc = OdstranZnak(t.text("RC"), QLatin1Char('/')).trimmed();
      const QString radek = t.text("Text").trimmed();
      // The time is dropped so that rows of one day compare equal and form one note.
      const TDateTime den = t.datum("Dne").datePart();
      const bool nova = rc != predRc || den.toDateTime() != predDen.toDateTime();
      if (nova) {
        if (!textZpravy.isEmpty())
          dokonci();
        cas = TDateTime();
        predRc = rc;
        predDen = den;
        radekZpravy = i;
        if (!textZpravy.trimmed().isEmpty())
          textZpravy = radek;
        else
          hlavicka(radek, den);
      } else if (!textZpravy.trimmed().isEmpty()) {
        pripoj(radek);
      } else {
        hlavicka(radek, den);
      }
    }
    // The last note has no following row to set off its writing.
    if (!textZpravy.isEmpty())
      dokonci();
  }

  /// A definition chosen by a script: its id from the variable, or the zero GUID when it names none.
  QUuid guidPromenne(SkriptPascal &s, const char *promenna, const char *skript) {
    // An empty variable and the zero GUID in braces both mean that nothing was chosen. Parsing
    // gives a null GUID for malformed text too, so the text itself is compared to tell the two
    // cases apart, and malformed text stops the pass with an error.
    const QString t = s.Promenna(QString::fromLatin1(promenna)).trimmed();
    if (t.isEmpty())
      return {};
    const QUuid id = QUuid::fromString(t);
    if (id.isNull() && t != QUuid().toString())
      throw ChybaSouboruDos(QStringLiteral("Skript %1 uložil do proměnné %2 hodnotu „%3“, která není GUID.")
                                .arg(QString::fromUtf8(skript), QLatin1String(promenna), t));
    return id;
  }

  // A row passes through the patient lookup, the script, the codebooks and the key check before it
  // is written. An unknown patient or an unassigned vaccination is reported and skipped; an error
  // of the script ends the pass. The script must be loaded whenever this pass is chosen.
  void ockovani() {
    TabulkaParadox t(QDir(m_n.adresar).filePath(QStringLiteral("OCKOVANI.DB")));
    Pacient pacient;
    for (int i = 0; i < t.pocet(); ++i) {
      prubeh(QStringLiteral("Očkování"), i + 1);
      t.Nacti(i);
      const QString rcZdroje = t.text("RC");
      const QString rc = OdstranZnak(rcZdroje, QLatin1Char('/')).trimmed();
      // The register is asked again just when the number changes, which suits a table where rows
      // of one patient stand together.
      if (rc != pacient.rodCis) {
        pacient.rodCis = rc;
        pacient.id = rc.isEmpty() ? 0 : najdi(rc);
        if (!pacient.id)
          pacient = {};
      }
      const QString serum = t.text("Serum"), pozn = t.text("Pozn"), sarze = t.text("Sarze");
      const TDateTime dne = t.datum("Dne");
      const QString popis = QStringLiteral("(RČ: %1; Dne: %2; Serum: %3; Pozn: %4; Šarže: %5)")
                                .arg(rcZdroje, kratkeDatum(dne), serum, pozn, sarze);
      // A vaccination of a patient the register does not have is said, as an examination of his is.
      if (!pacient.id) {
        chyba(QStringLiteral("Chyba při zápisu očkování - pacient nenalezen ") + popis);
        continue;
      }
      QSqlRecord def, term;
      bool prirazeno = false;
      try {
        // The script answers by its result and leaves the ids in its variables, so these are read
        // after the call and just when it returned true.
        if (TextHodnoty(m_n.skriptOckovani->Volej(QStringLiteral("PriradOckovani"), {serum, pozn, sarze})) == QLatin1String("True")) {
          const QUuid defId = guidPromenne(*m_n.skriptOckovani, "ockoDefId", "přiřazení očkování");
          const QUuid termId = guidPromenne(*m_n.skriptOckovani, "ockoTermId", "přiřazení očkování");
          // Both ids must be given and both codebook rows must exist; the conditions run from left
          // to right, so a zero id does not reach the database.
          prirazeno = !defId.isNull() && !termId.isNull() && radekCiselniku("CisOckoDef", defId, def) &&
                      radekCiselniku("CisOckoTerm", termId, term);
        }
      } catch (const ChybaSkriptu &e) {
        throw ChybaSouboruDos(QStringLiteral("Tabulka %1, řádek %2: chyba skriptu přiřazení očkování: %3").arg(t.nazev()).arg(i + 1).arg(e.zprava()));
      }
      if (!prirazeno) {
        chyba(QStringLiteral("Chyba přiřazení očkování ") + popis);
        continue;
      }
      // The key is built after the assignment succeeded, so a row refused now claims no key and
      // can be written by a later run with a changed script. Two identical rows differ by the
      // counter, "#1" and "#2", and both are kept.
      const QString k = klic(QStringList{rc, kratkeDatum(dne), serum, pozn, sarze}.join(QLatin1Char('|')));
      if (jeZapsano("Ockovani", k))
        continue;
      // The name joins definition and term, as "name(term)", cut to 110 characters. The batch
      // number is cut to 20 and the note to 500 for their columns, while the key was made from the
      // full values.
      m_ockovani.Pridej(
            {QUuid::createUuid().toString(QUuid::WithoutBraces), pacient.id, text(m_n.ordinace), text(m_n.pracoviste), text(m_n.lekar),
             text(m_n.odbLekare), text(m_n.stredLekare), def.value(QStringLiteral("id")), term.value(QStringLiteral("id")),
             (def.value(QStringLiteral("nazev")).toString() + QLatin1Char('(') + term.value(QStringLiteral("nazev")).toString() +
              QLatin1Char(')')).left(110),
             def.value(QStringLiteral("typ")), term.value(QStringLiteral("roky")), term.value(QStringLiteral("mesice")),
             term.value(QStringLiteral("tydny")), datum(dne), text(sarze.left(20)), text((serum + QStringLiteral(" - ") + pozn).left(500)),
             text(m_n.uzivatel), kZnacka, k},
            MistoRadku{t.nazev(), i + 1});
    }
  }

  // Goes the same way as the vaccinations, with one codebook row instead of two, and then adds the
  // finding texts for two of the three forms.
  void prohlidky() {
    TabulkaParadox t(QDir(m_n.adresar).filePath(QStringLiteral("PREVENT.DB")));
    Pacient pacient;
    for (int i = 0; i < t.pocet(); ++i) {
      prubeh(QStringLiteral("Prohlídky"), i + 1);
      t.Nacti(i);
      const QString rcZdroje = t.text("RC");
      const QString rc = OdstranZnak(rcZdroje, QLatin1Char('/')).trimmed();
      const QString nazev = t.text("Nazev prohl");
      const TDateTime kdy = t.datum("Datum");
      const QString popis = QStringLiteral("(RČ: %1; Datum: %2; Prohlídka: %3)").arg(rcZdroje, kratkeDatum(kdy), nazev);
      if (rc != pacient.rodCis) {
        pacient.rodCis = rc;
        pacient.id = rc.isEmpty() ? 0 : najdi(rc);
        if (!pacient.id)
          pacient = {};
      }
      if (!pacient.id) {
        chyba(QStringLiteral("Chyba při zápisu záznamu prohlídky - pacient nenalezen ") + popis);
        continue;
      }
      QSqlRecord def;
      bool prirazeno = false;
      try {
        if (TextHodnoty(m_n.skriptProhlidky->Volej(QStringLiteral("PriradProhlidku"), {nazev})) == QLatin1String("True")) {
          const QUuid id = guidPromenne(*m_n.skriptProhlidky, "prohId", "přiřazení prohlídky");
          prirazeno = !id.isNull() && radekCiselniku("CisProhlidky", id, def);
        }
      } catch (const ChybaSkriptu &e) {
        throw ChybaSouboruDos(QStringLiteral("Tabulka %1, řádek %2: chyba skriptu přiřazení prohlídky: %3").arg(t.nazev()).arg(i + 1).arg(e.zprava()));
      }
      if (!prirazeno) {
        chyba(QStringLiteral("Chyba při zápisu záznamu prohlídky ") + popis);
        continue;
      }
      const QString k = klic(QStringList{rc, kratkeDatum(kdy), nazev}.join(QLatin1Char('|')));
      if (jeZapsano("Prohlidky", k))
        continue;
      const QString typ = t.text("Typ prohl").trimmed();
      // Type "P" and type "Š" select their own forms; any other type, an empty one included, gets
      // the third.
      const char *formular = typ == QLatin1String("P")   ? "{89237B42-8DD1-48C0-95E4-8CACC952543A}"
                             : typ == QStringLiteral("Š") ? "{B5B5447F-AA6C-4D47-B093-788C8799A771}"
                                                          : "{292EC19F-9E17-4DD3-8266-47FABE73AA92}";
      // The order is that of the m_prohlidky columns up to `prevodKlic`. The chest measure is set
      // to zero, as no source field is read for it.
      QVariantList h = {QUuid::createUuid().toString(QUuid::WithoutBraces), QUuid::fromString(QLatin1String(formular)).toString(QUuid::WithoutBraces),
                        pacient.id, text(m_n.ordinace), text(m_n.pracoviste), text(m_n.lekar), text(m_n.odbLekare), text(m_n.stredLekare),
                        def.value(QStringLiteral("id")), def.value(QStringLiteral("nazev")), def.value(QStringLiteral("typ")),
                        def.value(QStringLiteral("roky")), def.value(QStringLiteral("mesice")), def.value(QStringLiteral("tydny")), datum(kdy),
                        double(t.cislo("Vyska")), t.realne("Vaha"), double(t.cislo("Hlava obv")), 0.0, text(t.text("Nalez")),
                        text(m_n.uzivatel), kZnacka, k};
      // The finding texts belong to the pre-school and school forms only; a column without its text stays empty.
      const qsizetype nalezy = h.size();
      // The first empty value belongs to `velkaFontanela`, the following ones to the columns of
      // kNalezy. They are added for any form, as a row must have as many values as the writer has
      // columns.
      h << QVariant(QMetaType::fromType<QString>());
      for (qsizetype j = 0; j < qsizetype(std::size(kNalezy)); ++j)
        h << QVariant(QMetaType::fromType<QString>());
      if (typ == QLatin1String("P") || typ == QStringLiteral("Š"))
        for (qsizetype j = 0; j < qsizetype(std::size(kNalezy)); ++j) {
          const auto &[pole, sloupec] = kNalezy[j];
          const QString hodnota = t.text(pole);
          if (hodnota.isEmpty())
            continue;
          // A pulse field containing "VF" holds the text for `velkaFontanela` and is moved there,
          // leaving `puls` empty. Otherwise the text goes to its own column: for "Kuze", where j
          // is 0, that is nalezy + 1.
          const bool fontanela = QLatin1String(pole) == QLatin1String("Puls") && hodnota.contains(QLatin1String("VF"));
          h[fontanela ? nalezy : nalezy + 1 + j] = hodnota;
        }
      m_prohlidky.Pridej(h, MistoRadku{t.nazev(), i + 1});
    }
  }

private:
  // The order is the order of writing in Dokonci: new patients come first, as changes and
  // dependent rows may refer to them. A writer added to the class must be listed here, or its last
  // rows would not be written.
  QList<ZapisDavkou *> zapisy() {
    return {&m_kartoteka, &m_upravy, &m_evidence, &m_registrace, &m_pojisteni, &m_dekursy, &m_ockovani, &m_prohlidky};
  }

  QSqlDatabase m_db;
  // The settings and the protocol are held by reference, so both must outlive the run.
  const NastaveniPrevoduMudr &m_n;
  ProtokolPrevodu &m_p;
  // How many times given values have been keyed in this run; it supplies the number after "#".
  QHash<QString, int> m_klice;
  QHash<QString, qint32> m_pacienti;            ///< birth number → patient
  QHash<QString, QSet<QString>> m_zapsane;      ///< table → the keys of the rows earlier runs wrote
  QHash<QString, std::optional<QSqlRecord>> m_ciselniky; ///< table and id → the codebook row
  NovaId m_id;
  ZapisDavkou m_kartoteka, m_evidence, m_registrace, m_pojisteni, m_dekursy, m_ockovani, m_upravy, m_prohlidky;
  QSet<qint32> m_upravovane; ///< the patients of the changes gathered
};

} // namespace

// Reads a heading such as "Vyšetření dne: 5.3.2011, 14:30 hod." into 5 March 2011, 14:30. On
// failure it returns false and leaves datumCas untouched, so the caller can treat the line as
// text.
bool RozeberHlavickuVysetreni(const QString &radek, TDateTime &datumCas) {
  static const QString uvod = QStringLiteral("Vyšetření dne:");
  if (!radek.contains(uvod))
    return false;
  QString zbytek = radek;
  zbytek.remove(zbytek.indexOf(uvod), uvod.size());
  if (const qsizetype hod = zbytek.indexOf(QLatin1String("hod.")); hod >= 0)
    zbytek.remove(hod, 4);
  // Exactly two parts are accepted, the date and the time; a further comma followed by a space
  // makes the line ordinary text.
  const QStringList casti = zbytek.split(QStringLiteral(", "));
  if (casti.size() != 2)
    return false;
  QDate den;
  // The formats are tried in turn until one fits, and later ones do not replace a date already
  // read.
  for (const char *f : {"d.M.yyyy", "dd.MM.yyyy", "d.M.yy"})
    if (!den.isValid())
      den = QDate::fromString(casti[0].trimmed(), QLatin1String(f));
  QTime cas;
  for (const char *f : {"H:mm", "HH:mm", "H:mm:ss", "HH:mm:ss"})
    if (!cas.isValid())
      cas = QTime::fromString(casti[1].trimmed(), QLatin1String(f));
  if (!den.isValid() || !cas.isValid())
    return false;
  datumCas = TDateTime::fromDateTime(den, cas);
  return true;
}

// Counts what ProvedPrevodMudr would delete with the same settings, so its conditions must stay
// the same as the ones there. A deletion counts just when its part of the take-over is chosen as
// well.
PoctyMazani SpoctiMazaniMudr(const QSqlDatabase &db, const NastaveniPrevoduMudr &n) {
  PoctyMazani p;
  // Deleting the register takes precedence over the separate deletions, here as in the run itself.
  if (n.kartoteka && n.smazatKartoteku)
    return SpoctiMazaniKartoteky(db, kZnacka);
  if (n.dekursy && n.smazatDekursy)
    p.nalezu = pocet(db, QStringLiteral("select count(*) from Dekursy where prevod = 'MUDRDOS'"));
  // Vaccinations and examinations add up in one number, while the notes have their own.
  if (n.ockovani && n.smazatOckovani)
    p.ostatnich += pocet(db, QStringLiteral("select count(*) from Ockovani where prevod = 'MUDRDOS'"));
  if (n.prohlidky && n.smazatProhlidky)
    p.ostatnich += pocet(db, QStringLiteral("select count(*) from Prohlidky where prevod = 'MUDRDOS'"));
  return p;
}

// The deletions, the passes and the final writing all happen inside the function given to
// ProvedVTransakci, so they belong to one transaction.
VysledekPrevodu ProvedPrevodMudr(const QSqlDatabase &db, const NastaveniPrevoduMudr &n, ProtokolPrevodu &protokol) {
  return ProvedVTransakci(db, protokol, QDir(n.adresar).filePath(QStringLiteral("protokol.txt")), [&] {
    if (n.kartoteka && n.smazatKartoteku) {
      SmazKartotekuPrevodu(db, kZnacka);
    } else {
      // The table names come from this fixed list, as a name cannot be bound as a parameter; the
      // mark is bound.
      for (const auto &[ano, tabulka] : {std::pair{n.dekursy && n.smazatDekursy, "Dekursy"},
                                        std::pair{n.ockovani && n.smazatOckovani, "Ockovani"},
                                        std::pair{n.prohlidky && n.smazatProhlidky, "Prohlidky"}})
        if (ano)
          hx::data::spust(db, QStringLiteral("delete from %1 where prevod = ?").arg(QLatin1String(tabulka)), {kZnacka});
    }
    // Created after the deletions, because the constructor reads the register: read earlier, the
    // map would still offer patients who have just been deleted.
    Beh beh(db, n, protokol);
    if (n.kartoteka) {
      // The heading also serves as the line which the first progress text overwrites.
      protokol.Pridej(QStringLiteral("Kartotéka"));
      beh.kartoteka();
    }
    // The notes come after the register pass so that patients brought by this run are found. When
    // that pass is not chosen, they are matched to the patients already there.
    if (n.dekursy) {
      protokol.Pridej(QStringLiteral("Dekurs"));
      beh.dekursy();
    }
    if (n.ockovani) {
      protokol.Pridej(QStringLiteral("Očkování"));
      beh.ockovani();
    }
    if (n.prohlidky) {
      protokol.Pridej(QStringLiteral("Prohlídky"));
      beh.prohlidky();
    }
    // Must stay inside the transaction and after the last pass; without it the rows still waiting
    // in the batches would be lost.
    beh.Dokonci();
  });
}

} // namespace hx::prevzeti
