// The steps of a restore from an archive, each a function of its own over the state of one run.
#include "core/session/kroky_obnovy.h"

#include "core/session/nastroje_obnovy.h"
#include "core/session/struktura_db.h"

#include "core/data/HX_U_FCE_Loginy.h"
#include "core/common/HX_U_FCE_Slova.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QThread>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>

namespace hx::session::nastroje {

namespace {

// The log line of a restore whose runs around the patient table failed and that is done again in one run.
const QString kObnovaNajednou = QStringLiteral("Obnova po částech selhala, databáze se obnoví v jednom běhu: ");
// The log lines of the way the restore goes: around the patient table, or in one run when the contents cannot be
// split around it.
const QString kObnovaPoCastech = QStringLiteral("Obnova po částech: tabulka %1 se obnovuje souběžně se zbytkem databáze.");
const QString kObnovaVcelku = QStringLiteral("Obnovu nelze rozdělit, databáze se obnoví v jednom běhu: ");
// The sessions of a restore commit without waiting for the disk: the commit of the swap writes all
// that came before it, and a crash before the swap leaves only a working database that the next start
// drops. On a server that syncs its commits this saves a disk flush for each of the archive's
// statements.
constexpr const char *kBezCekaniNaDisk = "-c synchronous_commit=off";
// The largest table of a practice database, whose chain of data, indexes and foreign keys the restore
// starts first.
const QString kTabulkaPacientu = QStringLiteral("kartoteka");
const QString kChybaObnovy = QStringLiteral("Chyba při obnově databáze!");
const QString kVelkeObjekty = QStringLiteral("Archiv obsahuje velké objekty (large objects, %1), které databáze praxe nemá "
                                             "a program nepoužívá; obnoveny nebyly.");
const QString kTextObnovy = QStringLiteral("Během procesu obnovy databáze došlo k chybě!");

// The items that lock tables: a table is analysed when they are done.
PolozkyTabulek polozkyTabulek(const QList<PolozkaObsahu> &obsah, const QByteArray *sql) {
  PolozkyTabulek polozky;
  for (const PolozkaObsahu &p : obsah)
    polozky.pridejPolozku(p.druh, p.tag);
  if (sql)
    polozky.nactiIndexy(*sql);
  return polozky;
}

} // namespace

KrokyObnovy::KrokyObnovy(Obnova &obnova, const QSqlDatabase &master, const QString &databaze, const TRec_Obnova &zadani)
    : o(obnova), prubeh(obnova.prubeh), master(master), databaze(databaze), zadani(zadani), prihlaseni(Prihlaseni::z(master)),
      zaloha(NazevZalohy(databaze)), verze(verzeServeru(master)),
      uloh(obnova.pocetUloh > 0 ? obnova.pocetUloh : PocetUlohObnovy()) {
  prihlaseni.databaze = databaze;
}

KrokyObnovy::~KrokyObnovy() = default;

void KrokyObnovy::zapis(const QString &radek) const { o.zapis(radek); }

void KrokyObnovy::krok(const char *nazev) {
  if (o.poKroku)
    o.poKroku(QString::fromLatin1(nazev));
}

void KrokyObnovy::hotovo() {
  zapis(QStringLiteral("OK"));
  zapis(QString());
}

bool KrokyObnovy::proved() {
  // 1. Nobody else works with the database.
  if (!o.vyhradniRezim(master, databaze))
    return selhani();
  krok("vyhradnost");

  if (!rozbalZalohu())
    return false;

  // 3. The archive into a new database, restored under the owner role.
  const QString cas = QString::number(QDateTime::currentSecsSinceEpoch());
  nova = prefixPraceDb(databaze) + QStringLiteral("_obnova_") + cas;
  puvodni = prefixPraceDb(databaze) + QStringLiteral("_puvodni_") + cas;
  vzor = prefixPraceDb(databaze) + QStringLiteral("_vzor_") + cas;
  if (!krokObnovy(QStringLiteral("Obnova databáze..."), kChybaObnovy, kTextObnovy, [this] { obnovDatabazi(); }))
    return false;

  // 4. The restored database is a sound practice database, and analysed but for the tables of the
  // restore's last run, before it takes the place of the practice database.
  if (!krokObnovy(QStringLiteral("Kontrola databáze..."), QStringLiteral("Chyba při kontrole databáze!"),
                  QStringLiteral("Během procesu kontroly databáze došlo k chybě!"), [this] { zkontrolujNovou(); }))
    return false;

  // The swap: both renames in one transaction, so the practice database's name always stands for the
  // old database or for the restored one.
  if (!krokObnovy(QStringLiteral("Nahrazení databáze obnovenou databází..."), kChybaObnovy, kTextObnovy,
                  [this] { zamenDatabaze(); }))
    return false;
  pracovni.reset();

  // 5. The users' roles. Passwords are not part of the archive: a role created here has none until
  // the administrator sets it in the user's detail; a blocked user's role cannot log in.
  if (zadani.obnovaUzivatelu)
    obnovUzivatele();
  dokonciRuseni();
  dokonciAnalyzuPoZamene();
  zrusStareStruktury();
  zamek.reset();
  cekejNaKonecSpojeni();
  return oznamVysledek();
}

// The run's sessions on the practice database leave the server a moment after they were closed; the
// report waits for that, so that whoever reads it and works on finds none of them there.
void KrokyObnovy::cekejNaKonecSpojeni() {
  if (!konecSpojeni.cekej(15000))
    zapis(QStringLiteral("Některá spojení obnovy se serverem se dosud neukončila."));
}

// The structures of older versions go before the restore lock does.
void KrokyObnovy::zrusStareStruktury() {
  if (!zamek || !zamek->drzen())
    return;
  try {
    for (const QString &d : zrusStarsiStruktury(master, databaze))
      zapis(QStringLiteral("drop database ") + hx::data::identifikatorRole(master, d));
  } catch (const EHX_Databaze &e) {
    zapis(e.zprava());
  }
}

bool KrokyObnovy::selhani() {
  if (straz) {
    konecSpojeni.sleduj(nativni(straz->db()));
    straz.reset();
  }
  if (poZamene)
    poZamene->zavri(konecSpojeni);
  poZamene.reset();
  analyza.reset();
  vlastnik.reset();
  zrusStareStruktury();
  zamek.reset();
  pracovni.reset();
  cekejNaKonecSpojeni();
  zapis(QString());
  zapis(QStringLiteral("Během pokusu o obnovu databáze z archivu došlo k chybě!"));
  zapis(QStringLiteral("Obnova databáze z archivu nebyla provedena!"));
  if (prubeh.chyba)
    prubeh.chyba(kTitulekObnovy, QStringLiteral("Během pokusu o obnovu databáze z archivu došlo k chybě!") + kDvaRadky +
                                     QStringLiteral("Obnova databáze z archivu nebyla provedena!"));
  return false;
}

void KrokyObnovy::chybaKroku(const QString &radek, const QString &text, const QString &podrobnost) {
  zapis(QString());
  zapis(radek);
  if (!podrobnost.isEmpty())
    zapis(podrobnost);
  if (prubeh.chyba)
    prubeh.chyba(kTitulekObnovy, text);
}

// 2. The backup out of the archive, into a private folder; its table of contents must be a practice
// database's before anything is made of it.
bool KrokyObnovy::rozbalZalohu() {
  zapis(QStringLiteral("Dekomprese pracovní kopie databáze..."));
  const QString chybaRozbaleni = QStringLiteral("Chyba při dekompresi pracovní kopie databáze!");
  try {
    pracovni = std::make_unique<PracovniAdresar>(o.pracovniZaklad);
    soubor = pracovni->soubor(zaloha);
    zapis(zadani.zdrojObnovy + QStringLiteral(" -> ") + pracovni->path());
    if (rozbal(zadani.zdrojObnovy, zaloha, soubor, prubeh.cekani, o.volneMisto) == Rozbaleni::Nenalezeno) {
      const QString text = QStringLiteral("Určený soubor ('") + zadani.zdrojObnovy + QStringLiteral("') neobsahuje požadovaný archiv ('") +
                           databaze.toUpper() + QStringLiteral("')!");
      zapis(QString());
      zapis(chybaRozbaleni);
      zapis(text);
      if (prubeh.chyba)
        prubeh.chyba(kTitulekObnovy, text);
      return selhani();
    }
  } catch (const std::exception &e) {
    chybaKroku(chybaRozbaleni, QStringLiteral("Během dekomprese pracovní kopie databáze došlo k chybě!") + kDvaRadky + zpravaVyjimky(e),
               podrobnostVyjimky(e));
    return selhani();
  }
  hotovo();
  krok("rozbaleni");
  return true;
}

void KrokyObnovy::zrusVzory() {
  for (const QString &v : std::as_const(vzory))
    try {
      zrusDatabazi(master, v);
    } catch (const EHX_Databaze &) {
    }
  vzory.clear();
}

void KrokyObnovy::zrusNovou() {
  zrusVzory();
  if (!novaVytvorena)
    return;
  try {
    zrusDatabazi(master, nova);
  } catch (const EHX_Databaze &) {
  }
}

// The kept reference of the version when its digests hold: the rights from its comment, the structure from
// its catalog.
bool KrokyObnovy::ulozenyVzor(const QString &ulozeny, const QByteArray &klic, Vzor &v) {
  QSqlRecord r;
  if (!hx::data::prvniRadek(master,
                            QStringLiteral("select coalesce(shobj_description(d.oid, 'pg_database'), '') from "
                                           "pg_database d where d.datname = ?"),
                            {ulozeny}, r))
    return false;
  const QString komentar = r.value(0).toString();
  const QString hlavicka = komentar.section(QLatin1Char('\n'), 0, 0);
  const QStringList otisky = hlavicka.mid(kPrefixStruktury.size()).split(QLatin1Char(' '));
  if (!hlavicka.startsWith(kPrefixStruktury) || otisky.size() != 2 || otisky[0].toLatin1() != klic)
    return false;
  const QString prava = komentar.section(QLatin1Char('\n'), 1);
  v.prava = prava.isEmpty() ? QStringList() : prava.split(QLatin1Char('\n'));
  Prihlaseni doUlozeneho = prihlaseni;
  doUlozeneho.databaze = ulozeny;
  try {
    VlastniSpojeni spojeni(doUlozeneho, QStringLiteral("vzor"));
    v.struktura = PopisStruktury(spojeni.db());
  } catch (const std::exception &) {
    // A reference that cannot be read is built anew like one that does not hold.
    return false;
  }
  return otiskStruktury(klic, v.struktura, v.prava) == otisky[1].toLatin1();
}

KrokyObnovy::Vzor KrokyObnovy::pripravVzor(const QSqlDatabase &obnovena) {
  Vzor vysledek;
  QString &verzeTxt = vysledek.verzeTxt;
  const qint64 verzeDb = AktualniVerzeDB(obnovena, &verzeTxt);
  QList<TRec_VerzeDB> skript;
  QString chybaSkriptu;
  if (!NactiSkriptUpgradeDB(skript, &chybaSkriptu))
    throw ChybaKroku(chybaSkriptu);
  const QList<TRec_VerzeDB> kroky = VyberKroky(skript, 0, verzeDb);
  if (kroky.isEmpty() || kroky.last().verze != verzeDb)
    throw ChybaKroku(QStringLiteral("Archiv má verzi databázové struktury %1, kterou tato verze aplikace nezná; "
                                    "jeho strukturu nelze ověřit.")
                         .arg(verzeTxt));
  zapis(QStringLiteral("Porovnání s databázovou strukturou verze %1...").arg(verzeTxt));
  const QString ulozeny = databazeStruktury(databaze, verzeDb);
  const QByteArray klic = klicStruktury(master, databaze, kroky, verze);
  if (!ulozenyVzor(ulozeny, klic, vysledek))
    postavVzor(kroky, ulozeny, klic, vysledek);
  odmitniCiziPrava(obnovena, vysledek);
  return vysledek;
}

// The reference of the version built by the upgrade script, and kept on the server for the next restore.
void KrokyObnovy::postavVzor(const QList<TRec_VerzeDB> &kroky, const QString &ulozeny, const QByteArray &klic, Vzor &vysledek) {
  const QString &verzeTxt = vysledek.verzeTxt;
  if (existujeDatabaze(master, ulozeny))
    zrusDatabazi(master, ulozeny);
  vytvorDatabaziJako(master, vzor, databaze, kVlastnik);
  vzory << vzor;
  Prihlaseni doVzoru = prihlaseni;
  doVzoru.databaze = vzor;
  {
    VlastniSpojeni spojeni(doVzoru, QStringLiteral("vzor"));
    UpgradeDB upgrade;
    upgrade.bezKontrolyVyhradnosti = true;
    upgrade.kroky = kroky;
    upgrade.cekani = prubeh.cekani;
    QString chyba;
    upgrade.chyba = [&chyba](const QString &, const QString &text) { chyba = text; };
    if (!upgrade.ProvedUpravy(spojeni.db()))
      throw ChybaKroku(QStringLiteral("Databázovou strukturu verze %1 nelze pro porovnání vytvořit: %2").arg(verzeTxt, chyba));
    konecSpojeni.sleduj(nativni(spojeni.db()));
  }
  const QString archivVzoru = pracovni->soubor(QStringLiteral("vzor.dump"));
  spustProgram(QStringLiteral("pg_dump"), {QStringLiteral("--format=custom"), QStringLiteral("--file=") + archivVzoru},
               doVzoru, verze, prubeh.cekani);
  vysledek.prava =
      PrikazyPrav(Program(QStringLiteral("pg_restore"), {QStringLiteral("--schema-only"), QStringLiteral("--file=-"), archivVzoru},
                          Prihlaseni{}, verze, true)
                      .dokonci(prubeh.cekani));
  // The script's database once more as its archive restores it (a view or a sequence comes back from an
  // archive written a little otherwise than the script wrote it): that is the reference kept.
  vytvorDatabaziJako(master, ulozeny, databaze, kObnovujici);
  vzory << ulozeny;
  QString cilovaDb = ulozeny;
  cilovaDb.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
  spustProgram(QStringLiteral("pg_restore"),
               {QStringLiteral("--dbname=dbname='%1'").arg(cilovaDb), QStringLiteral("--no-owner"), QStringLiteral("--no-acl"),
                QStringLiteral("--exit-on-error"), archivVzoru},
               Prihlaseni{prihlaseni.host, prihlaseni.port, ulozeny, kObnovujici, {}, vlastnik->soubor()}, verze,
               prubeh.cekani);
  QFile::remove(archivVzoru);
  {
    Prihlaseni doUlozeneho = prihlaseni;
    doUlozeneho.databaze = ulozeny;
    VlastniSpojeni spojeni(doUlozeneho, QStringLiteral("vzor"));
    predejVlastnikovi(spojeni.db());
    udelPrava(spojeni.db(), vysledek.prava);
    vysledek.struktura = PopisStruktury(spojeni.db());
  }
  {
    JakoVlastnik jako(master);
    hx::data::spust(master, QStringLiteral("comment on database %1 is %2")
                                .arg(hx::data::identifikatorRole(master, ulozeny),
                                     literal(master, komentarStruktury(klic, otiskStruktury(klic, vysledek.struktura,
                                                                                            vysledek.prava),
                                                                       vysledek.prava))));
  }
  vzory.removeAll(ulozeny);
  konecSpojeni.cekej(5000);
  zrusVzory();
}

void KrokyObnovy::odmitniCiziPrava(const QSqlDatabase &obnovena, const Vzor &vysledek) {
  const QString &verzeTxt = vysledek.verzeTxt;
  // The rights on an extension's functions follow who created the extension (a program administrator
  // cannot grant on the functions that the server's superuser owns); they are the extension's.
  QSet<QString> funkceRozsireni;
  QSqlQuery q = hx::data::spust(obnovena, QStringLiteral("select p.proname from pg_proc p join pg_depend d on d.classid = "
                                                         "'pg_proc'::regclass and d.objid = p.oid and d.deptype = 'e' "
                                                         "where p.pronamespace = 'public'::regnamespace"));
  while (q.next())
    funkceRozsireni.insert(q.value(0).toString());
  static const QRegularExpression naFunkci(QStringLiteral(" ON FUNCTION public\\.\"?(\\w+)\"?\\("));
  QStringList ciziPrava;
  for (const QString &p : std::as_const(pravaArchivu)) {
    const QRegularExpressionMatch m = naFunkci.match(p);
    if (!vysledek.prava.contains(p) && !(m.hasMatch() && funkceRozsireni.contains(m.captured(1))))
      ciziPrava << p;
  }
  if (!ciziPrava.isEmpty())
    throw ChybaKroku(QStringLiteral("Archiv nese práva, která databázová struktura verze %1 nedává (%2):\n").arg(verzeTxt).arg(ciziPrava.size()) +
                     ciziPrava.mid(0, 8).join(QLatin1Char('\n')));
}

// The restored database, once the restore role's sessions on it are done, goes to the owner role,
// gets the structure's rights afresh, and must hold in its catalog what the structure holds.
void KrokyObnovy::porovnejSeVzorem(const QSqlDatabase &obnovena, const Vzor &v) {
  predejVlastnikovi(obnovena);
  udelPrava(obnovena, v.prava);
  if (!bezVelkychObjektu(obnovena))
    zapis(QStringLiteral("Velké objekty (large objects) mohou uživatelé obnovené databáze vytvářet: právo k tomu odebere jen "
                         "správce databázového serveru (superuživatel)."));
  const QStringList rozdily = RozdilyStruktury(PopisStruktury(obnovena), v.struktura);
  if (!rozdily.isEmpty())
    throw ChybaKroku(QStringLiteral("Obnovená databáze se liší od databázové struktury verze %1 (%2):\n")
                         .arg(v.verzeTxt, PocetSlovem(rozdily.size(), QStringLiteral("rozdíl"), QStringLiteral("rozdíly"),
                                                      QStringLiteral("rozdílů"))) +
                     rozdily.mid(0, 8).join(QLatin1Char('\n')));
}

// A step up to the swap; when it fails, the new database goes and the practice database stays as
// it was.
bool KrokyObnovy::krokObnovy(const QString &uvod, const QString &radek, const QString &text,
                             const std::function<void()> &prace) {
  zapis(uvod);
  try {
    prace();
  } catch (const std::exception &e) {
    const QString zprava = zpravaVyjimky(e);
    poZamene.reset();
    analyza.reset();
    vlastnik.reset();
    zrusNovou();
    chybaKroku(radek, text + kDvaRadky + zprava, podrobnostVyjimky(e));
    return selhani();
  }
  hotovo();
  return true;
}

// A client program on the new database, signed in as the owner role; the target is given as a
// connection string, so that no database name is ever read as one, and host, login and password
// come from the environment and the password file.
//
// Each table is analysed on connections of its own as soon as pg_restore is done with it, while the
// restore goes on with the others. The patient table's chain, the longest of a practice database,
// starts as soon as the table exists (RozdelObnovu); should that way fail, the new database is made
// anew and restored in one run.
void KrokyObnovy::obnovJakoVlastnik(const QList<PolozkaObsahu> &obsah, const QByteArray *sql) {
  SpusteniObnovy s;
  QString cilovaDb = nova;
  cilovaDb.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
  s.zaklad = {QStringLiteral("--dbname=dbname='%1'").arg(cilovaDb), QStringLiteral("--no-owner"), QStringLiteral("--no-acl"),
              QStringLiteral("--exit-on-error")};
  s.soubor = soubor;
  zapis(QStringLiteral("pg_restore ") + s.beh(uloh, {}).mid(0, 4).join(QLatin1Char(' ')) + QStringLiteral(" …"));
  s.program = NajdiProgramPostgreSQL(QStringLiteral("pg_restore"), verze);
  if (s.program.isEmpty())
    throw ChybaKroku(QStringLiteral("Program pg_restore nebyl nalezen (balíček postgresql-client)."));
  const Prihlaseni jakoVlastnik{prihlaseni.host, prihlaseni.port, nova, kObnovujici, {}, vlastnik->soubor()};
  s.pripojeni = {{"dbname", nova.toUtf8()},
                 {"user", kObnovujici.toUtf8()},
                 {"passfile", QFile::encodeName(vlastnik->soubor())},
                 {"application_name", "hx"},
                 {"connect_timeout", "15"},
                 {"options", kBezCekaniNaDisk}};
  if (!prihlaseni.host.isEmpty())
    s.pripojeni.append({"host", prihlaseni.host.toUtf8()});
  if (prihlaseni.port > 0)
    s.pripojeni.append({"port", QByteArray::number(prihlaseni.port)});
  s.prostredi = jakoVlastnik.prostredi();
  s.prostredi.insert(QStringLiteral("PGOPTIONS"), QString::fromLatin1(kBezCekaniNaDisk));
  RozdeleniObnovy rozdeleni;
  const bool poCastech = sql && RozdelObnovu(obsah, *sql, kTabulkaPacientu, rozdeleni);
  zapis(poCastech ? kObnovaPoCastech.arg(kTabulkaPacientu)
                  : kObnovaVcelku + (sql ? rozdeleni.duvod : QStringLiteral("příkazy archivu nebyly přečteny")));
  if (poCastech && obnovPoCastech(s, obsah, *sql, rozdeleni))
    return;
  // The archive's items without its large objects, which a run of the whole archive would restore.
  QString seznam;
  if (velkeObjekty > 0) {
    seznam = pracovni->soubor(QStringLiteral("seznam-obnovy.txt"));
    QFile f(seznam);
    QStringList radky;
    for (const PolozkaObsahu &p : obsah)
      radky << p.radek;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        f.write(radky.join(QLatin1Char('\n')).toUtf8() + '\n') < 0 || !f.flush())
      throw ChybaKroku(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(seznam, f.errorString()));
  }
  analyza = std::make_unique<AnalyzaTabulek>(s.pripojeni, uloh);
  PolozkyTabulek polozky = polozkyTabulek(obsah, sql);
  try {
    ObnovSAnalyzou(s.program, {s.beh(uloh, seznam)}, s.prostredi, polozky, *analyza, prubeh.cekani);
  } catch (const std::runtime_error &e) {
    // pg_restore's own words (and the server's in them) go to the log, a Czech sentence to the box.
    const QString hlaseni = QString::fromUtf8(e.what());
    if (hlaseni.contains(QLatin1String("pg_restore:")))
      throw ChybaKroku(ChybaPgRestore(hlaseni, false), hlaseni);
    throw ChybaKroku(hlaseni);
  }
}

