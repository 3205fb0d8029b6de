// The findings page of the desk.
#include "desk/records/HX_U_DESK10.h"

#include "desk/records/HX_U_DESK101.h"
#include "desk/records/nastaveni_tisku.h"
#include "desk/records/tisk_dekursu.h"
#include "print/katalog_sablon.h"

#include "codebooks/browse/obrazky.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/Obj_Anamneza.h"
#include "core/data/records_practice.h"
#include "desk/rozhrani_desky.h"
#include "desk/HX_U_DESK21.h"
#include "desk/strany.h"
#include "desk/records/ovladani_zaznamu.h"
#include "platform/crypto/HX_U_FCE_CAPICOM.h"
#include "ui/infra/ikona.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/zprava.h"
#include "ui/infra/maska.h"
#include "ui/richtext/HX_U_RichView.h"

#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtGui/QKeyEvent>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

using namespace hx::desk;
using namespace hx::desk::nalezy;
using hx::desk::zaznamy::vytvorAkci;

namespace {

using TModelNalezu = zaznamy::TModelZaznamu<TRadekNalezu>;

/// The list's columns: the signature's mark (its state, -1, 0 or 1, under Qt::UserRole), the invalid flag, the day of
/// the examination, the examination, the diagnosis and the treating doctor.
QList<TModelNalezu::Sloupec> sloupceNalezu() {
  // The positions are used elsewhere: vytvorOvladani puts the check-mark delegate on column 1,
  // sets the widths of columns 0 to 3 and hides 4 to 6, and ZobrazNalezy makes column 2 current. A
  // column added or moved here has to be followed there.
  return {{"signVerified", "DP",
           [](const TRadekNalezu &r, int role) -> QVariant {
             if (role == Qt::UserRole)
               return r.signVerified;
             return role == Qt::DecorationRole ? zaznamy::ObrazekPodpisu(r.signVerified) : QVariant();
           }},
          {"neplatna", "Z.", [](const TRadekNalezu &r, int role) { return zaznamy::priznakSloupce(r.rec.neplatna, role); }},
          {"datVysetreni", "Datum",
           [](const TRadekNalezu &r, int role) {
             return zaznamy::textSloupce(r.rec.datVysetreni.toDate().toString(QStringLiteral("dd.MM.yyyy")), role);
           }},
          {"vysetreni", "Vyšetření", [](const TRadekNalezu &r, int role) { return zaznamy::textSloupce(r.rec.vysetreni, role); }},
          {"diagnoza", "Diagnóza", [](const TRadekNalezu &r, int role) { return zaznamy::textSloupce(r.rec.diagnoza, role); }},
          {"osLekarICL", "Oš. lékař", [](const TRadekNalezu &r, int role) { return zaznamy::textSloupce(r.rec.osLekarICL, role); }},
          {"osLekar", "Oš. lékař - jméno", [](const TRadekNalezu &r, int role) { return zaznamy::textSloupce(r.rec.osLekar, role); }}};
}

// The wording with which the shared base page speaks about findings. The error texts come in two
// halves, the first ending with a line break and the second opening with a blank line, which
// leaves room for the reason of the failure between them.
TPopisStranyZaznamu popisNalezu() {
  TPopisStranyZaznamu p;
  p.spojeni = QStringLiteral("nalezy");
  p.druhVzoru = QStringLiteral("zprava");
  p.zpetTitulek = QStringLiteral("Uzavření rozepsané zprávy pacienta");
  p.zpetOtazka = QStringLiteral("Opravdu si přejete uzavřít rozepsanou zprávu bez uložení?");
  p.ulozeniTitulek = QStringLiteral("Uložení lékařské zprávy, nálezu");
  p.ulozeniChyba = QStringLiteral("Při pokusu o uložení lékařské zprávy, nálezu došlo k chybě!\n");
  p.ulozeniNeulozeno = QStringLiteral("\n\nLékařská zpráva, nález nebyl uložen!");
  p.podpisTitulek = QStringLiteral("Digitální podpis lékařské zprávy, nálezu");
  p.podpisOtazka =
      QStringLiteral("Obsah lékařské zprávy, nálezu bude podepsán následujícím digitálním podpisem...\n\n\n");
  p.podpisVyberu = p.podpisTitulek;
  p.podpisStaryFormat = QStringLiteral("Zvolená lékařská zpráva, nález je uložena ve starém formátu (prostý "
                                       "text). Takto uložené lékařské zprávy není možné digitálně podepsat!");
  p.podpisZnovu = QStringLiteral("Pozor, zvolená lékařská zpráva je již digitálně podepsaná.\n\n"
                                 "Skutečně si přejete vytvořit nový digitální podpis?");
  p.podpisChyba = QStringLiteral("Při pokusu o digitální podpis lékařské zprávy, nálezu došlo k chybě!\n");
  p.podpisNepodepsano = QStringLiteral("\n\nLékařská zpráva, nález nebyl digitálně podepsán!");
  return p;
}

// A text that does not parse as hours and minutes gives an empty value. PrevezmiEditor adds the
// result to the day as a fraction, 06:00 being 0.25.
TDateTime casZPole(const QString &text) {
  const QTime t = QTime::fromString(text, QStringLiteral("hh:mm"));
  return t.isValid() ? TDateTime::fromTime(t) : TDateTime();
}

/// Enter on a requester's name that is not a code: the one requester of that name, else the pick.
class FiltrZadatele : public QObject {
public:
  // The watched field is passed as the parent, so the filter is deleted together with it.
  FiltrZadatele(QObject *rodic, std::function<void()> hledej) : QObject(rodic), m_hledej(std::move(hledej)) {}
  // Runs the search in place of the field's own handling of Enter. Returning true ends the event
  // here; an empty text, a numeric code, a read-only field and other keys go on to the normal
  // handling.
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::KeyPress) {
      auto *k = static_cast<QKeyEvent *>(e);
      auto *edit = qobject_cast<QLineEdit *>(o);
      if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && edit && !edit->isReadOnly()) {
        const QString t = edit->text().trimmed();
        // Starts as false for an empty text and stays true while each character is a digit:
        // "12345678" counts as a code, "Novák" starts the search.
        bool cislice = !t.isEmpty();
        for (const QChar c : t)
          cislice = cislice && c.isDigit();
        if (!t.isEmpty() && !cislice) {
          m_hledej();
          return true;
        }
      }
    }
    return QObject::eventFilter(o, e);
  }

private:
  std::function<void()> m_hledej;
};

} // namespace

// The base page gets its texts first, then the controls are built. Later a list row goes through
// ZobrazAktNalez to NaplnEditor, which fills the header and the text. NovyNalez and OpravaNalezu
// fill the same editor and open the edit, and UlozeniNalezu reads it back with PrevezmiEditor.
// While m_uprava is set the editor holds unsaved text, which is why many methods ask it first. The
// object name is also the key of the stored settings, so after a rename they would not be found.
THX_F_DESK10::THX_F_DESK10(QWidget *parent) : TStranaZaznamu(parent, popisNalezu()) {
  setObjectName(QStringLiteral("HX_F_DESK10"));
  vytvorOvladani();
}

THX_F_DESK10::~THX_F_DESK10() = default;

