// The travel log frame's controls laid out, filled and read back.
#include "economics/ovladace_jizd.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "desk/strany.h"
#include "economics/pacienti_jizd.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/maska.h"

#include <QtCore/QDate>
#include <QtGui/QAction>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// Builds the travel log's controls and moves data between them and the records. The `vytvor…`
// methods create the boxes and must run before anything else here, as the other methods use the
// pointers without checking them. After that `zobraz…` methods fill the controls, `cti…` methods
// build records from them, and `nastavRezim` decides which of them accept input. Nothing is saved
// here: the caller gets plain records back. This helper names a widget and returns it with its own
// type, so creating, naming and storing fit in one expression.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}

QLineEdit *edit(QWidget *rodic, const char *nazev, int delka, int sirka) {
  auto *e = pojmenuj(new QLineEdit(rodic), nazev);
  e->setMaxLength(delka);
  e->setMinimumWidth(sirka);
  return e;
}

TVkComboEdit *kodEdit(QWidget *rodic, const char *nazev, int delka, int sirka) {
  auto *e = pojmenuj(new TVkComboEdit(rodic), nazev);
  e->setMaxLength(delka);
  e->setMinimumWidth(sirka);
  return e;
}

// Joins a day and a time of day: 18:00 adds 0.75 to the day's number. Midnight and an invalid time
// give the bare day, so 0:00 in a time box means that no time was entered.
TDateTime den(TDateTime d, QTime t) {
  return t.isValid() && t != QTime(0, 0) ? TDateTime(d.datePart().days() + TDateTime::fromTime(t).days()) : d.datePart();
}

} // namespace

// The header.
void TOvladaceVykazuJizd::vytvorZahlavi(QWidget *okno, QVBoxLayout *hlavni, const TAkceVykazuJizd &a) {
  auto *zahlavi = pojmenuj(new QGroupBox(QStringLiteral("VÝKAZ JÍZD"), okno), "P_Zahlavi");
  P_Zahlavi = zahlavi;
  auto *z = new QGridLayout(zahlavi);
  E_PracovisteVykaz = edit(zahlavi, "E_PracovisteVykaz", 10, 90);
  // Workplace and surgery are shown only; `nastavRezim` never unlocks them, unlike the three code
  // boxes that follow.
  E_PracovisteVykaz->setReadOnly(true);
  E_OrdinaceVykaz = edit(zahlavi, "E_OrdinaceVykaz", 10, 90);
  E_OrdinaceVykaz->setReadOnly(true);
  E_ICPVykaz = kodEdit(zahlavi, "E_ICPVykaz", 8, 90);
  E_OdbVykaz = kodEdit(zahlavi, "E_OdbVykaz", 3, 60);
  E_StredVykaz = kodEdit(zahlavi, "E_StredVykaz", 6, 80);
  // The array copies the pointers, so it has to come after the boxes are created.
  const std::pair<const char *, QWidget *> pole[] = {{"Prac.:", E_PracovisteVykaz},
                                                     {"Ord.:", E_OrdinaceVykaz},
                                                     {"IČP/IČL:", E_ICPVykaz},
                                                     {"Odb.:", E_OdbVykaz},
                                                     {"V. symbol:", E_StredVykaz}};
  int sloupec = 0;
  for (const auto &[popis, w] : pole) {
    z->addWidget(new QLabel(QString::fromUtf8(popis), zahlavi), 0, sloupec++);
    z->addWidget(w, 0, sloupec++);
  }
  auto *bUloz = pojmenuj(new QToolButton(zahlavi), "B_UlozeniZahlavi");
  // With a default action the button takes its text, icon and enabled state from the action, so
  // enabling or disabling the action is enough.
  bUloz->setDefaultAction(a.Act_Vykazy_UlozeniZahlavi);
  auto *bZpet = pojmenuj(new QToolButton(zahlavi), "B_ZpetZahlavi");
  bZpet->setDefaultAction(a.Act_Vykazy_ZpetZahlavi);
  z->addWidget(bUloz, 0, sloupec++);
  z->addWidget(bZpet, 0, sloupec++);
  // Five label and box pairs fill columns 0 to 9 and the buttons 10 and 11; the empty column 12
  // takes the spare width and keeps the rest to the left.
  z->setColumnStretch(sloupec, 1);
  hlavni->addWidget(zahlavi);
}

