// "Lékový záznam pacienta": the patient's drug record of the last 60 months read from the repository.
#include "desk/prescriptions/HX_U_LEKZAZ01.h"

#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/akce_okna.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Shows one patient's prescribed items and dispensings in a read-only grid, with the current row
// spelled out in two panels below it. ZobrazLekovyZaznam keeps the patient and queues the load,
// which runs once the modal window's event loop is going; the load asks the client for an address,
// sends the query and merges the answer into rows for the model. The panels take their record from
// the model by the grid's current row number, so they must be refilled whenever the rows change.
// Window position and grid layout are read in the constructor and stored in the destructor.
HX_FORMULAR(THX_F_LEKZAZ01, HX_F_LEKZAZ01)

using namespace hx::recepty;

namespace {
// Position is the key that ties three places together: heading, field name in kPole and case in
// data(). Index 5, for example, is "Výdej - kód", "vydej_kod" and r.vydej_kod. columnCount follows
// this array alone, so a heading added without a case gives a blank column, and one without a
// kPole entry makes headerData read past that array.
const char *const kSloupce[] = {"Vystaveno", "Předpis - kód", "Předpis - název", "Předpis - mno.",
                                "Vydáno",    "Výdej - kód",   "Výdej - Název",   "Výdej - mno."};
const char *const kPole[] = {"predpis_datumVystaveni", "predpis_kod", "predpis_nazev", "predpis_mnozstvi",
                             "vydej_datumVydeje",      "vydej_kod",   "vydej_nazev",   "vydej_mnozstvi"};

QString datum(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString(); }
// Fixed to Czech and three decimals whatever the system locale is: 1.5 reads "1,500".
QString mnozstvi(double m) { return QLocale(QLocale::Czech).toString(m, 'f', 3); }

QLineEdit *pole(QWidget *rodic, QFormLayout *f, const char *nazev, const QString &popis) {
  auto *e = new QLineEdit(rodic);
  e->setObjectName(QString::fromLatin1(nazev));
  e->setReadOnly(true);
  f->addRow(popis, e);
  return e;
}
} // namespace

void TModelLekovehoZaznamu::nastav(const QList<TRec_LekovyZaznam> &radky) {
  beginResetModel();
  m_radky = radky;
  endResetModel();
}
// A valid parent means a question about the children of a cell; a flat table has none, hence 0
// here and in columnCount.
int TModelLekovehoZaznamu::rowCount(const QModelIndex &p) const { return p.isValid() ? 0 : int(m_radky.size()); }
int TModelLekovehoZaznamu::columnCount(const QModelIndex &p) const { return p.isValid() ? 0 : int(std::size(kSloupce)); }
QVariant TModelLekovehoZaznamu::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole || index.row() >= m_radky.size())
    return {};
  const TRec_LekovyZaznam &r = m_radky.at(index.row());
  // A quantity is a plain number and cannot say that it is missing, so the prescription's id, and
  // maVydej for the dispensing, decide whether it is shown. Without them a row lacking that half
  // would show a number instead of an empty cell.
  const bool predpis = !r.predpis_id.isEmpty();
  switch (index.column()) {
  case 0: return datum(r.predpis_datumVystaveni);
  case 1: return r.predpis_kod;
  case 2: return r.predpis_nazev;
  case 3: return predpis ? mnozstvi(r.predpis_mnozstvi) : QString();
  case 4: return datum(r.vydej_datumVydeje);
  case 5: return r.vydej_kod;
  case 6: return r.vydej_nazev;
  case 7: return r.maVydej ? mnozstvi(r.vydej_mnozstvi) : QString();
  }
  return {};
}
QVariant TModelLekovehoZaznamu::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(std::size(kSloupce)))
    return {};
  // The field name is answered apart from the visible heading, so code asking with this role does
  // not depend on the Czech text.
  if (role == hx::ui::RoleNazevPole)
    return QString::fromLatin1(kPole[section]);
  return role == Qt::DisplayRole ? QVariant(QString::fromUtf8(kSloupce[section])) : QVariant();
}