QStringList KrokyObnovy::SpusteniObnovy::beh(int jobs, const QString &seznam) const {
  QStringList a = zaklad;
  if (jobs > 1)
    a.prepend(QStringLiteral("--jobs=%1").arg(jobs));
  if (!seznam.isEmpty())
    a << QStringLiteral("--use-list=") + seznam;
  return a << soubor;
}

// The restore around the patient table; false when it failed and the new database was made anew for a
// restore in one run.
bool KrokyObnovy::obnovPoCastech(const SpusteniObnovy &s, const QList<PolozkaObsahu> &obsah, const QByteArray &sql,
                                 const RozdeleniObnovy &rozdeleni) {
  const QString &program = s.program;
  const QList<std::pair<QByteArray, QByteArray>> &pripojeni = s.pripojeni;
  const QProcessEnvironment &prostredi = s.prostredi;
  const auto beh = [&s](int jobs, const QString &seznam) { return s.beh(jobs, seznam); };
  try {
    QStringList seznamy;
    for (const auto &[nazev, radky] : {std::pair{"uvod", &rozdeleni.uvod}, std::pair{"data", &rozdeleni.data},
                                       std::pair{"tabulka", &rozdeleni.tabulka}, std::pair{"zbytek", &rozdeleni.zbytek},
                                       std::pair{"zaver", &rozdeleni.zaver}}) {
      seznamy << pracovni->soubor(QStringLiteral("seznam-%1.txt").arg(QLatin1String(nazev)));
      QFile f(seznamy.last());
      if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
          f.write(radky->join(QLatin1Char('\n')).toUtf8() + '\n') < 0 || !f.flush())
        throw std::runtime_error(f.errorString().toStdString());
    }
    analyza = std::make_unique<AnalyzaTabulek>(pripojeni, uloh);
    PolozkyTabulek polozky = polozkyTabulek(obsah, &sql);
    ObnovSAnalyzou(program, {beh(1, seznamy[0])}, prostredi, polozky, *analyza, prubeh.cekani);
    // The patient table's rows go in on several connections at once, as one COPY is the longest
    // step of the restore after the trigram index. Its indexes follow them: their run starts as soon
    // as every COPY holds the table, so that they wait for the rows on the table's lock.
    const int kopie = std::min(uloh, 4);
    const QStringList data{QStringLiteral("--use-list=") + seznamy[1], QStringLiteral("--file=-"), soubor};
    const auto nahrajData = [&, data](const std::atomic<bool> &zrusit, const std::function<void()> &muzeZacit) {
      NahrajDataTabulky(program, data, prostredi, kTabulkaPacientu, pripojeni, kopie, zrusit, qsizetype(1) << 18,
                        muzeZacit);
    };
    // Its analysis, the longest of all, follows its indexes while the rest goes on; the foreign keys
    // to it wait for that.
    ObnovSAnalyzou(program,
                   {BehObnovy(beh(kopie, seznamy[2]), nahrajData, {kTabulkaPacientu}), BehObnovy(beh(uloh, seznamy[3]))},
                   prostredi, polozky, *analyza, prubeh.cekani);
    analyza->zarad(polozky.hotovo(QStringLiteral("TABLE DATA"), kTabulkaPacientu));
    ObnovSAnalyzou(program, {beh(1, seznamy[4])}, prostredi, polozky, *analyza, prubeh.cekani);
    // A run without parallel jobs does not say when an item is done; all are now. What they made
    // done and not analysed yet is analysed in the practice database under its name, with
    // the login of the run, as the owner role signs in no more by then.
    QList<std::pair<QByteArray, QByteArray>> praxe{{"dbname", databaze.toUtf8()},
                                                   {"application_name", "hx"},
                                                   {"connect_timeout", "15"}};
    for (const auto &[klic, hodnota] : {std::pair{"host", prihlaseni.host}, std::pair{"user", prihlaseni.uzivatel},
                                        std::pair{"password", prihlaseni.heslo}})
      if (!hodnota.isEmpty())
        praxe.append({klic, hodnota.toUtf8()});
    if (prihlaseni.port > 0)
      praxe.append({"port", QByteArray::number(prihlaseni.port)});
    poZamene = std::make_unique<AnalyzaTabulek>(praxe, uloh);
    poZamene->pozdrz();
    const QSet<QString> zaver(rozdeleni.zaver.cbegin(), rozdeleni.zaver.cend());
    for (const PolozkaObsahu &p : obsah)
      if (zaver.contains(p.radek))
        for (const QString &t : polozky.hotovo(p.druh, p.tag))
          if (!analyza->zarazene().contains(t))
            poZamene->zarad({t});
    return true;
  } catch (const std::runtime_error &e) {
    zapis(kObnovaNajednou + QString::fromUtf8(e.what()).section(QLatin1Char('\n'), 0, 0));
    poZamene.reset();
    analyza.reset();
    zrusDatabazi(master, nova);
    novaVytvorena = false;
    vytvorDatabaziJako(master, nova, databaze, kObnovujici);
    novaVytvorena = true;
  }
  return false;
}

