// The age indexes' windows.
#include "codebooks/prices/HX_U_VEKIND01.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>

// Maintains age bands, each with a coefficient, inside groups of validity. The list window
// supplies its base with texts, columns and two openers, which start the group dialog or the band
// dialog. The band dialog only moves three values between its boxes and the base through napln and
// cti, and passes its check to the list's data object, Seznam->MD. The ids of the group and the
// band are the state that ties the windows together.
HX_FORMULAR(THX_F_VEKIND01, HX_F_VEKIND01)
HX_FORMULAR(THX_F_VEKIND02, HX_F_VEKIND02)
HX_FORMULAR(THX_F_VEKIND03, HX_F_VEKIND03)

using namespace hx::ceny;

namespace {

// A free function because the list calls it in its initialiser list, before the window's own
// members exist.
TTextyKapitace texty() {
  TTextyKapitace t;
  t.nazev = QStringLiteral("HX_F_VEKIND01");
  t.titulek = QStringLiteral("Číselník věkových indexů");
  t.druhPolozek = QStringLiteral("Ind");
  t.gridPolozek = QStringLiteral("G_Indexy");
  // The order within both hint lists is edit, new, delete.
  t.hintySkupin = {QStringLiteral("Oprava skupiny indexů"), QStringLiteral("Nová skupina indexů"),
                   QStringLiteral("Zrušení skupiny indexů")};
  t.hintyPolozek = {QStringLiteral("Oprava věkového indexu"), QStringLiteral("Nový věkový index"),
                    QStringLiteral("Zrušení věkového indexu")};
  t.hintUlozit = QStringLiteral("Uložení číselníku věkových indexů");
  // Breaks off after "od " with the space kept, so a start day can follow directly; the question
  // for a single band is built whole in dotazZruseniPolozky.
  t.dotazZruseniSkupiny = QStringLiteral("Opravdu si přejete zrušit skupinu věkových indexů platnou od ");
  t.titulekZruseniSkupiny = QStringLiteral("Zrušení skupiny věkových indexů");
  t.titulekZruseniPolozky = QStringLiteral("Zrušení věkového indexu");
  t.chybaZapisu = QStringLiteral("Při zápisu číselníku došlo k chybě.");
  t.uspech = QStringLiteral("Číselník věkových indexů byl úspěšně uložen.");
  t.titulekUspechu = QStringLiteral("Uložení číselníku věkových indexů");
  t.zmeny = QStringLiteral("Pozor, byly zjištěny změny v číselníku věkových indexů.");
  t.titulekZmen = QStringLiteral("Změny v číselníku věkových indexů");
  t.obsazeno = QStringLiteral("Číselník věkových indexů");
  return t;
}

} // namespace

THX_F_VEKIND01::THX_F_VEKIND01(QWidget *parent) : TSeznamKapitace(PopisVekovychIndexu(), texty(), parent) {
  // hodnotyPolozky returns its values in this same order, so a column added or moved here needs
  // the same change there.
  vytvor({{QStringLiteral("vekOd"), QStringLiteral("Věk od"), 0, {}},
          {QStringLiteral("vekDo"), QStringLiteral("Věk do"), 0, {}},
          {QStringLiteral("vekIndex"), QStringLiteral("Index"), 3, {}}});
  // Second names for the base's grid and actions, not new objects; they are copied once, after
  // vytvor has run.
  G_Indexy = G_Polozky;
  Act_IndOprava = Act_PolOprava;
  Act_IndNovy = Act_PolNovy;
  Act_IndZrus = Act_PolZrus;
}

bool THX_F_VEKIND01::otevriSkupinu(TTypOperace operace, QUuid &skupinaId) {
  return spustSkupinu(HX_F_VEKIND02, &Vytvor_HX_F_VEKIND02, &Uvolni_HX_F_VEKIND02, operace, skupinaId);
}

