// The list filter of the patient card's daily notes page (`Dekursy`): age, the latest notes, valid notes.
#include "ui/filtry/HX_F_DESK12_Filtr.h"

#include "core/common/HX_U_FCE_SQL.h"

#include <algorithm>

using namespace hx::ui::filtr;

void THX_F_DESK12_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  nactiStari(c);
  if (c.existuje(QStringLiteral("Vyber_Stari")))
    c.ctiCislo(QStringLiteral("Stari_Pocet"), StariPocet);
  else
    StariPocet = 30;
  StariPocet = std::max<qint32>(StariPocet, 30);
  nactiPlatnost(c);
}

void THX_F_DESK12_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  ulozStari(z);
  z.ulozCislo(QStringLiteral("Stari_Pocet"), StariPocet);
  ulozPlatnost(z);
}

QString THX_F_DESK12_Filtr::SestavFiltrSQL(const QString &FiltrPacPrac) const {
  const QString neplatne = podminkaNeplatnosti(QStringLiteral("neplatny"));
  QStringList prvky;
  if (TypStari == 2)
    prvky.append(QStringLiteral("(datDekurs >= %1)").arg(FormatujSQLDatum(dnes().addDays(-StariDni))));
  if (TypStari == 3) {
    // The latest notes of the patient; with validity on, the count counts valid notes only.
    QString vyber = QStringLiteral("select id from Dekursy where ") + FiltrPacPrac;
    if (Platnost == 2)
      vyber += QStringLiteral(" and ") + neplatne;
    vyber += QStringLiteral(" order by datDekurs desc limit ") + QString::number(StariPocet);
    prvky.append(QStringLiteral("(id in (") + vyber + QStringLiteral("))"));
  }
  if (Platnost == 2)
    prvky.append(neplatne);
  return spojNeprazdne(prvky);
}
