// The vaccination and periodic check definitions, window-free: term and age checks, saves, usage.
#include "codebooks/practice/ockovani.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>

#include <algorithm>
#include <cmath>

namespace hx::ciselniky {

namespace {

// Checks vaccination definitions, their terms and periodic checks before saving, writes them, and
// answers whether they are already used. The checks return the first failure as a message with the
// name of its control, and share the helpers for interval, age and workplace. The save functions
// do not run the checks themselves, nor does the deletion ask about usage, so the caller has to do
// both first. A definition and its terms are tied by defId and are written and deleted together.
const QString kCtvrtiny = QStringLiteral("Za des.čárkou smí být jen čtvrtiny roku, tedy čísla 0, 25, 50, nebo 75!");
const QString kInterval = QStringLiteral("Alespoň jeden z časových údajů (roky, měsíce, týdny) musí být vyplněn!");

// Any one non-zero part makes an interval: 0 years, 6 months, 0 weeks is enough.
bool bezIntervalu(qint32 roky, qint32 mesice, qint32 tydny) { return roky == 0 && mesice == 0 && tydny == 0; }

// The workplace is optional: an empty code passes without a lookup.
ChybaZadani pracovisteExistuje(const QString &kod, const char *pole, const QString &text) {
  if (kod.isEmpty())
    return {};
  TRec_CisPrac p;
  p.kod = kod;
  if (!NactiRec_CisPrac(p))
    return chyba(text, pole);
  return {};
}

} // namespace

bool JeCtvrtinaRoku(double vek) {
  const double setiny = (vek - std::floor(vek)) * 100.0;
  const double r = std::round(setiny);
  if (std::abs(setiny - r) > 1e-6)
    return false;
  const int s = int(r);
  return s == 0 || s == 25 || s == 50 || s == 75 || s == 100;
}

// An age of 0 means the bound is not set, so from 3 to 0 passes as "from 3 up". Two set bounds
// must differ: 2.5 to 2.5 is refused at the upper control. The prefix selects the control names of
// the calling dialog, for example "E_Term_" gives "E_Term_OdRoku".
ChybaZadani KontrolaVeku(double odRoku, double doRoku, const QString &prefix) {
  const QByteArray od = (prefix + QStringLiteral("OdRoku")).toLatin1();
  const QByteArray po = (prefix + QStringLiteral("DoRoku")).toLatin1();
  if (odRoku != 0 && !JeCtvrtinaRoku(odRoku))
    return chyba(kCtvrtiny, od.constData());
  if (doRoku != 0 && !JeCtvrtinaRoku(doRoku))
    return chyba(kCtvrtiny, po.constData());
  if (odRoku != 0 && doRoku != 0 && odRoku >= doRoku)
    return chyba(QStringLiteral("Věk - od  musí být nižší, než věk - do !"), po.constData());
  return {};
}

ChybaZadani KontrolaTerminu(const TRec_CisOckoTerm &term, bool dobrovolne) {
  if (term.nazev.isEmpty())
    return chyba(QStringLiteral("Název termínu musí být vyplněn!"), "E_Nazev");
  // Only a term of a voluntary vaccination may go without an interval.
  if (!dobrovolne && bezIntervalu(term.roky, term.mesice, term.tydny))
    return chyba(kInterval, "E_Roky");
  return KontrolaVeku(term.odRoku, term.doRoku, QStringLiteral("E_"));
}

QList<TRec_CisOckoTerm> NactiTerminy(const QSqlDatabase &db, const QUuid &defId) {
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from CisOckoTerm where defId = ?"), {hodnotaKlice(defId)});
  QList<TRec_CisOckoTerm> out;
  while (q.next()) {
    TRec_CisOckoTerm t;
    NaplnRec_CisOckoTerm(q.record(), t);
    out << t;
  }
  // The query sets no order, so the terms are sorted here by the day number of posloupnost; terms
  // with equal numbers stay as the query returned them.
  std::stable_sort(out.begin(), out.end(), [](const TRec_CisOckoTerm &a, const TRec_CisOckoTerm &b) {
    return a.posloupnost.days() < b.posloupnost.days();
  });
  return out;
}

ChybaZadani KontrolaDefiniceOckovani(const QSqlDatabase &db, const TRec_CisOckoDef &def, const QList<TRec_CisOckoTerm> &terminy) {
  if (def.nazev.isEmpty())
    return chyba(QStringLiteral("Název očkování musí být zadaný!"), "E_Def_Nazev");
  // Passing def.id leaves the edited row out, so a correction that keeps its name does not collide
  // with itself.
  if (existujeJinyRadek(db, QStringLiteral("CisOckoDef"), {Podminka::rovno(QStringLiteral("nazev"), def.nazev)}, def.id))
    return chyba(QStringLiteral("Očkování s tímto názvem již existuje!"), "E_Def_Nazev");
  if (def.typ.isEmpty())
    return chyba(QStringLiteral("Typ očkování musí být zadaný!"), "CB_Def_Typ");
  if (ChybaZadani c = pracovisteExistuje(def.pracoviste, "E_Def_Pracoviste", QStringLiteral("Zadaný kód pracoviště neexistuje!"));
      !c.ok())
    return c;
  if (def.typ == QLatin1String("P")) {
    // Type "P" uses just the first term, edited in the definition's own controls, hence the
    // "E_Term_" names. For an empty list value(0) gives a default-constructed term instead of an
    // invalid access.
    const TRec_CisOckoTerm t = terminy.value(0);
    // A period without an interval repeats nothing, voluntary or not.
    if (bezIntervalu(t.roky, t.mesice, t.tydny))
      return chyba(kInterval, "E_Term_Roky");
    return KontrolaVeku(t.odRoku, t.doRoku, QStringLiteral("E_Term_"));
  }
  // For the other types only the presence of a term is checked here; the content of each one is
  // the matter of KontrolaTerminu.
  if (terminy.isEmpty())
    return chyba(QStringLiteral("Alespoň jeden termín očkování musí být zadaný!"), "G_Terminy");
  return {};
}

// Opens no transaction: the definition, the deletion of old terms and each insert are separate
// statements, so they hold together only within a transaction of the caller.
QSqlRecord UlozDefiniciOckovani(const QSqlDatabase &db, const TRec_CisOckoDef &def, const QList<TRec_CisOckoTerm> &terminy,
                                bool novy) {
  const QString t = QStringLiteral("CisOckoDef");
  const QStringList sloupce{QStringLiteral("nazev"),   QStringLiteral("typ"),        QStringLiteral("pracoviste"),
                            QStringLiteral("aktivni"), QStringLiteral("dobrovolne"), QStringLiteral("neplatne")};
  TRec_CisOckoDef d = def;
  QSqlRecord radek;
  if (novy) {
    d.id = QUuid::createUuid();
    radek = vlozRadek(db, t, hodnotyZaznamu(d, QStringList{QStringLiteral("id")} + sloupce));
  } else {
    radek = upravRadek(db, t, d.id, hodnotyZaznamu(d, sloupce));
    // The stored terms are replaced as a whole, so a term missing from the list passed in is gone
    // after the save.
    hx::data::spust(db, QStringLiteral("delete from CisOckoTerm where defId = ?"), {hodnotaKlice(d.id)});
  }
  for (TRec_CisOckoTerm term : terminy) {
    // In a correction a term keeps its id through the delete and insert. Under a new definition
    // every term gets a fresh one, so terms taken over from another definition do not clash with
    // their originals. The loop works on copies; the caller's list does not receive the new ids.
    if (novy || term.id.isNull())
      term.id = QUuid::createUuid();
    term.defId = d.id;
    vlozRadek(db, QStringLiteral("CisOckoTerm"),
              hodnotyZaznamu(term, {QStringLiteral("id"), QStringLiteral("defId"), QStringLiteral("nazev"), QStringLiteral("roky"),
                                    QStringLiteral("mesice"), QStringLiteral("tydny"), QStringLiteral("posloupnost"),
                                    QStringLiteral("odRoku"), QStringLiteral("doRoku"), QStringLiteral("typOckoMZ"),
                                    QStringLiteral("dobaOsetreni"), QStringLiteral("davka")}));
  }
  return radek;
}

bool JeOckovaniPouzito(const QSqlDatabase &db, const QUuid &id) {
  return hx::data::existujeZaznam(db, QStringLiteral("Ockovani"), QStringLiteral("cisDefId"), hodnotaKlice(id));
}

void SmazDefiniciOckovani(const QSqlDatabase &db, const QUuid &id) {
  // The terms go first, so that none is left pointing to a deleted definition.
  hx::data::spust(db, QStringLiteral("delete from CisOckoTerm where defId = ?"), {hodnotaKlice(id)});
  smazRadek(db, QStringLiteral("CisOckoDef"), id);
}

ChybaZadani KontrolaProhlidky(const QSqlDatabase &db, const TRec_CisProhlidky &rec) {
  if (rec.nazev.isEmpty())
    return chyba(QStringLiteral("Název periodické prohlídky musí být vyplněn!"), "E_nazev");
  // The condition is the name alone, so a check marked as invalid still blocks its name for
  // others.
  if (existujeJinyRadek(db, QStringLiteral("CisProhlidky"), {Podminka::rovno(QStringLiteral("nazev"), rec.nazev)}, rec.id))
    return chyba(QStringLiteral("Periodická prohlídka s tímto názvem již existuje!"), "E_nazev");
  if (rec.typ.isEmpty())
    return chyba(QStringLiteral("Typ periodické prohlídky musí být vyplněn!"), "CB_Typ");
  if (bezIntervalu(rec.roky, rec.mesice, rec.tydny))
    return chyba(kInterval, "E_Roky");
  if (ChybaZadani c = pracovisteExistuje(rec.pracoviste, "E_pracoviste", QStringLiteral("Zadané pracoviště neexistuje!")); !c.ok())
    return c;
  if (ChybaZadani c = KontrolaVeku(rec.odRoku, rec.doRoku, QStringLiteral("E_")); !c.ok())
    return c;
  if (rec.typFormulareProhlidky.isNull())
    return chyba(QStringLiteral("Typ formuláře periodické prohlídky musí být vyplněn!"), "CB_TypFormulareProhlidky");
  return {};
}

QSqlRecord UlozProhlidku(const QSqlDatabase &db, const TRec_CisProhlidky &rec, bool novy) {
  TRec_CisProhlidky r = rec;
  // An invalid check is stored as inactive whatever the caller passed.
  if (r.neplatna)
    r.aktivni = false;
  // The order value is computed from the interval for type "T" only; a value passed in by the
  // caller is overwritten in either case.
  r.posloupnost = r.typ == QLatin1String("T") ? posloupnostTerminu(r.roky, r.mesice, r.tydny) : TDateTime();
  QStringList sloupce{QStringLiteral("nazev"),     QStringLiteral("typ"),         QStringLiteral("pracoviste"),
                      QStringLiteral("roky"),      QStringLiteral("mesice"),      QStringLiteral("tydny"),
                      QStringLiteral("odRoku"),    QStringLiteral("doRoku"),      QStringLiteral("dobaOsetreni"),
                      QStringLiteral("aktivni"),   QStringLiteral("neplatna"),    QStringLiteral("typFormulareProhlidky")};
  if (novy) {
    // The id is written only on insert; a correction uses it to address the row.
    r.id = QUuid::createUuid();
    sloupce.prepend(QStringLiteral("id"));
  }
  HodnotySloupcu h = hodnotyZaznamu(r, sloupce);
  // The day 0 is a value here, not an empty date; the template is RTF text kept as bytes.
  h << qMakePair(QStringLiteral("posloupnost"),
                 r.typ == QLatin1String("T") ? QVariant(r.posloupnost.toDateTime()) : QVariant(QDateTime(QDate(1899, 12, 30), QTime(0, 0))));
  h << qMakePair(QStringLiteral("sablona"), QVariant(r.sablona.toUtf8()));
  const QString t = QStringLiteral("CisProhlidky");
  return novy ? vlozRadek(db, t, h) : upravRadek(db, t, r.id, h);
}

bool JeProhlidkaPouzita(const QSqlDatabase &db, const QUuid &id) {
  return hx::data::existujeZaznam(db, QStringLiteral("Prohlidky"), QStringLiteral("cisProhId"), hodnotaKlice(id));
}

void ZneplatniProhlidku(const QSqlDatabase &db, const QUuid &id) {
  // The row stays, so examinations that refer to it by cisProhId still find their definition.
  hx::data::spust(db, QStringLiteral("update CisProhlidky set neplatna = 1, aktivni = null where id = ?"), {hodnotaKlice(id)});
}

} // namespace hx::ciselniky
