// The assignment of a price-list item to price groups.
#include "codebooks/prices/HX_U_CEN04.h"

#include "codebooks/prices/cenik.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkListView.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/dialogy.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>

// Lets the user tick the price groups one item belongs to and stores the ticks. The constructor
// loads the groups once over the form's own connection. ZarazeniPolozky then ticks the groups the
// item already has, runs the dialog modally and returns whether it was saved. Ulozit writes the
// ticked codes for the remembered item and closes the window. Filling, ticking and reading all go
// through the same loaded group list, which ties each row to its code.
HX_FORMULAR(THX_F_CEN04, HX_F_CEN04)

using namespace hx::ceny;

THX_F_CEN04::THX_F_CEN04(QWidget *parent) : TVkForm(parent), ADO_Spojeni(QStringLiteral("HX_F_CEN04")) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_CEN04"), QStringLiteral("Zařazení ceníkové položky do skupin"));
  LV_CenikoveSkupiny = new TVkListView(this);
  LV_CenikoveSkupiny->setObjectName(QStringLiteral("LV_CenikoveSkupiny"));
  LV_CenikoveSkupiny->setColumnCount(2);
  LV_CenikoveSkupiny->setHeaderLabels({QString(), QStringLiteral("Ceníková skupina")});
  LV_CenikoveSkupiny->setColumnWidth(0, 25);
  LV_CenikoveSkupiny->setColumnWidth(1, 200);
  LV_CenikoveSkupiny->setMinimumSize(300, 280);
  hx::ui::PridejTlacitkaOkZavrit(this, LV_CenikoveSkupiny, B_Ulozit, B_Zavrit, "B_Ulozit", "B_Zavrit");
  B_Ulozit->setText(QStringLiteral("Uložit"));
  Act_Ulozit = hx::ui::akceOkna(this, "Act_Ulozit", QStringLiteral("Uložit"));
  Act_Zavrit = hx::ui::akceOkna(this, "Act_Zavrit", QStringLiteral("Zavřít"));
  connect(Act_Ulozit, &QAction::triggered, this, [this] { Ulozit(); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  // The buttons only trigger the actions, so both ways of saving or closing run the same code.
  connect(B_Ulozit, &QPushButton::clicked, Act_Ulozit, &QAction::trigger);
  connect(B_Zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  try {
    if (HX_F_DM && HX_F_DM->NastavSpojeniForm(ADO_Spojeni)) {
      QSqlQuery q = hx::data::spust(ADO_Spojeni.db(), QStringLiteral("select * from CenikoveSkupiny order by nazev"));
      CenikoveSkupiny.NactiCiselnikDataSet(q, QStringLiteral("id"), QStringLiteral("nazev"));
    }
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
  }
  Napln_CheckListView_Hodnoty(CenikoveSkupiny, LV_CenikoveSkupiny);
}

THX_F_CEN04::~THX_F_CEN04() {
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

bool THX_F_CEN04::ZarazeniPolozky(const TRec_Cenik &Rec) {
  Rec_Cenik = Rec;
  VysledekZarazeni = false;
  try {
    // The group codes are the GUID texts of the loaded groups, whatever form the assignments store.
    QStringList kody;
    // Both texts are parsed to QUuid before comparing, so braces and letter case make no
    // difference. The group's own text k is added, not id, and an id that matches no loaded group
    // adds nothing.
    for (const QString &id : NactiZarazeniPolozky(ADO_Spojeni.db(), Rec.id))
      for (const QString &k : std::as_const(CenikoveSkupiny.Kody))
        if (QUuid::fromString(k) == QUuid::fromString(id))
          kody << k;
    NastavKody_CheckListView(CenikoveSkupiny, LV_CenikoveSkupiny, kody);
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    // Without the current assignments the dialog is not shown, since saving from unticked rows
    // would replace them.
    return false;
  }
  ShowModal();
  return VysledekZarazeni;
}

void THX_F_CEN04::Ulozit() {
  try {
    UlozZarazeniPolozky(ADO_Spojeni.db(), Rec_Cenik.id, ZjistiKody_ListView(CenikoveSkupiny, LV_CenikoveSkupiny));
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    // The window stays open with its ticks after a failed save, and VysledekZarazeni remains
    // false.
    return;
  }
  VysledekZarazeni = true;
  Zavri();
}