// Builds one of the two headers, the medical one or, with `os`, the nursing one. The fields of the
// other kind stay unset; NaplnEditor and PrevezmiEditor tell the kinds apart by testing Diagnoza
// for null.
THlavickaNalezu THX_F_DESK10::vytvorHlavicku(bool os) {
  THlavickaNalezu h;
  // The prefix keeps the object names of the two headers apart, as in E_Nalez_ICP and
  // E_OsDokum_ICP.
  const QString p = os ? QStringLiteral("E_OsDokum_") : QStringLiteral("E_Nalez_");
  h.panel = new QWidget(this);
  h.panel->setObjectName(os ? QStringLiteral("P_ZahlaviNalez_OsDokum") : QStringLiteral("P_ZahlaviNalez_Nalez"));
  auto *g = new QGridLayout(h.panel);
  g->setContentsMargins(2, 2, 2, 2);
  auto *nadpis = new QLabel(os ? QStringLiteral("Ošetřovatelská zpráva, nález ošetřujícímu lékaři")
                               : QStringLiteral("Lékařská zpráva, nález ošetřujícímu lékaři"),
                            h.panel);
  QFont f = nadpis->font();
  f.setBold(true);
  nadpis->setFont(f);
  g->addWidget(nadpis, 0, 0, 1, 8);
  // Puts the caption in column s and the field in the next one, over `sirka` columns: the doctor's
  // name, with s = 2 and width 3, covers columns 3 to 5. The field comes back in its own type, so
  // the result can go straight into the structure.
  auto pole = [&](auto *w, const QString &jmeno, const QString &popisek, int r, int s, int sirka = 1) {
    w->setObjectName(p + jmeno);
    g->addWidget(new QLabel(popisek, h.panel), r, s);
    g->addWidget(w, r, s + 1, 1, sirka);
    return w;
  };
  h.OsLekarICL = pole(new TVkComboEdit(h.panel), QStringLiteral("OsLekarICL"), QStringLiteral("Oš. lékař - IČL:"), 1, 0);
  h.OsLekar = pole(new TVkEdit(h.panel), QStringLiteral("OsLekar"), QStringLiteral("Jméno:"), 1, 2, 3);
  h.OsLekar->setMaxLength(60);
  h.ICP = pole(new TVkComboEdit(h.panel), QStringLiteral("ICP"), QStringLiteral("IČL/IČP:"), 2, 0);
  // This field and the time carry a mask, so PrevezmiEditor reads them through HodnotaMasky and
  // not through text().
  hx::ui::NastavMasku(h.ICP, u"00000000;0;_");
  h.DatVysetreni = pole(new TVkDateEdit(h.panel), QStringLiteral("DatVysetreni"), QStringLiteral("Dne:"), 2, 2);
  h.CasVysetreni = pole(new TVkMaskEdit(h.panel), QStringLiteral("CasVysetreni"), QStringLiteral("Čas:"), 2, 4);
  hx::ui::NastavMasku(h.CasVysetreni, u"00:00;1;_");
  h.CasVysetreni->setFixedWidth(hx::desk::SirkaPoleCislic(h.CasVysetreni, 5));
  // The width the doctor's name spans beyond the date goes to the time's column, left of which the time
  // stays beside its caption; in the caption's column it had pushed the time to the far end of the name.
  g->setAlignment(h.CasVysetreni, Qt::AlignLeft);
  g->setColumnStretch(5, 1);
  if (!os) {
    h.Diagnoza = pole(new TVkEdit(h.panel), QStringLiteral("Diagnoza"), QStringLiteral("Diagnóza:"), 3, 0, 5);
    h.Diagnoza->setMaxLength(80);
    h.Vysetreni = pole(new TVkEdit(h.panel), QStringLiteral("Vysetreni"), QStringLiteral("Vyšetření:"), 4, 0, 5);
    h.Vysetreni->setMaxLength(80);
  } else {
    h.DatIndikace = pole(new TVkDateEdit(h.panel), QStringLiteral("DatIndikace"), QStringLiteral("Datum indikace:"), 3, 0);
    h.CasovyRozvrhPece =
        pole(new TVkEdit(h.panel), QStringLiteral("CasovyRozvrhPece"), QStringLiteral("Časový rozvrh:"), 4, 0, 5);
    h.CasovyRozvrhPece->setMaxLength(100);
    h.OsetrovatelskyPlan =
        pole(new TVkEdit(h.panel), QStringLiteral("OsetrovatelskyPlan"), QStringLiteral("Ošetřov. plán:"), 5, 0, 5);
    h.OsetrovatelskyPlan->setMaxLength(100);
    g->addWidget(new QLabel(QStringLiteral("Diagnózy:"), h.panel), 6, 0);
    auto *radek = new QHBoxLayout;
    // The names run from Dia01 to Dia08. The order in h.Dia is the order in which NaplnEditor
    // shows the diagnoses and PrevezmiEditor collects them.
    for (int i = 1; i <= 8; ++i) {
      auto *e = new TVkComboEdit(h.panel);
      e->setObjectName(p + QStringLiteral("Dia%1").arg(i, 2, 10, QLatin1Char('0')));
      zaznamy::NastavPoleDiagnozy(e);
      e->setMinimumWidth(60);
      radek->addWidget(e);
      h.Dia << e;
    }
    g->addLayout(radek, 6, 1, 1, 7);
  }
  g->setColumnStretch(7, 1);
  h.OsLekarICL->setMinimumWidth(100);
  h.ICP->setMinimumWidth(100);
  // The handlers copy the pointer of the field. h is a local structure returned by value, so a
  // reference to it would dangle once this method ends.
  connect(h.OsLekarICL, &hx::ui::VkEditSTlacitkem::ButtonClick, this,
          [e = h.OsLekarICL] { hx::ciselniky::VyberKodCisZad_ComboEdit(e); });
  connect(h.ICP, &hx::ui::VkEditSTlacitkem::ButtonClick, this,
          [e = h.ICP] { hx::ciselniky::VyberKodCisLek_ComboEdit(e); });
  h.OsLekarICL->installEventFilter(new FiltrZadatele(h.OsLekarICL, [this, e = h.OsLekarICL] { hledejZadatele(e); }));
  zaznamy::PriVstupu(h.ICP, zaznamy::VyberNulyICP);
  zaznamy::VyberDenPriVstupu(h.DatVysetreni);
  if (h.DatIndikace)
    zaznamy::VyberDenPriVstupu(h.DatIndikace);
  // An empty name is the requester's of the IČL on the document's day, else the doctor's of that code.
  zaznamy::PriVstupu(h.OsLekar, [icl = h.OsLekarICL, den = h.DatVysetreni](QLineEdit *e) {
    // A name already present is left alone, so merely entering the field does not overwrite it,
    // and a read-only field is not filled at all.
    if (e->isReadOnly() || !e->text().trimmed().isEmpty())
      return;
    TRec_CisZad zadatel;
    zadatel.kod_icl = icl->text().trimmed();
    // Both codebooks are asked for the code as of the day of the document, so the day has to be
    // set before either search.
    zadatel.datz = den->Datum().datePart();
    TRec_CisLek lekar;
    lekar.kod_icl = zadatel.kod_icl;
    lekar.datz = zadatel.datz;
    if (zadatel.kod_icl.isEmpty())
      return;
    if (NactiRec_CisZad(zadatel))
      e->setText(zadatel.naz);
    else if (NactiRec_CisLek(lekar))
      e->setText(lekar.naz);
    e->selectAll();
  });
  // textEdited comes from the user's typing and not from setText, so the correction inside does
  // not trigger itself and a loaded diagnosis keeps its case.
  if (h.Diagnoza)
    connect(h.Diagnoza, &QLineEdit::textEdited, h.Diagnoza, [d = h.Diagnoza](const QString &t) {
      // Only a text of exactly one character is raised: typing "j" gives "J", and the letters
      // after it stay as typed. setText moves the cursor to the end, hence the saved position.
      if (t.size() == 1 && t != t.toUpper()) {
        const int k = d->cursorPosition();
        d->setText(t.toUpper());
        d->setCursorPosition(k);
      }
    });
  return h;
}

