// The degressive coefficients' windows.
#include "codebooks/prices/HX_U_DEGKOEF01.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QSpinBox>

// Adapts a general list of validity groups with items, a group dialog and an item dialog to the
// degressive coefficients. The list supplies the texts, the columns and the dialogs to open, while
// the base classes do the common work. The coefficient dialog converts its two fields to and from
// the from, to and value triple that the base uses. Its check runs through the MD member of the
// list, so Seznam must be set before anything is checked.
HX_FORMULAR(THX_F_DEGKOEF01, HX_F_DEGKOEF01)
HX_FORMULAR(THX_F_DEGKOEF02, HX_F_DEGKOEF02)
HX_FORMULAR(THX_F_DEGKOEF03, HX_F_DEGKOEF03)

using namespace hx::ceny;

namespace {

TTextyKapitace texty() {
  TTextyKapitace t;
  t.nazev = QStringLiteral("HX_F_DEGKOEF01");
  t.titulek = QStringLiteral("Číselník degresních koeficientů");
  t.druhPolozek = QStringLiteral("Koef");
  t.gridPolozek = QStringLiteral("G_Koeficienty");
  t.hintyPolozek = {QStringLiteral("Oprava degresního koeficientu"), QStringLiteral("Nový degresní koeficient"),
                    QStringLiteral("Zrušení degresního koeficientu")};
  t.dotazZruseniSkupiny = QStringLiteral("Opravdu si přejete zrušit skupinu degresních koeficientů ");
  t.titulekZruseniSkupiny = QStringLiteral("Zrušení skupiny degresních koeficientů");
  t.titulekZruseniPolozky = QStringLiteral("Zrušení degresního koeficientu");
  t.chybaZapisu = QStringLiteral("Při zápisu číselníku došlo k chybě");
  t.uspech = QStringLiteral("Číselník degresních koeficientů byl úspěšně uložen.");
  t.titulekUspechu = QStringLiteral("Uložení číselníku degresních koeficientů");
  t.zmeny = QStringLiteral("Pozor, byly zjištěny změny v číselníku degresních koeficientů.");
  t.titulekZmen = QStringLiteral("Změny v číselníku degresních koeficientů");
  t.obsazeno = QStringLiteral("Číselník degresních koeficientů");
  return t;
}

} // namespace

THX_F_DEGKOEF01::THX_F_DEGKOEF01(QWidget *parent) : TSeznamKapitace(PopisDegresnichKoeficientu(), texty(), parent) {
  // The order of the columns has to match hodnotyPolozky, which returns od and then hodnota. An
  // item with od 110 and hodnota 0.85 therefore shows 110 under Procenta and 0.85 under Deg. koef.
  vytvor({{QStringLiteral("procenta"), QStringLiteral("Procenta"), 0, QStringLiteral(" %")},
          {QStringLiteral("degKoef"), QStringLiteral("Deg. koef."), 4, {}}});
  // These are further pointers to the grid and actions of the base, not new objects, and they are
  // copied only after vytvor has run.
  G_Koeficienty = G_Polozky;
  Act_KoefOprava = Act_PolOprava;
  Act_KoefNovy = Act_PolNovy;
  Act_KoefZrus = Act_PolZrus;
}

bool THX_F_DEGKOEF01::otevriSkupinu(TTypOperace operace, QUuid &skupinaId) {
  return spustSkupinu(HX_F_DEGKOEF02, &Vytvor_HX_F_DEGKOEF02, &Uvolni_HX_F_DEGKOEF02, operace, skupinaId);
}

bool THX_F_DEGKOEF01::otevriPolozku(TTypOperace operace, const QUuid &skupinaId, QUuid &polozkaId) {
  return spustDialog(HX_F_DEGKOEF03, &Vytvor_HX_F_DEGKOEF03, &Uvolni_HX_F_DEGKOEF03, [&](THX_F_DEGKOEF03 &d) {
    // An edit needs only the id of the item. A new coefficient also needs the current
    // AktRegistrator and the group it belongs to, and polozkaId is then passed to receive its id.
    return operace == OperaceOprava ? d.OpravaKoeficientu(polozkaId) : d.NovyKoeficient(AktRegistrator, skupinaId, polozkaId);
  });
}

QString THX_F_DEGKOEF01::dotazZruseniPolozky(const TRadekKapitace &) const {
  return QStringLiteral("Opravdu si přejete zrušit vybraný degresní koeficient?");
}

QList<QVariant> THX_F_DEGKOEF01::hodnotyPolozky(const TRadekKapitace &r) const { return {r.od, r.hodnota}; }

THX_F_DEGKOEF02::THX_F_DEGKOEF02(QWidget *parent)
    : TDialogSkupinyKapitace(QStringLiteral("HX_F_DEGKOEF02"), QStringLiteral("Skupina degresních koeficientů"),
                             QStringLiteral("Zavřít bez uložení"), parent) {}

THX_F_DEGKOEF03::THX_F_DEGKOEF03(QWidget *parent)
    : TDialogPolozkyKapitace(QStringLiteral("HX_F_DEGKOEF03"), QStringLiteral("Degresní koeficient"),
                             QStringLiteral("Zavřít bez uložení"), parent) {
  auto *obsah = new QWidget(this);
  auto *f = new QFormLayout(obsah);
  f->setContentsMargins(0, 0, 0, 0);
  E_Procenta = new QSpinBox(obsah);
  E_Procenta->setObjectName(QStringLiteral("E_Procenta"));
  E_Procenta->setRange(0, 32767);
  f->addRow(QStringLiteral("Přepočtený počet registrovaných pojištěnců (%):"), E_Procenta);
  E_DegKoef = new QDoubleSpinBox(obsah);
  E_DegKoef->setObjectName(QStringLiteral("E_DegKoef"));
  // The field keeps four decimals, so a value of 0.98766 set from a record becomes 0.9877.
  E_DegKoef->setDecimals(4);
  E_DegKoef->setRange(0, 100);
  f->addRow(QStringLiteral("Výše degresního koeficientu:"), E_DegKoef);
  rozvrzeni(obsah);
}

// The middle value is ignored, as a coefficient has only a starting percentage here. The spin
// boxes clamp to their ranges, so an od of 40000 would show as 32767.
void THX_F_DEGKOEF03::napln(qint32 od, qint32, double hodnota) {
  E_Procenta->setValue(od);
  E_DegKoef->setValue(hodnota);
}

void THX_F_DEGKOEF03::cti(qint32 &od, qint32 &do_, double &hodnota) const {
  od = E_Procenta->value();
  // There is no field for the upper bound, but the output still gets a definite value.
  do_ = 0;
  hodnota = E_DegKoef->value();
}

ChybaZadani THX_F_DEGKOEF03::KontrolaUdaju(qint32 od, qint32, double hodnota) const {
  // An edit passes the item's own id and a new item passes a null one, so the check can tell the
  // item from the others in its group.
  return Seznam->MD.KontrolaKoeficientu(skupinaId, od, hodnota, TypOperace == OperaceOprava ? polozkaId : QUuid());
}

QWidget *THX_F_DEGKOEF03::prvniPole() const { return E_Procenta; }
