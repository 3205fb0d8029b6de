// The lab import window and its automatic import.
#include "comm/lab/HX_U_LABI01.h"

#include "comm/lab/HX_U_LABI02.h"
#include "comm/lab/HX_U_LABI03.h"
#include "comm/lab/HX_U_LABI04.h"
#include "comm/lab/HX_U_LABI05.h"
#include "comm/lab/HX_U_LABI07.h"
#include "comm/lab/cteni_souboru.h"
#include "core/data/HX_U_DM.h"
#include "core/data/ParametryImpXML.h"
#include "core/data/parametry_formularu.h"
#include "core/session/HX_LOGAPP.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <memory>
#include <optional>

// Imports files of laboratory results in batches, started by hand or by a timer, and lists the
// outcome in a table. ImportDavky collects the file list and hands it to ImportSouboru, which
// reads each file and passes it to the import window of its type with a shared context of
// connection, settings, counts and a callback for rows. pridejRadek keeps the table and MD_Zpravy
// in step, and stavKarty relies on that to decide whether the patient's card can be opened.
// NastavCasovac ends each batch and settings change by clearing the automatic flag and restarting
// the timer.
HX_FORMULAR(THX_F_LABI01, HX_F_LABI01)

namespace {

const QString Titulek = QStringLiteral("Import výsledků vyšetření");

// False both when there is no settings document and when the parameters cannot be read from it;
// the check comes first, so the document is not touched when absent.
bool nactiNastaveni(TParametryImpXML &p) {
  return hx::data::nastaveni::jeDokument() && p.NactiParametry(hx::data::nastaveni::dokument().documentElement());
}

// Without a settings document nothing is stored and nothing is reported. A QDomElement is a handle
// to a shared node, so what is written through koren lands in the document itself.
void ulozNastaveni(const TParametryImpXML &p) {
  if (!hx::data::nastaveni::jeDokument())
    return;
  QDomElement koren = hx::data::nastaveni::dokument().documentElement();
  p.UlozParametry(koren);
}

// A parameter that cannot be read gives an empty string, which the constructor takes as automatic
// mode off and an interval of 0.
QString parametr(const QString &nazev) {
  TRec_Params p{QStringLiteral("HX_F_LABI01"), nazev, {}};
  return NactiParametr(p) ? p.paramValue : QString();
}

} // namespace

// Returns a reference to the one static handler, so assigning to it replaces the way cards are
// opened for every window of this class. The default looks up the session's hook at each call and
// does nothing when none is set.
std::function<void(qint32)> &THX_F_LABI01::otevreniKarty() {
  static std::function<void(qint32)> h = [](qint32 pacId) {
    if (const auto &karta = hx::session::vstupyOken().kartaPacienta)
      karta(pacId);
  };
  return h;
}