// The row editor.
void TOvladaceVykazuJizd::vytvorEditorRadku(QWidget *okno, QVBoxLayout *hlavni, const TAkceVykazuJizd &a) {
  auto *radek = pojmenuj(new QWidget(okno), "P_Radek");
  P_Radek = radek;
  auto *rv = new QVBoxLayout(radek);
  rv->setContentsMargins(0, 0, 0, 0);
  auto *rtb = pojmenuj(new QToolBar(radek), "TB_Jizdy");
  for (QAction *akce : {a.Act_Vykazy_OpravaRadku, a.Act_Vykazy_NovyRadek_Za, a.Act_Vykazy_NovyRadek_Pred, a.Act_Vykazy_ZruseniRadku})
    rtb->addAction(akce);
  rv->addWidget(rtb);
  auto *r = new QGridLayout;
  E_RDatPol = pojmenuj(new TVkDateEdit(radek), "E_RDatPol");
  // The limit of 40 characters leaves room for a name, since this box also takes the text of a
  // patient search.
  E_RCispojist = kodEdit(radek, "E_RCispojist", 40, 110);
  E_RPacient = edit(radek, "E_RPacient", 100, 200);
  E_RPacient->setReadOnly(true);
  // Focus by click only keeps a box out of the Tab order; the insurer code and the starting
  // address below are treated the same way, so Tab passes through just the boxes usually typed.
  E_RPacient->setFocusPolicy(Qt::ClickFocus);
  E_RKodPoj = edit(radek, "E_RKodPoj", 3, 40);
  E_RKodPoj->setFocusPolicy(Qt::ClickFocus);
  E_RKodPoj->setMaximumWidth(50);
  E_RCispojist->setMaximumWidth(140);
  hx::ui::NastavMasku(E_RCispojist, MaskaCislaPojistence);
  // The requester is the trip documents' run's: taken afresh from the patient's insurer documents of the day at
  // every run, it is shown and never typed. A click puts the focus on it, so that keys typed after it go nowhere
  // rather than into the box that had the focus before.
  E_RICPZad = kodEdit(radek, "E_RICPZad", 8, 90);
  E_RICPZad->setReadOnly(true);
  E_RICPZad->setFocusPolicy(Qt::ClickFocus);
  E_RICPZad->Tlacitko()->setVisible(false);
  E_RICPZad->setMaximumWidth(110);
  E_RCasPol = pojmenuj(new QTimeEdit(radek), "E_RCasPol");
  E_RCasPol->setDisplayFormat(QStringLiteral("HH:mm"));
  E_RCasPolDo = pojmenuj(new QTimeEdit(radek), "E_RCasPolDo");
  E_RCasPolDo->setDisplayFormat(QStringLiteral("HH:mm"));
  E_ROdkudUlice = edit(radek, "E_ROdkudUlice", 30, 180);
  E_ROdkudObec = edit(radek, "E_ROdkudObec", 30, 150);
  E_ROdkudPsc = edit(radek, "E_ROdkudPsc", 6, 60);
  for (QLineEdit *e : {E_ROdkudUlice, E_ROdkudObec, E_ROdkudPsc})
    e->setFocusPolicy(Qt::ClickFocus);
  E_RCilUlice = edit(radek, "E_RCilUlice", 30, 180);
  E_RCilObec = edit(radek, "E_RCilObec", 30, 150);
  E_RCilPsc = edit(radek, "E_RCilPsc", 6, 60);
  E_ROdkudPsc->setMaximumWidth(80);
  E_RCilPsc->setMaximumWidth(80);
  E_RPocetKm = pojmenuj(new QSpinBox(radek), "E_RPocetKm");
  // The upper bound also keeps the value within `qint16`, to which `ctiJizdu` narrows it.
  E_RPocetKm->setRange(0, 9999);
  CB_RPosledniJizda = pojmenuj(new QCheckBox(QStringLiteral("Poslední jízda"), radek), "CB_RPosledniJizda");
  CB_RLaborator = pojmenuj(new QCheckBox(QStringLiteral("Laboratoř"), radek), "CB_RLaborator");
  CB_RLaborator->setFocusPolicy(Qt::ClickFocus);
  CB_RObjizdka = pojmenuj(new QCheckBox(QStringLiteral("Objížďka"), radek), "CB_RObjizdka");
  CB_RObjizdka->setFocusPolicy(Qt::ClickFocus);
  // These two labels are kept as members because `nastavEditaciCasu` hides them together with
  // their time boxes.
  L_RCasPol = pojmenuj(new QLabel(QStringLiteral("od:"), radek), "L_RCasPol");
  L_RCasPolDo = pojmenuj(new QLabel(QStringLiteral("do:"), radek), "L_RCasPolDo");
  r->addWidget(new QLabel(QStringLiteral("Datum, čas:"), radek), 0, 0);
  auto *dat = new QHBoxLayout;
  dat->addWidget(E_RDatPol);
  dat->addWidget(L_RCasPol);
  dat->addWidget(E_RCasPol);
  dat->addWidget(L_RCasPolDo);
  dat->addWidget(E_RCasPolDo);
  dat->addStretch();
  r->addLayout(dat, 0, 1, 1, 3);
  r->addWidget(new QLabel(QStringLiteral("Č.pojišť.:"), radek), 1, 0);
  auto *poj = new QHBoxLayout;
  poj->addWidget(E_RCispojist);
  poj->addWidget(new QLabel(QStringLiteral("Pacient:"), radek));
  poj->addWidget(E_RPacient, 1);
  poj->addWidget(new QLabel(QStringLiteral("Kód poj.:"), radek));
  poj->addWidget(E_RKodPoj);
  poj->addWidget(new QLabel(QStringLiteral("IČP žad.:"), radek));
  poj->addWidget(E_RICPZad);
  r->addLayout(poj, 1, 1, 1, 3);
  r->addWidget(new QLabel(QStringLiteral("Odkud:"), radek), 2, 0);
  r->addWidget(E_ROdkudUlice, 2, 1);
  r->addWidget(E_ROdkudObec, 2, 2);
  r->addWidget(E_ROdkudPsc, 2, 3);
  r->addWidget(new QLabel(QStringLiteral("Cíl cesty:"), radek), 3, 0);
  r->addWidget(E_RCilUlice, 3, 1);
  r->addWidget(E_RCilObec, 3, 2);
  r->addWidget(E_RCilPsc, 3, 3);
  r->addWidget(new QLabel(QStringLiteral("Počet:"), radek), 4, 0);
  auto *km = new QHBoxLayout;
  km->addWidget(E_RPocetKm);
  km->addWidget(CB_RPosledniJizda);
  km->addWidget(CB_RLaborator);
  km->addWidget(CB_RObjizdka);
  km->addStretch();
  auto *bUlozR = pojmenuj(new QToolButton(radek), "B_UlozeniRadku");
  bUlozR->setDefaultAction(a.Act_Vykazy_UlozeniRadku);
  auto *bZpetR = pojmenuj(new QToolButton(radek), "B_ZpetRadek");
  bZpetR->setDefaultAction(a.Act_Vykazy_ZpetRadek);
  km->addWidget(bUlozR);
  km->addWidget(bZpetR);
  r->addLayout(km, 4, 1, 1, 3);
  rv->addLayout(r);
  hlavni->addWidget(radek);
  // Tab runs from the date to the insured number, the times, the destination, the kilometres and
  // the last-journey box. The order is set by hand because the boxes were created in a different
  // one.
  QWidget::setTabOrder(E_RDatPol, E_RCispojist);
  QWidget::setTabOrder(E_RCispojist, E_RCasPol);
  QWidget::setTabOrder(E_RCasPol, E_RCasPolDo);
  QWidget::setTabOrder(E_RCasPolDo, E_RCilUlice);
  QWidget::setTabOrder(E_RCilUlice, E_RCilObec);
  QWidget::setTabOrder(E_RCilObec, E_RCilPsc);
  QWidget::setTabOrder(E_RCilPsc, E_RPocetKm);
  QWidget::setTabOrder(E_RPocetKm, CB_RPosledniJizda);
}

