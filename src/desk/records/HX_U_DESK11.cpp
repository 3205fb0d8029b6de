// The anamnesis page of the desk.
#include "desk/records/HX_U_DESK11.h"

#include "codebooks/practice/vybery_ciselniku.h"
#include <QtCore/QPointer>
#include "core/data/records_practice.h"
#include "desk/HX_U_DESK21.h"
#include "desk/strany.h"
#include "desk/records/anamnezy.h"
#include "desk/records/ovladani_zaznamu.h"
#include "desk/records/tisk_dekursu.h"
#include "platform/crypto/HX_U_FCE_CAPICOM.h"
#include "ui/infra/ikona.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/zprava.h"
#include "ui/infra/maska.h"
#include "ui/richtext/HX_U_RichView.h"

#include <QtGui/QAction>
#include <QtSql/QSqlRecord>
#include <QtGui/QIntValidator>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

using namespace hx::desk;
using hx::desk::zaznamy::vytvorAkci;

namespace {

// NaplnEditor writes the date field with this format and PrevezmiEditor parses it back with the
// same one, so both must keep using it. Day and month carry no leading zero and there are no
// seconds: 5 March at 8:05:40 becomes "5.3.2024 08:05" and is read back with zero seconds.
const QString kFormatData = QStringLiteral("d.M.yyyy HH:mm");

/// Delete on a codebook choice clears it.
class MazaniVolby : public QObject {
public:
  using QObject::QObject;
  // Index -1 is what kodVolby reads as an empty code, so the cleared choice is saved as empty.
  // Returning true keeps the key from the combo itself; other keys, and Delete on a disabled
  // combo, go on to the base class.
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
      if (auto *cb = qobject_cast<QComboBox *>(o); cb && cb->isEnabled()) {
        cb->setCurrentIndex(-1);
        return true;
      }
    }
    return QObject::eventFilter(o, e);
  }
};

// The texts and keys in which this page differs from the other record pages; the base class gets
// them through the constructor. The line breaks that end ulozeniChyba and begin ulozeniNeulozeno
// leave room for an error text between them, the way ZruseniAnamnezy puts its own message
// together.
TPopisStranyZaznamu popisAnamnezy() {
  TPopisStranyZaznamu p;
  p.spojeni = QStringLiteral("anamnezy");
  p.druhVzoru = QStringLiteral("anamneza");
  p.nazevVychozihoVzoru = QStringLiteral("Výchozí anamnéza");
  p.zpetTitulek = QStringLiteral("Uzavření rozepsané anamnézy pacienta");
  p.zpetOtazka = QStringLiteral("Opravdu si přejete uzavřít rozepsanou anamnézu bez uložení?");
  p.ulozeniTitulek = QStringLiteral("Uložení anamnézy");
  p.ulozeniChyba = QStringLiteral("Při pokusu o uložení anamnézy došlo k chybě!\n");
  p.ulozeniNeulozeno = QStringLiteral("\n\nAnamnéza nebyla uložena!");
  p.podpisTitulek = QStringLiteral("Digitální podpis anamnézy");
  p.podpisOtazka = QStringLiteral("Obsah anamnézy bude podepsán následujícím digitálním podpisem...\n\n\n");
  p.podpisVyberu = QStringLiteral("Digitální podpis anamnézy");
  return p;
}

// The code is taken from the item data and not from the visible text, because some codebooks show
// "code - value" there. No choice gives an empty string.
QString kodVolby(const QComboBox *cb) { return cb->currentIndex() < 0 ? QString() : cb->currentData().toString(); }
// Counterpart of kodVolby. An empty code selects nothing, and so does a code the list does not
// hold, since findData then returns -1.
void vyberKod(QComboBox *cb, const QString &kod) { cb->setCurrentIndex(kod.isEmpty() ? -1 : cb->findData(kod)); }

} // namespace

// Only builds the controls. The codebook lists stay empty until nactiNastaveni() calls
// NaplnCiselniky, and the records come with AktualizaceKarty.
THX_F_DESK11::THX_F_DESK11(QWidget *parent) : TStranaZaznamu(parent, popisAnamnezy()) {
  setObjectName(QStringLiteral("HX_F_DESK11"));
  vytvorOvladani();
}

THX_F_DESK11::~THX_F_DESK11() = default;