THX_F_LEKZAZ01::THX_F_LEKZAZ01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_LEKZAZ01"));
  setFormCaption(QStringLiteral("Lékový záznam pacienta"));
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  auto *menu = new QMenuBar(this);
  menu->setObjectName(QStringLiteral("MM_LekovyZaznam"));
  QMenu *prehled = menu->addMenu(QStringLiteral("Přehled"));
  Act_NastaveniPrehledu = hx::ui::akceOkna(this, "Act_NastaveniPrehledu", QStringLiteral("Nastavení přehledu"));
  Act_Konec = hx::ui::akceOkna(this, "Act_Konec", QStringLiteral("Konec"), {}, QKeySequence(Qt::Key_Escape));
  prehled->addAction(Act_NastaveniPrehledu);
  prehled->addSeparator();
  prehled->addAction(Act_Konec);
  l->setMenuBar(menu);
  G_LekovyZaznam = new TVkDBGrid(this);
  G_LekovyZaznam->setObjectName(QStringLiteral("G_LekovyZaznam"));
  G_LekovyZaznam->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_LekovyZaznam->setSelectionMode(QAbstractItemView::SingleSelection);
  G_LekovyZaznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_model = new TModelLekovehoZaznamu(this);
  // The model goes in before the selection signal is connected further down, because setModel
  // gives the view a new selection model and a connection to the earlier one would never report a
  // row change.
  G_LekovyZaznam->setModel(m_model);
  l->addWidget(G_LekovyZaznam, 1);
  auto *panely = new QHBoxLayout;
  auto *predpis = new QGroupBox(QStringLiteral("Předpis léku"), this);
  predpis->setObjectName(QStringLiteral("GB_Predpis"));
  auto *fp = new QFormLayout(predpis);
  E_PredpisLek = pole(predpis, fp, "E_PredpisLek", QStringLiteral("Lék:"));
  E_PredpisKod = pole(predpis, fp, "E_PredpisKod", QStringLiteral("Kód:"));
  E_PredpisMnozstvi = pole(predpis, fp, "E_PredpisMnozstvi", QStringLiteral("Množství:"));
  E_PredpisZZ = pole(predpis, fp, "E_PredpisZZ", QStringLiteral("Zdrav. zařízení:"));
  E_PredpisLekar = pole(predpis, fp, "E_PredpisLekar", QStringLiteral("Lékař:"));
  E_PredpisTelefon = pole(predpis, fp, "E_PredpisTelefon", QStringLiteral("Telefon:"));
  E_PredpisNavod = pole(predpis, fp, "E_PredpisNavod", QStringLiteral("Návod:"));
  auto *vydej = new QGroupBox(QStringLiteral("Vydaný lék"), this);
  vydej->setObjectName(QStringLiteral("GB_Vydej"));
  auto *fv = new QFormLayout(vydej);
  E_VydejLek = pole(vydej, fv, "E_VydejLek", QStringLiteral("Lék:"));
  E_VydejKod = pole(vydej, fv, "E_VydejKod", QStringLiteral("Kód:"));
  E_VydejMnozstvi = pole(vydej, fv, "E_VydejMnozstvi", QStringLiteral("Množství:"));
  E_VydejZZ = pole(vydej, fv, "E_VydejZZ", QStringLiteral("Zdrav. zařízení:"));
  E_VydejLekar = pole(vydej, fv, "E_VydejLekar", QStringLiteral("Lékař:"));
  E_VydejTelefon = pole(vydej, fv, "E_VydejTelefon", QStringLiteral("Telefon:"));
  E_VydejNavod = pole(vydej, fv, "E_VydejNavod", QStringLiteral("Návod:"));
  E_VydejPoznamka = pole(vydej, fv, "E_VydejPoznamka", QStringLiteral("Poznámka:"));
  panely->addWidget(predpis, 1);
  panely->addWidget(vydej, 1);
  l->addLayout(panely);
  auto *tlacitka = new QHBoxLayout;
  auto *konec = new QPushButton(QStringLiteral("Konec"), this);
  konec->setObjectName(QStringLiteral("B_Konec"));
  TlacitkoZrusit = konec;
  tlacitka->addStretch();
  tlacitka->addWidget(konec);
  l->addLayout(tlacitka);
  resize(1000, 640);

  connect(Act_NastaveniPrehledu, &QAction::triggered, this, [this] {
    THX_F_SYS01 okno(this);
    okno.ZmenaNastaveniPrehledu(G_LekovyZaznam, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  });
  connect(Act_Konec, &QAction::triggered, this, [this] { setModalResult(mrCancel); });
  connect(konec, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  connect(G_LekovyZaznam->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ZobrazRadek(); });
  m_klient = std::make_unique<TeRp_LekarService>();
  NactiPoziciOkna(this, true);
  NactiNastaveniGridu(this, G_LekovyZaznam);
}