// The actions come first, because the toolbars, the grid's context menu and the page's menu take
// their pointers. The call of nastavAkceStrany closes the method, when the actions and the grid it
// receives exist.
void THX_F_DESK10::vytvorOvladani() {
  vytvorAkci(this, Act_Nalezy_Oprava, "Act_Nalezy_Oprava", QStringLiteral("Oprava zprávy"),
             QStringLiteral("Oprava zprávy, nálezu"), Qt::Key_F3);
  vytvorAkci(this, Act_Nalezy_Novy, "Act_Nalezy_Novy", QStringLiteral("Nová zpráva"), QStringLiteral("Nová zpráva, nález"),
             Qt::Key_F4);
  vytvorAkci(this, Act_Nalezy_Zrus, "Act_Nalezy_Zrus", QStringLiteral("Zrušení zprávy"),
             QStringLiteral("Zrušení zprávy, nálezu"), Qt::Key_F5);
  vytvorAkci(this, Act_Nalezy_Ulozeni, "Act_Nalezy_Ulozeni", QStringLiteral("Uložení zprávy"),
             QStringLiteral("Uložení zprávy, nálezu"), Qt::Key_F2);
  vytvorAkci(this, Act_Nalezy_Zpet, "Act_Nalezy_Zpet", QStringLiteral("Zpět"),
             QStringLiteral("Zpět bez uložení zprávy, nálezu"), Qt::Key_Escape);
  vytvorAkci(this, Act_Nalezy_DigitalnePodepsat, "Act_Nalezy_DigitalnePodepsat", QStringLiteral("Digitální podpis"),
             QStringLiteral("Digitální podpis zprávy, nálezu"));
  vytvorAkci(this, Act_Nalezy_Tisk, "Act_Nalezy_Tisk", QStringLiteral("Tisk"), QStringLiteral("Tisk zprávy, nálezu"),
             Qt::Key_F9);
  vytvorAkci(this, Act_Nalezy_TiskHeader, "Act_Nalezy_TiskHeader", QStringLiteral("Tisk s hlavičkou"),
             QStringLiteral("Tisk zprávy nálezu s hlavičkou"), QKeySequence(Qt::ALT | Qt::Key_F9));
  vytvorAkci(this, Act_Nalezy_Odeslat, "Act_Nalezy_Odeslat", QStringLiteral("Odeslat"),
             QStringLiteral("Odeslat zprávu žadateli"));
  vytvorAkceVzoru(QStringLiteral("Nalezy"), Act_Nalezy_NacistFrazi, Act_Nalezy_UlozitFrazi, Act_Nalezy_NacistVzor,
                  Act_Nalezy_UlozitVzor, Act_Nalezy_UlozitVychozi);
  vytvorAkci(this, Act_Nalezy_NacistAnamnezu, "Act_Nalezy_NacistAnamnezu", QStringLiteral("Načíst anamnézu"),
             QStringLiteral("Načíst anamnézu"));
  vytvorAkci(this, Act_Nalezy_NacistDekurs, "Act_Nalezy_NacistDekurs", QStringLiteral("Načíst dekurs"),
             QStringLiteral("Načíst dekurs"));
  vytvorAkci(this, Act_Nalezy_Nastaveni, "Act_Nalezy_Nastaveni", QStringLiteral("Nastavení přehledu"),
             QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  vytvorAkci(this, Act_Nalezy_Filtr, "Act_Nalezy_Filtr", QStringLiteral("Nastavení výběru"),
             QStringLiteral("Nastavení výběru"));
  vytvorAkci(this, Act_Nalezy_Typ_Nalez, "Act_Nalezy_Typ_Nalez", QStringLiteral("Lékařská zpráva, nález"), {});
  vytvorAkci(this, Act_Nalezy_Typ_OsDokum, "Act_Nalezy_Typ_OsDokum", QStringLiteral("Ošetřovatelská dokumentace"), {});
  // An action group is exclusive by default, so checking one type unchecks the other.
  auto *typy = new QActionGroup(this);
  for (QAction *a : {Act_Nalezy_Typ_Nalez, Act_Nalezy_Typ_OsDokum}) {
    a->setCheckable(true);
    typy->addAction(a);
  }
  Act_Nalezy_Typ_Nalez->setChecked(true);
  // This is the type the next new document gets. It is kept apart from Akt_TypNalez, the type of
  // the document on show, so switching it does not touch what is displayed. setChecked does not
  // emit triggered, so restoring the setting in nactiNastaveni does not run these handlers.
  connect(Act_Nalezy_Typ_Nalez, &QAction::triggered, this, [this] { Akt_TypDokumentace = kTypNalez; });
  connect(Act_Nalezy_Typ_OsDokum, &QAction::triggered, this, [this] { Akt_TypDokumentace = kTypOsDokum; });

  connect(Act_Nalezy_Oprava, &QAction::triggered, this, &THX_F_DESK10::OpravaNalezu);
  // Both print actions share one method and differ only in the header flag.
  connect(Act_Nalezy_Tisk, &QAction::triggered, this, [this] { TiskNalezu(false); });
  connect(Act_Nalezy_TiskHeader, &QAction::triggered, this, [this] { TiskNalezu(true); });
  connect(Act_Nalezy_Novy, &QAction::triggered, this, &THX_F_DESK10::NovyNalez);
  connect(Act_Nalezy_Zrus, &QAction::triggered, this, &THX_F_DESK10::ZruseniNalezu);
  connect(Act_Nalezy_Ulozeni, &QAction::triggered, this, [this] { UlozeniNalezu(); });
  connect(Act_Nalezy_Zpet, &QAction::triggered, this, [this] { ZpetNalez(); });
  connect(Act_Nalezy_DigitalnePodepsat, &QAction::triggered, this, [this] { PodpisNalezu(); });
  connect(Act_Nalezy_NacistDekurs, &QAction::triggered, this, &THX_F_DESK10::NactiDekurs);
  connect(Act_Nalezy_NacistAnamnezu, &QAction::triggered, this, &THX_F_DESK10::NactiAnamnezu);
  connect(Act_Nalezy_Filtr, &QAction::triggered, this, &THX_F_DESK10::NastaveniVyberu);
  connect(Act_Nalezy_Odeslat, &QAction::triggered, this, &THX_F_DESK10::OdeslaniNalezu);
  connect(Act_Nalezy_Nastaveni, &QAction::triggered, this, &TStranaZaznamu::NastaveniPrehledu);

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  auto *horni = new QToolBar(this);
  horni->setToolButtonStyle(Qt::ToolButtonTextOnly);
  horni->addActions({Act_Nalezy_Oprava, Act_Nalezy_Novy, Act_Nalezy_Zrus});
  horni->addSeparator();
  horni->addActions({Act_Nalezy_NacistFrazi, Act_Nalezy_NacistVzor});
  horni->addSeparator();
  horni->addActions({Act_Nalezy_NacistAnamnezu, Act_Nalezy_NacistDekurs});
  hlavni->addWidget(horni);
  auto *deleni = new QSplitter(Qt::Horizontal, this);
  hlavni->addWidget(deleni, 1);
  S_Prehled = deleni;
  auto *levy = new QWidget(deleni);
  levy->setObjectName(QStringLiteral("P_Prehled"));
  levy->setMinimumWidth(100);
  auto *ll = new QVBoxLayout(levy);
  ll->setContentsMargins(2, 2, 2, 2);
  L_PrehledNalezu = new QLabel(QStringLiteral("Přehled zpráv, nálezů"), levy);
  L_PrehledNalezu->setObjectName(QStringLiteral("L_PrehledNalezu"));
  ll->addWidget(L_PrehledNalezu);
  G_Nalezy = new TVkDBGrid(levy);
  G_Nalezy->setObjectName(QStringLiteral("G_Nalezy"));
  M_Nalezy = new TModelNalezu(sloupceNalezu(), this);
  G_Nalezy->setModel(M_Nalezy);
  G_Nalezy->setItemDelegateForColumn(1, new hx::prohlizece::TKresbaZaskrtnuti(1, G_Nalezy));
  G_Nalezy->setColumnWidth(0, 30);
  G_Nalezy->setColumnWidth(1, 30);
  G_Nalezy->setColumnWidth(2, 80);
  G_Nalezy->setColumnWidth(3, 140);
  // The diagnosis and the two columns of the treating doctor start hidden.
  for (int s = 4; s < 7; ++s)
    G_Nalezy->setColumnHidden(s, true);
  G_Nalezy->setContextMenuPolicy(Qt::ActionsContextMenu);
  G_Nalezy->addActions({Act_Nalezy_Filtr, Act_Nalezy_Nastaveni});
  // The grid gets its selection model from setModel, so this connection has to come after it. When
  // no row is current the handler receives row -1, which ZobrazAktNalez ignores.
  connect(G_Nalezy->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &i) { ZobrazAktNalez(i.row()); });
  ll->addWidget(G_Nalezy, 1);

  auto *pravy = new QWidget(deleni);
  auto *pl = new QVBoxLayout(pravy);
  pl->setContentsMargins(2, 2, 2, 2);
  // Both headers are built once and stay; ZobrazZahlavi later shows one and hides the other. The
  // page starts with the medical one, so the nursing header and the activities are hidden below.
  Nalez = vytvorHlavicku(false);
  OsDokum = vytvorHlavicku(true);
  Nalez.panel->setParent(pravy);
  OsDokum.panel->setParent(pravy);
  pl->addWidget(Nalez.panel);
  pl->addWidget(OsDokum.panel);
  OsDokum.panel->hide();
  auto *text = new QSplitter(Qt::Horizontal, pravy);
  HX_FR_RichView = new THX_F_RichView(text);
  HX_FR_RichView->setObjectName(QStringLiteral("HX_F_DESK10_HX_FR_RichView"));
  P_Ukony = new QWidget(text);
  P_Ukony->setObjectName(QStringLiteral("P_Ukony"));
  auto *ul = new QVBoxLayout(P_Ukony);
  ul->setContentsMargins(0, 0, 0, 0);
  ul->addWidget(new QLabel(QStringLiteral("Aktivita"), P_Ukony));
  LV_OsDokum_Ukony = new QListWidget(P_Ukony);
  LV_OsDokum_Ukony->setObjectName(QStringLiteral("LV_OsDokum_Ukony"));
  ul->addWidget(LV_OsDokum_Ukony, 1);
  P_Ukony->hide();
  text->setStretchFactor(0, 1);
  pl->addWidget(text, 1);
  PanelyPodpisu = new zaznamy::TPanelyPodpisu(pravy);
  pl->addWidget(PanelyPodpisu);
  auto *dolni = new QToolBar(pravy);
  dolni->setToolButtonStyle(Qt::ToolButtonTextOnly);
  dolni->addActions({Act_Nalezy_Zpet, Act_Nalezy_Ulozeni});
  dolni->addSeparator();
  dolni->addAction(Act_Nalezy_DigitalnePodepsat);
  dolni->addSeparator();
  dolni->addActions({Act_Nalezy_Tisk, Act_Nalezy_TiskHeader, Act_Nalezy_Odeslat});
  pl->addWidget(dolni);
  deleni->setStretchFactor(1, 1);
  deleni->setSizes({300, 900});

  PABar_Nalezy = hx::desk::NabidkaStrany(this, QStringLiteral("Zprávy, nálezy"), QStringLiteral("PABar_Nalezy"),
                                         {{Act_Nalezy_Oprava, Act_Nalezy_Novy, Act_Nalezy_Zrus},
                                          {Act_Nalezy_Ulozeni, Act_Nalezy_Zpet},
                                          {Act_Nalezy_Tisk, Act_Nalezy_Odeslat},
                                          {Act_Nalezy_UlozitFrazi, Act_Nalezy_NacistFrazi, Act_Nalezy_UlozitVzor,
                                           Act_Nalezy_NacistVzor, Act_Nalezy_UlozitVychozi},
                                          {Act_Nalezy_NacistAnamnezu, Act_Nalezy_NacistDekurs},
                                          {Act_Nalezy_Nastaveni, Act_Nalezy_Filtr}});
  PABar_Nalezy->addSeparator();
  QMenu *typ = PABar_Nalezy->addMenu(QStringLiteral("Typ dokumentace"));
  typ->addActions({Act_Nalezy_Typ_Nalez, Act_Nalezy_Typ_OsDokum});
  nastavAkceStrany({Act_Nalezy_Oprava, Act_Nalezy_Novy, Act_Nalezy_Zrus, Act_Nalezy_Nastaveni, Act_Nalezy_Filtr},
                   {Act_Nalezy_Ulozeni, Act_Nalezy_Zpet, Act_Nalezy_Tisk}, G_Nalezy,
                   {{Act_Nalezy_Nastaveni, Act_Nalezy_Filtr},
                    {Act_Nalezy_Novy},
                    {Act_Nalezy_Oprava, Act_Nalezy_Zrus, Act_Nalezy_DigitalnePodepsat, Act_Nalezy_Tisk,
                     Act_Nalezy_TiskHeader},
                    {Act_Nalezy_Ulozeni, Act_Nalezy_Zpet, Act_Nalezy_NacistAnamnezu, Act_Nalezy_NacistDekurs}});
}