bool THX_F_VEKIND01::otevriPolozku(TTypOperace operace, const QUuid &skupinaId, QUuid &polozkaId) {
  // An edit needs only the band's id; a new band also needs the registrar and the group it will
  // belong to. Whatever operation is not OperaceOprava is treated as new. The lambda captures by
  // reference, so polozkaId is the caller's own variable and can carry a new id back.
  return spustDialog(HX_F_VEKIND03, &Vytvor_HX_F_VEKIND03, &Uvolni_HX_F_VEKIND03, [&](THX_F_VEKIND03 &d) {
    return operace == OperaceOprava ? d.OpravaIndexu(polozkaId) : d.NovyIndex(AktRegistrator, skupinaId, polozkaId);
  });
}

// A band from 0 to 18 is asked about as "0 - 18 roků".
QString THX_F_VEKIND01::dotazZruseniPolozky(const TRadekKapitace &r) const {
  return QStringLiteral("Opravdu si přejete zrušit věkový index v rozmezí %1 - %2 roků?").arg(r.od).arg(r.do_);
}

QList<QVariant> THX_F_VEKIND01::hodnotyPolozky(const TRadekKapitace &r) const { return {r.od, r.do_, r.hodnota}; }

THX_F_VEKIND02::THX_F_VEKIND02(QWidget *parent)
    : TDialogSkupinyKapitace(QStringLiteral("HX_F_VEKIND02"), QStringLiteral("Skupina věkových indexů"),
                             QStringLiteral("Zavřít bez uložení"), parent) {}

THX_F_VEKIND03::THX_F_VEKIND03(QWidget *parent)
    : TDialogPolozkyKapitace(QStringLiteral("HX_F_VEKIND03"), QStringLiteral("Věkový index"),
                             QStringLiteral("Zavřít bez uložení"), parent) {
  auto *obsah = new QWidget(this);
  auto *f = new QFormLayout(obsah);
  f->setContentsMargins(0, 0, 0, 0);
  E_VekOd = new QSpinBox(obsah);
  E_VekOd->setObjectName(QStringLiteral("E_VekOd"));
  // Qt clamps setValue to this range, so napln given 1200 would show 999, and cti would then
  // return 999.
  E_VekOd->setRange(0, 999);
  E_VekDo = new QSpinBox(obsah);
  E_VekDo->setObjectName(QStringLiteral("E_VekDo"));
  E_VekDo->setRange(0, 999);
  // Created without a parent; addRow hands the layout over to the form.
  auto *vek = new QHBoxLayout;
  vek->addWidget(E_VekOd);
  vek->addWidget(new QLabel(QStringLiteral("do:"), obsah));
  vek->addWidget(E_VekDo);
  vek->addStretch();
  f->addRow(QStringLiteral("věk od:"), vek);
  E_VekIndex = new QDoubleSpinBox(obsah);
  E_VekIndex->setObjectName(QStringLiteral("E_VekIndex"));
  // Three decimals, as in the list's index column: a loaded 1.2346 shows, and is read back, as
  // 1.235.
  E_VekIndex->setDecimals(3);
  E_VekIndex->setRange(0, 100);
  f->addRow(QStringLiteral("koeficient:"), E_VekIndex);
  rozvrzeni(obsah);
}

void THX_F_VEKIND03::napln(qint32 od, qint32 do_, double hodnota) {
  E_VekOd->setValue(od);
  E_VekDo->setValue(do_);
  E_VekIndex->setValue(hodnota);
}

void THX_F_VEKIND03::cti(qint32 &od, qint32 &do_, double &hodnota) const {
  od = E_VekOd->value();
  do_ = E_VekDo->value();
  hodnota = E_VekIndex->value();
}

// An edited band passes its own id so that it is not held against itself; a new one passes a null
// id, which leaves nothing out. The coefficient is unnamed because it takes no part here: only the
// range of its box limits it.
ChybaZadani THX_F_VEKIND03::KontrolaUdaju(qint32 od, qint32 do_, double) const {
  return Seznam->MD.KontrolaIndexu(skupinaId, od, do_, TypOperace == OperaceOprava ? polozkaId : QUuid());
}

QWidget *THX_F_VEKIND03::prvniPole() const { return E_VekOd; }
