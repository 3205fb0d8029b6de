// The report datasets: the module's 50 queries and 30 memory tables, and the 62 user names of the
// template contract.
#include "print/HX_U_DM_REP.h"

#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

// Builds the datasets that printouts fill and report templates read from one table of
// descriptions. A printout finds its dataset by component name, gives it SQL or appends rows, and
// calls Open, which holds the rows in memory and has the handler compute the extra fields. The
// report side finds the same object by user name, steps with presun and reads with hodnota. Both
// sides share one current row number, so whoever moves it changes what FieldByName and NastavPole
// act on.
THX_F_DM_REP *HX_F_DM_REP = nullptr;

TDatasetSestavy::TDatasetSestavy(QString komponenta, Druh druh, QStringList pole, QStringList vypocitanaPole)
    : m_komponenta(std::move(komponenta)), m_druh(druh), m_pole(std::move(pole)), m_vypocitana(std::move(vypocitanaPole)) {}

// Stored fields come first and calculated ones after them; the rows in m_radky keep the same
// order, so a position from index() fits both.
QStringList TDatasetSestavy::Pole() const { return m_pole + m_vypocitana; }

// Compares without regard to case, and the first match wins. A query column named like a
// calculated field therefore hides the calculated one, for reading and for NastavPole alike.
int TDatasetSestavy::index(const QString &pole) const {
  const QStringList vse = Pole();
  for (qsizetype i = 0; i < vse.size(); ++i)
    if (vse[i].compare(pole, Qt::CaseInsensitive) == 0)
      return int(i);
  return -1;
}

// Makes each row current in turn, so that the handler's FieldByName and NastavPole work on that
// row. It leaves m_aktualni on the last row, and the caller has to set the position again.
void TDatasetSestavy::spocitej() {
  if (!OnCalcFields || m_vypocitana.isEmpty())
    return;
  for (qsizetype r = 0; r < m_radky.size(); ++r) {
    m_aktualni = int(r);
    OnCalcFields(*this);
  }
}

// A query runs anew on each call; a memory table keeps its rows and has their calculated fields
// worked out again. When the SQL throws, the old rows are already gone and m_aktivni is as it was.
void TDatasetSestavy::Open() {
  if (m_druh == Dotaz) {
    m_radky.clear();
    // The false tells Qt to hand back the named connection without trying to open it.
    const QSqlDatabase db = QSqlDatabase::database(Connection, false);
    QSqlQuery q = hx::data::spust(db, SQL, Parametry);
    const QSqlRecord rec = q.record();
    // The names come from the result, so a changed SQL text gives a changed field list; index()
    // needs them before a handler looks up a field.
    m_pole.clear();
    for (int i = 0; i < rec.count(); ++i)
      m_pole << rec.fieldName(i);
    while (q.next()) {
      QVariantList radek;
      for (int i = 0; i < rec.count(); ++i)
        radek << q.value(i);
      // Null places for the calculated fields bring the row to the length of Pole(). With 5
      // columns and 2 calculated fields the row has 7 values, and NastavPole fills positions 5 and
      // 6, which would otherwise lie past the end.
      for (qsizetype i = 0; i < m_vypocitana.size(); ++i)
        radek << QVariant();
      m_radky << radek;
    }
  }
  m_aktivni = true;
  spocitej();
  // Goes back from the last calculated row to the first; -1 stands for no row. AfterScroll
  // follows, so its handler sees row 0 with its calculated fields filled.
  m_aktualni = m_radky.isEmpty() ? -1 : 0;
  if (m_aktualni == 0 && AfterScroll)
    AfterScroll(*this);
}

void TDatasetSestavy::Close() {
  m_aktivni = false;
  m_aktualni = -1;
  // Memory tables keep their rows until a printout empties them.
  if (m_druh == Dotaz)
    m_radky.clear();
}

