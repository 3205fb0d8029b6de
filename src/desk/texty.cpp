// The text templates and magistraliter preparations in the database.
#include "desk/texty.h"

#include "core/data/HX_U_DM.h"
#include "core/data/record.h"

#include <QtCore/QDateTime>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::desk {

namespace {

// An empty text becomes a NULL that still carries the string type, so the column holds NULL and
// never an empty string.
QVariant text(const QString &t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }

// Both lists: the name condition and the filter's, joined, then the name order.
QString dotazSeznamu(const QString &zaklad, const QString &alias, const QString &zacatekNazvu, const QString &podminkaFiltru,
                     QVariantList &hodnoty) {
  // Placeholders are positional, so a value joins `hodnoty` in the same step as its condition. The
  // filter's condition comes without values and must therefore hold no placeholder of its own.
  QStringList podminky;
  if (!zacatekNazvu.isEmpty()) {
    // starts_with knows no wildcards, so a typed % or _ matches only itself, which `like` would
    // not give. Lowering both sides makes the case irrelevant.
    podminky << QStringLiteral("(starts_with(lower(%1.nazev), lower(?)))").arg(alias);
    hodnoty << zacatekNazvu;
  }
  // The brackets keep an `or` inside the filter from loosening the name condition joined to it
  // with `and`.
  if (!podminkaFiltru.isEmpty())
    podminky << QStringLiteral("(%1)").arg(podminkaFiltru);
  QString sql = zaklad;
  if (!podminky.isEmpty())
    sql += QStringLiteral(" where ") + podminky.join(QStringLiteral(" and "));
  // The id settles the order of equal names, so they do not change places between two reads. Only
  // this last literal goes through arg(), so a percent sign in the filter's condition stays
  // untouched.
  return sql + QStringLiteral(" order by %1.nazev, %1.id").arg(alias);
}

template <class Rec> QList<Rec> nactiSeznam(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  QSqlQuery q = hx::data::spust(db, sql, hodnoty);
  return hx::data::nactiRadky<Rec>(q, true);
}

// Fills the record from the row that the lock itself read, so an edit starts from the current
// values and not from those of an older list. False comes from a row not obtained or from a record
// that could not be filled.
template <class Rec> bool zamkni(const QSqlDatabase &db, const QString &tabulka, qint32 id, Rec &rec) {
  QSqlRecord radek;
  if (!hx::data::zamkniRadek(db, tabulka, QStringLiteral("id"), id, radek))
    return false;
  return hx::data::NaplnRec(radek, rec);
}

// The same scope: the same `platnost` and, for a workplace's or a user's text, the same workplace or user.
QString podminkaRozsahu(qint32 platnost, const QString &kodPrac, const QString &userName, QVariantList &hodnoty) {
  // The value of `platnost` goes first because its placeholder opens each text returned here.
  // Callers put this condition at the start of their `where` and add their own values afterwards.
  // For a workplace's text the list then begins with 1 and the workplace code. The coalesce counts
  // a stored NULL as the global scope, 0.
  hodnoty << platnost;
  if (platnost == PlatnostPracoviste) {
    hodnoty << kodPrac;
    return QStringLiteral("coalesce(platnost, 0) = ? and kod_prac = ?");
  }
  if (platnost == PlatnostUzivatel) {
    hodnoty << userName;
    return QStringLiteral("coalesce(platnost, 0) = ? and UserName = ?");
  }
  // The global scope, like any value other than the two above, is compared by `platnost` alone.
  return QStringLiteral("coalesce(platnost, 0) = ?");
}

// One row is enough for the answer. The limit is appended to the text, so the query must come
// without a limit or a closing semicolon.
bool existuje(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  QSqlRecord r;
  return hx::data::prvniRadek(db, sql + QStringLiteral(" limit 1"), hodnoty, r);
}

} // namespace

