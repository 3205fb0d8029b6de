// The template catalogue: building it, its precedence of choices, and its lookups.
#include "print/katalog_sablon.h"

#include "core/data/HX_U_DM.h"
#include "platform/system.h"
#include "print/sablona.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QComboBox>

#include <stdexcept>

namespace {

// Keeps the catalogue of print templates in one list shared by the whole program, and answers
// lookups from it. NactiTiskoveSablony fills the list from the built-in index and the database,
// lays the user's settings over it and sorts it; until it has run, the lookups find nothing. The
// list and combo box functions read only that list, while the loading functions take the margins
// from it and then fetch the template from the resources or the database. A non-empty `soubor`
// marks a built-in template and decides which of the two is asked.
const char *const kIndex = ":/sablony/TiskoveSablony.xml";

// A NULL in the database counts as false, the same as 0.
bool zCisla(const QVariant &v) { return !v.isNull() && v.toInt() != 0; }

// Orders by form, then by the user's order, then by name, ignoring case in the texts. Full ties
// keep the order of loading, built-in templates before those of the database. The lookups that
// take the first match depend on this order.
void serad(QList<TRadekKatalogu> &k) {
  std::stable_sort(k.begin(), k.end(), [](const TRadekKatalogu &a, const TRadekKatalogu &b) {
    if (const int c = QString::compare(a.formular, b.formular, Qt::CaseInsensitive); c != 0)
      return c < 0;
    if (a.poradi != b.poradi)
      return a.poradi < b.poradi;
    return QString::compare(a.jmeno, b.jmeno, Qt::CaseInsensitive) < 0;
  });
}

// The pointer leads into the shared list, so the next NactiTiskoveSablony makes it invalid; use it
// at once and do not keep it. Null for an unknown id.
const TRadekKatalogu *najdi(const QUuid &id) {
  for (const TRadekKatalogu &r : MD_TiskoveSablony())
    if (r.id == id)
      return &r;
  return nullptr;
}

/// The prescriptions' templates are offered only once a user's settings offer them.
bool nabizenaVychozi(const QString &formular) { return formular != QLatin1String("DESK13_TiskReceptu"); }

} // namespace

// Made on first use and handed out for writing; reloading changes the same list under everyone who
// holds the reference.
QList<TRadekKatalogu> &MD_TiskoveSablony() {
  static QList<TRadekKatalogu> k;
  return k;
}