void THX_F_DESK10::nactiNastaveni() {
  const QString typ = [this] {
    TRec_Params p{objectName(), QStringLiteral("TypDokumentace"), {}};
    return NactiParametr(p) ? p.paramValue : QString();
  }();
  // When nothing is stored yet the default is written, so the parameter exists from then on.
  if (typ.isEmpty())
    zaznamy::UlozHodnotu(objectName(), QStringLiteral("TypDokumentace"), kTypNalez);
  // A stored value other than kTypOsDokum counts as a medical report, so an unknown text cannot
  // become the current type.
  Akt_TypDokumentace = typ == kTypOsDokum ? kTypOsDokum : kTypNalez;
  (Akt_TypDokumentace == kTypOsDokum ? Act_Nalezy_Typ_OsDokum : Act_Nalezy_Typ_Nalez)->setChecked(true);
  HX_F_DESK10_Filtr.NactiParametry(objectName());
  // The activities are not essential for opening the page: a database error leaves their list
  // empty and the loading goes on.
  try {
    m_ukony = NactiUkony(ADO_Spojeni.db());
  } catch (const EHX_Databaze &) {
    m_ukony.clear();
  }
  // Emptied first, so that a repeated load does not double the items.
  LV_OsDokum_Ukony->clear();
  for (const TUkon &u : std::as_const(m_ukony)) {
    auto *i = new QListWidgetItem(u.nazev, LV_OsDokum_Ukony);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(Qt::Unchecked);
    // The id under UserRole is what NaplnEditor ticks the item by and what PrevezmiEditor reads
    // back; the caption is not used for matching.
    i->setData(Qt::UserRole, u.id);
  }
}