// The journeys.
void TOvladaceVykazuJizd::vytvorJizdy(QWidget *okno, QVBoxLayout *hlavni, const TAkceVykazuJizd &a) {
  auto *jizdy = pojmenuj(new QWidget(okno), "P_Jizdy");
  P_Jizdy = jizdy;
  auto *jv = new QGridLayout(jizdy);
  jv->setContentsMargins(0, 0, 0, 0);
  G_JizdyVykaz = pojmenuj(new TVkDBGrid(jizdy), "G_JizdyVykaz");
  // Headings and field names pair up by position, 13 of each. `zobrazJizdy` appends its cells in
  // the same order and the widths below follow it too, so a column added or moved has to change in
  // all of these places.
  M_Jizdy = hx::desk::ModelPrehledu(
      okno,
      {QStringLiteral("Poř.č."), QStringLiteral("Datum"), QStringLiteral("Č. pojišť."), QStringLiteral("Kód.poj."),
       QStringLiteral("IČP žad."), QStringLiteral("Pacient"), QStringLiteral("Odkud"), QStringLiteral("Cíl jízdy"),
       QStringLiteral("Poč. km"), QStringLiteral("Pos.jízda"), QStringLiteral("Je výk."), QStringLiteral("Lab."), QStringLiteral("Obj.")},
      {"porPol", "datCasPol", "cispojist", "kodPoj", "icpZad", "pacient", "odkudText", "cilText", "pocetKm", "posledniJizda",
       "jsouVykony", "laborator", "objizdka"});
  G_JizdyVykaz->setModel(M_Jizdy);
  G_JizdyVykaz->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_JizdyVykaz->setSelectionMode(QAbstractItemView::SingleSelection);
  G_JizdyVykaz->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Columns 11 and 12, counted from 0, are the laboratory and detour marks; they are filled like
  // the others but start hidden.
  G_JizdyVykaz->NastavViditelnostSloupce(11, false);
  G_JizdyVykaz->NastavViditelnostSloupce(12, false);
  for (int i = 0; const int sirka : {44, 78, 90, 56, 70, 150, 200, 220, 56, 60, 52, 40, 40})
    G_JizdyVykaz->NastavSirkuSloupce(i++, sirka);
  // With this policy the grid's own actions form its context menu, so the loop below both attaches
  // the actions and sets the menu's order.
  G_JizdyVykaz->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (QAction *akce : {a.Act_Vykazy_OpravaRadku, a.Act_Vykazy_NovyRadek_Za, a.Act_Vykazy_ZruseniRadku, a.Act_Vykazy_UlozeniVykazu,
                        a.Act_Vykazy_ZpetVykaz, a.Act_Vykazy_KartaPacienta, a.Act_Vykazy_NastaveniPrehledu})
    G_JizdyVykaz->addAction(akce);
  // The grid spans three rows so that the two move buttons can sit beside it in rows 0 and 1, with
  // the total in row 3 below.
  jv->addWidget(G_JizdyVykaz, 0, 0, 3, 1);
  auto *nahoru = pojmenuj(new QToolButton(jizdy), "B_RadekNahoru");
  nahoru->setDefaultAction(a.Act_Vykazy_RadekNahoru);
  auto *dolu = pojmenuj(new QToolButton(jizdy), "B_RadekDolu");
  dolu->setDefaultAction(a.Act_Vykazy_RadekDolu);
  jv->addWidget(nahoru, 0, 1);
  jv->addWidget(dolu, 1, 1);
  auto *celkem = new QHBoxLayout;
  celkem->addStretch();
  celkem->addWidget(new QLabel(QStringLiteral("Km celkem:"), jizdy));
  E_KmCelkem = edit(jizdy, "E_KmCelkem", 12, 80);
  E_KmCelkem->setReadOnly(true);
  E_KmCelkem->setMaximumWidth(100);
  E_KmCelkem->setAlignment(Qt::AlignRight);
  celkem->addWidget(E_KmCelkem);
  jv->addLayout(celkem, 3, 0, 1, 2);
  // The stretch of 1 gives the journeys the window's spare height; the header and the row editor
  // are added without one.
  hlavni->addWidget(jizdy, 1);
}