// The keys are compared with the catalogue's `formular` exactly, including case, so a key here has
// to be spelled as in the index and the database.
const QList<TTiskovyFormular> &CisTiskoveFormulare() {
  // The periodic check-up printout looks its templates up by the three keys of its form types; the
  // plain key would store templates no printout finds, so the list offers the three.
  static const QList<TTiskovyFormular> k = {
      {QStringLiteral("REP82_TiskUctuZaOsetreni"), QStringLiteral("Účet za ošetření")},
      {QStringLiteral("REP90_TiskCenovehoPlanuOsetreni"), QStringLiteral("Cenový plán ošetření")},
      {QStringLiteral("REP92_TiskProtStitku"), QStringLiteral("Protetický štítek")},
      {QStringLiteral("REP94_TiskPotvrzeniPracNeschopnosti"), QStringLiteral("Potvrzení pracovní neschopnosti")},
      {QStringLiteral("REP96_TiskCeniku"), QStringLiteral("Ceník")},
      {QStringLiteral("REP102_TiskRozpisuObjednavek"), QStringLiteral("Rozpis objednávek")},
      {QStringLiteral("REP104_TiskRegistracnihoListu"), QStringLiteral("Registrační list")},
      {QStringLiteral("REP106_TiskZaznamuPeriodickeProhlidky_001"), QStringLiteral("Záznam periodické prohlídky (Obecný formulář)")},
      {QStringLiteral("REP106_TiskZaznamuPeriodickeProhlidky_002"), QStringLiteral("Záznam periodické prohlídky (předškolní prohlídka)")},
      {QStringLiteral("REP106_TiskZaznamuPeriodickeProhlidky_003"), QStringLiteral("Záznam periodické prohlídky (školní prohlídka)")},
      {QStringLiteral("REP110_TiskIdentifikacnichUdaju"), QStringLiteral("Identifikační údaje pacienta")},
      {QStringLiteral("REP118_TiskDanovehoDokladuZaOsetreni"), QStringLiteral("Daňový doklad za ošetření")},
      {QStringLiteral("REG09_KontrolaRegistraci"), QStringLiteral("Kontrola registrací")},
      {QStringLiteral("DESK10_TiskNalezu"), QStringLiteral("Nález")},
      {QStringLiteral("DESK11_TiskAnamnezy"), QStringLiteral("Anamnéza")},
      {QStringLiteral("DESK12_TiskDekursu"), QStringLiteral("Dekurs")},
      {QStringLiteral("DESK13_TiskReceptu"), QStringLiteral("Recept")},
      {QStringLiteral("DESK04_TiskStitku"), QStringLiteral("Štítky na archu")},
      {QStringLiteral("DESK04_TiskStitku_Kotouc"), QStringLiteral("Štítky v kotouči")},
      {QStringLiteral("DESK16_OB"), QStringLiteral("Poukaz na vyšetření/ošetření")},
      {QStringLiteral("DESK16_K"), QStringLiteral("Poukaz na vyšetření/ošetření K")},
      {QStringLiteral("DESK16_Z"), QStringLiteral("Poukaz na vyšetření/ošetření Z")},
      {QStringLiteral("DESK16_FT"), QStringLiteral("Poukaz na vyšetření/ošetření FT")},
      {QStringLiteral("DESK16_RTG"), QStringLiteral("RTG Medipont")},
      {QStringLiteral("DESK16_OKB"), QStringLiteral("OKB Medipont")},
      {QStringLiteral("DESK16_OKBEUC"), QStringLiteral("OKB Euroclinicum")},
      {QStringLiteral("DESK16_TRANS"), QStringLiteral("Příkaz ke zdravotnímu transportu")},
      {QStringLiteral("DESK16_SCHV"), QStringLiteral("Žádanka o schválení (povolení)")},
      {QStringLiteral("DESK16_ORT"), QStringLiteral("Poukaz na léčebnou a ortopedickou pomůcku")},
      {QStringLiteral("DESK16_VYM"), QStringLiteral("Výměnný list - poukaz")},
      {QStringLiteral("DESK16_BAK"), QStringLiteral("Žádanka o bakteriologické vyšetření")},
      {QStringLiteral("DESK16_BAK1"), QStringLiteral("Žádanka o bakteriologické vyšetření (Nem. ČB)")},
      {QStringLiteral("DESK16_LAZ"), QStringLiteral("Návrh na lázeňskou péči")},
      {QStringLiteral("DESK16_OPT"), QStringLiteral("Poukaz na brýle a optické pomůcky")},
      {QStringLiteral("DESK16_OP"), QStringLiteral("Poukaz na vyšetření/ošetření ORP")},
      {QStringLiteral("DESK16_DP"), QStringLiteral("Poukaz na vyšetření/ošetření DP")},
      {QStringLiteral("DESK16_HIS"), QStringLiteral("Průvodní list k zásilce histologického materiálu")},
  };
  return k;
}