void TDatasetSestavy::Append(const QVariantMap &radek) {
  // One null value for each field, so a field missing from the map reads as null.
  QVariantList r(Pole().size());
  for (auto it = radek.cbegin(); it != radek.cend(); ++it)
    if (const int i = index(it.key()); i >= 0)
      r[i] = it.value();
  m_radky << r;
  // Rows added before Open get their calculated fields there, rows added to an open table get them
  // here. The new row then stays current, and AfterScroll is not raised.
  if (m_aktivni && OnCalcFields && !m_vypocitana.isEmpty()) {
    m_aktualni = int(m_radky.size() - 1);
    OnCalcFields(*this);
  }
}

// Leaves m_aktivni alone: a table that was open stays open and computes the rows appended next.
void TDatasetSestavy::EmptyTable() {
  m_radky.clear();
  m_aktualni = -1;
}

QVariant TDatasetSestavy::FieldByName(const QString &pole) const {
  QVariant v;
  hodnota(pole, v);
  return v;
}

// Does nothing for an unknown field or without a current row. It does not check that the field is
// a calculated one, so a handler can overwrite a stored value too.
void TDatasetSestavy::NastavPole(const QString &pole, const QVariant &hodnota) {
  const int i = index(pole);
  if (i >= 0 && m_aktualni >= 0 && m_aktualni < m_radky.size())
    m_radky[m_aktualni][i] = hodnota;
}

// Takes the row number unchecked; hodnota checks the range, so a number outside it reads as nulls.
// The position is set before AfterScroll because the handler reads the row moved to.
void TDatasetSestavy::presun(int radek) {
  m_aktualni = radek;
  if (AfterScroll)
    AfterScroll(*this);
}

// False means that the dataset has no such field, and v is then untouched; a known field without a
// current row gives true and a null value.
bool TDatasetSestavy::hodnota(const QString &pole, QVariant &v) const {
  const int i = index(pole);
  if (i < 0)
    return false;
  v = (m_aktualni >= 0 && m_aktualni < m_radky.size()) ? m_radky[m_aktualni].value(i) : QVariant();
  return true;
}