// The patient search list under the insured-number edit.
void TOvladaceVykazuJizd::vytvorSeznamPacientu(QWidget *okno) {
  P_Kartoteka = pojmenuj(new QWidget(okno), "P_Kartoteka");
  // These flags make the list a top-level window that floats over the form instead of taking space
  // in its layout, while `okno` as its parent still owns and deletes it.
  P_Kartoteka->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  auto *pk = new QVBoxLayout(P_Kartoteka);
  pk->setContentsMargins(0, 0, 0, 0);
  G_Kartoteka = pojmenuj(new QTableView(P_Kartoteka), "G_Kartoteka");
  // Starts with no rows; whoever fills it has to supply the five cells in the order of the
  // headings below.
  M_Kartoteka = new QStandardItemModel(0, 5, okno);
  M_Kartoteka->setHorizontalHeaderLabels({QStringLiteral("Příjmení"), QStringLiteral("Jméno"), QStringLiteral("Rodné číslo"),
                                               QStringLiteral("Pojišťovna"), QStringLiteral("Bydliště")});
  G_Kartoteka->setModel(M_Kartoteka);
  G_Kartoteka->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Kartoteka->setEditTriggers(QAbstractItemView::NoEditTriggers);
  pk->addWidget(G_Kartoteka);
  P_Kartoteka->resize(560, 220);
  P_Kartoteka->hide();
}