void KrokyObnovy::obnovDatabazi() {
  // The table of contents is read while the new database is made; nothing of the archive enters it
  // before the contents were checked.
  Program vypisObsahu(QStringLiteral("pg_restore"), {QStringLiteral("--list"), soubor}, Prihlaseni{}, verze, true);
  Program vypisSql(QStringLiteral("pg_restore"), {QStringLiteral("--schema-only"), QStringLiteral("--file=-"), soubor},
                   Prihlaseni{}, verze, true);
  zamkniObnovu();
  uklidDatabazi(master, databaze);
  // The owner role's login for this run only, made while the table of contents is read.
  vlastnik = std::make_unique<PrihlaseniVlastnika>(master, *pracovni);
  zapis(QStringLiteral("create database ") + nova);
  vytvorDatabaziJako(master, nova, databaze, kObnovujici);
  novaVytvorena = true;
  const QList<PolozkaObsahu> obsah = zkontrolujObsahArchivu(vypisObsahu.dokonci(prubeh.cekani), &velkeObjekty);
  if (velkeObjekty > 0)
    zapis(kVelkeObjekty.arg(velkeObjekty));
  // The archive's rights are never restored; those it carries are read, to refuse rights the
  // structure does not grant.
  pravaArchivu = pravaVArchivu(obsah, soubor, *pracovni, verze, prubeh.cekani);
  // Without the archive's statements the tables are analysed at the end and restored in one run.
  QByteArray sql;
  bool sqlJe = true;
  try {
    sql = vypisSql.dokonci(prubeh.cekani);
  } catch (const ChybaKroku &) {
    sqlJe = false;
  }
  krok("obsah");
  krok("databaze");
  // While the archive's statements run under the owner role, which owns the practice database too, a
  // session of this login stays on that database: the owner role can neither drop nor rename nor copy
  // a database another role's session is on, nor end that session.
  const QStringList databazeVlastnika = databazeRole(master, kObnovujici);
  if (existujeDatabaze(master, databaze))
    straz = std::make_unique<VlastniSpojeni>(prihlaseni, QStringLiteral("straz"));
  obnovJakoVlastnik(obsah, sqlJe ? &sql : nullptr);
  QFile::remove(soubor);
  // What the archive's statements may have set for the database goes; its own settings it has none.
  hx::data::spust(master, QStringLiteral("alter database %1 reset all").arg(hx::data::identifikatorRole(master, nova)));
  QStringList cizi;
  for (const QString &d : databazeRole(master, kObnovujici))
    if (d != nova && !databazeVlastnika.contains(d)) {
      zrusDatabazi(master, d);
      cizi << d;
    }
  if (!cizi.isEmpty())
    throw ChybaKroku(QStringLiteral("Příkazy archivu vytvořily databáze %1; byly odstraněny.").arg(cizi.join(QStringLiteral(", "))));
  krok("obnova");
}