namespace hx::tisk {

// The user, the computer and the debugging switch are asked for through functions, evaluated at
// each use, and a caller may replace them through the reference. Without the data module the
// user's name is empty.
ZdrojKatalogu &zdrojKatalogu() {
  static ZdrojKatalogu z{[] { return HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString(); },
                         [] { return hx::platform::computerName(); }, [] { return false; }};
  return z;
}

// A missing index or one with another root gives an empty list. If the XML breaks off midway, the
// entries read before that point are kept.
QList<TSablonaIndexu> NactiIndexSablon() {
  QFile f(QString::fromLatin1(kIndex));
  if (!f.open(QIODevice::ReadOnly))
    return {};
  QList<TSablonaIndexu> out;
  QXmlStreamReader r(&f);
  if (!r.readNextStartElement() || r.name() != u"TiskoveSablony")
    return {};
  while (r.readNextStartElement()) {
    if (r.name() != u"Sablona") {
      r.skipCurrentElement();
      continue;
    }
    const QXmlStreamAttributes a = r.attributes();
    // All six attributes are required and an entry lacking one is left out silently. `vychozi` is
    // optional, and its absence means the template is not a default.
    bool uplny = true;
    for (const char *n : {"id", "formular", "jmeno", "soubor", "autor", "datum"})
      uplny = uplny && a.hasAttribute(QLatin1String(n));
    if (uplny) {
      TSablonaIndexu s;
      s.id = QUuid::fromString(a.value(QLatin1String("id")));
      s.formular = a.value(QLatin1String("formular")).toString();
      s.jmeno = a.value(QLatin1String("jmeno")).toString();
      s.soubor = a.value(QLatin1String("soubor")).toString();
      s.autor = a.value(QLatin1String("autor")).toString();
      s.datum = QDate::fromString(a.value(QLatin1String("datum")).toString(), QStringLiteral("d.M.yyyy"));
      s.vychozi = a.value(QLatin1String("vychozi")).compare(u"True", Qt::CaseInsensitive) == 0;
      out << s;
    }
    // Moves past the end of this entry. Without it the next readNextStartElement would meet that
    // end, return false and stop the loop after the first template.
    r.skipCurrentElement();
  }
  return out;
}

QByteArray NactiVestavenouSablonu(const QString &soubor) {
  // With debugging on, the template is read from the current folder under its full name, so a
  // changed file is used without building the program again.
  if (zdrojKatalogu().ladeni && zdrojKatalogu().ladeni()) {
    QFile f(QDir::current().filePath(soubor));
    if (!f.open(QIODevice::ReadOnly))
      throw std::runtime_error(QStringLiteral("Soubor „%1“ nelze otevřít: %2").arg(soubor, f.errorString()).toStdString());
    return f.readAll();
  }
  QString nazev = soubor;
  const qsizetype tecka = soubor.lastIndexOf(u'.');
  if (tecka > 0)
    nazev.remove(soubor.mid(tecka), Qt::CaseInsensitive);
  const QDir dir(QStringLiteral(":/sablony"));
  // Names are compared without extension and without regard to case, so "Ucet.abc" in the index
  // finds "ucet.xyz" in the resources. XML files are passed over because the index itself lies in
  // this folder.
  for (const QString &s : dir.entryList(QDir::Files)) {
    QString bez = s;
    if (const qsizetype t = s.lastIndexOf(u'.'); t > 0)
      bez = s.left(t);
    if (bez.compare(nazev, Qt::CaseInsensitive) == 0 && !s.endsWith(QLatin1String(".xml"))) {
      QFile f(dir.filePath(s));
      if (f.open(QIODevice::ReadOnly))
        return f.readAll();
    }
  }
  throw std::runtime_error(QStringLiteral("Tisková šablona „%1“ není součástí aplikace.").arg(nazev).toStdString());
}

} // namespace hx::tisk