void THX_F_DESK10::ulozNastaveni() {
  zaznamy::UlozHodnotu(objectName(), QStringLiteral("TypDokumentace"), Akt_TypDokumentace);
  HX_F_DESK10_Filtr.UlozParametry(objectName());
}

void THX_F_DESK10::obnovPoAktivaci() {
  // During an edit the base page's refresh is skipped and just the header of the edited type is
  // set again.
  if (m_uprava)
    ZobrazZahlavi(Akt_TypNalez);
  else
    TStranaZaznamu::obnovPoAktivaci();
}

void THX_F_DESK10::AktualizaceKarty() {
  NastavRezimPrvku();
  // The id of the finding on show goes along, so that the reload can return to the same row.
  ZobrazNalezy(Akt_Nalez.rec.id);
}

// Without a current row the grid gives row -1, and the upper bound keeps callers from indexing
// past m_radky. They take -1 as nothing to work on.
int THX_F_DESK10::aktualniRadek() const {
  const int r = G_Nalezy->currentIndex().row();
  return r >= 0 && r < m_radky.size() ? r : -1;
}

// Shared by PredctiPacienta and ZobrazNalezy, so that the query sent ahead and the one of the list
// are built alike. The user's filter comes as finished text; the bound values belong to the
// patient's condition alone, in the order patient, workplace.
QString THX_F_DESK10::podminkySeznamu(qint32 pacId, QVariantList &hodnoty) {
  QStringList podminky;
  if (const QString filtr = HX_F_DESK10_Filtr.SestavFiltrSQL(); !filtr.isEmpty())
    podminky << filtr;
  podminky << PodminkaPacienta();
  hodnoty = {pacId, pracoviste()};
  return SpojPodminky(podminky);
}

void THX_F_DESK10::PredctiPacienta(qint32 pacId) {
  if (!HX_F_DM)
    return;
  QVariantList hodnoty;
  const QString podminky = podminkySeznamu(pacId, hodnoty);
  // Only sends the query. ZobrazNalezy hands the same m_predem to NactiNalezy, where the waiting
  // result can be used.
  m_predem.odesli(ADO_Spojeni.db(), SqlNalezu(podminky), hodnoty);
}

// Reloads the list and shows the finding with the given id, or clears the editor when the list is
// empty. Without an open patient nothing is read, so that case also ends with the cleared editor.
void THX_F_DESK10::ZobrazNalezy(qint32 idNaKterem) {
  m_radky.clear();
  bool filtrovano = false;
  if (PacientOtevren() && HX_F_DM) {
    filtrovano = !HX_F_DESK10_Filtr.SestavFiltrSQL().isEmpty();
    QVariantList hodnoty;
    const QString podminky = podminkySeznamu(Pacient().id, hodnoty);
    m_radky = NactiNalezy(ADO_Spojeni.db(), podminky, hodnoty, &m_predem);
  }
  const int radek =
      m_radky.isEmpty() ? -1 : radekZaznamu(m_radky, idNaKterem, [](const TRadekNalezu &r) { return r.rec.id; });
  // The shown document's diagnoses and activities go to the server now, while the list is laid out.
  if (radek >= 0 && !m_uprava)
    m_podrizene.odesli(ADO_Spojeni.db(), m_radky.at(radek).rec.id);
  // Blocks ZobrazAktNalez while the model and the current row change, as each change may signal a
  // new row.
  ProcesNacteni = true;
  M_Nalezy->nastav(m_radky);
  if (!m_radky.isEmpty()) {
    // The finding is shown once, below, whether the list's current row changes or not.
    G_Nalezy->setCurrentIndex(M_Nalezy->index(radek, 2));
    // Has to be lowered before the direct call, which would otherwise return at its first test and
    // leave the previous finding on show.
    ProcesNacteni = false;
    ZobrazAktNalez(radek);
  } else {
    ProcesNacteni = false;
    VycistiNalez();
  }
  L_PrehledNalezu->setText(filtrovano ? QStringLiteral("Přehled zpráv, nálezů (výběr)")
                                      : QStringLiteral("Přehled zpráv, nálezů"));
  // Called last, because which actions are enabled depends on the row that is now current.
  NastavAkce();
}

void THX_F_DESK10::ZobrazAktNalez(int radek) {
  // Row changes during loading or an edit are ignored; in an edit the editor holds unsaved text
  // that a newly shown row would overwrite.
  if (ProcesNacteni || !PacientOtevren() || m_uprava || radek < 0 || radek >= m_radky.size())
    return;
  // The list row carries only the main record, so the diagnoses and activities start empty and are
  // read next, with m_podrizene passed along for the query ZobrazNalezy may have sent ahead.
  Akt_Nalez = TNalez{m_radky.at(radek).rec, {}, {}};
  NactiPodrizene(ADO_Spojeni.db(), Akt_Nalez, &m_podrizene);
  NaplnEditor(Akt_Nalez);
  // The signature is shown against the stored rich text of the row, not against what the editor
  // returns.
  PanelyPodpisu->Zobraz(Akt_Nalez.rec.textNalezRTF, Akt_Nalez.rec.sign, m_radky.at(radek).podpis,
                        QStringLiteral("Obsah lékařské zprávy, nálezu se nepodařilo ověřit!"));
  NastavRezimPrvku();
}

void THX_F_DESK10::ZobrazZahlavi(const QString &typ) {
  // An unknown type changes nothing, neither the header nor Akt_TypNalez. An empty one, as in a
  // cleared finding, counts as a medical report.
  if (typ != kTypNalez && typ != kTypOsDokum && !typ.isEmpty())
    return;
  Akt_TypNalez = typ == kTypOsDokum ? kTypOsDokum : kTypNalez;
  const bool os = Akt_TypNalez == kTypOsDokum;
  Nalez.panel->setVisible(!os);
  OsDokum.panel->setVisible(os);
  P_Ukony->setVisible(os);
}

// Follows Akt_TypNalez, so ZobrazZahlavi has to be called before the fields of a finding of
// another type are touched.
const THlavickaNalezu &THX_F_DESK10::hlavicka() const { return Akt_TypNalez == kTypOsDokum ? OsDokum : Nalez; }

