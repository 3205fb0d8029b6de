// What the result and consult-report frames of the laboratory page share.
#include "comm/lab/ramec_laboratore.h"

#include "desk/rozhrani_desky.h"
#include "ui/infra/VkDBGrid.h"

#include <QtCore/QAbstractItemModel>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

// Holds what a host hands to an embedded frame (callbacks, grid, dataset, the functionality
// served) and gives derived frames the steps built on it. prevezmiHostitele stores the owner and
// wipes the rest, so the setters have to run after it; povedHostiteli then decides from
// AktFunkcnost and PacientOtevren whether to call back. Owner, grid and dataset sit in QPointers,
// which turn null once the object is destroyed.
TRamecLaboratore::TRamecLaboratore(QWidget *parent) : QWidget(parent) {}

TRamecLaboratore::~TRamecLaboratore() = default;

void TRamecLaboratore::SetProcedure_ParentObject_NastavAktRezim(TParentObject_NastavAktRezim procProm) {
  ParentObject_NastavAktRezim = std::move(procProm);
}
void TRamecLaboratore::SetProcedure_ParentObject_UmozniZakazFunkce(TParentObject_UmozniZakazFunkce procProm) {
  ParentObject_UmozniZakazFunkce = std::move(procProm);
}
void TRamecLaboratore::SetProcedure_ParentObject_ZobrazVysledky(TParentObject_ZobrazVysledky procProm) {
  ParentObject_ZobrazVysledky = std::move(procProm);
}
void TRamecLaboratore::SetGrid_ParentObject_PrehledVysledku(TVkDBGrid *grid) { ParentObject_PrehledVysledku = grid; }
void TRamecLaboratore::SetData_ParentObject_DataPrehledVysledku(QAbstractItemModel *data) {
  ParentObject_DataPrehledVysledku = data;
}
void TRamecLaboratore::SetFunkcnostKarta() { AktFunkcnost = FunkcnostKartaPacienta; }
void TRamecLaboratore::SetFunkcnostSamostatnyDoklad() { AktFunkcnost = FunkcnostSamostatneVysledky; }

// PacientOtevren, AktRezim and AktivniPrvek are left as they are, so a frame given a new owner
// keeps their old values until someone sets them.
void TRamecLaboratore::prevezmiHostitele(QWidget *owner) {
  ParentForm = owner;
  ParentObject_NastavAktRezim = nullptr;
  ParentObject_UmozniZakazFunkce = nullptr;
  ParentObject_ZobrazVysledky = nullptr;
  ParentObject_PrehledVysledku = nullptr;
  ParentObject_DataPrehledVysledku = nullptr;
  AktFunkcnost = FunkcnostNone;
}

void TRamecLaboratore::povedHostiteli() {
  // With FunkcnostNone or a window of its own the host is told even while PacientOtevren is false.
  // The callback is tested because prevezmiHostitele leaves it empty.
  if ((AktFunkcnost != FunkcnostKartaPacienta || PacientOtevren) && ParentObject_NastavAktRezim) {
    try {
      ParentObject_NastavAktRezim();
    } catch (...) {
      // The host's trouble is the host's; the frame goes on.
    }
  }
}

hx::desk::TRozhraniDesky *TRamecLaboratore::desk() const { return hx::desk::RozhraniDesky(ParentForm.data()); }

QAction *TRamecLaboratore::akce(const char *jmeno, const QString &titulek, const QString &napoveda) {
  auto *a = new QAction(titulek, this);
  a->setObjectName(QString::fromLatin1(jmeno));
  a->setToolTip(napoveda);
  a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // A shortcut of widget context reacts only through widgets that hold the action; being the
  // action's parent is not enough.
  addAction(a);
  return a;
}

void TRamecLaboratore::doSchranky(const QString &text) {
  if (text.isEmpty())
    return;
  QClipboard *c = QGuiApplication::clipboard();
  c->clear();
  c->setText(text);
}