// The actions are created first because the toolbars, the menu and nastavAkceStrany below take
// their pointers. The edit fields follow from top to bottom, with r as the running grid row, then
// the text pane, and the signals last, when the widgets they join exist.
void THX_F_DESK11::vytvorOvladani() {
  vytvorAkci(this, Act_Anamneza_Uprava, "Act_Anamneza_Uprava", QStringLiteral("Nová/Změna anamnézy"),
             QStringLiteral("Nová anamnéza/Změna anamnézy"), Qt::Key_F4);
  vytvorAkci(this, Act_Anamneza_Zrus, "Act_Anamneza_Zrus", QStringLiteral("Zrušení anamnézy"),
             QStringLiteral("Zrušení části anamnézy"), Qt::Key_F5);
  vytvorAkci(this, Act_Anamneza_Ulozeni, "Act_Anamneza_Ulozeni", QStringLiteral("Uložení"),
             QStringLiteral("Uložení anamnézy"), Qt::Key_F2);
  vytvorAkci(this, Act_Anamneza_Zpet, "Act_Anamneza_Zpet", QStringLiteral("Zpět"),
             QStringLiteral("Zpět bez uložení anamnézy"), Qt::Key_Escape);
  vytvorAkci(this, Act_Anamneza_DigitalnePodepsat, "Act_Anamneza_DigitalnePodepsat", QStringLiteral("Digitální podpis"),
             QStringLiteral("Digitální podpis anamnézy"));
  vytvorAkci(this, Act_Anamneza_Tisk_NoHeader, "Act_Anamneza_Tisk_NoHeader", QStringLiteral("Tisk"),
             QStringLiteral("Tisk anamnézy"), Qt::Key_F9);
  vytvorAkci(this, Act_Anamneza_Tisk_Header, "Act_Anamneza_Tisk_Header", QStringLiteral("Tisk s hlavičkou"),
             QStringLiteral("Tisk anamnézy s hlavičkou"), QKeySequence(Qt::ALT | Qt::Key_F9));
  // Gives the five phrase and template actions their objects, so it has to run before the toolbar
  // and the menu take them.
  vytvorAkceVzoru(QStringLiteral("Anamneza"), Act_Anamneza_NacistFrazi, Act_Anamneza_UlozitFrazi,
                  Act_Anamneza_NacistVzor, Act_Anamneza_UlozitVzor, Act_Anamneza_UlozitVychozi);
  connect(Act_Anamneza_Uprava, &QAction::triggered, this, &THX_F_DESK11::UpravaAnamnezy);
  connect(Act_Anamneza_Zrus, &QAction::triggered, this, &THX_F_DESK11::ZruseniAnamnezy);
  connect(Act_Anamneza_Ulozeni, &QAction::triggered, this, [this] { UlozeniAnamnezy(); });
  connect(Act_Anamneza_Zpet, &QAction::triggered, this, [this] { ZpetAnamneza(); });
  connect(Act_Anamneza_DigitalnePodepsat, &QAction::triggered, this, [this] { PodpisAnamnezy(); });
  connect(Act_Anamneza_Tisk_NoHeader, &QAction::triggered, this, [this] { TiskAnamnezy(false); });
  connect(Act_Anamneza_Tisk_Header, &QAction::triggered, this, [this] { TiskAnamnezy(true); });

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  auto *horni = new QToolBar(this);
  horni->setToolButtonStyle(Qt::ToolButtonTextOnly);
  horni->addActions({Act_Anamneza_Uprava, Act_Anamneza_Zrus});
  horni->addSeparator();
  horni->addActions({Act_Anamneza_NacistFrazi, Act_Anamneza_NacistVzor});
  hlavni->addWidget(horni);
  auto *deleni = new QSplitter(Qt::Horizontal, this);
  hlavni->addWidget(deleni, 1);

  auto *levy = new QWidget(deleni);
  levy->setObjectName(QStringLiteral("P_Left"));
  auto *g = new QGridLayout(levy);
  g->setContentsMargins(4, 4, 4, 4);
  int r = 0;
  auto popisek = [&](const QString &t, int radek, int sloupec = 0) { g->addWidget(new QLabel(t, levy), radek, sloupec); };
  popisek(QStringLiteral("Vývoj anamnézy:"), r);
  CB_Anamnezy = new QComboBox(levy);
  CB_Anamnezy->setObjectName(QStringLiteral("CB_Anamnezy"));
  g->addWidget(CB_Anamnezy, r, 1, 1, 3);
  L_Neplatna = new QLabel(QStringLiteral("neplatná"), levy);
  L_Neplatna->setObjectName(QStringLiteral("L_Neplatna"));
  L_Neplatna->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  L_Neplatna->hide();
  g->addWidget(L_Neplatna, ++r, 1, 1, 3);
  popisek(QStringLiteral("IČL/IČP:"), ++r);
  E_ICP = new TVkComboEdit(levy);
  E_ICP->setObjectName(QStringLiteral("E_ICP"));
  // The field carries an input mask, so PrevezmiEditor reads it through HodnotaMasky and not
  // through text().
  hx::ui::NastavMasku(E_ICP, u"99999999");
  g->addWidget(E_ICP, r, 1, 1, 3);
  popisek(QStringLiteral("Změna anamnézy:"), ++r);
  E_DatAnamneza = new TVkEdit(levy);
  E_DatAnamneza->setObjectName(QStringLiteral("E_DatAnamneza"));
  hx::ui::NastavPoleData(E_DatAnamneza, kFormatData);
  g->addWidget(E_DatAnamneza, r, 1, 1, 3);
  // Creates a number field straight into the member passed by reference and returns it, so that
  // one call can both create and place it. The validator belongs to the field and is deleted with
  // it. An empty field reads as 0, the value that stands for "not filled in".
  auto cislo = [&](TVkEdit *&e, const char *jmeno, int max, int delka) {
    e = new TVkEdit(levy);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setValidator(new QIntValidator(0, max, e));
    e->setMaxLength(delka);
    e->setMaximumWidth(60);
    return e;
  };
  popisek(QStringLiteral("Výška:"), ++r);
  g->addWidget(cislo(E_Vyska, "E_Vyska", 300, 3), r, 1);
  popisek(QStringLiteral("cm"), r, 2);
  popisek(QStringLiteral("Váha:"), ++r);
  g->addWidget(cislo(E_Vaha, "E_Vaha", 500, 3), r, 1);
  popisek(QStringLiteral("kg"), r, 2);
  popisek(QStringLiteral("BMI:"), ++r);
  E_BMI = new TVkEdit(levy);
  E_BMI->setObjectName(QStringLiteral("E_BMI"));
  // The BMI is derived from height and weight, so it cannot be typed or focused, and
  // PrevezmiEditor does not take it over.
  E_BMI->setReadOnly(true);
  E_BMI->setFocusPolicy(Qt::NoFocus);
  // As wide as a BMI of "99,9" needs, no wider.
  E_BMI->setMaxLength(5);
  E_BMI->setMaximumWidth(hx::desk::SirkaPoleCislic(E_BMI, 4));
  g->addWidget(E_BMI, r, 1);
  // Moves r to the next row by itself, so a caller must not raise it before the call. The combo is
  // left empty here; NaplnCiselniky fills it.
  auto volba = [&](QComboBox *&cb, const char *jmeno, const QString &text) {
    popisek(text, ++r);
    cb = new QComboBox(levy);
    cb->setObjectName(QString::fromLatin1(jmeno));
    g->addWidget(cb, r, 1, 1, 3);
  };
  volba(CB_KrevSkup, "CB_KrevSkup", QStringLiteral("Krevní skupina:"));
  popisek(QStringLiteral("Tlak:"), ++r);
  auto *tlak = new QHBoxLayout;
  tlak->addWidget(cislo(E_Tlak1, "E_Tlak1", 1000, 4));
  tlak->addWidget(new QLabel(QStringLiteral("/"), levy));
  tlak->addWidget(cislo(E_Tlak2, "E_Tlak2", 1000, 4));
  tlak->addStretch();
  g->addLayout(tlak, r, 1, 1, 3);
  volba(CB_Prukaz, "CB_Prukaz", QStringLiteral("Průkaz:"));
  popisek(QStringLiteral("od:"), ++r);
  E_PrukazDne = new TVkDateEdit(levy);
  E_PrukazDne->setObjectName(QStringLiteral("E_PrukazDne"));
  g->addWidget(E_PrukazDne, r, 1, 1, 2);
  volba(CB_Duchod, "CB_Duchod", QStringLiteral("Důchod:"));
  volba(CB_Bezmocnost, "CB_Bezmocnost", QStringLiteral("Bezmocnost:"));
  // The blood group is left out, so Delete clears just these three. Each filter is a child of its
  // combo and lives exactly as long.
  for (QComboBox *cb : {CB_Prukaz, CB_Duchod, CB_Bezmocnost})
    cb->installEventFilter(new MazaniVolby(cb));
  auto *dia = new QGroupBox(QStringLiteral("Diagnózy"), levy);
  auto *dg = new QGridLayout(dia);
  for (int i = 1; i <= 10; ++i) {
    auto *e = new TVkComboEdit(dia);
    e->setObjectName(QStringLiteral("E_Dia%1").arg(i));
    zaznamy::NastavPoleDiagnozy(e);
    // Two columns filled row by row: field 1 goes to row 0, column 0, field 4 to row 1, column 1,
    // and field 10 to row 4, column 1. The position in E_Dia is i - 1, the same index the
    // diagnosis slots use.
    dg->addWidget(e, (i - 1) / 2, (i - 1) % 2);
    E_Dia << e;
  }
  g->addWidget(dia, ++r, 0, 1, 4);
  // An empty stretching row under the last field keeps the fields together at the top when the
  // window is tall.
  g->setRowStretch(++r, 1);
  g->setColumnStretch(3, 1);

  auto *pravy = new QWidget(deleni);
  auto *pl = new QVBoxLayout(pravy);
  pl->setContentsMargins(2, 2, 2, 2);
  HX_FR_RichView = new THX_F_RichView(pravy);
  HX_FR_RichView->setObjectName(QStringLiteral("HX_F_DESK11_HX_FR_RichView"));
  pl->addWidget(HX_FR_RichView, 1);
  PanelyPodpisu = new zaznamy::TPanelyPodpisu(pravy);
  pl->addWidget(PanelyPodpisu);
  auto *dolni = new QToolBar(pravy);
  dolni->setToolButtonStyle(Qt::ToolButtonTextOnly);
  dolni->addActions({Act_Anamneza_Zpet, Act_Anamneza_Ulozeni});
  dolni->addSeparator();
  dolni->addAction(Act_Anamneza_DigitalnePodepsat);
  dolni->addSeparator();
  dolni->addActions({Act_Anamneza_Tisk_NoHeader, Act_Anamneza_Tisk_Header});
  pl->addWidget(dolni);
  // Extra width goes to the text pane, while the column of fields keeps its size.
  deleni->setStretchFactor(1, 1);
  deleni->setSizes({330, 900});

  // activated comes only from the user's choice, not from setCurrentIndex, so zobrazRadek can set
  // the combo without being called again. During an edit the choice is ignored, because showing
  // another row would overwrite what has been typed.
  connect(CB_Anamnezy, &QComboBox::activated, this, [this](int i) {
    if (!m_uprava)
      zobrazRadek(i);
  });
  // textChanged is also emitted when NaplnEditor sets the fields, which is why prepocitejBMI tests
  // m_uprava itself.
  connect(E_Vyska, &QLineEdit::textChanged, this, &THX_F_DESK11::prepocitejBMI);
  connect(E_Vaha, &QLineEdit::textChanged, this, &THX_F_DESK11::prepocitejBMI);
  connect(E_ICP, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [this] { hx::ciselniky::VyberKodCisLek_ComboEdit(E_ICP); });
  zaznamy::PriVstupu(E_ICP, zaznamy::VyberNulyICP);

  PABar_Anamneza = hx::desk::NabidkaStrany(
      this, QStringLiteral("Anamnéza"), QStringLiteral("PABar_Anamneza"),
      {{Act_Anamneza_Uprava, Act_Anamneza_Zrus, Act_Anamneza_Tisk_NoHeader, Act_Anamneza_Tisk_Header},
       {Act_Anamneza_Ulozeni, Act_Anamneza_Zpet},
       {Act_Anamneza_UlozitFrazi, Act_Anamneza_NacistFrazi, Act_Anamneza_UlozitVzor, Act_Anamneza_NacistVzor,
        Act_Anamneza_UlozitVychozi}});
  PABar_Anamneza->addSeparator();
  // The page has no overview or filter of its own: the items stand in the menu as on the other pages, disabled.
  for (const QString &t : {QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení výběru")})
    PABar_Anamneza->addAction(t)->setEnabled(false);
  nastavAkceStrany(
      {nullptr, Act_Anamneza_Uprava, Act_Anamneza_Zrus, nullptr, nullptr},
      {Act_Anamneza_Ulozeni, Act_Anamneza_Zpet, Act_Anamneza_Tisk_NoHeader, Act_Anamneza_Tisk_Header}, nullptr,
      {{},
       {Act_Anamneza_Uprava},
       {Act_Anamneza_Zrus, Act_Anamneza_DigitalnePodepsat, Act_Anamneza_Tisk_NoHeader, Act_Anamneza_Tisk_Header},
       {Act_Anamneza_Ulozeni, Act_Anamneza_Zpet}});
}

// Fills the four choices from their tables and may be called again, since each list is cleared
// first. The table name cannot be a bound parameter, so it is put into the query text; it comes
// only from the fixed list below.
void THX_F_DESK11::NaplnCiselniky() {
  const struct {
    QComboBox *cb;
    const char *tabulka;
    bool sKodem;
  } ciselniky[] = {{CB_KrevSkup, "CisKrevSkup", false},
                   {CB_Prukaz, "CisPrukaz", false},
                   {CB_Duchod, "CisDuchod", true},
                   {CB_Bezmocnost, "CisBezmocnost", true}};
  // Each codebook has its own try block: when one table cannot be read, the loop still goes on to
  // the next.
  for (const auto &c : ciselniky) {
    c.cb->clear();
    if (!ADO_Spojeni.jePripojeno())
      continue;
    try {
      QSqlQuery q = hx::data::spust(ADO_Spojeni.db(), QStringLiteral("select kod, hodnota from %1 order by kod")
                                                          .arg(QLatin1String(c.tabulka)));
      // The item data is the code in both forms, which is what kodVolby and vyberKod work with.
      // With sKodem, code "1" and value "abc" show as "1 - abc"; without it just "abc" is shown.
      while (q.next())
        c.cb->addItem(c.sKodem ? q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString()
                               : q.value(1).toString(),
                      q.value(0).toString());
    } catch (const EHX_Databaze &) {
    }
    // A combo selects its first item as soon as one is added to an empty list. Without this reset
    // a record with no code would seem to have the first one chosen.
    c.cb->setCurrentIndex(-1);
  }
}

// Reloads the list around the record shown now, so a refresh does not jump to another one, and
// then sets which fields may be edited.
void THX_F_DESK11::AktualizaceKarty() {
  ZobrazAnamnezy(Akt_Rec_Anamnezy.id);
  NastavRezimPrvku();
}

// Returns ten slots whatever the table holds, with an empty string where a position has no
// diagnosis. Rows with poradi 1 and 3 fill slots 0 and 2 and leave slot 1 empty. A database error
// is not caught here and reaches the caller.
QStringList THX_F_DESK11::diagnozy(qint32 id) const {
  QStringList sloty(10);
  QSqlQuery q = hx::data::spust(ADO_Spojeni.db(),
                                QStringLiteral("select poradi, dia from AnamnezyDiagnozy where anamnezaId = ? order by "
                                               "poradi"),
                                {id});
  while (q.next()) {
    const int p = q.value(0).toInt();
    // Positions count from 1 and the list from 0. A number outside 1 to 10 has no field on the
    // page and is passed over, which also keeps the index within the list.
    if (p >= 1 && p <= 10)
      sloty[p - 1] = q.value(1).toString();
  }
  return sloty;
}

// Rebuilds the history and shows the row with the given id. m_radky, m_podpisy and the combo items
// are filled in the same order, so one index serves all three; whoever changes the order or
// filters one of them must do the same to the others. Without an open patient the lists stay empty
// and the page is cleared.
void THX_F_DESK11::ZobrazAnamnezy(qint32 idNaKterem) {
  m_radky.clear();
  m_podpisy.clear();
  m_radek = -1;
  if (PacientOtevren() && HX_F_DM) {
    // The left join keeps an anamnesis whose author has no row in Users; its podpis is then empty.
    // The order is from oldest to newest, with the id deciding between equal times. NovaAnamneza
    // relies on the newest row being the last.
    QSqlQuery q = hx::data::spust(ADO_Spojeni.db(),
                                  QStringLiteral("select Anamnezy.*, Users.podpis from Anamnezy as Anamnezy left join "
                                                 "Users as Users on Anamnezy.UserName = Users.UserName where "
                                                 "Anamnezy.pacId = ? and Anamnezy.pracoviste = ? order by datAnamneza, "
                                                 "Anamnezy.id"),
                                  {Pacient().id, pracoviste()});
    const hx::data::MapaSloupcu mapa(TRec_Anamnezy::recordInfo(), q);
    // The column from Users is not read through the record's column map, so its position is looked
    // up by name, once before the loop.
    const int sloupec = q.record().indexOf(QStringLiteral("podpis"));
    while (q.next()) {
      TRec_Anamnezy a;
      mapa.napln(q, &a);
      m_radky << a;
      m_podpisy << q.value(sloupec).toString();
    }
  }
  // While this flag is set zobrazRadek returns at once, so nothing is shown from a half-filled
  // combo. It must be false again before the call of zobrazRadek below, or the chosen row would
  // not appear.
  NacteniAnamnez_InProgress = true;
  CB_Anamnezy->clear();
  for (const TRec_Anamnezy &a : std::as_const(m_radky))
    CB_Anamnezy->addItem(hx::ui::IkonaStylu(a.neplatny ? QStyle::SP_DialogCancelButton : QStyle::SP_FileIcon),
                         a.datAnamneza.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
  NacteniAnamnez_InProgress = false;
  if (!m_radky.isEmpty()) {
    const int radek = radekZaznamu(m_radky, idNaKterem, [](const TRec_Anamnezy &r) { return r.id; });
    zobrazRadek(radek);
  } else {
    // Takes the previous patient's or the deleted record's data off the page.
    VycistiAnamnezu();
  }
  // zobrazRadek has done this already when there was a row; the empty list still needs it.
  NastavAkce();
}

// Makes one row of the list the current one: its index, the working copy in Akt_Rec_Anamnezy, the
// editor, the signature panels and the combo all move together. An index outside the list changes
// nothing. The diagnoses are read from the database on each call, as the list does not hold them.
void THX_F_DESK11::zobrazRadek(int radek) {
  if (NacteniAnamnez_InProgress || !PacientOtevren() || radek < 0 || radek >= m_radky.size())
    return;
  // maZaznam() answers from this index, so it is set before the actions are refreshed at the end.
  m_radek = radek;
  Akt_Rec_Anamnezy = m_radky.at(radek);
  NaplnEditor(Akt_Rec_Anamnezy, diagnozy(Akt_Rec_Anamnezy.id));
  PanelyPodpisu->Zobraz(Akt_Rec_Anamnezy.textAnamnezaRTF, Akt_Rec_Anamnezy.sign, m_podpisy.value(radek),
                        QStringLiteral("Obsah anamnézy se nepodařilo ověřit!"));
  // Needed when the row was chosen by code and not in the combo, as after a reload or a save.
  CB_Anamnezy->setCurrentIndex(radek);
  NastavAkce();
}

// Recalculates while the user types and only when both numbers are above zero. Outside an edit the
// BMI is set by NaplnEditor. The Czech locale gives a decimal comma: a result of 25.04 shows as
// "25,0".
void THX_F_DESK11::prepocitejBMI() {
  const qint32 vyska = E_Vyska->text().toInt(), vaha = E_Vaha->text().toInt();
  if (m_uprava && vyska > 0 && vaha > 0)
    E_BMI->setText(QLocale(QLocale::Czech).toString(zaznamy::VypocetBMI(vaha, vyska), 'f', 1));
}

// Puts a record on the page without touching Akt_Rec_Anamnezy, so NovaAnamneza can show a draft
// that is not a row yet. A zero number is shown as an empty field, and PrevezmiEditor turns the
// empty field back into 0.
void THX_F_DESK11::NaplnEditor(const TRec_Anamnezy &a, const QStringList &sloty) {
  E_ICP->setText(a.icp);
  E_DatAnamneza->setText(a.datAnamneza.isNull() ? QString() : a.datAnamneza.toDateTime().toString(kFormatData));
  E_Vyska->setText(a.vyska ? QString::number(a.vyska) : QString());
  E_Vaha->setText(a.vaha ? QString::number(a.vaha) : QString());
  // Has to follow the height and weight. During an edit, setting each of them runs prepocitejBMI,
  // first with the new height and the old weight, and this line replaces that passing result.
  E_BMI->setText(QLocale(QLocale::Czech).toString(zaznamy::VypocetBMI(a.vaha, a.vyska), 'f', 1));
  vyberKod(CB_KrevSkup, a.krevSkup);
  vyberKod(CB_Prukaz, a.prukaz);
  vyberKod(CB_Duchod, a.duchod);
  vyberKod(CB_Bezmocnost, a.bezmocnost);
  E_Tlak1->setText(a.tlak1 ? QString::number(a.tlak1) : QString());
  E_Tlak2->setText(a.tlak2 ? QString::number(a.tlak2) : QString());
  E_PrukazDne->setDatum(a.prukazDne.datePart());
  // The formatted text wins; the plain one is used only when there is no formatted one.
  // NactiTextAnamnezy chooses by the same rule.
  if (!a.textAnamnezaRTF.isEmpty())
    HX_FR_RichView->SetContent(a.textAnamnezaRTF);
  else
    HX_FR_RichView->SetContentPlainText(a.textAnamneza);
  L_Neplatna->setVisible(a.neplatny);
  // value(i) gives an empty string past the end of the list, so VycistiAnamnezu can pass an empty
  // list to clear all the diagnosis fields.
  for (int i = 0; i < E_Dia.size(); ++i)
    E_Dia.at(i)->setText(sloty.value(i));
}

// The reverse of NaplnEditor. It starts from a copy of Akt_Rec_Anamnezy, so the parts of the
// record with no field on the page keep their values. Nothing is checked here; UlozeniAnamnezy
// passes the result to KontrolaAnamnezy.
TRec_Anamnezy THX_F_DESK11::PrevezmiEditor(QStringList &sloty) const {
  TRec_Anamnezy a = Akt_Rec_Anamnezy;
  // When a new row is started over an existing history, Akt_Rec_Anamnezy still holds the newest
  // old row. Without the zero the draft would carry that row's id.
  if (m_novy)
    a.id = 0;
  a.icp = hx::ui::HodnotaMasky(E_ICP);
  // A date that is empty or cannot be read becomes a null value, not an error.
  const QDateTime kdy = QDateTime::fromString(E_DatAnamneza->text().trimmed(), kFormatData);
  a.datAnamneza = kdy.isValid() ? TDateTime::fromDateTime(kdy) : TDateTime();
  a.vyska = E_Vyska->text().toInt();
  a.vaha = E_Vaha->text().toInt();
  a.tlak1 = E_Tlak1->text().toInt();
  a.tlak2 = E_Tlak2->text().toInt();
  a.krevSkup = kodVolby(CB_KrevSkup);
  a.duchod = kodVolby(CB_Duchod);
  a.bezmocnost = kodVolby(CB_Bezmocnost);
  a.prukaz = kodVolby(CB_Prukaz);
  a.prukazDne = E_PrukazDne->JePrazdne() ? TDateTime() : E_PrukazDne->Datum();
  // The text is taken over in its formatted form. The plain text is emptied so that an older
  // wording does not stay in the record beside the new one.
  a.textAnamneza.clear();
  a.textAnamnezaRTF = HX_FR_RichView->GetContent();
  // The draft may have been copied from a row marked invalid; what is saved from the editor starts
  // as valid.
  a.neplatny = false;
  sloty.clear();
  // Blank fields are added too, so the list keeps one entry per field and an index still means the
  // diagnosis position.
  for (TVkComboEdit *e : E_Dia)
    sloty << e->text().trimmed();
  return a;
}

// Text fields are made read-only outside an edit, so their content can still be selected and
// copied. The combos and the card date are disabled instead. Without an open patient nothing is
// editable, whatever m_uprava says.
void THX_F_DESK11::NastavRezimPrvku() {
  const bool pacient = PacientOtevren();
  const bool uprava = pacient && m_uprava;
  // The history is locked during an edit, so the combo keeps naming the row the edit started from.
  CB_Anamnezy->setEnabled(pacient && !uprava);
  for (QLineEdit *e : std::initializer_list<QLineEdit *>{E_ICP, E_DatAnamneza, E_Vyska, E_Vaha, E_Tlak1, E_Tlak2}) {
    e->setEnabled(pacient);
    e->setReadOnly(!uprava);
  }
  for (TVkComboEdit *e : E_Dia) {
    e->setEnabled(pacient);
    e->setReadOnly(!uprava);
  }
  for (QComboBox *cb : {CB_KrevSkup, CB_Prukaz, CB_Duchod, CB_Bezmocnost})
    cb->setEnabled(uprava);
  E_PrukazDne->setEnabled(uprava);
  HX_FR_RichView->setEnabled(pacient);
  HX_FR_RichView->RichViewEdit->setReadOnly(!uprava);
}

// Leaves the page with no record: with m_radek at -1 maZaznam() is false, and cancelling, signing
// and printing return at once.
void THX_F_DESK11::VycistiAnamnezu() {
  Akt_Rec_Anamnezy = TRec_Anamnezy{};
  m_radek = -1;
  NaplnEditor(Akt_Rec_Anamnezy, {});
  PanelyPodpisu->Skryj();
}

// With no row shown, an empty record is put to OpravitNaMiste. That case depends on the answer
// being false, because OpravaAnamnezy does nothing without a row.
void THX_F_DESK11::UpravaAnamnezy() {
  if (!PacientOtevren() || m_uprava)
    return;
  const TRec_Anamnezy aktualni = m_radek >= 0 ? m_radky.at(m_radek) : TRec_Anamnezy{};
  if (anamnezy::OpravitNaMiste(aktualni))
    OpravaAnamnezy();
  else
    NovaAnamneza();
}

// Corrects the shown row in place. The row is locked first and the editor is then filled from what
// was read under the lock, not from the list, so the user starts from the values now in the
// database. If the lock is not obtained, the page stays as it was.
void THX_F_DESK11::OpravaAnamnezy() {
  if (!HX_F_DM || m_radek < 0)
    return;
  // Kept as a number because zobrazSeznam below rebuilds m_radky.
  const qint32 id = m_radky.at(m_radek).id;
  QSqlRecord radek;
  if (!zamkniKOprave(
          [&](hx::data::ZamekRadku &z, const QSqlDatabase &db) { return zamkniAnamnezu(z, db, id, radek); }))
    return;
  TRec_Anamnezy zamcena;
  hx::data::NaplnRec(radek, zamcena);
  // The list may be older than the row: one signed elsewhere meanwhile is changed as a new row, as it is from a
  // fresh list, or the save would drop its signature.
  if (!anamnezy::OpravitNaMiste(zamcena)) {
    // The edit begun for the correction is closed before the list is reloaded, since NovaAnamneza
    // then begins an edit of its own.
    ukonciUpravu();
    zobrazSeznam(id);
    NovaAnamneza();
    return;
  }
  const QStringList sloty = diagnozy(id);
  zacniUpravu();
  // PrevezmiEditor builds the saved record on this copy, so the parts without a field also come
  // from the locked row.
  Akt_Rec_Anamnezy = zamcena;
  NaplnEditor(Akt_Rec_Anamnezy, sloty);
  HX_FR_RichView->RichViewEdit->setFocus();
}

// Starts a draft prefilled from the newest anamnesis, whichever one was shown; with five rows that
// is index 4. A patient without any gets the default text. The draft exists only in the editor
// until it is saved.
void THX_F_DESK11::NovaAnamneza() {
  if (!HX_F_DM)
    return;
  zahajNovy();
  if (!m_radky.isEmpty())
    zobrazRadek(int(m_radky.size()) - 1);
  zacniUpravu();
  TRec_Anamnezy a;
  QStringList sloty;
  if (!m_radky.isEmpty()) {
    // zobrazRadek above has just loaded the newest row here. The diagnoses are kept apart from the
    // record and have to be copied separately.
    a = Akt_Rec_Anamnezy;
    sloty = diagnozy(a.id);
  } else {
    vychoziText(a.textAnamnezaRTF, a.textAnamneza, anamnezy::KostraAnamnezy());
  }
  // Set after the copying, because the draft takes its ICP from the current settings and its date
  // from now, not from the old row.
  a.icp = HX_F_DM->Rec_Param_DokPoj.ICP;
  a.datAnamneza = TDateTime::fromDateTime(QDateTime::currentDateTime());
  NaplnEditor(a, sloty);
  // NaplnEditor shows this label by the flag of the copied row, and the signature panels still
  // belong to that row too. Neither applies to the draft, so both are hidden after the editor is
  // filled.
  L_Neplatna->hide();
  PanelyPodpisu->Skryj();
  zaostriNovy(a.icp, a.datAnamneza, E_DatAnamneza, E_ICP);
}

// On success the row as read under the lock is in `radek`. ZruseniAnamnezy reports false to the
// user as a row locked elsewhere.
bool THX_F_DESK11::zamkniAnamnezu(hx::data::ZamekRadku &zamek, const QSqlDatabase &db, qint32 id, QSqlRecord &radek) {
  return zamek.zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("Anamnezy"), QStringLiteral("id"), id, radek); });
}