void THX_F_DESK10::NaplnEditor(const TNalez &n) {
  // Comes first because it sets the type by which hlavicka() chooses the panel to fill.
  ZobrazZahlavi(n.rec.typNalez);
  const THlavickaNalezu &h = hlavicka();
  h.OsLekarICL->setText(n.rec.osLekarICL);
  h.OsLekar->setText(n.rec.osLekar);
  h.ICP->setText(n.rec.icp);
  h.DatVysetreni->setDatum(n.rec.datVysetreni.datePart());
  h.CasVysetreni->setText(n.rec.datVysetreni.toTime().toString(QStringLiteral("hh:mm")));
  if (h.Diagnoza) {
    h.Diagnoza->setText(n.rec.diagnoza);
    h.Vysetreni->setText(n.rec.vysetreni);
  } else {
    h.DatIndikace->setDatum(n.rec.datIndikace.datePart());
    h.CasovyRozvrhPece->setText(n.rec.casovyRozvrhPece);
    h.OsetrovatelskyPlan->setText(n.rec.osetrovatelskyPlan);
    // value(i) gives an empty item past the end: with three diagnoses the fields four to eight are
    // emptied and keep nothing of the finding shown before.
    for (int i = 0; i < h.Dia.size(); ++i)
      h.Dia.at(i)->setText(n.diagnozy.Diagnozy.value(i).dia);
    // Every item is set, ticked or not, so no tick remains from another finding.
    for (int i = 0; i < LV_OsDokum_Ukony->count(); ++i) {
      QListWidgetItem *it = LV_OsDokum_Ukony->item(i);
      it->setCheckState(MaUkon(n, it->data(Qt::UserRole).toUuid()) ? Qt::Checked : Qt::Unchecked);
    }
  }
  // The rich text has priority; the plain one serves records that were stored without it.
  if (!n.rec.textNalezRTF.isEmpty())
    HX_FR_RichView->SetContent(n.rec.textNalezRTF);
  else
    HX_FR_RichView->SetContentPlainText(n.rec.textNalez);
}

// Builds a fresh finding from the controls and leaves Akt_Nalez untouched, so a refused save loses
// nothing. What has no control here, such as the signature, stays at its default.
TNalez THX_F_DESK10::PrevezmiEditor() const {
  TNalez n;
  const THlavickaNalezu &h = hlavicka();
  // A new finding has id 0. Akt_Nalez may still hold the one shown before, so its id must not be
  // used then.
  n.rec.id = m_novy ? 0 : Akt_Nalez.rec.id;
  n.rec.typNalez = Akt_TypNalez;
  n.rec.osLekarICL = h.OsLekarICL->text().trimmed();
  n.rec.osLekar = h.OsLekar->text().trimmed();
  n.rec.icp = hx::ui::HodnotaMasky(h.ICP);
  const TDateTime den = h.DatVysetreni->Datum().datePart();
  // Day and time are joined as days with a fraction: a day with 18:00 gets 0.75 added. Without a
  // day the whole value is empty, even when a time was typed.
  n.rec.datVysetreni = den.isNull() ? TDateTime() : TDateTime(den.days() + casZPole(hx::ui::HodnotaMasky(h.CasVysetreni)).days());
  if (h.Diagnoza) {
    n.rec.diagnoza = h.Diagnoza->text().trimmed();
    n.rec.vysetreni = h.Vysetreni->text().trimmed();
  } else {
    n.rec.datIndikace = h.DatIndikace->Datum().datePart();
    n.rec.casovyRozvrhPece = h.CasovyRozvrhPece->text().trimmed();
    n.rec.osetrovatelskyPlan = h.OsetrovatelskyPlan->text().trimmed();
    // Empty fields are skipped, so codes in the first and third field are handed over one right
    // after the other.
    for (TVkComboEdit *e : h.Dia)
      if (!e->text().trimmed().isEmpty())
        PridejDiagnozu(n, e->text().trimmed());
    for (int i = 0; i < LV_OsDokum_Ukony->count(); ++i)
      if (LV_OsDokum_Ukony->item(i)->checkState() == Qt::Checked)
        PridejUkon(n, LV_OsDokum_Ukony->item(i)->data(Qt::UserRole).toUuid());
  }
  // Only the rich content is taken from the editor; textNalez is left empty here.
  n.rec.textNalezRTF = HX_FR_RichView->GetContent();
  return n;
}

void THX_F_DESK10::NastavAkce() {
  // Sending needs a saved finding on show, a user with elKom set and an installed sending
  // function; if one of them is missing the action stays disabled. The base page settles the other
  // actions.
  Act_Nalezy_Odeslat->setEnabled(PacientOtevren() && !m_uprava && maZaznam() && HX_F_DM &&
                                  HX_F_DM->Rec_Akt_Uzivatel.elKom && odeslaniNalezu().odeslatZpravu);
  TStranaZaznamu::NastavAkce();
}

QString THX_F_DESK10::nazevVzoru(bool) const { return hlavicka().Vysetreni->text().trimmed(); }

void THX_F_DESK10::vlozVzor(const TRec_Vzory &v) {
  if (TVkEdit *e = hlavicka().Vysetreni; e->text().trimmed().isEmpty())
    e->setText(v.nazev);
  TStranaZaznamu::vlozVzor(v);
}

void THX_F_DESK10::OdeslaniNalezu() {
  const int radek = aktualniRadek();
  // Id 0 stands for a finding that is not stored, and such a one is not sent.
  if (radek >= 0 && m_radky.at(radek).rec.id != 0)
    OdesliNalez(m_radky.at(radek).rec);
}

void THX_F_DESK10::OdesliNalez(const TRec_Nalezy &rec) {
  // The function is installed from outside and may be absent; then nothing happens. The action and
  // the offer after a save both come through here.
  if (const auto &odeslat = odeslaniNalezu().odeslatZpravu)
    odeslat(Pacient(), rec);
}

void THX_F_DESK10::NastaveniVyberu() {
  if (m_uprava)
    return;
  auto *dialog = new THX_F_DESK101(this);
  // The dialog works on the page's own filter. Only a confirmed choice reloads the list, staying
  // on the finding shown before where possible.
  const bool ok = dialog->FiltrNalezy(HX_F_DESK10_Filtr);
  dialog->deleteLater();
  if (!ok)
    return;
  ZobrazNalezy(Akt_Nalez.rec.id);
  G_Nalezy->setFocus();
}

bool THX_F_DESK10::TiskNalezu(bool hlavicka) {
  const int radek = aktualniRadek();
  if (radek < 0 || !HX_F_DM)
    return false;
  const TRec_Nalezy &akt = m_radky.at(radek).rec;
  hx::desk::tisk::THX_F_DESK102_Nastaveni n = hx::desk::tisk::VychoziNastaveniNalezu();
  QString chyba;
  // Created before the connection is opened, so the printing connection is closed on every way
  // out: success, a cancelled dialog, nothing to print or an exception.
  const auto zavri = qScopeGuard([this] { HX_F_DM->UkonciSpojeniForm(ADO_SpojeniTisk); });
  try {
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniTisk);
    const QSqlDatabase db = ADO_SpojeniTisk.db();
    TRozsahTiskuNalezu rozsah;
    // No proposed range means there is nothing to print; like a cancelled dialog, this ends
    // without a message.
    if (!NavrhRozsahuTisku(db, akt, rozsah))
      return false;
    // The proposal only prefills the dialog, which receives n and may change it before printing.
    n.TypNalez = rozsah.typNalez;
    n.DatOd = rozsah.datOd;
    n.DatDo = rozsah.datDo;
    n.Hlavicka = hlavicka;
    auto *dialog = new THX_F_DESK102(this);
    const bool potvrzeno = dialog->ZadejParametry(n);
    dialog->deleteLater();
    if (!potvrzeno)
      return false;
    // A failed print falls through to the message below with its reason in `chyba`, the same place
    // where a database error ends.
    if (hx::desk::tisk::TiskniNalezy(db, Pacient(), pracoviste(), akt.id, n, chyba))
      return true;
  } catch (const EHX_Databaze &e) {
    chyba = e.zprava();
  }
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Tisk lékařské zprávy, nálezu"),
                              QStringLiteral("Při pokusu o tisk lékařské zprávy, nálezu došlo k chybě!\n") + chyba});
  return false;
}