// The stored mode and interval are put into the fields before their signals are connected, and the
// timer is set last, when everything it depends on is ready.
THX_F_LABI01::THX_F_LABI01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_LABI01"));
  setFormCaption(Titulek);
  // Qt deletes the window after it closes, so a pointer to it must not be used past that point.
  setAttribute(Qt::WA_DeleteOnClose);
  setFormStyle(fsMDIChild);
  ParametryImpXML = new TParametryImpXML(this);
  nactiNastaveni(*ParametryImpXML);

  auto akce = [this](const char *nazev, const QString &text) {
    auto *a = new QAction(text, this);
    a->setObjectName(QLatin1String(nazev));
    // Adding the action to the window as well makes its shortcut work regardless of the menu, as
    // Escape does for Act_Konec.
    addAction(a);
    return a;
  };
  Act_ImportDleNastaveni = akce("Act_ImportDleNastaveni", QStringLiteral("&Import dle nastavení"));
  Act_ImportZeSlozky = akce("Act_ImportZeSlozky", QStringLiteral("I&mport ze složky"));
  Act_ImportAutomaticky =
      akce("Act_ImportAutomaticky", QStringLiteral("Im&portovat automaticky v nastaveném časovém intervalu"));
  Act_ImportAutomaticky->setCheckable(true);
  Act_NastaveniImportu = akce("Act_NastaveniImportu", QStringLiteral("&Nastavení importu"));
  Act_Konec = akce("Act_Konec", QStringLiteral("&Konec"));
  Act_Konec->setShortcut(Qt::Key_Escape);
  Act_KartaPacienta = akce("Act_KartaPacienta", QStringLiteral("Karta pacienta"));

  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  auto *menu = new QMenuBar(this);
  QMenu *m = menu->addMenu(QStringLiteral("&Výsledky vyšetření"));
  m->addAction(Act_ImportDleNastaveni);
  m->addAction(Act_ImportZeSlozky);
  m->addSeparator();
  m->addAction(Act_ImportAutomaticky);
  m->addSeparator();
  m->addAction(Act_NastaveniImportu);
  m->addSeparator();
  m->addAction(Act_Konec);
  l->setMenuBar(menu);
  auto *nastroje = new QToolBar(this);
  nastroje->setToolButtonStyle(Qt::ToolButtonTextOnly);
  nastroje->addAction(Act_NastaveniImportu);
  nastroje->addAction(Act_ImportDleNastaveni);
  nastroje->addAction(Act_ImportZeSlozky);
  l->addWidget(nastroje);
  auto *panel = new QHBoxLayout;
  panel->setContentsMargins(6, 0, 6, 0);
  CB_Automat = new QCheckBox(QStringLiteral("Importovat automaticky v nastaveném časovém intervalu"), this);
  CB_Automat->setObjectName(QStringLiteral("CB_Automat"));
  panel->addWidget(CB_Automat);
  panel->addSpacing(16);
  panel->addWidget(new QLabel(QStringLiteral("Časový interval (minuty):"), this));
  SE_Interval = new QSpinBox(this);
  SE_Interval->setObjectName(QStringLiteral("SE_Interval"));
  // The upper bound of 1440 minutes is one whole day.
  SE_Interval->setRange(1, 1440);
  panel->addWidget(SE_Interval);
  panel->addStretch();
  l->addLayout(panel);
  G_Zpravy = new QTableWidget(0, 4, this);
  G_Zpravy->setObjectName(QStringLiteral("G_Zpravy"));
  G_Zpravy->setHorizontalHeaderLabels(
      {QStringLiteral("Soubor"), QStringLiteral("Pacient"), QStringLiteral("Rod. čís."), QStringLiteral("Poznámka")});
  G_Zpravy->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  G_Zpravy->horizontalHeader()->setStretchLastSection(true);
  G_Zpravy->setColumnWidth(0, 260);
  G_Zpravy->setColumnWidth(1, 200);
  G_Zpravy->setColumnWidth(2, 100);
  G_Zpravy->verticalHeader()->hide();
  G_Zpravy->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Zpravy->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Zpravy->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Zpravy->setWordWrap(true);
  G_Zpravy->setTextElideMode(Qt::ElideNone);
  // A wider or narrower note column wraps its texts anew.
  connect(G_Zpravy->horizontalHeader(), &QHeaderView::sectionResized, G_Zpravy,
          [this] { G_Zpravy->resizeRowsToContents(); });
  // With this policy the right-click menu consists of the table's own actions, which is why the
  // card action is added to the table.
  G_Zpravy->setContextMenuPolicy(Qt::ActionsContextMenu);
  G_Zpravy->addAction(Act_KartaPacienta);
  l->addWidget(G_Zpravy, 1);
  T_Automat = new QTimer(this);
  T_Automat->setObjectName(QStringLiteral("T_Automat"));

  // The automatic mode and its interval survive closing and the next login ("-1" is true).
  RezimAutomat = parametr(QStringLiteral("Automaticky_Rezim")) == QLatin1String("-1");
  // A missing or unreadable interval becomes 0. The spin box then shows 1, its minimum, while the
  // member stays 0 and NastavCasovac leaves the timer stopped until the mode is switched or the
  // value changed.
  AutomatCasovyInterval = parametr(QStringLiteral("Automat_Casovy_Interval")).toInt();
  plneniPoli = true;
  Act_ImportAutomaticky->setChecked(RezimAutomat);
  CB_Automat->setChecked(RezimAutomat);
  SE_Interval->setValue(qMax(1, AutomatCasovyInterval));
  SE_Interval->setEnabled(RezimAutomat);
  plneniPoli = false;

  connect(Act_ImportDleNastaveni, &QAction::triggered, this, [this] { ImportDavky(false); });
  connect(Act_ImportZeSlozky, &QAction::triggered, this, [this] { ImportDavky(true); });
  // Shared by the menu action and the check box, which mirror each other. Ticking the box sets the
  // action, whose own toggled signal calls this again; plneniPoli makes that inner call return at
  // once, so the mode is taken over and the timer restarted just once.
  const auto prepni = [this](bool zapnuto) {
    if (plneniPoli)
      return;
    plneniPoli = true;
    Act_ImportAutomaticky->setChecked(zapnuto);
    CB_Automat->setChecked(zapnuto);
    SE_Interval->setEnabled(zapnuto);
    plneniPoli = false;
    RezimAutomat = zapnuto;
    AutomatCasovyInterval = SE_Interval->value();
    NastavCasovac();
  };
  connect(Act_ImportAutomaticky, &QAction::toggled, this, prepni);
  connect(CB_Automat, &QCheckBox::toggled, this, prepni);
  // Each change restarts the timer, so the new interval counts from the last change and not from
  // the previous import.
  connect(SE_Interval, &QSpinBox::valueChanged, this, [this](int v) {
    if (plneniPoli)
      return;
    AutomatCasovyInterval = v;
    NastavCasovac();
  });
  connect(Act_NastaveniImportu, &QAction::triggered, this, [this] { NastaveniImportu(); });
  connect(Act_Konec, &QAction::triggered, this, [this] { Zavri(); });
  connect(Act_KartaPacienta, &QAction::triggered, this, [this] {
    const int r = G_Zpravy->currentRow();
    // A pacId of 0 marks a row with no patient to open, such as that of a file which could not be
    // read.
    if (r < 0 || r >= MD_Zpravy.size() || MD_Zpravy.at(r).pacId == 0)
      return;
    Act_KartaPacienta->setEnabled(false);
    // The window stays disabled until the card handler returns; stavKarty then works out the
    // action's state afresh from the current row.
    setEnabled(false);
    otevreniKarty()(MD_Zpravy.at(r).pacId);
    setEnabled(true);
    stavKarty();
  });
  connect(G_Zpravy, &QTableWidget::currentCellChanged, this, [this] { stavKarty(); });
  connect(T_Automat, &QTimer::timeout, this, [this] {
    // Must be set before the call, because ImportDavky reads it at its start to tell a timed batch
    // from one started by hand. NastavCasovac clears it again at the end.
    AutomatickyImport = true;
    ImportDavky(false);
  });
  stavKarty();
  resize(900, 520);
  NastavCasovac();
}