// Takes the record from the editor and hands zapisUpravu the result of the check, the text to
// sign, the writing step and the way to lock the row again. When that returns false, the function
// ends before the edit is closed, so the typed text stays on the page.
bool THX_F_DESK11::UlozeniAnamnezy() {
  if (!lzeUlozit())
    return false;
  QStringList sloty;
  // The writing step below works on this same object, not on a copy, and a.id is read after it to
  // find the saved row in the list.
  TRec_Anamnezy a = PrevezmiEditor(sloty);
  if (!zapisUpravu(
          anamnezy::KontrolaAnamnezy(a, sloty, HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVpred),
          a.textAnamnezaRTF,
          [&](const QSqlDatabase &db, const QString &podpis) {
            anamnezy::ZapisAnamnezu(db, a, sloty, Pacient().id, pracoviste(),
                                    HX_F_DM->Rec_Akt_Uzivatel.UserName, podpis);
          },
          [this](hx::data::ZamekRadku &z, const QSqlDatabase &db) {
            // Locks the row the edit started from. a.id would not do, as it is 0 for a new row.
            QSqlRecord r;
            zamkniAnamnezu(z, db, Akt_Rec_Anamnezy.id, r);
          }))
    return false;
  Akt_Rec_Anamnezy = a;
  // The edit ends before the list is shown again, so the page returns in reading mode.
  ukonciUpravu();
  zobrazAZaostri(a.id);
  return true;
}

