// The list filter of the price list (`Cenik`): items of chosen price groups, valid rows.
#include "ui/filtry/HX_F_CEN_Filtr.h"

#include "core/data/parametry_formularu.h"
#include "core/common/HX_U_FCE_SQL.h"

#include <QtXml/QDomDocument>

using namespace hx::ui::filtr;

namespace {

const QString kUzel = QStringLiteral("VybraneCenikoveSkupiny");
const QString kSkupina = QStringLiteral("CenikovaSkupina");

} // namespace

void THX_F_CEN_Filtr::NactiParametry(const QString &FormName) {
  const Cteni c(FormName);
  Platnost::nacti(c);
  c.ctiBool(QStringLiteral("Vyber_VsechnyCenikovePolozky"), VyberVsechCenikovychPolozek, true);
  CenikoveSkupiny.clear();
  QDomElement uzel;
  if (!NactiParametrUzel(FormName, kUzel, uzel))
    return;
  for (QDomElement e = uzel.firstChildElement(kSkupina); !e.isNull(); e = e.nextSiblingElement(kSkupina))
    CenikoveSkupiny.append(e.text());
}

void THX_F_CEN_Filtr::UlozParametry(const QString &FormName) const {
  const Zapis z(FormName);
  Platnost::uloz(z);
  z.ulozBool(QStringLiteral("Vyber_VsechnyCenikovePolozky"), VyberVsechCenikovychPolozek);
  QDomDocument dokument = VytvorXMLDokument();
  QDomElement uzel = dokument.createElement(kUzel);
  dokument.appendChild(uzel);
  for (const QString &id : CenikoveSkupiny) {
    QDomElement e = dokument.createElement(kSkupina);
    e.appendChild(dokument.createTextNode(id));
    uzel.appendChild(e);
  }
  // An empty list leaves no node behind.
  UlozParametrUzel(FormName, kUzel, uzel);
}

TPodminka THX_F_CEN_Filtr::SestavFiltrSQL() const {
  TPodminky p;
  if (!VyberVsechCenikovychPolozek) {
    if (CenikoveSkupiny.isEmpty()) {
      p.pridej(QStringLiteral("(id not in (select cenikId from CenikZarazeniPolozek))"));
    } else {
      const TPodminka s = PodminkaSeznamu(CenikoveSkupiny, QStringLiteral("cenikoveSkupinyId"));
      p.pridej(QStringLiteral("(id in (select cenikId from CenikZarazeniPolozek where %1))").arg(s.sql), s.hodnoty);
    }
  }
  p.pridej(podminka());
  return p.spoj();
}