// The restore lock, taken once another administrator's restore on the server ended.
void KrokyObnovy::zamkniObnovu() {
  // Only a role that may restore takes the restore lock; any other would wait for nothing.
  if (!ZamekObnovy::MuzeObnovovat(master))
    throw ChybaKroku(QStringLiteral("Obnovu databáze z archivu může provádět jen administrátor programu s právem správy "
                                    "rolí serveru; uživatel %1 je nemá.")
                         .arg(prihlaseni.uzivatel));
  // The restore role, whose lock this is, exists on every server a restore ran on; another
  // administrator's restore may be creating it at this moment.
  try {
    zajistiRole(master);
  } catch (const EHX_Databaze &) {
    zajistiRole(master);
  }
  zamek = std::make_unique<ZamekObnovy>(master);
  QElapsedTimer cekani;
  cekani.start();
  QString ohlaseny;
  while (!zamek->zkus()) {
    // Another administrator's restore ends in its own time.
    const QString drzitel = zamek->drzitel();
    if (!drzitel.isEmpty() && drzitel != ohlaseny) {
      zapis(QStringLiteral("Na serveru právě probíhá jiná obnova databáze z archivu (%1), čeká se na její dokončení...").arg(drzitel));
      ohlaseny = drzitel;
    }
    if (cekani.elapsed() > 600000)
      throw ChybaKroku(QStringLiteral("Na serveru právě probíhá jiná obnova databáze z archivu (%1).").arg(ohlaseny));
    if (prubeh.cekani)
      prubeh.cekani();
    QThread::msleep(50);
  }
}