// Removes the shown anamnesis or marks it invalid, as ZpusobZruseni decides. The signature is
// tested first on the row from the list, then the row is locked and the decision made from its
// locked state; the user is asked only after that. Both questions have No as the default button.
void THX_F_DESK11::ZruseniAnamnezy() {
  if (m_radek < 0 || m_uprava || !HX_F_DM)
    return;
  const TRec_Anamnezy aktualni = m_radky.at(m_radek);
  const QString titulek = QStringLiteral("Zrušení anamnézy");
  // Turns a signed row away before any lock is taken. A signature made only of spaces counts as
  // none.
  if (!aktualni.sign.trimmed().isEmpty()) {
    hx::ui::informace(this, titulek, QStringLiteral("Anamnéza je opatřena digitálním podpisem, nelze zrušit!"));
    return;
  }
  const int radek = m_radek;
  qint32 naKterem = aktualni.id;
  const QSqlDatabase db = otevriSpojeniZmen();
  try {
    hx::data::ZamekRadku zamek(db);
    QSqlRecord r;
    if (!zamkniAnamnezu(zamek, db, aktualni.id, r)) {
      HX_F_DM->ZobrazInfZamceno();
      // A row held elsewhere is left alone and the page moves on to the next one, or stays when it
      // was the last.
      naKterem = radek + 1 < m_radky.size() ? m_radky.at(radek + 1).id : aktualni.id;
    } else {
      TRec_Anamnezy zamceny;
      hx::data::NaplnRec(r, zamceny);
      // The decision uses the row just read under the lock, as the one in the list may be older.
      const anamnezy::TZruseni z =
          anamnezy::ZpusobZruseni(zamceny, HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad);
      if (z == anamnezy::TZruseni::Smazat) {
        if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                        QStringLiteral("Opravdu si přejete zrušit vybranou anamnézu?"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
          // The row to show afterwards is the next one, else the previous, else none. With ids 10,
          // 11 and 12, deleting 11 shows 12 and deleting 12 shows 11; deleting an only row gives
          // 0.
          naKterem = radek + 1 < m_radky.size() ? m_radky.at(radek + 1).id : radek > 0 ? m_radky.at(radek - 1).id : 0;
          anamnezy::SmazAnamnezu(db, aktualni.id);
          // idZaznamu() answers from this record and must not go on returning the id of a deleted
          // row.
          Akt_Rec_Anamnezy = TRec_Anamnezy{};
        }
      } else if (z == anamnezy::TZruseni::Neplatna &&
                 hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                             QStringLiteral("Anamnéza z předcházejícího období nelze zrušit!\r\rPřejete "
                                                            "si vybranou anamnézu označit za neplatnou?"),
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
        // The row stays in the history, so naKterem is unchanged and the same row is shown again,
        // now marked invalid.
        anamnezy::OznacNeplatnou(db, aktualni.id);
      }
      // Also reached when the user answers No, so the lock is finished in that case too.
      zamek.potvrd();
    }
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek,
                                QStringLiteral("Při pokusu o zrušení anamnézy došlo k chybě!\n") + e.zprava() +
                                    QStringLiteral("\n\nAnamnéza nebyla zrušena!")});
  }
  // Runs after success, refusal and error alike, with the id chosen above.
  poZmene(naKterem);
}