THX_F_LABI01::~THX_F_LABI01() = default;

// Stores the mode and interval in the form the constructor reads back, "-1" for on and "0" for
// off. The timer stops first, so no batch starts while the window is closing.
void THX_F_LABI01::FormClose() {
  T_Automat->stop();
  UlozParametr({QStringLiteral("HX_F_LABI01"), QStringLiteral("Automaticky_Rezim"),
                RezimAutomat ? QStringLiteral("-1") : QStringLiteral("0")});
  UlozParametr({QStringLiteral("HX_F_LABI01"), QStringLiteral("Automat_Casovy_Interval"),
                QString::number(AutomatCasovyInterval)});
  TVkForm::FormClose();
}

// Without the update right the window closes before it is shown. A window created automatically
// stops after showing itself and never asks for settings; one opened by the user explains that
// they are missing, offers the settings dialog and closes if that is not confirmed.
void THX_F_LABI01::Import() {
  if (!hx::session::MaPravo(QStringLiteral("LABIMP"), OpravneniAktualizace, Titulek)) {
    close();
    return;
  }
  ZobrazMDI();
  if (automatickyVytvorenyFormular)
    return;
  if (!nactiNastaveni(*ParametryImpXML)) {
    hx::ui::informace(this, QStringLiteral("Nastavení parametrů importu laboratorních výsledků"),
                      QStringLiteral("Parametry importu laboratorních výsledků nebyly nalezeny.\n\n"
                                     "Proveďte nastavení a poté pokračujte v importu."));
    if (!NastaveniImportu())
      close();
  }
}

// The flag has to be set first, as Import reads it to skip the question about missing settings.
void THX_F_LABI01::AutoCreateForm() {
  automatickyVytvorenyFormular = true;
  Import();
}

// The one place that starts the timer. It always restarts from zero: 15 minutes give 900000 ms,
// and the largest value of the spin box, 1440, gives 86400000 ms, which still fits an int. An
// interval of 0 is never started, since a zero QTimer would fire continuously.
void THX_F_LABI01::NastavCasovac() {
  AutomatickyImport = false;
  T_Automat->stop();
  T_Automat->setInterval(AutomatCasovyInterval * 60000);
  if (RezimAutomat && AutomatCasovyInterval > 0)
    T_Automat->start();
}

// The timer rests while the dialog is open, so no timed batch is started from settings being
// edited. Import uses the result to decide whether the window stays open.
bool THX_F_LABI01::NastaveniImportu() {
  T_Automat->stop();
  THX_F_LABI03 dialog(this);
  const bool ok = dialog.NastaveniParametruImportu(ParametryImpXML);
  NastavCasovac();
  return ok;
}

