// Helpers the flow module's frames share.
#include "desk/flow/pole_toku.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "core/data/records_practice.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"

#include <QtGui/QRegularExpressionValidator>

namespace hx::objednavky {

// Builds the frames' input fields, checks operation rights and completes header fields from the
// doctor's record. Entering an empty specialty or centre triggers that lookup, which writes only
// into fields still empty, so typed values stay.
TVkComboEdit *KodovePole(QWidget *rodic, const char *nazev, int delka, const QString &vzor) {
  auto *e = new TVkComboEdit(rodic);
  e->setObjectName(QString::fromLatin1(nazev));
  e->setMaxLength(delka);
  // The field is the validator's parent and deletes it with itself.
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
  // The record holds one flag per kind of right; a letter other than n, z or p reads the update
  // flag.
  const TRec_PANZ p = HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, kod);
  const bool ma = typ == 'n' ? p.n : typ == 'z' ? p.z : typ == 'p' ? p.p : p.a;
  if (!ma)
    HX_F_DMOPR->ZobrazChybuOpravneni(titulek);
  return ma;
}

void TPoleHlavicky::vstup(QObject *pole) const {
  if (pole == icp && icp->text().size() == 8) {
    const QString t = icp->text();
    // The longer run is tested first, as six zeros also end in three: 12000000 selects the last
    // six digits, 12345000 the last three.
    if (t.mid(2) == QLatin1String("000000"))
      icp->setSelection(2, 6);
    else if (t.mid(5) == QLatin1String("000"))
      icp->setSelection(5, 3);
  } else if ((pole == odb && odb->text().isEmpty()) || (pole == stred && stred->text().isEmpty())) {
    DoplnUdajeLekare();
    static_cast<QLineEdit *>(pole)->selectAll();
  }
}

void TPoleHlavicky::DoplnUdajeLekare() const {
  TRec_CisLek lek;
  lek.kod_icl = icp->text().trimmed();
  // Without a date in the field, the doctor valid today is looked up.
  lek.datz = datum->Datum().isNull() ? TDateTime::today() : datum->Datum();
  try {
    if (lek.kod_icl.isEmpty() || !NactiRec_CisLek(lek))
      return;
  } catch (const EHX_Databaze &) {
    // A help only: the checks of the save report a lost connection.
    return;
  }
  if (odb->text().isEmpty())
    odb->setText(lek.kod_odb);
  if (stred->text().isEmpty())
    stred->setText(lek.kod_var);
  if (ordinace->text().isEmpty() && !lek.ordinace.isEmpty())
    ordinace->setText(lek.ordinace);
}

// The last tolerated day still counts as current: with a tolerance of 3 on the 10th, the 7th gives
// false and the 6th true.
bool ZJinychDni(TDateTime datum) {
  const qint32 vzad = HX_F_DM ? HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad : 0;
  return datum.toDate() < QDate::currentDate().addDays(-vzad);
}

} // namespace hx::objednavky