// Call it again after the user, the computer or the stored templates change, since the lookups do
// not go back to the database for names, order or margins. The settings are applied to built-in
// and stored templates alike, which is why both are loaded first.
void NactiTiskoveSablony() {
  QList<TRadekKatalogu> &k = MD_TiskoveSablony();
  k.clear();
  for (const TSablonaIndexu &s : hx::tisk::NactiIndexSablon()) {
    TRadekKatalogu r;
    r.id = s.id;
    r.formular = s.formular;
    r.jmeno = s.jmeno;
    r.soubor = s.soubor;
    r.autor = s.autor;
    r.datum = s.datum;
    r.vychoziSablona = s.vychozi;
    r.pouziti = nabizenaVychozi(s.formular);
    k << r;
  }
  // Without the data module the catalogue holds only the built-in templates with the choices of
  // the index.
  if (HX_F_DM) {
    const std::unique_ptr<THX_Spojeni> spojeni = HX_F_DM->VytvorADOConnection();
    if (!spojeni)
      throw EHX_Databaze(QStringLiteral("Spojení s databází nelze otevřít."));
    const QSqlDatabase db = spojeni->db();
    {
      hx::data::Transakce t(db);
      QSqlQuery q = hx::data::spust(db, QStringLiteral("select id, formular, jmeno, autor, datum from TiskoveSablony"));
      while (q.next()) {
        // `soubor` is left unset here; that is how NactiTiskovouSablonuOkraje knows to read the
        // template from the database.
        TRadekKatalogu r;
        r.id = q.value(0).toUuid();
        r.formular = q.value(1).toString();
        r.jmeno = q.value(2).toString();
        r.autor = q.value(3).toString();
        r.datum = q.value(4).toDate();
        r.pouziti = nabizenaVychozi(r.formular);
        k << r;
      }
      t.commit();
    }
    const QString pc = hx::tisk::zdrojKatalogu().pocitac();
    struct Nastaveni {
      QUuid id;
      QString pc;
      qint32 poradi, levy, horni;
      bool pouziti, vychozi;
    };
    QList<Nastaveni> nast;
    {
      hx::data::Transakce t(db);
      QSqlQuery q = hx::data::spust(
          db,
          QStringLiteral("select sablonaId, pc, poradi, pouziti, vychoziSablona, levyOkraj, horniOkraj from "
                         "TiskoveSablonyNastaveni where UserName = ? and (pc is null or pc = '' or pc = ?)"),
          {hx::tisk::zdrojKatalogu().uzivatel(), pc});
      while (q.next())
        nast << Nastaveni{q.value(0).toUuid(),  q.value(1).toString(), q.value(2).toInt(), q.value(5).toInt(),
                          q.value(6).toInt(),   zCisla(q.value(3)),    zCisla(q.value(4))};
      t.commit();
    }
    for (TRadekKatalogu &r : k) {
      // A setting for this computer comes before the user's general one, whose `pc` is empty or
      // NULL. Among several of the same kind the last one read wins.
      const Nastaveni *vybrane = nullptr;
      for (const Nastaveni &n : nast)
        if (n.id == r.id && n.pc == pc && !pc.isEmpty())
          vybrane = &n;
      if (!vybrane)
        for (const Nastaveni &n : nast)
          if (n.id == r.id && n.pc.isEmpty())
            vybrane = &n;
      // The chosen setting replaces all five values together; nothing is mixed from the general
      // one. It can thus also take the default flag from a built-in template. A template without
      // any setting keeps what loading gave it.
      if (vybrane) {
        r.poradi = vybrane->poradi;
        r.pouziti = vybrane->pouziti;
        r.levyOkraj = vybrane->levy;
        r.horniOkraj = vybrane->horni;
        r.vychoziSablona = vybrane->vychozi;
      }
    }
  }
  serad(k);
}

// Fills `ids` and `jmena` in step, the same index meaning the same template, in catalogue order.
// Whatever the lists held before is dropped. `vychozi` stays null when no offered template of the
// form is flagged.
void SeznamTiskovychSablon(const QString &formular, QStringList &ids, QStringList &jmena, QUuid &vychozi) {
  ids.clear();
  jmena.clear();
  vychozi = QUuid();
  for (const TRadekKatalogu &r : MD_TiskoveSablony())
    if (r.formular == formular && r.pouziti) {
      ids << r.id.toString(QUuid::WithBraces).toUpper();
      jmena << r.jmeno;
      if (r.vychoziSablona)
        vychozi = r.id;
    }
}

void NaplnTiskoveSablonyFormulare(const QString &formular, QComboBox *comboBox) {
  QStringList ids, jmena;
  QUuid vychozi;
  SeznamTiskovychSablon(formular, ids, jmena, vychozi);
  // The visible text is the name and the item's data is the id as text, which the two functions
  // below read back.
  comboBox->clear();
  for (qsizetype i = 0; i < ids.size(); ++i)
    comboBox->addItem(jmena[i], ids[i]);
  // With more than one default the last one flagged wins here (the lookup of the default takes the first).
  int vybrany = comboBox->count() > 0 ? 0 : -1;
  // Preselects the default, or the first template when there is none; an empty list leaves nothing
  // selected. Ids are compared as QUuid, so the upper-case text form does not matter.
  for (qsizetype i = 0; i < ids.size(); ++i)
    if (!vychozi.isNull() && QUuid::fromString(ids[i]) == vychozi)
      vybrany = int(i);
  comboBox->setCurrentIndex(vybrany);
}

// Gives a null id when nothing is selected. The form is not needed, because the box already holds
// the templates of one form.
QUuid VybranaTiskovaSablona(const QString &, QComboBox *comboBox) {
  if (comboBox->currentIndex() < 0)
    return {};
  return QUuid::fromString(comboBox->currentData().toString());
}

// An id that is not in the box leaves the selection as it was.
void NastavVybranouTiskovouSablonu(const QString &, QComboBox *comboBox, const QUuid &id) {
  for (int i = 0; i < comboBox->count(); ++i)
    if (QUuid::fromString(comboBox->itemData(i).toString()) == id) {
      comboBox->setCurrentIndex(i);
      return;
    }
}

