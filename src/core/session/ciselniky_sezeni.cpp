// The session codebooks: loaded from tables, from queries over the user's and the workplace's
// assignments, and fixed lists.
#include "core/session/ciselniky_sezeni.h"

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>

namespace hx::session {

namespace {

// Texts of a fixed list as they stand in the source. Codes are read as Latin-1 and titles as
// UTF-8, so a code must stay plain ASCII while a title may carry Czech letters. Leaving out the
// third value means the item is not the default.
struct Polozka {
  const char *kod;
  const char *hodnota;
  bool vychozi = false;
};

// The request form types, in this order.
const Polozka kZadanky[] = {
    {"DESK16_OB", "Poukaz na vyšetření/ošetření"},
    {"DESK16_K", "Poukaz na vyšetření/ošetření K"},
    {"DESK16_Z", "Poukaz na vyšetření/ošetření Z"},
    {"DESK16_FT", "Poukaz na vyšetření/ošetření FT"},
    {"DESK16_RTG", "RTG Medipont"},
    {"DESK16_OKB", "OKB Medipont"},
    {"DESK16_OKBEUC", "OKB Euroclinicum"},
    {"DESK16_TRANS", "Příkaz ke zdravotnímu transportu"},
    {"DESK16_SCHV", "Žádanka o schválení (povolení)"},
    {"DESK16_ORT", "Poukaz na léčebnou a ortopedickou pomůcku"},
    {"DESK16_VYM", "Výměnný list - poukaz"},
    {"DESK16_BAK", "Žádanka o bakteriologické vyšetření"},
    {"DESK16_BAK1", "Žádanka o bakteriologické vyšetření (Nem.ČB)"},
    {"DESK16_LAZ", "Návrh na lázeňskou péči"},
    {"DESK16_OPT", "Poukaz na brýle a optickou pomůcku"},
    {"DESK16_OP", "Poukaz na vyšetření/ošetření OP"},
    {"DESK16_DP", "Poukaz na vyšetření/ošetření DP"},
    {"DESK16_HIS", "Průvodní list k zásilce histologického materiálu"},
};

// The printable forms that are not requests. vytvor puts these first in CisTiskoveFormulare and
// appends the forms of kZadanky, so a new request type belongs there and not here.
const Polozka kTiskoveFormulare[] = {
    {"REP82_TiskUctuZaOsetreni", "Účet za ošetření"},
    {"REP90_TiskCenovehoPlanuOsetreni", "Cenový plán ošetření"},
    {"REP92_TiskProtStitku", "Protetický štítek"},
    {"REP94_TiskPotvrzeniPracNeschopnosti", "Potvrzení pracovní neschopnosti"},
    {"REP96_TiskCeniku", "Ceník"},
    {"REP102_TiskRozpisuObjednavek", "Rozpis objednávek"},
    {"REP104_TiskRegistracnihoListu", "Registrační list"},
    {"REP106_TiskZaznamuPeriodickeProhlidky", "Záznam periodické prohlídky"},
    {"REP110_TiskIdentifikacnichUdaju", "Identifikační údaje pacienta"},
    {"REP118_TiskDanovehoDokladuZaOsetreni", "Daňový doklad za ošetření"},
    {"REG09_KontrolaRegistraci", "Kontrola registrací"},
    {"DESK10_TiskNalezu", "Nález"},
    {"DESK11_TiskAnamnezy", "Anamnéza"},
    {"DESK12_TiskDekursu", "Dekurs"},
    {"DESK13_TiskReceptu", "Recept"},
    {"DESK04_TiskStitku", "Štítky na archu"},
    {"DESK04_TiskStitku_Kotouc", "Štítky v kotouči"},
};

// The request forms whose printable title differs from the request type's.
const Polozka kJineTiskoveTitulky[] = {
    {"DESK16_BAK1", "Žádanka o bakteriologické vyšetření (Nem. ČB)"},
    {"DESK16_OPT", "Poukaz na brýle a optické pomůcky"},
    {"DESK16_OP", "Poukaz na vyšetření/ošetření ORP"},
};

// Replaces the whole content of the list, so calling it again does not double the items. The items
// keep the order in which they are written.
void napln(THX_F_Ciselnik &c, std::initializer_list<Polozka> polozky) {
  c.Clear();
  for (const Polozka &p : polozky)
    c.Add(QString::fromLatin1(p.kod), QString::fromUtf8(p.hodnota), p.vychozi);
}

} // namespace

TCiselnikySezeni::~TCiselnikySezeni() { uvolni(); }

// Builds the lists anew for one user. Because uvolni deletes the old objects first, pointers taken
// before this call are no longer valid; to refresh the user's assignments alone, nactiPrirazeni
// keeps the objects. When a load throws, the lists made so far stay in their members and the next
// uvolni frees them.
void TCiselnikySezeni::vytvor(const QSqlDatabase &db, const QString &uzivatel) {
  uvolni();
  // Takes the member pointer by reference and sets it before loading, so an object whose load
  // throws already has an owner and is not leaked.
  const auto tabulka = [](THX_F_Ciselnik *&pole, const char *tabulka, const char *kod, const char *hodnota) {
    pole = new THX_F_Ciselnik;
    pole->NactiCiselnik(QString::fromLatin1(tabulka), QString::fromLatin1(kod), QString::fromLatin1(hodnota));
  };
  tabulka(CisNarodnosti, "CisNarodnosti", "kod", "hodnota");
  tabulka(CisStPrislusnosti, "CisStPrislusnosti", "kod", "hodnota");
  tabulka(CisStavy, "CisStavy", "kod", "hodnota");
  tabulka(CisZamestnani, "CisZamestnani", "kod", "hodnota");
  tabulka(CisPohlavi, "CisPohlavi", "kod", "hodnota");
  tabulka(CisRegistratori, "CisRegistratori", "kod", "hodnota");
  tabulka(CisPece, "CisPece", "kod", "hodnota");
  tabulka(CisStavReg, "CisStavReg", "kod", "hodnota");
  tabulka(CisVychoziVzory, "CisVychoziVzory", "kod", "hodnota");
  tabulka(CisKrevSkup, "CisKrevSkup", "kod", "hodnota");
  tabulka(CisDuchod, "CisDuchod", "kod", "hodnota");
  tabulka(CisBezmocnost, "CisBezmocnost", "kod", "hodnota");
  tabulka(CisPrukaz, "CisPrukaz", "kod", "hodnota");
  tabulka(CisDokladyPoj, "CisDokladyPoj", "kod", "hodnota");
  tabulka(CisTypyKodu, "CisTypyKodu", "kod", "hodnota");
  // This list has its own class and a fourth column, kodNah, so it cannot go through the helper
  // above, and uvolni deletes it separately for the same reason.
  CisNahrady = new THX_F_CisNahrady;
  CisNahrady->NactiCiselnik(QStringLiteral("CisNahrady"), QStringLiteral("kod"), QStringLiteral("hodnota"),
                            QStringLiteral("kodNah"));
  tabulka(CisMerneJednotky, "CisMerneJednotky", "kod", "hodnota");

  // For lists that need a sort order or renamed columns. The queries name their columns kod and
  // hodnota because the reader is told to look for those two. With tolerovat a database error
  // leaves an empty list and not a null pointer; other exceptions still pass through.
  const auto dotazem = [&db](THX_F_Ciselnik *&pole, const QString &sql, const QVariantList &hodnoty, bool tolerovat) {
    pole = new THX_F_Ciselnik;
    try {
      // In PostgreSQL a failed statement also blocks the rest of an open transaction, so
      // tolerating a missing table works only when db has no transaction open.
      QSqlQuery q = hx::data::spust(db, sql, hodnoty);
      pole->NactiCiselnikDataSet(q, QStringLiteral("kod"), QStringLiteral("hodnota"));
    } catch (const EHX_Databaze &) {
      // These two codebooks may be missing in a database; they stay empty.
      if (!tolerovat)
        throw;
    }
  };
  // After uvolni the assignment pointers are null, so this call creates new objects for them. An
  // error here is not tolerated and ends vytvor.
  nactiPrirazeni(db, uzivatel);
  dotazem(CisOkresyCSSZ, QStringLiteral("select kod, nazev as hodnota from CisOkresyCSSZ order by nazev"), {}, true);
  dotazem(CisSpravcePojisteni,
          QStringLiteral("select kod, nazev as hodnota, vychozi from CisSpravcePojisteni order by poradi"), {}, true);
  dotazem(CisStaty, QStringLiteral("select kod, plnyNazev as hodnota, vychozi from CisStaty order by plnyNazev"), {},
          false);

  const auto pevny = [](THX_F_Ciselnik *&pole, std::initializer_list<Polozka> polozky) {
    pole = new THX_F_Ciselnik;
    napln(*pole, polozky);
  };
  // Filled in its own loop because the helper above takes an initializer list, which an existing
  // array cannot be turned into.
  CisZadanky = new THX_F_Ciselnik;
  for (const Polozka &p : kZadanky)
    CisZadanky->Add(QString::fromLatin1(p.kod), QString::fromUtf8(p.hodnota));
  // The true after a title marks the item as the default of its list. Lists without it, such as
  // CisTypyProhlidek, pass no default.
  pevny(CisCharakteryDokladu, {{"P", "Původní", true}, {"O", "Opravný"}});
  tabulka(CisDruhPojisteni, "CisDruhPojisteni", "druhPojisteni", "nazDruhPojisteni");
  tabulka(CisDruhUhrady, "CisDruhUhrady", "druhUhrady", "nazDruhUhrady");
  pevny(CisTypyDispenzarizace, {{"1", "Léčený pacient", true}, {"2", "Pouze evidovaný pacient"}});
  pevny(CisTypyCenikovychPolozek, {{"", "Vlastní ceníková položka"}, {"V", "Zdravotní výkon"}, {"4", "Stomatologický výrobek"}});
  pevny(CisTypyProtetickychPolozek, {{"", "Vlastní ceníková položka"}, {"4", "Stomatologický výrobek"}});
  pevny(CisTypyImportovanychSouboru, {{"1", "*.XML - DASTA MZCR", true}, {"2", "*.TXT - RTG Medipont s.r.o."}});
  pevny(CisUhrada, {{"I", "Hradí pojišťovna", true}, {"C", "Spoluúčast pacienta"}, {"P", "Hradí pacient"}});
  tabulka(CisMeny, "CisMeny", "kodMeny", "nazMeny");
  CisTiskoveFormulare = new THX_F_Ciselnik;
  for (const Polozka &p : kTiskoveFormulare)
    CisTiskoveFormulare->Add(QString::fromLatin1(p.kod), QString::fromUtf8(p.hodnota));
  // The request forms are offered for printing under the same codes, but some with another title.
  // DESK16_OP ends with OP in CisZadanky and with ORP here, because kJineTiskoveTitulky holds an
  // entry for it; a code without an entry keeps the title from kZadanky.
  for (const Polozka &p : kZadanky) {
    QString hodnota = QString::fromUtf8(p.hodnota);
    for (const Polozka &j : kJineTiskoveTitulky)
      if (qstrcmp(j.kod, p.kod) == 0)
        hodnota = QString::fromUtf8(j.hodnota);
    CisTiskoveFormulare->Add(QString::fromLatin1(p.kod), hodnota);
  }
  pevny(CisTypyProhlidek, {{"T", "Termín"}, {"P", "Perioda"}});
  pevny(CisTypyFormularuProhlidek, {{"{292EC19F-9E17-4DD3-8266-47FABE73AA92}", "Obecný formulář"},
                                    {"{89237B42-8DD1-48C0-95E4-8CACC952543A}", "Předškolní prohlídka"},
                                    {"{B5B5447F-AA6C-4D47-B093-788C8799A771}", "Školní prohlídka"}});
  pevny(CisTypyOckovani, {{"T", "Termín"}, {"P", "Perioda"}});
  pevny(CisErpPruvodka, {{"SMS", "Průvodka eReceptu - sms na mobilní telefon"}, {"EMAIL", "Průvodka eReceptu - emailem"}});
}

// Called from vytvor and usable alone after the user's assignments change. The three lists are
// replaced one after another: if the second query fails, the first list is already new while the
// second and third are still the old ones.
void TCiselnikySezeni::nactiPrirazeni(const QSqlDatabase &db, const QString &uzivatel) {
  // Each is read whole before it replaces what the session had, so that an error keeps the old one; the
  // object stays the same, as windows may hold it.
  const auto prirazeni = [&db, &uzivatel](THX_F_Ciselnik *&pole, const char *sql) {
    // The rows go into a local list first; nothing in the session's list is touched until the
    // query and the reading have both succeeded.
    THX_F_Ciselnik nove;
    QSqlQuery q = hx::data::spust(db, QString::fromLatin1(sql), {uzivatel});
    nove.NactiCiselnikDataSet(q, QStringLiteral("kod"), QStringLiteral("hodnota"));
    // Null on the first load after uvolni. On later loads the object exists and only its content
    // changes.
    if (!pole)
      pole = new THX_F_Ciselnik;
    // The content is carried over field by field, so a field added to the codebook class that
    // loading fills needs a line here too.
    pole->Kody = nove.Kody;
    pole->Hodnoty = nove.Hodnoty;
    pole->PolozkyCiselniku = nove.PolozkyCiselniku;
    pole->VychoziKod = nove.VychoziKod;
  };
  // The left join keeps an assignment whose workplace is not in CisPracoviste; its title is then
  // null. The vychozi flag comes from the user's own row, so two users can have different defaults
  // for the same workplace.
  prirazeni(CisAktPracoviste, "select u.par as kod, p.naz as hodnota, u.vychozi from UsersNastaveni u left join "
                              "CisPracoviste p on u.par = p.kod where u.typPar = 'PRC' and u.UserName = ? order by u.par");
  prirazeni(CisAktCekarny, "select u.par as kod, c.naz as hodnota from UsersNastaveni u left join CisCekarny c "
                           "on u.par = c.kod where u.typPar = 'CEK' and u.UserName = ? order by u.par");
  prirazeni(CisAktObjednaciKnihy, "select u.par as kod, o.nazev as hodnota from UsersNastaveni u left join "
                                  "CisObjednaciKnihy o on u.par = o.kod where u.typPar = 'OBJKNIHY' and u.UserName = ? "
                                  "order by u.par");
}

// Fills the lists that depend on the workplaces. Four of them follow all workplaces assigned to
// the user, while the statistical groups follow only the one given in pracoviste. It can be called
// again whenever the workplace changes.
void TCiselnikySezeni::nactiPracoviste(const QSqlDatabase &db, const QString &uzivatel, const QString &pracoviste,
                                       bool spravce) {
  // The objects are created once and afterwards only refilled, so a pointer to one of them stays
  // valid until uvolni.
  for (THX_F_Ciselnik **c : {&CisAktRegistratori, &CisAktDokladyPoj, &CisAktPocDokladyPoj, &CisAktNahrady,
                             &CisAktStatistickeSkupiny})
    if (!*c)
      *c = new THX_F_Ciselnik;
  // This local name hides the function napln above for the rest of the method. The query runs
  // before Clear, so a query that throws leaves the previous content in place.
  const auto napln = [&db](THX_F_Ciselnik *c, const QString &sql, const QVariantList &hodnoty) {
    QSqlQuery q = hx::data::spust(db, sql, hodnoty);
    c->Clear();
    // The result is what the calls below test to learn whether the user's own workplaces gave
    // anything.
    return c->NactiCiselnikDataSet(q, QStringLiteral("kod"), QStringLiteral("hodnota"));
  };
  // The codes set up for the user's workplaces; with `vsechna` for every workplace.
  const auto prirazene = [&](THX_F_Ciselnik *c, const char *tabulka, const char *typPar, const char *navic,
                             bool vsechna) {
    // Table names cannot be bound as query parameters, so these three texts, which the calls below
    // pass as literals, go into the statement itself; the user name is bound. The distinct makes a
    // code set up for two workplaces appear once.
    QString sql = QStringLiteral("select distinct n.par as kod, t.hodnota from CisNastaveni n left join %1 t on n.par = t.kod "
                                 "where n.ciselnik = 'CisPracoviste' and n.typPar = '%2'%3")
                      .arg(QString::fromLatin1(tabulka), QString::fromLatin1(typPar), QString::fromLatin1(navic));
    QVariantList hodnoty;
    // The placeholder and its value are added together, because the number of bound values must
    // match the number of question marks.
    if (!vsechna) {
      sql += QStringLiteral(" and n.kod in (select par from UsersNastaveni where typPar = 'PRC' and UserName = ?)");
      hodnoty << uzivatel;
    }
    // The sort must come last, after the optional condition. Here kod means the output column,
    // which is n.par, and not n.kod: PostgreSQL prefers the output name, and with select distinct
    // it sorts only by selected columns.
    return napln(c, sql + QStringLiteral(" order by kod"), hodnoty);
  };
  prirazene(CisAktRegistratori, "CisRegistratori", "REG", "", false);
  // A user with spravce whose workplaces give no codes gets those of every workplace instead; for
  // others the list stays empty. The registrars above have no such second try.
  if (!prirazene(CisAktDokladyPoj, "CisDokladyPoj", "DOKPOJ", "", false) && spravce)
    prirazene(CisAktDokladyPoj, "CisDokladyPoj", "DOKPOJ", "", true);
  // Begins with its own "and" because it is appended to the where clause. A code with no row in
  // the joined table has a null flag, which coalesce turns into 0, so it drops out.
  const char *pocitatelne = " and coalesce(t.pocitatelny, 0) = 1";
  // The second try is decided for this list alone. If the workplaces of such a user have documents
  // but no countable ones, CisAktDokladyPoj holds just their own while this list holds the
  // countable ones of every workplace.
  if (!prirazene(CisAktPocDokladyPoj, "CisDokladyPoj", "DOKPOJ", pocitatelne, false) && spravce)
    prirazene(CisAktPocDokladyPoj, "CisDokladyPoj", "DOKPOJ", pocitatelne, true);
  if (!prirazene(CisAktNahrady, "CisNahrady", "NAHRADY", "", false) && spravce)
    prirazene(CisAktNahrady, "CisNahrady", "NAHRADY", "", true);
  napln(CisAktStatistickeSkupiny,
        QStringLiteral("select distinct n.par as kod, s.nazev as hodnota from CisNastaveni n left join "
                       "CisStatistickeSkupiny s on n.par = s.kod where n.ciselnik = 'CisPracoviste' and n.kod = ? and "
                       "n.typPar = 'STATSKUPINY' order by kod"),
        {pracoviste});
}

// The name must match exactly, including case. Only the lists in this table can be reached:
// CisZadanky, for example, gives nullptr although the session has it. The object still belongs to
// the session, so the caller must not delete it.
THX_F_Ciselnik *TCiselnikySezeni::ciselnikDleJmena(const QString &nazev) const {
  // Built on each call, because the pointers change when the lists are loaded again; a static
  // table would keep the old ones. A known name whose list is not loaded yet also gives nullptr.
  const std::pair<const char *, THX_F_Ciselnik *> ciselniky[] = {
      {"CisRegistratori", CisRegistratori},
      {"CisDokladyPoj", CisDokladyPoj},
      {"CisNahrady", CisNahrady},
      {"CisMerneJednotky", CisMerneJednotky},
      {"CisMeny", CisMeny},
      {"CisTypyKodu", CisTypyKodu},
      {"CisTypyCenikovychPolozek", CisTypyCenikovychPolozek},
      {"CisOkresyCSSZ", CisOkresyCSSZ},
      {"CisTypyOckovani", CisTypyOckovani},
      {"CisTypyProhlidek", CisTypyProhlidek},
      {"CisTypyFormularuProhlidek", CisTypyFormularuProhlidek},
      // The patient register's lists.
      {"CisNarodnosti", CisNarodnosti},
      {"CisStPrislusnosti", CisStPrislusnosti},
      {"CisStavy", CisStavy},
      {"CisZamestnani", CisZamestnani},
      {"CisPohlavi", CisPohlavi},
      {"CisPece", CisPece},
      {"CisStavReg", CisStavReg},
      {"CisDruhPojisteni", CisDruhPojisteni},
      // The insurer documents' lists.
      {"CisCharakteryDokladu", CisCharakteryDokladu},
      {"CisUhrada", CisUhrada},
      {"CisAktDokladyPoj", CisAktDokladyPoj},
      {"CisAktNahrady", CisAktNahrady},
      {"CisErpPruvodka", CisErpPruvodka},
      {"CisAktRegistratori", CisAktRegistratori},
      {"CisAktCekarny", CisAktCekarny},
      // The sick-leave page's lists.
      {"CisStaty", CisStaty},
      {"CisSpravcePojisteni", CisSpravcePojisteni},
  };
  for (const auto &[jmeno, c] : ciselniky)
    if (nazev == QLatin1String(jmeno))
      return c;
  return nullptr;
}

// Frees what the session owns and is run by both the destructor and vytvor. A new codebook member
// must be added here, otherwise each reload leaks it.
void TCiselnikySezeni::uvolni() {
  for (THX_F_Ciselnik **c :
       {&CisNarodnosti, &CisStPrislusnosti, &CisStavy, &CisZamestnani, &CisPohlavi, &CisRegistratori, &CisPece,
        &CisStavReg, &CisVychoziVzory, &CisKrevSkup, &CisDuchod, &CisBezmocnost, &CisPrukaz, &CisDokladyPoj,
        &CisTypyKodu, &CisMerneJednotky, &CisDruhPojisteni, &CisDruhUhrady, &CisMeny, &CisAktPracoviste,
        &CisAktCekarny, &CisAktObjednaciKnihy, &CisOkresyCSSZ, &CisSpravcePojisteni, &CisStaty, &CisZadanky,
        &CisCharakteryDokladu, &CisTypyDispenzarizace, &CisTypyCenikovychPolozek, &CisTypyProtetickychPolozek,
        &CisTypyImportovanychSouboru, &CisUhrada, &CisTiskoveFormulare, &CisTypyProhlidek, &CisTypyFormularuProhlidek,
        &CisTypyOckovani, &CisErpPruvodka, &CisAktRegistratori, &CisAktDokladyPoj, &CisAktPocDokladyPoj,
        &CisAktNahrady, &CisAktStatistickeSkupiny}) {
    // Deleting a null pointer does nothing, so this also works before the first load. Setting the
    // member to null matters as much: nactiPrirazeni and nactiPracoviste create an object only
    // when they find null, and a second run must not delete twice.
    delete *c;
    *c = nullptr;
  }
  delete CisNahrady;
  CisNahrady = nullptr;
}

} // namespace hx::session