void KrokyObnovy::zkontrolujNovou() {
  Prihlaseni doNove = prihlaseni;
  doNove.databaze = nova;
  // The tables the restore analysed not yet are analysed, the largest first, while the catalog is
  // checked.
  zapis(QStringLiteral("ANALYZE"));
  analyza->zaradZbyle(poZamene ? poZamene->zarazene() : QSet<QString>());
  Vzor v;
  {
    VlastniSpojeni spojeni(doNove, QStringLiteral("obnova"));
    zkontrolujObnovenouDatabazi(spojeni.db(), [&](const QString &r) { zapis(r); });
    v = pripravVzor(spojeni.db());
    konecSpojeni.sleduj(nativni(spojeni.db()));
  }
  try {
    analyza->dokonci(prubeh.cekani);
  } catch (const std::runtime_error &e) {
    throw ChybaKroku(QString::fromUtf8(e.what()));
  }
  analyza->zavri(konecSpojeni);
  analyza.reset();
  {
    VlastniSpojeni spojeni(doNove, QStringLiteral("obnova"));
    porovnejSeVzorem(spojeni.db(), v);
    if (zadani.uplnaKontrola)
      overStrankyDatabaze(spojeni.db(), [&](const QString &r) { zapis(r); });
    konecSpojeni.sleduj(nativni(spojeni.db()));
  }
  const QStringList clenove = odeberCleny(master);
  if (!clenove.isEmpty())
    throw ChybaKroku(QStringLiteral("Archiv přidal rolím %1 a %2 členy (%3); byli odebráni.")
                         .arg(kVlastnik, kObnovujici, clenove.join(QStringLiteral(", "))));
  krok("kontrola");
}