void THX_F_DESK10::NastavRezimPrvku() {
  const bool pacient = PacientOtevren();
  const bool uprava = pacient && m_uprava;
  // The list is locked during an edit, so the current row cannot move away from the finding being
  // edited.
  G_Nalezy->setEnabled(!uprava);
  // Both headers are set, although one is hidden, because the next finding may switch to the
  // other. The fields are found by class, so one added to a panel is covered as well. Read-only
  // fields still let the text be selected and copied.
  for (const THlavickaNalezu *h : {&Nalez, &OsDokum}) {
    h->panel->setEnabled(pacient);
    for (QLineEdit *e : h->panel->findChildren<QLineEdit *>())
      e->setReadOnly(!uprava);
    for (QAbstractSpinBox *e : h->panel->findChildren<QAbstractSpinBox *>())
      e->setReadOnly(!uprava);
    h->CasVysetreni->setEnabled(uprava);
  }
  LV_OsDokum_Ukony->setEnabled(uprava);
  HX_FR_RichView->setEnabled(pacient);
  HX_FR_RichView->RichViewEdit->setReadOnly(!uprava);
}

void THX_F_DESK10::VycistiNalez() {
  Akt_Nalez = TNalez{};
  // The empty type of a blank finding brings the medical header back, and its empty values clear
  // that header's fields and the text.
  NaplnEditor(Akt_Nalez);
  PanelyPodpisu->Skryj();
}

// Prepares the new finding in a local variable and puts it into the editor. Nothing is written to
// the database until UlozeniNalezu, and Akt_Nalez keeps the finding shown before.
void THX_F_DESK10::NovyNalez() {
  if (!PacientOtevren() || m_uprava || !HX_F_DM)
    return;
  zahajNovy();
  TNalez n;
  n.rec.typNalez = Akt_TypDokumentace;
  const TRec_KartotekaEvidence karta = KartaPacienta();
  n.rec.osLekarICL = karta.osLekarICL;
  n.rec.osLekar = karta.osLekar;
  n.rec.icp = HX_F_DM->Rec_Param_DokPoj.ICP;
  if (n.rec.typNalez == kTypOsDokum) {
    TNalez posledni;
    // A nursing document continues the last one of the patient at this workplace: indication,
    // schedule, plan, text, diagnoses and activities are carried over. When there is none it
    // starts blank.
    if (NactiPosledniNalez(ADO_Spojeni.db(), Pacient().id, pracoviste(), kTypOsDokum, posledni)) {
      // The card has priority. The last document supplies the code and the name together, and only
      // when the card has neither, so the two always come from one source.
      if (n.rec.osLekarICL.isEmpty() && n.rec.osLekar.isEmpty()) {
        n.rec.osLekarICL = posledni.rec.osLekarICL;
        n.rec.osLekar = posledni.rec.osLekar;
      }
      n.rec.datIndikace = posledni.rec.datIndikace;
      n.rec.casovyRozvrhPece = posledni.rec.casovyRozvrhPece;
      n.rec.osetrovatelskyPlan = posledni.rec.osetrovatelskyPlan;
      n.rec.textNalez = posledni.rec.textNalez;
      n.rec.textNalezRTF = posledni.rec.textNalezRTF;
      n.diagnozy = posledni.diagnozy;
      n.ukony = posledni.ukony;
    }
    // A nursing document is dated to the last day of the current period, while a medical report
    // gets the present moment.
    n.rec.datVysetreni = PosledniDenObdobi(HX_F_DM->Rec_Akt_Obdobi.rok, HX_F_DM->Rec_Akt_Obdobi.mesic);
  } else {
    n.rec.datVysetreni = TDateTime::now();
  }
  // The default text is for an empty document; a text carried over from the last one is kept.
  if (n.rec.textNalez.isEmpty() && n.rec.textNalezRTF.isEmpty())
    vychoziText(n.rec.textNalezRTF, n.rec.textNalez, QStringLiteral("Závěr:\t\r\n"), &n.rec.vysetreni);
  // The default activities are added only when none were carried over. In a medical report they
  // have no effect on the save, because PrevezmiEditor collects activities only for the nursing
  // header.
  if (n.ukony.Pocet == 0)
    for (const TUkon &u : std::as_const(m_ukony))
      if (u.vychozi)
        PridejUkon(n, u.id);
  ZobrazZahlavi(n.rec.typNalez);
  zacniUpravu();
  NaplnEditor(n);
  // A new finding has no signature, so the panel of the one shown before must not stay visible.
  PanelyPodpisu->Skryj();
  hlavicka().OsLekarICL->setFocus();
}

void THX_F_DESK10::OpravaNalezu() {
  const int radek = aktualniRadek();
  if (radek < 0 || m_uprava || !HX_F_DM)
    return;
  const TRec_Nalezy rec = m_radky.at(radek).rec;
  // One test serves both the row of the list and the locked row. A finding that carries a
  // signature, or is older than the allowed days back, is refused with a message.
  const auto lzeOpravit = [this](const TRec_Nalezy &r) {
    const QString titulek = QStringLiteral("Oprava lékařské zprávy, nálezu");
    if (!r.sign.trimmed().isEmpty()) {
      hx::ui::informace(this, titulek,
                        QStringLiteral("Lékařská zpráva, nález je opatřena digitálním podpisem, nelze již opravovat!"));
      return false;
    }
    if (zaznamy::JePredToleranciVzad(r.datVysetreni, HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad)) {
      hx::ui::informace(this, titulek, QStringLiteral("Lékařská zpráva, nález z jiných dnů nelze opravovat!"));
      return false;
    }
    return true;
  };
  if (!lzeOpravit(rec))
    return;
  TNalez n;
  // Reads the row again under the lock into n.rec. When the lock is not obtained, the list is
  // reloaded and no edit begins.
  if (!zamkniKOprave([&](hx::data::ZamekRadku &z, const QSqlDatabase &db) { return ZamkniNalez(z, db, rec.id, n.rec); })) {
    zobrazAZaostri(rec.id);
    return;
  }
  // The list may be older than the row: a finding signed elsewhere meanwhile is refused as it stands now, or the
  // save would drop its signature.
  if (!lzeOpravit(n.rec)) {
    // The lock is already held at this point, so the edit has to be ended before the list is shown
    // again.
    ukonciUpravu();
    zobrazAZaostri(rec.id);
    return;
  }
  // Read through the connection that holds the lock, not the one of the list, so the record and
  // its diagnoses and activities are seen by the same connection.
  NactiPodrizene(ADO_SpojeniUpdate.db(), n);
  // UlozeniNalezu takes the id of the saved row from Akt_Nalez, so it has to be the locked
  // finding.
  Akt_Nalez = n;
  zacniUpravu();
  NaplnEditor(n);
  HX_FR_RichView->RichViewEdit->setFocus();
}

