// The price list: list with the price-group side panel, selection settings, and its entries.
#include "codebooks/prices/HX_U_CEN01.h"

#include "codebooks/prices/HX_U_CEN03.h"
#include "codebooks/prices/HX_U_CEN04.h"
#include "codebooks/prices/HX_U_CENSKUP01.h"
#include "codebooks/prices/cenik.h"
#include "codebooks/prices/ovladace_cen.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkListView.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

// Shows the price list as a codebook window and narrows it by validity settings and by the price
// groups checked in a side panel. A change in the panel goes through zmenaPanelu into
// HX_F_CEN01_Filtr and reloads the list, whose conditions podminky() takes from that same filter.
// The filter is loaded in the constructor and stored in the destructor. Editing and adding are
// handed to the item dialog, which passes the saved record back together with the key of the row
// to show.
HX_FORMULAR(THX_F_CEN01, HX_F_CEN01)
HX_FORMULAR(THX_F_CEN02, HX_F_CEN02)

using namespace hx::ciselniky;
using namespace hx::ceny;

namespace {

const QString kPrazdny = QStringLiteral("Ceník je prázdný");

// Describes the list to the base class: columns, titles, menu texts and the access right. Other
// methods read it back through Popis(), for instance Zrus() for the right and the title of its
// message.
TPopisSeznamu popisCeniku() {
  TPopisSeznamu p;
  // The filter's parameters are loaded and stored under this name as well, so the constructor and
  // the destructor must see the same value.
  p.nazev = QStringLiteral("HX_F_CEN01");
  p.titulek = QStringLiteral("Ceník");
  p.pravo = QStringLiteral("CISCEN");
  p.tabulka = QStringLiteral("Cenik");
  p.slovo = QStringLiteral("Cenik");
  p.menu = QStringLiteral("&Ceník");
  p.genitiv = QStringLiteral("ceníku");
  p.sloupce = {{QStringLiteral("typ"), QStringLiteral("Typ"), 35},
               {QStringLiteral("kod"), QStringLiteral("Kód"), 65},
               {QStringLiteral("kodVar"), QStringLiteral("Kód var."), 60},
               {QStringLiteral("datz"), QStringLiteral("Platnost od"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("datu"), QStringLiteral("Platnost do"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("naz"), QStringLiteral("Název"), 260},
               {QStringLiteral("nazVar"), QStringLiteral("Název varianty"), 140},
               sloupecCisla(QStringLiteral("trvani"), QStringLiteral("Trvání"), 55, 0),
               sloupecCisla(QStringLiteral("cena"), QStringLiteral("Cena"), 80, 2),
               {QStringLiteral("kodMeny"), QStringLiteral("Měna"), 45},
               sloupecCisla(QStringLiteral("dph"), QStringLiteral("Dph (%)"), 60, 2)};
  p.oprava = QStringLiteral("Oprava položky ceníku");
  p.novy = QStringLiteral("Nová položka ceníku");
  p.zrus = QStringLiteral("Zrušení položky ceníku");
  p.vyber = QStringLiteral("Výběr položky ceníku");
  p.titulekZruseni = QStringLiteral("Zrušení položky ceníku");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit položku ceníku:");
  p.filtr = true;
  return p;
}

} // namespace

// The order matters: the actions used by naplnMenu and the filter read by podminky exist before
// sestav() runs, while Act_TriKod, the grid and the layout of the base are touched only after it.
THX_F_CEN01::THX_F_CEN01(QWidget *parent) : TSeznamCiselniku(popisCeniku(), parent) {
  Act_Cenik_ZarazeniDoSkupin = akce(QStringLiteral("Act_Cenik_ZarazeniDoSkupin"), QStringLiteral("Zařazení ceníkové položky do skupin"),
                                    QStringLiteral("Zařazení ceníkové položky do skupin"));
  Act_Cenik_CenikoveSkupiny = akce(QStringLiteral("Act_Cenik_CenikoveSkupiny"), QStringLiteral("Číselník ceníkových skupin"),
                                   QStringLiteral("Číselník ceníkových skupin"));
  Act_Cenik_Tisk = akce(QStringLiteral("Act_Cenik_Tisk"), QStringLiteral("Tisk ceníku"), QStringLiteral("Tisk ceníku"),
                        QKeySequence(Qt::Key_F9));
  Act_Cenik_RefreshCenSkup = akce(QStringLiteral("Act_Cenik_RefreshCenSkup"), QStringLiteral("Aktualizace"),
                                  QStringLiteral("Aktualizace seznamu ceníkových skupin"));
  connect(Act_Cenik_ZarazeniDoSkupin, &QAction::triggered, this, &THX_F_CEN01::ZarazeniDoSkupin);
  connect(Act_Cenik_CenikoveSkupiny, &QAction::triggered, this, [] {
    Vytvor_HX_F_CENSKUP01();
    if (HX_F_CENSKUP01)
      HX_F_CENSKUP01->ZobrazCiselnik();
  });
  connect(Act_Cenik_Tisk, &QAction::triggered, this, &THX_F_CEN01::Tisk);
  connect(Act_Cenik_RefreshCenSkup, &QAction::triggered, this, &THX_F_CEN01::NactiCenikoveSkupiny);
  // Looked up once, when the window is created; Tisk() tests the entry again before calling it.
  Act_Cenik_Tisk->setEnabled(bool(hx::session::vstupyOken().tiskCeniku));

  HX_F_CEN01_Filtr = new THX_F_CEN_Filtr(this);
  sestav();
  Act_TriKod->setObjectName(QStringLiteral("Act_Cenik_Trikod"));
  HX_F_CEN01_Filtr->NactiParametry(Popis().nazev);

  // The side panel of price groups to the right of the grid.
  P_CenikoveSkupiny = new QWidget(this);
  P_CenikoveSkupiny->setObjectName(QStringLiteral("P_CenikoveSkupiny"));
  auto *lp = new QVBoxLayout(P_CenikoveSkupiny);
  lp->setContentsMargins(4, 0, 0, 0);
  LV_CenikoveSkupiny = new TVkListView(P_CenikoveSkupiny);
  LV_CenikoveSkupiny->setObjectName(QStringLiteral("LV_CenikoveSkupiny"));
  LV_CenikoveSkupiny->setColumnCount(2);
  LV_CenikoveSkupiny->setHeaderLabels({QString(), QStringLiteral("Ceníková skupina")});
  LV_CenikoveSkupiny->setColumnWidth(0, 25);
  LV_CenikoveSkupiny->setColumnWidth(1, 200);
  LV_CenikoveSkupiny->setContextMenuPolicy(Qt::ActionsContextMenu);
  LV_CenikoveSkupiny->addAction(Act_Cenik_RefreshCenSkup);
  CB_VyberVsechCenikovychPolozek = new QCheckBox(QStringLiteral("Výběr všech ceníkových položek"), P_CenikoveSkupiny);
  CB_VyberVsechCenikovychPolozek->setObjectName(QStringLiteral("CB_VyberVsechCenikovychPolozek"));
  lp->addWidget(LV_CenikoveSkupiny, 1);
  lp->addWidget(CB_VyberVsechCenikovychPolozek);
  SP_Cenik = new QSplitter(Qt::Horizontal, this);
  SP_Cenik->setObjectName(QStringLiteral("SP_Cenik"));
  auto *l = qobject_cast<QVBoxLayout *>(layout());
  // The grid's place is read before the grid leaves the layout. Afterwards indexOf would give -1,
  // and insertWidget would put the splitter at the end instead of where the grid stood.
  const int misto = l->indexOf(G_Ciselnik);
  l->removeWidget(G_Ciselnik);
  SP_Cenik->addWidget(G_Ciselnik);
  SP_Cenik->addWidget(P_CenikoveSkupiny);
  SP_Cenik->setStretchFactor(0, 1);
  SP_Cenik->setSizes({620, 240});
  l->insertWidget(misto, SP_Cenik, 1);
  resize(900, 520);

  // The check box uses clicked, which setChecked does not send, so restoring its state below
  // starts no reload. The list's itemChanged also comes from changes made by code, which is why
  // the loading flag exists.
  connect(CB_VyberVsechCenikovychPolozek, &QCheckBox::clicked, this, [this] { zmenaPanelu(); });
  connect(LV_CenikoveSkupiny, &QTreeWidget::itemChanged, this, [this] { zmenaPanelu(); });
  connect(LV_CenikoveSkupiny, &QTreeWidget::currentItemChanged, this, [this] { zmenaPanelu(); });
  NactiCenikoveSkupiny();
  // NactiCenikoveSkupiny has just cleared the flag, so it is raised again; otherwise checking the
  // first stored group would write a half-restored selection back into the filter.
  NacitaniCenikovychSkupinInProgress = true;
  CB_VyberVsechCenikovychPolozek->setChecked(HX_F_CEN01_Filtr->VyberVsechCenikovychPolozek);
  LV_CenikoveSkupiny->setEnabled(!HX_F_CEN01_Filtr->VyberVsechCenikovychPolozek);
  // The stored groups are GUID texts; they are checked whatever braces and case they were stored with.
  QStringList kody;
  // The loaded spelling `k` is collected, not the stored `s`, because the panel is matched against
  // the loaded codes. A stored group that no longer exists finds no partner and is simply not
  // checked.
  for (const QString &k : std::as_const(CenikoveSkupiny.Kody))
    for (const QString &s : std::as_const(HX_F_CEN01_Filtr->CenikoveSkupiny))
      if (QUuid::fromString(k) == QUuid::fromString(s))
        kody << k;
  NastavKody_CheckListView(CenikoveSkupiny, LV_CenikoveSkupiny, kody);
  NacitaniCenikovychSkupinInProgress = false;
}

// Stores the settings however the window ended, so the next one starts with the same groups and
// validity.
THX_F_CEN01::~THX_F_CEN01() { HX_F_CEN01_Filtr->UlozParametry(Popis().nazev); }

// The codes are cleared first and the panel is refilled after the catch, so without a connection
// or after a failed query it shows an empty list, not old groups. The flag keeps zmenaPanelu from
// taking the refill for a user's change.
void THX_F_CEN01::NactiCenikoveSkupiny() {
  NacitaniCenikovychSkupinInProgress = true;
  CenikoveSkupiny.Clear();
  try {
    if (ADO_Spojeni.jePripojeno()) {
      QSqlQuery q = hx::data::spust(db(), QStringLiteral("select * from CenikoveSkupiny order by nazev"));
      CenikoveSkupiny.NactiCiselnikDataSet(q, QStringLiteral("id"), QStringLiteral("nazev"));
    }
  } catch (const EHX_Databaze &e) {
    zobrazChybu(FormCaption(), e.zprava());
  }
  Napln_CheckListView_Hodnoty(CenikoveSkupiny, LV_CenikoveSkupiny);
  NacitaniCenikovychSkupinInProgress = false;
}

// Copies the panel into the filter and reloads the list on the current item. The group list is
// switched on or off even while loading, because that depends on the check box alone.
void THX_F_CEN01::zmenaPanelu() {
  LV_CenikoveSkupiny->setEnabled(!CB_VyberVsechCenikovychPolozek->isChecked());
  if (NacitaniCenikovychSkupinInProgress)
    return;
  HX_F_CEN01_Filtr->VyberVsechCenikovychPolozek = CB_VyberVsechCenikovychPolozek->isChecked();
  HX_F_CEN01_Filtr->CenikoveSkupiny = ZjistiKody_ListView(CenikoveSkupiny, LV_CenikoveSkupiny);
  Obnov(AktualniKlic());
}

// The popup variant leaves out the price-group codebook and the printout, which the full menu adds
// at its end.
void THX_F_CEN01::naplnMenu(QMenu *menu, bool popup) {
  menu->addAction(Act_Oprava);
  menu->addAction(Act_Novy);
  menu->addAction(Act_Zrus);
  menu->addSeparator();
  menu->addAction(Act_Cenik_ZarazeniDoSkupin);
  menu->addSeparator();
  QMenu *t = menu->addMenu(QStringLiteral("&Volba třídění"));
  t->addAction(Act_TriKod);
  t->addAction(Act_TriNazev);
  menu->addAction(Act_Filtr);
  menu->addSeparator();
  menu->addAction(Act_Nastaveni);
  if (!popup) {
    menu->addSeparator();
    menu->addAction(Act_Cenik_CenikoveSkupiny);
    menu->addSeparator();
    menu->addAction(Act_Cenik_Tisk);
  }
  menu->addSeparator();
  menu->addAction(Act_Exit);
}

// The filter's SQL text and its values are passed on as one pair, so the values stay with the text
// they belong to; the base class then adds its own conditions.
void THX_F_CEN01::podminky(Podminky &p) const {
  const TPodminka f = HX_F_CEN01_Filtr->SestavFiltrSQL();
  p << Podminka{f.sql, f.hodnoty};
  TSeznamCiselniku::podminky(p);
}

// Ends with the start of validity in both orders, so rows that share code, type and name follow
// each other from the oldest to the newest.
QString THX_F_CEN01::poradi() const {
  return Trideni() == TrideniKod ? QStringLiteral("kod, typ, datz") : QStringLiteral("naz, typ, kod, datz");
}

// `Rec` is written only after a successful pick; on a cancelled one the caller keeps what it
// passed in.
bool THX_F_CEN01::VyberCenikModal(TRec_Cenik &Rec) {
  QSqlRecord r;
  const bool v = vyberModal(r);
  if (!vyberDoZaznamu(v, r, Rec_Cenik))
    return false;
  Rec = Rec_Cenik;
  return true;
}

// True means that there is no current item and the user has been told, so the caller must stop.
bool THX_F_CEN01::jePrazdny(const QString &titulek) {
  if (!jePrazdnyKlic(AktualniKlic()))
    return false;
  hx::session::Zprava(this, QMessageBox::Information, titulek, kPrazdny);
  return true;
}

void THX_F_CEN01::Oprava() {
  if (jePrazdny(QStringLiteral("Oprava položky ceníku")))
    return;
  TSeznamCiselniku::Oprava();
}

// The right is tested before the emptiness, so a user who may not delete hears about the right
// even when the list is empty.
void THX_F_CEN01::Zrus() {
  if (!hx::session::MaPravo(Popis().pravo, OpravneniZruseni, FormCaption()))
    return;
  if (jePrazdny(Popis().titulekZruseni))
    return;
  TSeznamCiselniku::Zrus();
}

// The key is returned for a cancelled edit too, which lets the list stay on the same item.
bool THX_F_CEN01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_Cenik(radek, Rec_Cenik);
  const bool ok = spustDetail(HX_F_CEN03, &Vytvor_HX_F_CEN03, &Uvolni_HX_F_CEN03, &THX_F_CEN03::OpravaPolozky, Rec_Cenik);
  klic = Rec_Cenik.id;
  return ok;
}

// The current row serves as a template: NovaPolozka takes its type, currency and validity. A local
// record is used so that Rec_Cenik changes only after a save; when the dialog is cancelled, `rec`
// is untouched and the key is still that of the template row.
bool THX_F_CEN01::otevriNovy(const QSqlRecord &radek, QVariant &klic) {
  TRec_Cenik rec;
  NaplnRec_Cenik(radek, rec);
  const bool ok = spustDetail(HX_F_CEN03, &Vytvor_HX_F_CEN03, &Uvolni_HX_F_CEN03, &THX_F_CEN03::NovaPolozka, rec);
  if (ok)
    Rec_Cenik = rec;
  klic = rec.id;
  return ok;
}

// Deletes through the connection it is given, not through the window's own db(), so the dependent
// rows go by the same connection the caller uses.
void THX_F_CEN01::smazDalsi(const QSqlDatabase &db, const QSqlRecord &radek) {
  // No usage check: an item already charged in patient accounts may go, with the rows that belong to it.
  SmazZavisleRadkyCeniku(db, radek.value(QStringLiteral("id")).toUuid());
}

// The filter is passed by reference, so the settings dialog works on the very object that
// podminky() reads.
bool THX_F_CEN01::otevriNastaveniVyberu() {
  return spustDetail(HX_F_CEN02, &Vytvor_HX_F_CEN02, &Uvolni_HX_F_CEN02, &THX_F_CEN02::FiltrCenik, *HX_F_CEN01_Filtr);
}

// A null id means that there is no current item. After a change the list is reloaded on the same
// item, since its groups may decide whether it still meets the filter.
void THX_F_CEN01::ZarazeniDoSkupin() {
  NaplnRec_Cenik(AktualniRadek(), Rec_Cenik);
  if (Rec_Cenik.id.isNull())
    return;
  Vytvor_HX_F_CEN04();
  const bool ok = HX_F_CEN04 && HX_F_CEN04->ZarazeniPolozky(Rec_Cenik);
  Uvolni_HX_F_CEN04();
  if (ok)
    Obnov(Rec_Cenik.id);
  G_Ciselnik->setFocus();
}

void THX_F_CEN01::Tisk() {
  if (const auto &tisk = hx::session::vstupyOken().tiskCeniku)
    tisk();
}

// The price-group codebook opened from this window's menu is closed with it. The pointer is tested
// before the open-form look-up, because Konec() is called through it.
void THX_F_CEN01::FormClose() {
  TSeznamCiselniku::FormClose();
  if (HX_F_CENSKUP01 && JeOtevrenyFormular(QStringLiteral("HX_F_CENSKUP01")))
    HX_F_CENSKUP01->Konec();
}

THX_F_CEN02::THX_F_CEN02(QWidget *parent)
    : TNastaveniVyberu(QStringLiteral("HX_F_CEN02"), QStringLiteral("Ceník - nastavení výběru"),
                       QStringLiteral("Výběr platnosti ceníkových položek"), parent) {}
