// Reading and storing the health-record export keys of a user.
#include "core/data/IZipKlice.h"

#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>

namespace {

QList<TRec_IZipKlice> vestaveneKlice() {
  return {{QStringLiteral("Závěr:"), QStringLiteral("---------- ZAVER ----------"), true},
          {QStringLiteral("Terapie:"), QStringLiteral("---------- TERAPIE ----------"), false},
          {QStringLiteral("Vyšetření:"), QStringLiteral("---------- VYSETRENI ----------"), false},
          {QStringLiteral("Objektivně:"), QString(), false},
          {QStringLiteral("Subjektivně:"), QString(), false}};
}

} // namespace

TIZipKlice::TIZipKlice(QObject *owner) : QObject(owner) {}

void TIZipKlice::NastavIZipKlice(TTypKlicuIZip typ, const QString &userName) {
  TypKlicuIZip = typ;
  TypKlicuIZipTxt = typ == TypKlicuIZipNalez ? QStringLiteral("NALEZ") : QStringLiteral("DEKURS");
  UserName = userName;
  if (typ == TypKlicuIZipNalez)
    NastavVychoziKliceNalez();
  else
    NastavVychoziKliceDekurs();
}

void TIZipKlice::NastavVychoziKliceDekurs() { Tab_IZipKlice = vestaveneKlice(); }

void TIZipKlice::NastavVychoziKliceNalez() { Tab_IZipKlice = vestaveneKlice(); }

bool TIZipKlice::NactiKlice() {
  if (!HX_F_DM)
    return false;
  try {
    const hx::data::VypujceneSpojeni spojeni;
    QSqlQuery q = hx::data::spust(spojeni.db(),
                                  QStringLiteral("select text, hodnota, vychozi from UsersIZipKlice "
                                                 "where UserName = ? and typ = ? order by poradi"),
                                  {UserName, TypKlicuIZipTxt});
    QList<TRec_IZipKlice> klice;
    while (q.next())
      klice << TRec_IZipKlice{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() != 0};
    if (klice.isEmpty())
      return false;
    Tab_IZipKlice = klice;
    return true;
  } catch (const EHX_Databaze &) {
    return false;
  }
}

bool TIZipKlice::UlozKlice() {
  if (!HX_F_DM)
    return false;
  try {
    const hx::data::VypujceneSpojeni spojeni;
    hx::data::Transakce t(spojeni.db());
    hx::data::spust(spojeni.db(), QStringLiteral("delete from UsersIZipKlice where UserName = ? and typ = ?"),
                    {UserName, TypKlicuIZipTxt});
    qint32 poradi = 0;
    for (const TRec_IZipKlice &k : std::as_const(Tab_IZipKlice))
      hx::data::spust(spojeni.db(),
                      QStringLiteral("insert into UsersIZipKlice (UserName, typ, poradi, text, hodnota, vychozi) "
                                     "values (?, ?, ?, ?, ?, ?)"),
                      {UserName, TypKlicuIZipTxt, ++poradi, k.text, k.hodnota, qint16(k.vychozi ? 1 : 0)});
    t.commit();
    return true;
  } catch (const EHX_Databaze &) {
    return false;
  }
}