// Connects the three header codes; the requester's box has its button hidden and gets no handler.
// `okno` is the context object, so the connections end with it, but the handlers capture `this`:
// the structure must stay at its address for as long as `okno` lives. Call it after
// `vytvorZahlavi`, which creates the boxes.
void TOvladaceVykazuJizd::pripojVybery(QObject *okno) {
  QObject::connect(E_ICPVykaz, &TVkComboEdit::ButtonClick, okno, [this] { hx::ciselniky::VyberKodCisLek_ComboEdit(E_ICPVykaz); });
  QObject::connect(E_OdbVykaz, &TVkComboEdit::ButtonClick, okno, [this] { hx::ciselniky::VyberKodCisODB_ComboEdit(E_OdbVykaz); });
  QObject::connect(E_StredVykaz, &TVkComboEdit::ButtonClick, okno, [this] { hx::ciselniky::VyberKodCisVar_ComboEdit(E_StredVykaz); });
}

void TOvladaceVykazuJizd::zobrazZahlavi(const TRec_VykazyJizd &h) {
  E_PracovisteVykaz->setText(h.pracoviste);
  E_OrdinaceVykaz->setText(h.ordinace);
  E_ICPVykaz->setText(h.icp);
  E_OdbVykaz->setText(h.odb);
  E_StredVykaz->setText(h.stred);
}

// Starts from an empty record, takes the codes from the boxes and copies the id, period and date
// bounds from `ulozene`, as no control holds them. A field added to the record has to be added
// here as well, or it comes back with its initial value.
TRec_VykazyJizd TOvladaceVykazuJizd::ctiZahlavi(const TRec_VykazyJizd &ulozene) const {
  TRec_VykazyJizd h{};
  h.id = ulozene.id;
  h.rok = ulozene.rok;
  h.mesic = ulozene.mesic;
  h.pracoviste = E_PracovisteVykaz->text().trimmed();
  h.ordinace = E_OrdinaceVykaz->text().trimmed();
  h.icp = E_ICPVykaz->text().trimmed();
  h.odb = E_OdbVykaz->text().trimmed();
  h.stred = E_StredVykaz->text().trimmed();
  h.minDat = ulozene.minDat;
  h.maxDat = ulozene.maxDat;
  return h;
}