namespace {

struct Popis {
  const char *komponenta;
  TDatasetSestavy::Druh druh;
  const char *uzivatelskeJmeno; ///< null for a working dataset the templates do not see
  const char *pole;             ///< memory tables: their fields; queries: the calculated fields
};

constexpr auto Q = TDatasetSestavy::Dotaz;
constexpr auto M = TDatasetSestavy::Pametova;

const char *const kUcetVypocitana = "cenaCelkem cenaCelkemSlovy priJmTit bydliste pracovisteText ordinaceText lekarText tiskCispojist";
const char *const kDph = "ucetId dph zakladDph cenaDph";
const char *const kMeny = "kodMeny symbolMeny castka";
const char *const kAnamnezy = "id datAnamneza textAnamneza textAnamnezaRTF typTextuRTF";
const char *const kSouhrnLekar = "kodICL vekOd vekDo vekIndex pocPac pocJednic";
const char *const kSouhrnPoj = "kodPoj vekOd vekDo vekIndex pocPac pocJednic";
// The printed summaries carry their title, column header and total as rows of their own kind ("N", "H", "C"
// beside the bands' "P"): a detail band has no header or footer of its own.
const char *const kTiskSouhrnLekar = "kodICL vekOd vekDo vekIndex pocPac pocJednic druh";
const char *const kTiskSouhrnPoj = "kodPoj vekOd vekDo vekIndex pocPac pocJednic druh";

// Component names have to be unique because Komponenta returns the first match, and user names
// because a repeated one would replace the earlier entry in m_jmena. The fourth column gives
// stored fields for M and calculated fields for Q: the two names of REP98_Q_UctyPolozky follow
// whatever columns its SQL returns.
const Popis kPopisy[] = {
    {"Q_ProtStitky", Q, "Protetické štítky", "icp_text pracoviste_text ordinace_text laborator_text priJmTit bydliste"},
    {"Q_ProtStitkyProtetika", Q, "Položky na protetických štítcích", ""},
    {"Q_Neschopenky", Q, "Potvrzení pracovní neschopnosti",
     "pacient adresa diagnoza neschopenOd vystavenoDne vychazkyOdDne zamestnavatel zamestnanJako urazPracovni urazJiny urazZavineny "
     "urazPovolani urazAlkohol urazDrogy rodCis_01 rodCis_02 rodCis_03 rodCis_04 rodCis_05 rodCis_06 rodCis_07 rodCis_08 rodCis_09 rodCis_10"},
    {"REP122_Q_NeschopenkyUdalosti", Q, "Neschopenky - Události", ""},
    {"Q_Cenik", Q, "Ceník", ""},
    {"REG09_MD_PacientiTisk", M, "Rozdíly v registracích", "por vs prijmeni jmeno rodcis duod kodpoj kodIcl dats chyba"},
    {"REP82_Q_UctyTisk", Q, "Účet za ošetření", kUcetVypocitana},
    {"REP82_Q_UctyPolozkyTisk", Q, "Položky účtu za ošetření", ""},
    {"REP82_MD_UctyDphTisk", M, "DPH účtu za ošetření", kDph},
    {"REP90_Q_UctyTisk", Q, "Cenový plán ošetření", kUcetVypocitana},
    {"REP90_Q_UctyPolozkyTisk", Q, "Položky cenového plánu ošetření", ""},
    {"REP90_MD_UctyDphTisk", M, "DPH cenového plánu ošetření", kDph},
    {"REP118_Q_UctyTisk", Q, "Doklad za ošetření", kUcetVypocitana},
    {"REP118_Q_UctyPolozkyTisk", Q, "Položky dokladu za ošetření", ""},
    {"REP118_MD_UctyDphTisk", M, "DPH dokladu za ošetření", kDph},
    {"DESK04_MD_Stitky", M, "Štítky", "priJmTit rodCis kodPoj bydliste diagnoza pracoviste"},
    {"REP98_Q_UctyPolozky", Q, "Vybrané kódy přímých úhrad pacientů", "rodCisTxt priJmTit"},
    {"REP102_Q_Objednavky", Q, "Rozpis objednávek", "pacientTxt"},
    {"REP104_Q_Registrace", Q, "Registrační list", "karTBydliste karPBydliste"},
    {"REP106_Q_Prohlidky", Q, "Periodické prohlídky", ""},
    {"REP106_Q_Prohlidky1", Q, "Periodické prohlídky detail", "rodCisTxt vekTxt bydliste priJmTit pracoviste_text icp_text ordinace_text"},
    {"REP106_MD_Anamnezy", M, "Periodické prohlídky (anamnezy)", kAnamnezy},
    {"REP106_Q_Anamnezy", Q, nullptr, ""},
    {"DESK10_Q_Nalezy_Tisk", Q, "Nálezy", "rodCisTxt rodCisBC typTextuRTF"},
    {"DESK10_Q_Nalezy1_Tisk", Q, "Nálezy detail", "rodCisTxt rodCisBC typTextuRTF"},
    {"DESK10_MD_RecLeky", M, "Předepsané léky (nálezy)", "Rp Poc Lek"},
    {"DESK10_Q_ReceptyLeky_Tisk", Q, nullptr, ""},
    {"DESK10_MD_Leciva", M, "Aplikované léky (nálezy)", "Mno Kod Naz"},
    {"DESK10_Q_Leciva_Tisk", Q, nullptr, ""},
    {"DESK10_MD_Zadanky", M, "Žádanky (nálezy)", "textZadanky"},
    {"DESK10_Q_Zadanky_Tisk", Q, nullptr, ""},
    {"DESK10_MD_NalezyDiagnozy", M, "Nálezy - diagnózy", "dia"},
    {"DESK10_Q_NalezyDiagnozy_Tisk", Q, nullptr, ""},
    {"DESK10_MD_NalezyUkony", M, "Nálezy - úkony", "nazev"},
    {"DESK10_Q_NalezyUkony_Tisk", Q, nullptr, ""},
    {"DESK11_Q_Anamnezy_Tisk", Q, "Anamnézy", "typTextuRTF"},
    {"DESK12_Q_Dekursy_Tisk", Q, "Dekursy", "typTextuRTF diagnozy"},
    {"DESK12_Q_Dekursy1_Tisk", Q, "Dekursy detail", "typTextuRTF diagnozy"},
    {"DESK12_MD_Anamnezy", M, "Anamnezy (dekursy)", kAnamnezy},
    {"DESK12_Q_Anamnezy_Tisk", Q, nullptr, ""},
    {"DESK12_MD_RecLeky", M, "Předepsané léky (dekursy)", "Rp Poc Lek"},
    {"DESK12_Q_ReceptyLeky_Tisk", Q, nullptr, ""},
    {"DESK12_MD_Vykony", M, "Provedené výkony (dekursy)", "Poc Kod Naz"},
    {"DESK12_Q_Vykony_Tisk", Q, nullptr, ""},
    {"DESK12_MD_Leciva", M, "Aplikované léky (dekursy)", "Mno Kod Naz"},
    {"DESK12_Q_Leciva_Tisk", Q, nullptr, ""},
    {"DESK12_MD_Zadanky", M, "Žádanky (dekursy)", "textZadanky"},
    {"DESK12_Q_Zadanky_Tisk", Q, nullptr, ""},
    {"REP108_Q_Ucty", Q, "Účty za ošetření", "triTxt priJmTit rodCisTxt"},
    {"REP108_MD_MenyHotovostniPlatbySkupiny", M, "Účty za ošetření - součty hotovostních plateb skupin", kMeny},
    {"REP108_MD_MenyHotovostniPlatbyCelkem", M, "Účty za ošetření - celkový součet hotovostních plateb", kMeny},
    {"REP108_MD_MenyBezhotovostniPlatbySkupiny", M, "Účty za ošetření - součty bezhotovostních plateb skupin", kMeny},
    {"REP108_MD_MenyBezhotovostniPlatbyCelkem", M, "Účty za ošetření - celkový součet bezhotovostních plateb", kMeny},
    {"REP110_Q_Kartoteka", Q, "Identifikační údaje", "rodCisTxt priJmTit tBydliste pBydliste bydliste"},
    {"REP112_Q_RegPopl", Q, "Regulační poplatky", "triTxt priJmTit rodCisTxt"},
    {"REP112_MD_MenySkupiny", M, "Regulační poplatky - součty skupin", kMeny},
    {"REP112_MD_MenyCelkem", M, "Regulační poplatky - celkový součet", kMeny},
    {"REP114_Q_Davky", Q, "Dávky", "celkemKc celkemBody iczico vydFondTxt druhPeceTxt fakObdobi pojistovna kodpob z_pma z_zum z_pau"},
    {"REP116_Q_Faktury", Q, "Faktury pro zdravotní pojišťovny", "vydFondTxt druhPojisteniTxt druhPeceTxt poskytNaz platceNaz prijemceNaz"},
    {"REP116_Q_FakturyPolozky", Q, "Položky faktur pro zdravotní pojišťovny", "mesicRok"},
    {"REP120_Q_VykazyJizdTisk", Q, "Výkaz jízd", ""},
    {"REP120_Q_VykazyJizdJizdyTisk", Q, "Položky výkazu jízd", "datPol cispojistTxt pacient casTxt"},
    {"DESK19_Q_ElZadanky_Tisk", Q, "Elektronické žádanky", "priJmTit bydliste rodCisTxt"},
    {"DESK19_Q_ElZadankyPolozky_Tisk", Q, "Položky elektronických žádanek", "metodaTxt"},
    {"REP70_Q_CasyVykonu", Q, "Časy výkonů", "datVykNaz"},
    {"REP64_MD_SkupinyRegistraci", M, "Skupiny registrací",
     "kodICL nazLek lekar kodPoj nazPoj pojistovna tiskZahlaviPojistovna tiskSouhrnPojistovna tiskZahlaviLekar tiskSouhrnLekar"},
    {"REP64_Q_Registrace", Q, "Registrace", "rodCisTxt pacient vek vekIndex"},
    {"REP64_MD_TiskSouhrnPacientuLekar", M, "Registrace - souhrn pacientů lékař", kTiskSouhrnLekar},
    {"REP64_MD_TiskSouhrnPacientuPojistovna", M, "Registrace - souhrn pacintů pojišťovna", kTiskSouhrnPoj},
    {"REP64_Q_CisVekoveIndexy", Q, nullptr, ""},
    {"REP64_Q_SkupinyRegistraci", Q, nullptr, ""},
    {"REP64_MD_SouhrnPacientuLekar", M, nullptr, kSouhrnLekar},
    {"REP64_MD_SouhrnPacientuPojistovna", M, nullptr, kSouhrnPoj},
    {"REP54_MD_Zadatele", M, "Provize z vyžádané péče - žadatelé",
     "typ zadatel pro_tab naz b_ucet bodyCiste kc_bodyCiste procenta provize provizePrikUh"},
    {"REP54_Q_Vykony", Q, "Provize z vyžádané péče - výkony", ""},
    {"REP54_Q_Zadatele", Q, nullptr, ""},
    {"REP54_Q_SumVykony", Q, nullptr, ""},
    {"REP54_Q_ProvizniStupne", Q, nullptr, ""},
    {"OCK02_MD_Pozvanky", M, "Rep106_FrDs_OckPozvanky", "prijmeni jmeno titul datnar ulice obec psc ockovani minuleOckovani"},
    {"PROHL02_MD_Pozvanky", M, "Rep107_FrDs_ProhlkPozvanky",
     "tisknout pacId prijmeni jmeno datNar prohlidka titul ulice obec PSC minulaProhlidka"},
};

// Skipping empty parts keeps a doubled space, or a text with no names, from making a field without
// a name.
QStringList slova(const char *s) { return QString::fromLatin1(s).split(u' ', Qt::SkipEmptyParts); }

} // namespace