void KrokyObnovy::zamenDatabaze() {
  const QString identDb = hx::data::identifikatorRole(master, databaze);
  const QString identNova = hx::data::identifikatorRole(master, nova);
  const QString identPuvodni = hx::data::identifikatorRole(master, puvodni);
  const bool existuje = existujeDatabaze(master, databaze);
  if (straz) {
    konecSpojeni.sleduj(nativni(straz->db()));
    straz.reset();
  }
  // The sessions of the check and the analysis leave the server a moment after they were closed; the
  // rename would wait for them a tenth of a second at a time. Another session on the new database
  // the rename waits for and refuses.
  konecSpojeni.cekej(5000);
  // The server would wait for the session to go before it refused the rename.
  if (existuje && Obnova::PocetJinychSpojeni(master, databaze) > 0)
    throw ChybaKroku(QStringLiteral("S databází %1 pracuje jiné spojení, obnovenou databází ji nyní nelze nahradit.").arg(databaze));
  {
    JakoVlastnik jako(master);
    hx::data::Transakce t(master);
    if (existuje) {
      zapis(QStringLiteral("alter database %1 rename to %2").arg(identDb, identPuvodni));
      hx::data::spust(master, QStringLiteral("alter database %1 rename to %2").arg(identDb, identPuvodni));
    }
    zapis(QStringLiteral("alter database %1 rename to %2").arg(identNova, identDb));
    hx::data::spust(master, QStringLiteral("alter database %1 rename to %2").arg(identNova, identDb));
    t.commit();
  }
  novaVytvorena = false;
  krok("zamena");
  // The owner role's login ends with the swap.
  try {
    vlastnik->ukonci();
  } catch (const EHX_Databaze &e) {
    zapis(e.zprava());
  }
  // The old copy is dropped while the users' roles are made on another connection.
  if (existuje) {
    zapis(QStringLiteral("drop database %1").arg(identPuvodni));
    rusenePuvodni = std::make_unique<RuseniNaPozadi>(master, QStringLiteral("drop database %1").arg(identPuvodni));
  }
  if (poZamene)
    poZamene->spust();
}