void THX_F_DESK10::ZruseniNalezu() {
  const int radek = aktualniRadek();
  if (radek < 0 || m_uprava || !HX_F_DM)
    return;
  const qint32 id = m_radky.at(radek).rec.id;
  // Unless the row is deleted, the list comes back to the same finding.
  qint32 naKterem = id;
  const QSqlDatabase db = otevriSpojeniZmen();
  const QString titulek = QStringLiteral("Zrušení lékařské zprávy, nálezu");
  const QString oznacit = QStringLiteral("\r\rPřejete si vybranou zprávu, nález označit za neplatnou?");
  // The lock's transaction ends on every path: a database error rolls it back and releases the row.
  try {
    hx::data::ZamekRadku zamek(db);
    TRec_Nalezy rec;
    if (!ZamkniNalez(zamek, db, id, rec)) {
      HX_F_DM->ZobrazInfZamceno();
    } else {
      Akt_Nalez = TNalez{rec, {}, {}};
      // Decided from the row just read under the lock, not from the list. Depending on age and
      // signature the finding is deleted or only marked as invalid, each after its own question
      // with No as the default.
      const TZruseni z = ZpusobZruseni(rec, HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad);
      if (z == TZruseni::Smazat) {
        if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                        QStringLiteral("Opravdu si přejete zrušit vybranou lékařskou zprávu, nález?"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
          SmazNalez(db, id);
          // The next row becomes current: with ids 5, 7 and 9, deleting 7 moves to 9, and deleting
          // 9 passes 0.
          naKterem = radek + 1 < m_radky.size() ? m_radky.at(radek + 1).rec.id : 0;
          // Cleared so that nothing keeps referring to the deleted row.
          Akt_Nalez = TNalez{};
        }
      } else {
        const QString text =
            (z == TZruseni::NeplatnyStary
                 ? QStringLiteral("Lékařská zpráva, nález z předcházejícího období nelze zrušit!")
                 : QStringLiteral("Lékařská zpráva, nález je opatřena digitálním podpisem, nelze zrušit!")) +
            oznacit;
        if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, text, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::No}) == QMessageBox::Yes)
          OznacNeplatny(db, id);
      }
      // Reached also after the answer No; then it only ends the lock, as nothing was changed.
      zamek.potvrd();
    }
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek,
                                QStringLiteral("Při pokusu o zrušení lékařské zprávy, nálezu došlo k chybě!\n") +
                                    e.zprava() + QStringLiteral("\n\nLékařská zpráva, nález nebyl zrušen!")});
  }
  // Runs after each outcome, a failed or refused one included, so the list shows the current state
  // of the database.
  poZmene(naKterem);
}

bool THX_F_DESK10::UlozeniNalezu() {
  if (!lzeUlozit())
    return false;
  TNalez n = PrevezmiEditor();
  // The base page receives the result of the check, the text to sign, the write and a way to lock
  // the row again. When it reports failure the method stops here and the edit stays open with its
  // text.
  if (!zapisUpravu(
          KontrolaNalezu(n.rec, HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVpred), n.rec.textNalezRTF,
          [&](const QSqlDatabase &db, const QString &podpis) {
            // n is captured by reference, so what the write sets in it reaches Akt_Nalez below,
            // whose id selects the row afterwards.
            ZapisNalez(db, n, Pacient(), pracoviste(), HX_F_DM->Rec_Akt_Uzivatel.UserName, podpis);
          },
          [this](hx::data::ZamekRadku &z, const QSqlDatabase &db) {
            TRec_Nalezy zamceny;
            ZamkniNalez(z, db, Akt_Nalez.rec.id, zamceny);
          }))
    return false;
  Akt_Nalez = n;
  ukonciUpravu();
  // The offer comes after the edit has ended, so a refused or failed sending cannot affect the
  // stored finding. It appears only with an installed sending function and a requester for whom
  // NabidnoutOdeslani agrees.
  if (odeslaniNalezu().odeslatZpravu && NabidnoutOdeslani(Akt_Nalez.rec, HX_F_DM->Rec_Akt_Uzivatel.elKom) &&
      hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Elektronické odeslání lékařské zprávy, nálezu"),
                                  QStringLiteral("Uvedený žadatel upřednostňuje elektronickou komunikaci.\n\nPřejete si "
                                                 "elektronicky odeslat lékařskou zprávu, nález?"),
                                  QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes)
    OdesliNalez(Akt_Nalez.rec);
  zobrazAZaostri(Akt_Nalez.rec.id);
  return true;
}

bool THX_F_DESK10::PodpisNalezu() {
  if (!hx::crypto::ZjistiDostupnostCAPICOM(true) || !HX_F_DM)
    return false;
  const int radek = aktualniRadek();
  if (radek < 0)
    return false;
  // A copy, because the callbacks below still need the id while the row in the list may be
  // replaced.
  const TRec_Nalezy aktualni = m_radky.at(radek).rec;
  return podepisUlozeny(
      aktualni.id, aktualni.UserName,
      [&](hx::data::ZamekRadku &z, const QSqlDatabase &db, TPodepisovany &p) {
        // What gets signed is the row read again under the lock, not the copy in the list. False
        // passes on that the row could not be locked.
        TRec_Nalezy rec;
        if (!ZamkniNalez(z, db, aktualni.id, rec))
          return false;
        // The plain text and the present signature go along, so that the caller can recognise a
        // finding in the old format or one already signed.
        p = {rec.textNalezRTF, rec.textNalez, rec.sign};
        return true;
      },
      [&](const QSqlDatabase &db, const QString &podpis) { UlozPodpis(db, aktualni.id, podpis); });
}

void THX_F_DESK10::hledejZadatele(TVkComboEdit *e) {
  // The typed text is a bound parameter of the search, never part of the statement.
  QList<QString> kody;
  try {
    // Two rows are enough to tell a single match from several. "distinct" makes repeated entries
    // of one code count once, and the text matches the beginning of the name regardless of case.
    QSqlQuery q = hx::data::spust(ADO_Spojeni.db(),
                                  QStringLiteral("select distinct kod_icl from CisZadatele where naz ilike ? || '%' "
                                                 "limit 2"),
                                  {e->text().trimmed()});
    while (q.next())
      kody << q.value(0).toString();
  } catch (const EHX_Databaze &) {
    // A failed search is treated like no match and leads to the pick below.
    kody.clear();
  }
  if (kody.size() == 1) {
    e->setText(kody.first());
    return;
  }
  // The pick opens only after the handling of the pressed key has finished. With the field as
  // context, the call is dropped if the field is deleted in the meantime.
  QTimer::singleShot(1, e, [e] { hx::ciselniky::VyberKodCisZad_ComboEdit(e); });
}

void THX_F_DESK10::NactiDekurs() { vlozTextDne(&hx::desk::TRozhraniDesky::NactiTextDekursu); }

void THX_F_DESK10::NactiAnamnezu() { vlozTextDne(&hx::desk::TRozhraniDesky::NactiTextAnamnezy); }

// The record type is given by the pointer to the desk's method, so both actions share the
// insertion. The day is the one in the header on show, and without a desk or a text for it the
// editor stays unchanged.
void THX_F_DESK10::vlozTextDne(bool (hx::desk::TRozhraniDesky::*nacti)(TDateTime, QString &, bool &)) {
  hx::desk::TRozhraniDesky *desk = Deska();
  QString text;
  bool plain = false;
  if (!desk || !(desk->*nacti)(hlavicka().DatVysetreni->Datum(), text, plain))
    return;
  if (plain) {
    // Plain text is added at the end of the document through a separate cursor, so the user's own
    // cursor position does not decide where it goes.
    QTextCursor c(HX_FR_RichView->RichViewEdit->document());
    c.movePosition(QTextCursor::End);
    c.insertText(text);
  } else {
    VlozRTFDoEditoru(text, HX_FR_RichView->RichViewEdit, true);
  }
}