// For an unknown id the outputs stay untouched. Once the template is found, the margins are set
// even if its content then cannot be loaded, so only the return value tells whether `sablona` is
// usable. A failing built-in template is reported to the user and gives false, while a database
// connection that cannot be opened throws.
bool NactiTiskovouSablonuOkraje(const QUuid &id, QByteArray &sablona, qint32 &levyOkraj, qint32 &horniOkraj) {
  const TRadekKatalogu *r = najdi(id);
  if (!r)
    return false;
  // The margins come from the settings read at the last load of the catalogue, for built-in and
  // stored templates alike.
  levyOkraj = r->levyOkraj;
  horniOkraj = r->horniOkraj;
  if (!r->soubor.isEmpty()) {
    try {
      sablona = hx::tisk::NactiVestavenouSablonu(r->soubor);
      return true;
    } catch (const std::exception &e) {
      hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, QStringLiteral("Načtení tiskové šablony"),
                                     QStringLiteral("Při pokusu o načtení tiskové šablony došlo k chybě!\n%1\n\n"
                                                    "Tisková šablona nebyla načtena!")
                                         .arg(QString::fromUtf8(e.what()))});
      return false;
    }
  }
  if (!HX_F_DM)
    return false;
  const std::unique_ptr<THX_Spojeni> spojeni = HX_F_DM->VytvorADOConnection();
  if (!spojeni)
    throw EHX_Databaze(QStringLiteral("Spojení s databází nelze otevřít."));
  hx::data::Transakce t(spojeni->db());
  QSqlRecord radek;
  // The row may have been deleted since the catalogue was loaded; then the result is false and
  // `sablona` keeps its value.
  const bool nalezeno = hx::data::prvniRadek(spojeni->db(), QStringLiteral("select tiskovaSablona from TiskoveSablony where id = ?"),
                                             {id.toString(QUuid::WithoutBraces)}, radek);
  if (nalezeno)
    sablona = radek.value(0).toByteArray();
  t.commit();
  return nalezeno;
}

// For callers that do not need the margins, which are read and dropped.
bool NactiTiskovouSablonu(const QUuid &id, QByteArray &sablona) {
  qint32 l = 0, h = 0;
  return NactiTiskovouSablonuOkraje(id, sablona, l, h);
}

// Takes the first template of the form in the sorted catalogue, whether or not it is offered to
// the user. If that one fails to load, the next is not tried.
bool NactiTiskovouSablonuFormulare(const QString &formular, QByteArray &sablona, qint32 &levyOkraj, qint32 &horniOkraj) {
  for (const TRadekKatalogu &r : MD_TiskoveSablony())
    if (r.formular == formular)
      return NactiTiskovouSablonuOkraje(r.id, sablona, levyOkraj, horniOkraj);
  return false;
}

// Takes the first template flagged as default, even one that is not offered. Without a default it
// returns false and does not fall back to another template of the form.
bool NactiVychoziTiskovouSablonu(const QString &formular, QByteArray &sablona, qint32 &levyOkraj, qint32 &horniOkraj) {
  for (const TRadekKatalogu &r : MD_TiskoveSablony())
    if (r.formular == formular && r.vychoziSablona)
      return NactiTiskovouSablonuOkraje(r.id, sablona, levyOkraj, horniOkraj);
  return false;
}

// This and the two lookups below give an empty string for an unknown id instead of failing.
QString FormularTiskoveSablony(const QUuid &id) {
  const TRadekKatalogu *r = najdi(id);
  return r ? r->formular : QString();
}

QString JmenoTiskoveSablony(const QUuid &id) {
  const TRadekKatalogu *r = najdi(id);
  return r ? r->jmeno : QString();
}

// Empty for a template stored in the database too, so an empty result does not prove that the id
// is unknown.
QString SouborTiskoveSablony(const QUuid &id) {
  const TRadekKatalogu *r = najdi(id);
  return r ? r->soubor : QString();
}

// Clears the flag on each entry of `stranky`, the first included. It changes the loaded report in
// memory only, not the stored template.
void SkryjDalsiStranyReportu(hx::tisk::TSablona &report) {
  for (hx::tisk::TStranka &s : report.stranky)
    s.viditelna = false;
}