void KrokyObnovy::dokonciRuseni() {
  if (!rusenePuvodni)
    return;
  const QString chyba = rusenePuvodni->dokonci(prubeh.cekani);
  rusenePuvodni.reset();
  // The practice database is the restored one already; the old copy goes at the next start.
  if (!chyba.isEmpty())
    zapis(chyba);
  krok("puvodni");
}

void KrokyObnovy::obnovUzivatele() {
  zapis(QStringLiteral("Obnova uživatelů..."));
  try {
    VlastniSpojeni spojeni(prihlaseni, QStringLiteral("obnova"));
    const QSqlDatabase db = spojeni.db();
    konecSpojeni.sleduj(nativni(db));
    // Read whole first: the role statements below run on the same connection.
    QList<TRec_CisUzi> uzivatele;
    QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from Users order by UserID"));
    while (q.next()) {
      TRec_CisUzi u;
      NaplnRec_CisUzi(q.record(), u);
      uzivatele << u;
    }
    for (const TRec_CisUzi &u : std::as_const(uzivatele)) {
      const QString popis =
          SpojTexty({u.UserName, SpojTexty({u.titul, u.jmeno, u.prijmeni}, QStringLiteral(" "))}, QStringLiteral(" - "));
      if (popis.isEmpty() || u.UserName.isEmpty())
        continue;
      // Roles belong to the whole server: a row of the archive changes only a role that is a practice
      // user already, or one it makes itself.
      const QString duvod = DuvodVynechaniUzivatele(db, u.UserName);
      if (!duvod.isEmpty()) {
        // The restoring administrator's own role is left as it is, which is no news for the final box.
        if (duvod != kVlastniRoleObnovy)
          vynechaniUzivatele << u.UserName + QStringLiteral(": ") + duvod;
        zapis(popis + QStringLiteral("... vynechán: ") + duvod);
        continue;
      }
      QString sid;
      bool bezHesla = false;
      if (!ZjistiSIDLoginu(db, u.UserName, sid)) {
        VytvorLoginSQL(db, u.UserName, QStringLiteral("čeština"), databaze, QString());
        bezHesla = true;
      }
      QString sidDB;
      if (!ZjistiSIDUzivateleDB(db, u.UserName, sidDB)) {
        VytvorUzivateleDB(db, u.UserName, QStringLiteral("hx_user"));
        if (!ZjistiSIDUzivateleDB(db, u.UserName, sidDB))
          throw ChybaKroku(QStringLiteral("Uživatele %1 nelze zařadit do role hx_user.").arg(u.UserName));
      }
      NastavPovoleniLoginu(db, u.UserName, !u.zablokovany);
      if (bezHesla) {
        uzivateleBezHesla << u.UserName;
        zapis(popis + QStringLiteral("... OK (login bez hesla)"));
      } else {
        zapis(popis + QStringLiteral("... OK"));
      }
    }
  } catch (const std::exception &e) {
    chybaUzivatelu = zpravaVyjimky(e);
    chybaKroku(QStringLiteral("Chyba při obnově uživatelů databáze!"),
               QStringLiteral("Během procesu obnovy uživatelů databáze došlo k chybě!") + kDvaRadky + chybaUzivatelu);
  }
  if (chybaUzivatelu.isEmpty())
    hotovo();
  krok("uzivatele");
}