// Rebuilds the grid in the order of the list, so a row's number equals the journey's index and
// `aktualni` serves for both.
void TOvladaceVykazuJizd::zobrazJizdy(const QList<TJizdaMD> &jizdy, int aktualni) {
  // Removing the rows keeps the headings, which `clear()` would drop as well.
  M_Jizdy->removeRows(0, M_Jizdy->rowCount());
  for (const TJizdaMD &j : jizdy) {
    const TRec_VykazyJizdJizdy &r = j.r;
    const auto bunka = [](const QString &t) {
      auto *i = new QStandardItem(t);
      i->setEditable(false);
      return i;
    };
    // A false mark is an empty cell, so the set ones stand out; the column for recorded procedures
    // instead shows a cross for false.
    const auto znak = [&](bool b) { return bunka(b ? QStringLiteral("✔") : QString()); };
    // A ten-digit insured number is split after the sixth digit, 1234567890 becoming 123456-7890;
    // one of another length is shown as it is.
    M_Jizdy->appendRow({bunka(QString::number(r.porPol)), bunka(r.datCasPol.toDate().toString(QStringLiteral("dd.MM.yyyy"))),
                        bunka(r.cispojist.size() == 10 ? r.cispojist.left(6) + QLatin1Char('-') + r.cispojist.mid(6) : r.cispojist),
                        bunka(r.kodPoj), bunka(r.icpZad), bunka(j.pacient),
                        bunka(SestavAdresu(r.odkudUlice, r.odkudObec, r.odkudPsc)), bunka(CilJizdyText(r)),
                        bunka(QString::number(r.pocetKm)), znak(r.posledniJizda), bunka(j.jsouVykony ? QStringLiteral("✔") : QStringLiteral("✘")),
                        znak(r.laborator), znak(r.objizdka)});
  }
  // The decimals are fixed text: a total of 42 reads "42,00".
  E_KmCelkem->setText(QString::number(hx::ekonomika::KmCelkem(jizdy)) + QStringLiteral(",00"));
  // An index outside the list, such as -1, leaves the grid without a row chosen here.
  if (aktualni >= 0 && aktualni < M_Jizdy->rowCount())
    G_JizdyVykaz->setCurrentIndex(M_Jizdy->index(aktualni, 0));
}

// Empty text counts as digits, because `all_of` over nothing is true, so an empty box gets the
// mask back. The mask is set before the text: a name put in under the digit mask would lose its
// letters.
void TOvladaceVykazuJizd::zobrazCisloPojistence(const QString &t) {
  const bool cislice = std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); });
  hx::ui::NastavMasku(E_RCispojist, cislice ? QStringView(MaskaCislaPojistence) : QStringView());
  E_RCispojist->setText(t);
}

QString TOvladaceVykazuJizd::cisloPojistence() const {
  return hx::ekonomika::CisloBezPomlcek(hx::ui::HodnotaMasky(E_RCispojist));
}

// Fills the row editor from a journey, the counterpart of `ctiJizdu`. The two do not cover the
// same fields: the requester and the patient's name are shown here but not read back.
void TOvladaceVykazuJizd::zobrazJizdu(const TJizdaMD &j) {
  const TRec_VykazyJizdJizdy &r = j.r;
  E_RDatPol->setDatum(r.datCasPol.datePart());
  // A missing time is shown as 0:00, which `den` reads back as a day without a time.
  E_RCasPol->setTime(r.datCasPol.isNull() ? QTime(0, 0) : r.datCasPol.toTime());
  E_RCasPolDo->setTime(r.datCasPolDo.isNull() ? QTime(0, 0) : r.datCasPolDo.toTime());
  zobrazCisloPojistence(r.cispojist);
  E_RKodPoj->setText(r.kodPoj);
  E_RICPZad->setText(r.icpZad);
  E_RPacient->setText(j.pacient);
  // The patient's id has no box of its own and travels as a property of the name box. `ctiJizdu`
  // takes it from there, so a change of patient has to set the property along with the name.
  E_RPacient->setProperty("pacId", r.pacId);
  E_ROdkudUlice->setText(r.odkudUlice);
  E_ROdkudObec->setText(r.odkudObec);
  E_ROdkudPsc->setText(r.odkudPsc);
  E_RCilUlice->setText(r.cilUlice);
  E_RCilObec->setText(r.cilObec);
  E_RCilPsc->setText(r.cilPsc);
  E_RPocetKm->setValue(r.pocetKm);
  CB_RPosledniJizda->setChecked(r.posledniJizda);
  CB_RLaborator->setChecked(r.laborator);
  CB_RObjizdka->setChecked(r.objizdka);
}