// Signs the saved row by its id, not the text in the editor. The availability of CAPICOM is tested
// before anything else, so without it no connection is opened.
bool THX_F_DESK11::PodpisAnamnezy() {
  if (!hx::crypto::ZjistiDostupnostCAPICOM(true) || !HX_F_DM || m_radek < 0)
    return false;
  const qint32 id = m_radky.at(m_radek).id;
  const bool podepsano = anamnezy::PodepisUlozenouAnamnezu(this, otevriSpojeniZmen(), id);
  // Called whether or not the signing succeeded; the result is already held in podepsano.
  poZmene(id);
  return podepsano;
}

// Prints the saved row by its id, so text typed but not saved is not printed. Closing the settings
// dialog without confirming also returns false, but with no message. A failure reported by the
// printing and a database error both put their text in chyba and end in the same box.
bool THX_F_DESK11::TiskAnamnezy(bool hlavicka) {
  if (m_radek < 0 || !HX_F_DM)
    return false;
  QString chyba;
  try {
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniNacteni);
    THX_F_DESK112_Nastaveni n = hx::desk::tisk::VychoziNastaveniAnamnezy();
    n.Hlavicka = hlavicka;
    auto *dialog = new THX_F_DESK112(this);
    const bool potvrzeno = dialog->ZadejParametry(n);
    // Released before the answer is tested, so the early return does not leave the dialog behind.
    dialog->deleteLater();
    if (!potvrzeno)
      return false;
    if (hx::desk::tisk::TiskniAnamnezu(ADO_SpojeniNacteni.db(), Pacient(), m_radky.at(m_radek).id, n,
                                       chyba))
      return true;
  } catch (const EHX_Databaze &e) {
    chyba = e.zprava();
  }
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Tisk anamnézy"),
                              QStringLiteral("Při pokusu o tisk anamnézy došlo k chybě!\n") + chyba +
                                  QStringLiteral("\n\nAnamnéza nebyla vytištěna!")});
  return false;
}