void KrokyObnovy::dokonciAnalyzuPoZamene() {
  if (!poZamene)
    return;
  // The database is the archive's already; statistics that could not be gathered the server gathers
  // in its own time.
  try {
    poZamene->dokonci(prubeh.cekani);
  } catch (const std::runtime_error &e) {
    zapis(QString::fromUtf8(e.what()));
  }
  poZamene->zavri(konecSpojeni);
  poZamene.reset();
}

bool KrokyObnovy::oznamVysledek() {
  zapis(QString());
  if (!chybaUzivatelu.isEmpty()) {
    // The database is the archive's now; only the users' roles are incomplete, and the user must
    // know it rather than read of a success.
    const QString text = QStringLiteral("Databáze byla obnovena z archivu, obnova uživatelů databáze však nebyla dokončena!");
    zapis(text);
    if (prubeh.varovani)
      prubeh.varovani(kTitulekObnovy, text + kDvaRadky +
                                          QStringLiteral("Loginy chybějících uživatelů vytvořte v číselníku uživatelů (Vytvoř login)."));
    return true;
  }
  zapis(QStringLiteral("Obnova databáze z archivu byla úspěšně dokončena."));
  QString text = QStringLiteral("Databáze byla úspěšně obnovena z archivu.");
  if (!uzivateleBezHesla.isEmpty()) {
    const QString pozn = QStringLiteral("Loginy uživatelů %1 byly vytvořeny bez hesla; heslo jim nastavte v detailu uživatele "
                                        "v číselníku uživatelů.")
                             .arg(uzivateleBezHesla.join(QStringLiteral(", ")));
    zapis(pozn);
    text += kDvaRadky + pozn;
  }
  if (velkeObjekty > 0) {
    const QString pozn = kVelkeObjekty.arg(velkeObjekty);
    text += kDvaRadky + pozn;
  }
  if (!vynechaniUzivatele.isEmpty()) {
    QStringList jmena;
    for (const QString &v : std::as_const(vynechaniUzivatele))
      jmena << v.section(QStringLiteral(": "), 0, 0);
    const QString pozn = QStringLiteral("Uživatelé %1 z archivu nebyli obnoveni, jejich role serveru zůstaly beze změny; důvod "
                                        "uvádí průběh obnovy.")
                             .arg(jmena.join(QStringLiteral(", ")));
    zapis(pozn);
    text += kDvaRadky + pozn;
  }
  if (prubeh.informace)
    prubeh.informace(kTitulekObnovy, text);
  return true;
}

} // namespace hx::session::nastroje
