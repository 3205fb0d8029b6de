// The base of the flow windows' overview frames.
#include "desk/flow/ramec_prehledu.h"

#include "core/data/parametry_formularu.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/barvy.h"
#include "ui/infra/zprava.h"

#include <QtGui/QStandardItem>
#include <QtWidgets/QSplitter>

TRamecPrehledu::TRamecPrehledu(const QString &nazevOkna, const QString &nazevSpojeni, QWidget *parent)
    : TStranaDesky(parent), ADO_Spojeni(nazevSpojeni), ADO_SpojeniUpdate(nazevSpojeni + QStringLiteral("_update")),
      m_nazevOkna(nazevOkna) {}

TRamecPrehledu::~TRamecPrehledu() = default;

void TRamecPrehledu::otevriPrehled(TVkDBGrid *grid, QWidget *panel, int ulozenaVychozi, int sirkaBezUlozeni) {
  m_grid = grid;
  m_panel = panel;
  m_sirkaBezUlozeni = sirkaBezUlozeni;
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
  NactiNastaveniGridu(ParentForm ? ParentForm.data() : this, grid);
  m_sirkaPrehledu = hx::desk::NactiVelikostPanelu(m_nazevOkna, QStringLiteral("Prehled_Width"), ulozenaVychozi);
}

void TRamecPrehledu::ulozPrehled() {
  UlozNastaveniGridu(ParentForm ? ParentForm.data() : this, m_grid);
  if (BylaZobrazena())
    UlozParametr(TRec_Params{m_nazevOkna, QStringLiteral("Prehled_Width"), QString::number(m_panel->width())});
}

void TRamecPrehledu::zavriSpojeni() {
  m_zamek.reset();
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
}

void TRamecPrehledu::showEvent(QShowEvent *e) {
  TStranaDesky::showEvent(e);
  // The splitter has a width of its own only once shown; then the stored width, or the list's room.
  if (m_panel && m_sirkaPrehledu >= 0) {
    hx::desk::RozdelSirku(qobject_cast<QSplitter *>(m_panel->parentWidget()),
                          m_sirkaPrehledu > 0 ? m_sirkaPrehledu : m_sirkaBezUlozeni);
    m_sirkaPrehledu = -1;
  }
}

TPodminka TRamecPrehledu::podminkaPrav(std::initializer_list<std::pair<const char *, const char *>> prava) const {
  if (!HX_F_DMOPR || !HX_F_DM)
    return {};
  TPodminky podminky;
  const QString u = HX_F_DM->Rec_Akt_Uzivatel.UserName;
  for (const auto &[kod, sloupec] : prava)
    if (!HX_F_DMOPR->OpravneniDataVse(u, QString::fromLatin1(kod), OpravneniProhlizeni))
      podminky.pridej(HX_F_DMOPR->OpravneniDataListSQLPodminka(u, QString::fromLatin1(kod), OpravneniProhlizeni,
                                                               QString::fromLatin1(sloupec)));
  return podminky.spoj();
}

void TRamecPrehledu::chybaNacteni(const QString &titulek, const QString &co, const EHX_Databaze &e) {
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek,
                              QStringLiteral("Při pokusu o načtení %1 došlo k chybě!\n").arg(co) + e.zprava()});
}

namespace hx::desk {

void ObarviRadek(const QList<QStandardItem *> &bunky, const TBarvyPrehledu &barvy, bool zaznam, bool zmeskany) {
  if (!barvy.zapnuto)
    return;
  const QString &text = zaznam ? barvy.provedene : zmeskany ? barvy.zmeskane : barvy.planovane;
  if (const auto b = hx::ui::barvaZTextu(text))
    for (QStandardItem *it : bunky)
      it->setForeground(hx::ui::qtBarva(*b));
}

} // namespace hx::desk
