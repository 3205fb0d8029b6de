// Helpers the flow module's frames share.
#include "desk/flow/pole_toku.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"

#include <QtGui/QRegularExpressionValidator>

namespace hx::objednavky {

TVkComboEdit *KodovePole(QWidget *rodic, const char *nazev, int delka, const QString &vzor) {
  auto *e = new TVkComboEdit(rodic);
  e->setObjectName(QString::fromLatin1(nazev));
  e->setMaxLength(delka);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(vzor), e));
  return e;
}

TVkEdit *TextovePole(QWidget *rodic, const char *nazev, int delka) {
  auto *e = new TVkEdit(rodic);
  e->setObjectName(QString::fromLatin1(nazev));
  e->setMaxLength(delka);
  return e;
}

bool MaPravo(const QString &kod, char typ, const QString &titulek) {
  if (!HX_F_DMOPR || !HX_F_DM)
    return true;
  const TRec_PANZ p = HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, kod);
  const bool ma = typ == 'n' ? p.n : typ == 'z' ? p.z : p.a;
  if (!ma)
    HX_F_DMOPR->ZobrazChybuOpravneni(titulek);
  return ma;
}

} // namespace hx::objednavky
