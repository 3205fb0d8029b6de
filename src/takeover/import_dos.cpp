#include "takeover/import_dos.h"

#include "core/data/HX_U_DM.h"
#include "takeover/soubory_dos.h"

#include <QtSql/QSqlQuery>

namespace hx::prevzeti {

int ImportVzoru(const QSqlDatabase &db, const QList<QByteArray> &radky, const QString &pracoviste, TDateTime dnes) {
  const KodovaStrankaDos stranka = ZjistiKodovouStranku(radky);
  const QString kodPrac = pracoviste.trimmed();
  int zapsano = 0;
  for (const QByteArray &surovy : radky) {
    const RadekVzoru vzor = CtiVzor(PrevedRadek(surovy, stranka));
    QSqlQuery existuje =
        hx::data::spust(db, QStringLiteral("select 1 from TextoveVzory where nazev = ? limit 1"), {vzor.nazev});
    if (existuje.next())
      continue;
    hx::data::spust(db,
                    QStringLiteral("insert into TextoveVzory (platnost, kod_prac, nazev, klavesa, datUprava, textVzor) "
                                   "values (1, ?, ?, ?, ?, ?)"),
                    {kodPrac.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(kodPrac), vzor.nazev,
                     vzor.klavesa, dnes.datePart().toDateTime(), vzor.text});
    ++zapsano;
  }
  return zapsano;
}

} // namespace hx::prevzeti