// The grid can still be read here: Qt deletes child widgets in the base destructor, after this
// body has finished.
THX_F_LEKZAZ01::~THX_F_LEKZAZ01() {
  UlozPoziciOkna(this, true);
  UlozNastaveniGridu(this, G_LekovyZaznam);
}

void THX_F_LEKZAZ01::ZobrazLekovyZaznam(const TRec_Kartoteka &Rec_Kartoteka) {
  m_pacient = Rec_Kartoteka;
  // A zero timer fires only when an event loop runs, here the one inside ShowModal, which does not
  // return until the window closes. Calling the load directly would hold the window back until the
  // service had answered.
  QTimer::singleShot(0, this, [this] { NactiLekovyZaznam(); });
  ShowModal();
}

void THX_F_LEKZAZ01::NactiLekovyZaznam() {
  // The old rows go first, so each early return below leaves an empty list and not the previous
  // patient's record. A model reset clears the current row without a signal, so the panels have to
  // be emptied by the explicit call.
  m_model->nastav({});
  ZobrazRadek();
  QString url;
  // The parameter is worded as a ban, hence the negation: when it is set, test is false and the
  // address is requested without an availability check.
  const bool test = !ParametryErp().eRpNeprovadetAutKontroluDostupnostiPortalu;
  if (!m_klient->Url(url, test, false, true))
    return;
  m_klient->Clear_Akt_Udaje();
  hx::erp::lekarservice::NacistLekovyZaznamOdpoved odpoved;
  // A call can succeed and still carry no Doklad, so it is checked before it is dereferenced
  // below.
  if (!m_klient->NacteniLekovehoZaznamu(url, DotazLekovehoZaznamu(m_pacient), odpoved) || !odpoved.Doklad)
    return;
  m_model->nastav(SloucLekovyZaznam(*odpoved.Doklad));
  if (m_model->rowCount() > 0)
    G_LekovyZaznam->setCurrentIndex(m_model->index(0, 0));
  ZobrazRadek();
}

void THX_F_LEKZAZ01::ZobrazRadek() {
  const int i = G_LekovyZaznam->currentIndex().row();
  // With no current row the index gives -1, and a default record then blanks the panels through
  // the same assignments as a real one.
  const TRec_LekovyZaznam r = i >= 0 && i < m_model->radky().size() ? m_model->radky().at(i) : TRec_LekovyZaznam{};
  const bool predpis = !r.predpis_id.isEmpty();
  E_PredpisLek->setText(r.predpis_nazev);
  E_PredpisKod->setText(r.predpis_kod);
  E_PredpisMnozstvi->setText(predpis ? QString::number(r.predpis_mnozstvi) : QString());
  E_PredpisZZ->setText(r.predepisujici_PZS);
  E_PredpisLekar->setText(r.predepisujici_lekar());
  E_PredpisTelefon->setText(r.predepisujici_telefon);
  E_PredpisNavod->setText(r.predpis_navod);
  E_VydejLek->setText(r.vydej_nazev);
  E_VydejKod->setText(r.vydej_kod);
  E_VydejMnozstvi->setText(r.maVydej ? QLocale(QLocale::Czech).toString(r.vydej_mnozstvi) : QString());
  E_VydejZZ->setText(r.vydavajici_PZS);
  E_VydejLekar->setText(r.vydavajici_lekarnik());
  E_VydejTelefon->setText(r.vydavajici_telefon);
  E_VydejNavod->setText(r.vydej_navod);
  E_VydejPoznamka->setText(r.vydej_pozn);
}