// Runs one batch from choosing the files to the closing message. The folder is asked for when
// zeSlozky is true, or when the user starts the batch by the settings and VzdyVybiratSlozku is on;
// a timed batch never asks. The timer stops on entry and is set again at the end, so the next
// interval counts from the end of the batch.
void THX_F_LABI01::ImportDavky(bool zeSlozky) {
  T_Automat->stop();
  const bool automaticky = AutomatickyImport;
  // "Vždy vybírat složku": a batch the user starts by the settings asks for the folder as well.
  const bool zeZvolene = zeSlozky || (!automaticky && ParametryImpXML->VzdyVybiratSlozku);
  bool pokracovat = true;
  if (zeZvolene) {
    THX_F_LABI04 vyber(this);
    QString typ = ParametryImpXML->PosledniVybranyTypSouboru;
    QString slozka = ParametryImpXML->PosledniVybranaSlozka;
    pokracovat = vyber.VyberSlozku(typ, slozka);
    if (pokracovat) {
      // The confirmed type and folder are stored at once and offered as the starting choice next
      // time; a cancelled dialog changes neither.
      ParametryImpXML->PosledniVybranyTypSouboru = typ;
      ParametryImpXML->PosledniVybranaSlozka = slozka;
      ulozNastaveni(*ParametryImpXML);
    }
  } else if (ParametryImpXML->ImpSlozky.isEmpty()) {
    hx::ui::informace(this, QStringLiteral("Chyba nastavení parametrů importu laboratorních výsledků"),
                      QStringLiteral("Parametry importu laboratorních výsledků neobsahují nastavení jednotlivých "
                                     "importních složek!\n\nNastavte importní složky a opakujte pokus o import "
                                     "laboratorních výsledků, nebo zvolte volbu \"Import ze složky\"."));
  }
  QStringList soubory;
  if (pokracovat) {
    THX_F_LABI02 seznam(this);
    seznam.ZjistiSoubory(*ParametryImpXML, automaticky, soubory, zeZvolene);
  }
  // An empty list, as after a cancelled folder choice, skips ImportSouboru, so the rows of the
  // previous batch stay in the table.
  if (!soubory.isEmpty()) {
    ImportSouboru(soubory);
    // The summary is shown only for a batch started by hand that processed at least one
    // examination. It needs the counts, which are therefore reset only further down.
    if (!automaticky && PocetZpracovanychVysledku.Vysetreni > 0)
      hx::ui::informace(this, QStringLiteral("Import laboratorních výsledků"),
                        hx::lab::TextDokonceniImportu(PocetZpracovanychVysledku));
  }
  stavKarty();
  PocetZpracovanychVysledku = {};
  NastavCasovac();
}