// Reads an anamnesis for other pages on the reading connection, without changing the row shown
// here. A missing target, no open patient and a database error all give false with no message, so
// the caller decides what to tell the user.
bool THX_F_DESK11::NactiAnamnezu(TDateTime DenAnamnezy, TObj_Anamneza *Obj_Anamneza) {
  if (!Obj_Anamneza || !PacientOtevren() || !HX_F_DM)
    return false;
  try {
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniNacteni);
    return anamnezy::NactiAnamnezuDne(ADO_SpojeniNacteni.db(), Pacient().id, pracoviste(), DenAnamnezy,
                                      *Obj_Anamneza);
  } catch (const EHX_Databaze &) {
    return false;
  }
}

bool THX_F_DESK11::NactiPosledniAnamnezu(TObj_Anamneza *Obj_Anamneza) {
  // Asks for a day just short of the open end of the calendar, far beyond the date of a real
  // record, so the last anamnesis needs no query of its own.
  return NactiAnamnezu(TDateTime::openEnd().addDays(-2), Obj_Anamneza);
}

// PlainText tells the caller which form it got. With both texts stored the formatted one is
// returned and PlainText is false; with neither, the text is empty, PlainText is true and the
// result is still true. When nothing could be read, both outputs keep their old values.
bool THX_F_DESK11::NactiTextAnamnezy(TDateTime DenAnamnezy, QString &TextAnamnezy, bool &PlainText) {
  TObj_Anamneza o;
  if (!NactiAnamnezu(DenAnamnezy, &o))
    return false;
  PlainText = o.Rec_Anamnezy.textAnamnezaRTF.isEmpty();
  TextAnamnezy = PlainText ? o.Rec_Anamnezy.textAnamneza : o.Rec_Anamnezy.textAnamnezaRTF;
  return true;
}