// The list is built by the first call and kept for the life of the program, so the returned
// reference stays valid. It holds 78 letter combinations, 12 plain function keys, 36 combined ones
// and 8 editing keys, 134 in all.
const QStringList &klavesyVzoru() {
  static const QStringList klavesy = [] {
    QStringList k;
    for (const char *skupina : {"Ctrl+", "Ctrl+Alt+", "Alt+"})
      for (char c = 'A'; c <= 'Z'; ++c)
        k << QString::fromLatin1(skupina) + QLatin1Char(c);
    for (int i = 1; i <= 12; ++i)
      k << QStringLiteral("F%1").arg(i);
    // The blank gives the keys of one group the same length: "Ctrl+F9 " and "Ctrl+F10" both have
    // eight characters. A name compared with this list must keep the blank or be trimmed on both
    // sides, as KolizeVzoru does.
    for (const char *skupina : {"Ctrl+", "Shift+", "Shift+Ctrl+"})
      for (int i = 1; i <= 12; ++i)
        k << QString::fromLatin1(skupina) + QStringLiteral("F%1").arg(i) + (i < 10 ? QStringLiteral(" ") : QString());
    k << QStringLiteral("Ins") << QStringLiteral("Shift+Ins") << QStringLiteral("Ctrl+Ins") << QStringLiteral("Del")
      << QStringLiteral("Shift+Del") << QStringLiteral("Ctrl+Del") << QStringLiteral("Alt+BkSp")
      << QStringLiteral("Shift+Alt+BkSp");
    return k;
  }();
  return klavesy;
}

QList<TRec_Vzory> NactiVzory(const QSqlDatabase &db, const QString &zacatekNazvu, const QString &podminkaFiltru) {
  QVariantList hodnoty;
  // The alias in the `from` part and the one handed over separately must stay the same, because
  // dotazSeznamu writes the latter into the name condition and the order.
  const QString sql = dotazSeznamu(
      QStringLiteral("select Vzory.id, Vzory.vychozi, Vzory.identifikace, Vzory.UserName, Vzory.nazev, Vzory.textVzor, "
                     "Vzory.textVzorRTF, Vzory.datUprava, Vzory.datPouziti, Vzory.klavesa, Vzory.klicoveSlovo, "
                     "Vzory.platnost, Vzory.kod_prac from TextoveVzory as Vzory"),
      QStringLiteral("Vzory"), zacatekNazvu, podminkaFiltru, hodnoty);
  return nactiSeznam<TRec_Vzory>(db, sql, hodnoty);
}

bool ZamkniVzor(const QSqlDatabase &db, qint32 id, TRec_Vzory &rec) {
  return zamkni(db, QStringLiteral("TextoveVzory"), id, rec);
}

bool KolizeVzoru(const QSqlDatabase &db, const TRec_Vzory &rec) {
  QVariantList hodnoty;
  // The values follow the text: first those of the scope, then the id, then those of the branch
  // taken below. A template not yet stored has id 0, so the id condition leaves out no stored row.
  QString sql = QStringLiteral("select id from TextoveVzory where ") +
                podminkaRozsahu(rec.platnost, rec.kod_prac, rec.UserName, hodnoty) + QStringLiteral(" and id <> ?");
  hodnoty << rec.id;
  if (rec.vychozi) {
    sql += QStringLiteral(" and vychozi = 1 and identifikace = ?");
    hodnoty << rec.identifikace;
    return existuje(db, sql, hodnoty);
  }
  // The name is compared every time, a hot key or keyword only when it is filled, so templates
  // without them do not clash over the gap. With a hot key and no keyword the text becomes "nazev
  // = ? or rtrim(klavesa) = rtrim(?)".
  QStringList shody{QStringLiteral("nazev = ?")};
  hodnoty << rec.nazev;
  if (!rec.klavesa.trimmed().isEmpty()) {
    shody << QStringLiteral("rtrim(klavesa) = rtrim(?)");
    hodnoty << rec.klavesa;
  }
  if (!rec.klicoveSlovo.isEmpty()) {
    shody << QStringLiteral("klicoveSlovo = ?");
    hodnoty << rec.klicoveSlovo;
  }
  // The brackets are needed because `and` binds tighter than `or`; without them an equal hot key
  // in another scope would count as a clash.
  return existuje(db, sql + QStringLiteral(" and vychozi = 0 and (") + shody.join(QStringLiteral(" or ")) + QLatin1Char(')'),
                  hodnoty);
}