THX_F_DM_REP::THX_F_DM_REP(QObject *parent) : QObject(parent) {
  setObjectName(QStringLiteral("HX_F_DM_REP"));
  for (const Popis &p : kPopisy) {
    // A memory table knows its fields from the start, so rows can be appended before Open. A query
    // starts with an empty stored list, which Open fills from the result.
    auto d = p.druh == M ? std::make_shared<TDatasetSestavy>(QString::fromLatin1(p.komponenta), M, slova(p.pole))
                         : std::make_shared<TDatasetSestavy>(QString::fromLatin1(p.komponenta), Q, QStringList(), slova(p.pole));
    // The map holds a plain pointer; the shared pointer put into m_komponenty below owns the
    // dataset and has to live as long as this entry.
    if (p.uzivatelskeJmeno)
      m_jmena.insert(QString::fromUtf8(p.uzivatelskeJmeno), d.get());
    m_komponenty << d;
  }
}

// Clears the global only if it points here, so the end of another instance does not cut it off.
THX_F_DM_REP::~THX_F_DM_REP() {
  if (HX_F_DM_REP == this)
    HX_F_DM_REP = nullptr;
}

TDatasetSestavy *THX_F_DM_REP::Komponenta(const QString &nazev) const {
  for (const auto &d : m_komponenty)
    if (d->Komponenta() == nazev)
      return d.get();
  return nullptr;
}

// Searches the map from dataset to key; an empty result means an unknown component or a working
// dataset without a user name.
QString THX_F_DM_REP::UzivatelskeJmeno(const QString &komponenta) const {
  for (auto it = m_jmena.cbegin(); it != m_jmena.cend(); ++it)
    if (it.value()->Komponenta() == komponenta)
      return it.key();
  return {};
}

int THX_F_DM_REP::PocetKomponent(TDatasetSestavy::Druh druh) const {
  return int(std::count_if(m_komponenty.cbegin(), m_komponenty.cend(), [druh](const auto &d) { return d->druh() == druh; }));
}

// QMap::value gives a null pointer for a name it does not hold, which includes the component names
// of working datasets. The match is exact, including case.
hx::tisk::IDatasetSestavy *THX_F_DM_REP::dataset(const QString &jmeno) { return m_jmena.value(jmeno); }