TRec_VykazyJizdJizdy TOvladaceVykazuJizd::ctiJizdu() const {
  // Fields not assigned below, such as the order number and the requester, keep their initial
  // values, so the result is not a full copy of the journey that was shown.
  TRec_VykazyJizdJizdy j{};
  const TDateTime d = E_RDatPol->Datum();
  // Without a date both moments stay unset, whatever the time boxes hold.
  if (!d.isNull()) {
    j.datCasPol = den(d, E_RCasPol->time());
    j.datCasPolDo = den(d, E_RCasPolDo->time());
  }
  // This can also be a name still typed for the search; it is passed on unchanged.
  j.cispojist = cisloPojistence();
  j.kodPoj = E_RKodPoj->text().trimmed();
  // A property never set converts to 0.
  j.pacId = E_RPacient->property("pacId").toInt();
  j.odkudUlice = E_ROdkudUlice->text().trimmed();
  j.odkudObec = E_ROdkudObec->text().trimmed();
  // Postal codes are kept without spaces: "123 45" becomes "12345". The box allows six characters
  // for that reason.
  j.odkudPsc = hx::ekonomika::CisloBezPomlcek(E_ROdkudPsc->text()).remove(QLatin1Char(' '));
  j.cilUlice = E_RCilUlice->text().trimmed();
  j.cilObec = E_RCilObec->text().trimmed();
  j.cilPsc = hx::ekonomika::CisloBezPomlcek(E_RCilPsc->text()).remove(QLatin1Char(' '));
  j.pocetKm = qint16(E_RPocetKm->value());
  j.posledniJizda = CB_RPosledniJizda->isChecked();
  j.laborator = CB_RLaborator->isChecked();
  j.objizdka = CB_RObjizdka->isChecked();
  return j;
}

// Hiding the time boxes does not clear them; `ctiJizdu` still reads the times they hold.
void TOvladaceVykazuJizd::nastavEditaciCasu(bool casy) {
  // The casts give the elements of the braced list one common type, without which the loop would
  // not compile.
  for (QWidget *w : {static_cast<QWidget *>(E_RCasPol), static_cast<QWidget *>(E_RCasPolDo), static_cast<QWidget *>(L_RCasPol),
                     static_cast<QWidget *>(L_RCasPolDo)})
    w->setVisible(casy);
}

// Works with three states: editing the header, editing a journey, and any other mode, in which
// every panel is enabled but its boxes are read-only. Each call sets every control concerned anew,
// so modes can follow one another in any order.
void TOvladaceVykazuJizd::nastavRezim(TAktRezimVykazuJizd rezim) {
  const bool zahlavi = rezim == RezimUpravaZahlaviVykazuJizd;
  const bool radek = rezim == RezimUpravaRadkyVykazuJizd;
  // The header is switched off only while a journey is edited. In the other modes its boxes are
  // read-only rather than disabled, so their text can still be selected and copied.
  P_Zahlavi->setEnabled(!radek);
  E_ICPVykaz->setReadOnly(!zahlavi);
  E_OdbVykaz->setReadOnly(!zahlavi);
  E_StredVykaz->setReadOnly(!zahlavi);
  P_Radek->setEnabled(!zahlavi);
  P_Jizdy->setEnabled(!zahlavi);
  // The patient's name and the requester are left out on purpose of the list, as they stay
  // read-only in every mode.
  for (QLineEdit *e : {static_cast<QLineEdit *>(E_RCispojist), E_RKodPoj, E_ROdkudUlice, E_ROdkudObec, E_ROdkudPsc, E_RCilUlice,
                       E_RCilObec, E_RCilPsc})
    e->setReadOnly(!radek);
  E_RDatPol->setCteni(!radek);
  for (QAbstractSpinBox *s : {static_cast<QAbstractSpinBox *>(E_RCasPol), static_cast<QAbstractSpinBox *>(E_RCasPolDo),
                              static_cast<QAbstractSpinBox *>(E_RPocetKm)})
    s->setReadOnly(!radek);
  // A check box has no read-only state, so it is disabled instead.
  for (QCheckBox *c : {CB_RPosledniJizda, CB_RLaborator, CB_RObjizdka})
    c->setEnabled(radek);
  // Keeps the user from choosing another row while one is being edited. Only the grid is locked,
  // not its panel, so the move buttons go on following their actions.
  G_JizdyVykaz->setEnabled(!radek);
}
