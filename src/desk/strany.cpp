// The desk's page protocol: the page base class with the desk's callbacks and the patient it is handed, the table
// of the thirteen pages, the factories of the built pages and the stand-in of a page not built.
#include "desk/strany.h"

#include "desk/rozhrani_desky.h"

#include "core/data/parametry_formularu.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkForm.h"
#include "ui/infra/sluzby.h"

#include <QtCore/QEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

// Carries a desk page from creation to release and hands it the patient. `FrameCreate` binds the
// page to its host and replaces the callbacks with an empty set, so the setters must run after it;
// `FrameDestroy` empties them again. Between the two, the patient arrives through
// `PrevezmiPacienta` alone and derived pages read the stored copies. The free functions after the
// class look pages up by exact caption, keep the factories by class name and give the pages shared
// help with menus, lent buttons, column models and panel sizes. The lists and the factory table
// are function statics, one for the whole process.
TStranaDesky::TStranaDesky(QWidget *parent) : QWidget(parent) {}

TStranaDesky::~TStranaDesky() = default;

// The flag only rises: neither hiding the page nor `FrameDestroy` lowers it. The event must still
// reach `QWidget`, which does the real handling.
bool TStranaDesky::event(QEvent *event) {
  if (event->type() == QEvent::Show)
    m_zobrazena = true;
  return QWidget::event(event);
}

void TStranaDesky::FrameCreate(QWidget *Form) {
  ParentForm = Form;
  ParentObject = hx::data::StranaDesky{};
  m_pacient = {};
  m_karta = {};
  // Without this a second `FrameCreate` would leave two connections and each change would be
  // handed over twice. On the first call the handle is empty and disconnecting it does nothing.
  disconnect(m_zmenaPacienta);
  if (hx::desk::TRozhraniDesky *deska = Deska())
    m_zmenaPacienta = connect(deska, &hx::desk::TRozhraniDesky::PacientZmenen, this, &TStranaDesky::PrevezmiPacienta);
}

hx::desk::TRozhraniDesky *TStranaDesky::Deska() const { return hx::desk::RozhraniDesky(ParentForm.data()); }

void TStranaDesky::FrameDestroy() {
  ParentObject = hx::data::StranaDesky{};
  disconnect(m_zmenaPacienta);
  m_pacient = {};
  m_karta = {};
}

void TStranaDesky::PrevezmiPacienta(const TRec_Kartoteka &pacient, const TRec_KartotekaEvidence &karta) {
  // Both copies are stored before the hook runs, so an override of `PacientPredan` reads a patient
  // and a card that belong together.
  m_pacient = pacient;
  m_karta = karta;
  PacientPredan();
}

// The fresh row comes back by a side effect: the desk's `PacientZmenen` runs `PrevezmiPacienta`,
// which rewrites `m_pacient` before the return reads it. This needs the direct call that the
// default connection makes within one thread; a queued one would return the old copy.
TRec_Kartoteka TStranaDesky::ObnovenyPacient() {
  if (hx::desk::TRozhraniDesky *deska = Deska())
    deska->ObnovPacienta();
  return m_pacient;
}

void TStranaDesky::SetFunction_ParentObject_GetPacientOtevren(TParentObject_GetPacientOtevren procProm) {
  ParentObject.GetPacientOtevren = std::move(procProm);
}

void TStranaDesky::SetFunction_ParentObject_DeaktivaceAktualniStrany(TParentObject_DeaktivaceAktualniStrany procProm) {
  ParentObject.DeaktivaceAktualniStrany = std::move(procProm);
}

void TStranaDesky::SetProcedure_ParentObject_SkrytiAktualniStrany(TParentObject_SkrytiAktualniStrany procProm) {
  ParentObject.SkrytiAktualniStrany = std::move(procProm);
}

void TStranaDesky::SetProcedure_ParentObject_ZobrazeniStrany(TParentObject_ZobrazeniStrany procProm) {
  ParentObject.ZobrazeniStrany = std::move(procProm);
}

void TStranaDesky::SetProcedure_ParentObject_AktivaceStrany(TParentObject_AktivaceStrany procProm) {
  ParentObject.AktivaceStrany = std::move(procProm);
}

bool TStranaDesky::PacientOtevren() const { return ParentObject.pacientOtevren(); }

void TStranaDesky::PrenesDopredu() const {
  // `isVisible` is also false when a parent is hidden, so the host is then asked even for its
  // current page. The host finds the page by its caption, which must be set by now.
  if (isVisible())
    return;
  ParentObject.prenesDopredu(m_titulek);
}