// Each entry is text of the form "source;backup;type", so "in/a.xml;bak/a.xml;1" is read from
// in/a.xml as type 1. A missing part reads as empty, and an empty type is reported as unknown. A
// file that cannot be imported gets a row and a count, and the batch goes on with the next one.
void THX_F_LABI01::ImportSouboru(const QStringList &soubory) {
  PocetZpracovanychVysledku = {};
  // The records and the table rows are cleared together, because a row number serves as the index
  // into MD_Zpravy.
  MD_Zpravy.clear();
  G_Zpravy->setRowCount(0);
  for (const QString &zaznam : soubory) {
    const QStringList c = zaznam.split(QLatin1Char(';'));
    hx::lab::TSouborImportu soubor;
    soubor.impSoubor = c.value(0).trimmed();
    soubor.bakSoubor = c.value(1).trimmed();
    AktSoubor = soubor.impSoubor;
    AktTypSoubor = c.value(2);
    if (AktTypSoubor != QLatin1String("1") && AktTypSoubor != QLatin1String("2")) {
      // A folder entry of a type the import does not know (a settings file edited by hand) lists files all the same.
      pridejRadek({hx::lab::JmenoSouboru(AktSoubor), 0, {}, {},
                   QStringLiteral("Soubor neimportován: neznámý typ souboru „%1“ v nastavení importní složky.").arg(AktTypSoubor)});
      ++PocetZpracovanychVysledku.NeimportovanychSouboru;
      continue;
    }
    hx::lab::TNactenySoubor n = hx::lab::NactiSouborImportu(AktSoubor, AktTypSoubor);
    // Reading and success are tested apart: the contents are kept whenever the file was read,
    // while ok decides whether the import goes on.
    if (n.precteno) {
      AktSouborStringStream = n.obsah;
      soubor.obsah = n.obsah;
    }
    if (!n.ok) {
      // The parser's own words are kept in the event log, for whoever asks the laboratory about the file.
      if (!n.podrobnost.isEmpty())
        ZapisUdalostAplikace(Log_Error, QStringLiteral("Import vstupního souboru"),
                             QDir::toNativeSeparators(AktSoubor) + QStringLiteral(": ") + n.chyba +
                                 QStringLiteral(" (libxml2: ") + n.podrobnost + QLatin1Char(')'));
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Import vstupního souboru"),
                                  hx::lab::ZpravaChybySouboru(AktSoubor, n.chyba)});
      pridejRadek({hx::lab::JmenoSouboru(AktSoubor), 0, {}, {}, QStringLiteral("Chyba souboru: ") + n.chyba});
      ++PocetZpracovanychVysledku.NeimportovanychSouboru;
      continue;
    }
    // Declared before the context and the import window, so the borrowed connection is destroyed
    // after both. It is taken anew for each file, and only when no valid SpojeniImportu is set.
    std::optional<hx::data::VypujceneSpojeni> pujcene;
    hx::lab::TKontextImportu k;
    if (SpojeniImportu.isValid()) {
      k.db = SpojeniImportu;
    } else {
      pujcene.emplace();
      k.db = pujcene->db();
    }
    k.AutomatickyImport = AutomatickyImport;
    k.VynechatNeznamePacienty = ParametryImpXML->VynechatNeznamePacienty;
    k.VynechatDuplicitniSoubory = ParametryImpXML->VynechatDuplicitniSoubory;
    k.ArchivovatZdrojoveSoubory = ParametryImpXML->ArchivovatZdrojoveSoubory;
    k.MazatZdrojoveSoubory = ParametryImpXML->MazatZdrojoveSoubory;
    k.poradi = hx::ui::poradiUdaju();
    // The import window adds to this window's counts and rows directly through the pointer and the
    // callback. Both refer to this object, so the context must not outlive it.
    k.pocty = &PocetZpracovanychVysledku;
    k.protokol = [this](const hx::lab::TRadekProtokolu &r) { pridejRadek(r); };
    bool preruseni = false;
    if (AktTypSoubor == QLatin1String("1")) {
      THX_F_LABI05 okno(this);
      okno.NastavImport(k, soubor);
      // The window gets a bare pointer to the parsed document, which n still owns; n is declared
      // earlier in the same pass and so outlives the window. It has to be handed over before
      // Import runs.
      okno.NastavXml(n.xml.get());
      okno.Import(preruseni);
    } else {
      THX_F_LABI07 okno(this);
      okno.NastavImport(k, soubor);
      okno.Import(preruseni);
    }
    AktSouborStringStream.clear();
    // An interrupted import ends the whole batch; the remaining files get neither a row nor a
    // count.
    if (preruseni)
      break;
  }
}

void THX_F_LABI01::pridejRadek(const hx::lab::TRadekProtokolu &r) {
  // Texts longer than the protocol's fields are cut to them; the reason of a failed file is kept whole.
  hx::lab::TRadekProtokolu z = r;
  z.soubor = z.soubor.left(255);
  z.pacient = z.pacient.left(50);
  z.rodcis = z.rodcis.left(10);
  // The record goes in before the table row, because setCurrentCell below triggers stavKarty,
  // which looks the new row up in MD_Zpravy.
  MD_Zpravy << z;
  const int i = G_Zpravy->rowCount();
  G_Zpravy->insertRow(i);
  const QString texty[] = {z.soubor, z.pacient, z.rodcis, z.pozn};
  for (int c = 0; c < 4; ++c) {
    auto *bunka = new QTableWidgetItem(texty[c]);
    // A reason is read whole: the note wraps in its column, and every cell names its whole text on pointing.
    bunka->setToolTip(texty[c]);
    G_Zpravy->setItem(i, c, bunka);
  }
  // The height can be worked out only once the cells hold their texts, as the note may wrap over
  // several lines.
  G_Zpravy->resizeRowToContents(i);
  G_Zpravy->setCurrentCell(i, 0);
  hx::session::zpracujUdalosti();
}

// The conditions are tested in this order so that MD_Zpravy is read only with a valid index; an
// empty table has the current row -1. A row whose pacId is 0 leaves the card action disabled.
void THX_F_LABI01::stavKarty() {
  const int r = G_Zpravy->currentRow();
  Act_KartaPacienta->setEnabled(r >= 0 && r < MD_Zpravy.size() && MD_Zpravy.at(r).pacId != 0);
}