qint32 UlozVzorDoDb(const QSqlDatabase &db, const TRec_Vzory &rec) {
  // The RTF goes to its binary column as bytes; bound as text the server would read its backslashes as escapes.
  const QVariant rtf = rec.textVzorRTF.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(rec.textVzorRTF.toUtf8());
  // These eleven values stand in the order of `sloupce` and of the insert's column list; a new
  // column must be added to all three at the same place. The update appends the id as the twelfth
  // value for its `where`.
  const QVariantList hodnoty{rec.vychozi ? 1 : 0, text(rec.identifikace), rec.platnost, text(rec.UserName), text(rec.kod_prac),
                             text(rec.nazev), text(rec.textVzor), text(rec.klavesa), text(rec.klicoveSlovo),
                             QDateTime::currentDateTime(), rtf};
  const QString sloupce = QStringLiteral("vychozi = ?, identifikace = ?, platnost = ?, UserName = ?, kod_prac = ?, nazev = ?, "
                                         "textVzor = ?, klavesa = ?, klicoveSlovo = ?, datUprava = ?, textVzorRTF = ?");
  if (rec.id != 0) {
    hx::data::spust(db, QStringLiteral("update TextoveVzory set ") + sloupce + QStringLiteral(" where id = ?"),
                    hodnoty + QVariantList{rec.id});
    // The id comes back even if the update met no row. Whether the row still exists is learned
    // beforehand from ZamkniVzor.
    return rec.id;
  }
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("insert into TextoveVzory (vychozi, identifikace, platnost, UserName, kod_prac, "
                                               "nazev, textVzor, klavesa, klicoveSlovo, datUprava, textVzorRTF) values "
                                               "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning id"),
                                hodnoty);
  // The server hands back the key it gave the new row. 0 means that no row was returned, the same
  // value that marks a template not stored.
  return q.next() ? q.value(0).toInt() : 0;
}

void ZrusVzorVDb(const QSqlDatabase &db, qint32 id) {
  hx::data::spust(db, QStringLiteral("delete from TextoveVzory where id = ?"), {id});
}

QList<TRec_Magistr> NactiMagistr(const QSqlDatabase &db, const QString &zacatekNazvu, const QString &podminkaFiltru) {
  QVariantList hodnoty;
  // The filter's condition must name its columns through the alias `Magistr` here.
  const QString sql = dotazSeznamu(
      QStringLiteral("select Magistr.id, Magistr.UserName, Magistr.nazev, Magistr.textLek, Magistr.ds, Magistr.datUprava, "
                     "Magistr.datPouziti, Magistr.platnost, Magistr.kod_prac from Magistraliter as Magistr"),
      QStringLiteral("Magistr"), zacatekNazvu, podminkaFiltru, hodnoty);
  return nactiSeznam<TRec_Magistr>(db, sql, hodnoty);
}

bool ZamkniMagistr(const QSqlDatabase &db, qint32 id, TRec_Magistr &rec) {
  return zamkni(db, QStringLiteral("Magistraliter"), id, rec);
}

bool KolizeMagistr(const QSqlDatabase &db, const TRec_Magistr &rec) {
  QVariantList hodnoty;
  const QString sql = QStringLiteral("select id from Magistraliter where ") +
                      podminkaRozsahu(rec.platnost, rec.kod_prac, rec.UserName, hodnoty) +
                      QStringLiteral(" and id <> ? and nazev = ?");
  // The scope has already put its values in, so these two come last. For a user's preparation the
  // list reads 2, the user name, the id and the name, one for each of the four placeholders.
  hodnoty << rec.id << rec.nazev;
  return existuje(db, sql, hodnoty);
}

qint32 UlozMagistrDoDb(const QSqlDatabase &db, const TRec_Magistr &rec) {
  // The order serves both statements below, with the id added at the end for the update. `textLek`
  // does not pass through text(), unlike the other texts.
  const QVariantList hodnoty{rec.platnost, text(rec.UserName), text(rec.kod_prac), text(rec.nazev), rec.textLek, text(rec.ds),
                             QDateTime::currentDateTime()};
  if (rec.id != 0) {
    hx::data::spust(db,
                    QStringLiteral("update Magistraliter set platnost = ?, UserName = ?, kod_prac = ?, nazev = ?, textLek = ?, "
                                   "ds = ?, datUprava = ? where id = ?"),
                    hodnoty + QVariantList{rec.id});
    return rec.id;
  }
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("insert into Magistraliter (platnost, UserName, kod_prac, nazev, textLek, ds, "
                                               "datUprava) values (?, ?, ?, ?, ?, ?, ?) returning id"),
                                hodnoty);
  return q.next() ? q.value(0).toInt() : 0;
}

void ZrusMagistrVDb(const QSqlDatabase &db, qint32 id) {
  hx::data::spust(db, QStringLiteral("delete from Magistraliter where id = ?"), {id});
}

} // namespace hx::desk