void TStranaDesky::ZapamatujAktivniPrvek() {
  // Focus outside this page, or on the page widget itself, leaves the control remembered earlier
  // in place.
  if (ParentForm)
    if (QWidget *w = ParentForm->focusWidget(); w && isAncestorOf(w))
      AktivniPrvek = w;
}

void TStranaDesky::ObnovAktivniPrvek() {
  // The pointer turns null when the control is deleted. The control counts as visible only once
  // its page is, so show the page before calling this.
  if (AktivniPrvek && AktivniPrvek->isVisible() && AktivniPrvek->isEnabled())
    AktivniPrvek->setFocus();
}

namespace hx::desk {

const QList<PopisStrany> &popisyStran() {
  // Row order is tab order and does not follow the class names: Tag 6 is `THX_F_DESK16`, Tag 10 is
  // `THX_F_DESK15`. The menu caption stands apart from `Titulek` because its ampersand would spoil
  // the exact comparison.
  static const QList<PopisStrany> strany = {
      {1, QStringLiteral("Zprávy, nálezy"), QStringLiteral("THX_F_DESK10"), QStringLiteral("HX_FR_DESK10"),
       QStringLiteral("&Zprávy, nálezy")},
      {2, QStringLiteral("Anamnéza"), QStringLiteral("THX_F_DESK11"), QStringLiteral("HX_FR_DESK11"), QStringLiteral("Ana&mnéza")},
      {3, QStringLiteral("Dekurs"), QStringLiteral("THX_F_DESK12"), QStringLiteral("HX_FR_DESK12"), QStringLiteral("&Dekurs")},
      {4, QStringLiteral("Recepty"), QStringLiteral("THX_F_DESK13"), QStringLiteral("HX_FR_DESK13"), QStringLiteral("&Recepty")},
      {5, QStringLiteral("Pojišťovna"), QStringLiteral("THX_F_DESK14"), QStringLiteral("HX_FR_DESK14"),
       QStringLiteral("&Pojišťovna")},
      {6, QStringLiteral("Žádanky"), QStringLiteral("THX_F_DESK16"), QStringLiteral("HX_FR_DESK16"), QStringLiteral("Žádank&y")},
      {7, QStringLiteral("Laboratorní vyšetření"), QStringLiteral("THX_F_DESK19"), QStringLiteral("HX_FR_DESK19"),
       QStringLiteral("&Laboratorní vyšetření")},
      {8, QStringLiteral("Multimediální dokum."), QStringLiteral("THX_F_DESK20"), QStringLiteral("HX_FR_DESK20"), {}},
      {9, QStringLiteral("Dispenzarizace"), QStringLiteral("THX_F_DESK18"), QStringLiteral("HX_FR_DESK18"),
       QStringLiteral("Disp&enzarizace")},
      {10, QStringLiteral("Statistika"), QStringLiteral("THX_F_DESK15"), QStringLiteral("HX_FR_DESK15"), {}},
      {11, QStringLiteral("MUDr."), QStringLiteral("THX_F_DESK17"), QStringLiteral("HX_FR_DESK17"), QStringLiteral("MUDr.")},
      {12, QStringLiteral("Účty, cenové plány"), QStringLiteral("THX_F_DESK0A"), QStringLiteral("HX_FR_DESK0A"),
       QStringLiteral("Úč&ty, cenové plány")},
      {13, QStringLiteral("Neschopenky"), QStringLiteral("THX_F_DESK0C"), QStringLiteral("HX_FR_DESK0C"), {}},
  };
  return strany;
}

const QStringList &poradiVytvareniStran() {
  // Holds the same thirteen classes as the table above, so a new page goes into both.
  // `THX_F_DESK15`, for one, is created sixth but sits on the tenth tab.
  static const QStringList poradi = {
      QStringLiteral("THX_F_DESK10"), QStringLiteral("THX_F_DESK11"), QStringLiteral("THX_F_DESK12"),
      QStringLiteral("THX_F_DESK13"), QStringLiteral("THX_F_DESK14"), QStringLiteral("THX_F_DESK15"),
      QStringLiteral("THX_F_DESK16"), QStringLiteral("THX_F_DESK17"), QStringLiteral("THX_F_DESK18"),
      QStringLiteral("THX_F_DESK19"), QStringLiteral("THX_F_DESK20"), QStringLiteral("THX_F_DESK0A"),
      QStringLiteral("THX_F_DESK0C")};
  return poradi;
}

// The pointer leads into the static table and stays valid until the program ends; the caller does
// not free it.
const PopisStrany *najdiStranu(const QString &titulek) {
  for (const PopisStrany &s : popisyStran())
    if (s.Titulek == titulek)
      return &s;
  return nullptr;
}

QHash<QString, TovarnaStrany> &tovarnyStran() {
  // Built on the first call, so a module may register its factory during static initialisation,
  // whatever the order of the modules.
  static QHash<QString, TovarnaStrany> tovarny;
  return tovarny;
}

TStranaNedostupna::TStranaNedostupna(QWidget *parent) : TStranaDesky(parent) {
  auto *l = new QVBoxLayout(this);
  auto *text = new QLabel(QStringLiteral("Tato stránka karty pacienta zatím není k dispozici."), this);
  text->setObjectName(QStringLiteral("L_Nedostupna"));
  text->setAlignment(Qt::AlignCenter);
  l->addWidget(text);
}

namespace {
bool jeMDI(const QWidget *deska) {
  // The cast gives null for a null desk as well as for another kind of form, and both count as not
  // MDI.
  const auto *f = qobject_cast<const TVkForm *>(deska);
  return f && f->JeMDIChild();
}
} // namespace

void PujcTlacitka(const QWidget *deska, const TPujcenaTlacitka &t) {
  if (!jeMDI(deska))
    return;
  if (t.zmena)
    NastavButton_ChangeItem(t.zmena);
  if (t.nova)
    NastavButton_NewItem(t.nova);
  if (t.zruseni)
    NastavButton_DeleteItem(t.zruseni);
  if (t.prehled)
    NastavButton_NastaveniPrehledu(t.prehled);
  if (t.filtr)
    NastavButton_NastaveniFiltru(t.filtr);
}

void VratTlacitka(const QWidget *deska, const TPujcenaTlacitka &t) {
  // The release goes action by action, so it must get the same set that `PujcTlacitka` was given.
  if (!jeMDI(deska))
    return;
  if (t.zmena)
    ZrusButton_ChangeItem(t.zmena);
  if (t.nova)
    ZrusButton_NewItem(t.nova);
  if (t.zruseni)
    ZrusButton_DeleteItem(t.zruseni);
  if (t.prehled)
    ZrusButton_NastaveniPrehledu(t.prehled);
  if (t.filtr)
    ZrusButton_NastaveniFiltru(t.filtr);
}

QMenu *NabidkaStrany(QWidget *strana, const QString &titulek, const QString &nazev,
                     const QList<QList<QAction *>> &skupiny) {
  auto *menu = new QMenu(titulek, strana);
  menu->setObjectName(nazev);
  for (qsizetype i = 0; i < skupiny.size(); ++i) {
    // Three groups get two separators. The menu belongs to the page, while the actions keep their
    // own owners.
    if (i > 0)
      menu->addSeparator();
    menu->addActions(skupiny.at(i));
  }
  return menu;
}

QStandardItemModel *ModelPrehledu(QObject *vlastnik, const QStringList &popisky, const QList<const char *> &pole) {
  // The column count comes from `pole`, so `popisky` must match it in length and order.
  auto *model = new QStandardItemModel(0, int(pole.size()), vlastnik);
  model->setHorizontalHeaderLabels(popisky);
  // The columns are kept in the user's layout by their fields: the captions are no names to store them under.
  for (int i = 0; const char *p : pole)
    model->setHeaderData(i++, Qt::Horizontal, QString::fromLatin1(p), hx::ui::RoleNazevPole);
  return model;
}

int NactiVelikostPanelu(const QString &stranka, const QString &parametr, int minimum) {
  TRec_Params p{stranka, parametr, {}};
  // With a minimum of 150, a stored 90 gives 150 and 300 stays 300; a stored 0, a negative number
  // or text that is no number gives 0, as if nothing were stored.
  return NactiParametr(p) && p.paramValue.toInt() > 0 ? std::max(p.paramValue.toInt(), minimum) : 0;
}

int SirkaPoleCislic(const QLineEdit *pole, int cislic) {
  const QFontMetrics fm = pole->fontMetrics();
  // The line edit's own hint is made of 17 characters x and what it adds around its text.
  const int okraj = std::max(0, pole->QLineEdit::sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x')));
  return okraj + (cislic + 1) * fm.horizontalAdvance(QLatin1Char('0'));
}

void RozdelSirku(QSplitter *delic, int sirka) {
  const QList<int> velikosti = delic->sizes();
  // Panes of 300 and 500 with a width of 200 become 200 and 600. A width of 900 would leave -100,
  // so the second pane gets 1, as a size of 0 would collapse it.
  delic->setSizes({sirka, std::max(1, velikosti.value(0) + velikosti.value(1) - sirka)});
}

} // namespace hx::desk
