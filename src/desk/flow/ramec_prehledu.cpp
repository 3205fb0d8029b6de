// The base of the flow windows' overview frames.
#include "desk/flow/ramec_prehledu.h"

#include "desk/flow/ockovani.h"
#include "desk/flow/pole_toku.h"

#include "core/data/parametry_formularu.h"
#include "core/data/records_practice.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/barvy.h"
#include "ui/infra/zprava.h"

#include <QtGui/QStandardItem>
#include <QtWidgets/QSplitter>

// Carries the list beside a detail and the edit cycle of its rows. Reads go over one connection,
// opened by otevriPrehled, and writes over a second one named with "_update". A correction starts
// in zamkniUpravu, which keeps the row lock in m_zamek, is written under that lock by zapisUpravu
// and ends in uvolniUpravu, while a new record gets a transaction just for the write. zrusRadek
// works under a separate short lock on the same update connection. otevriPrehled has to run before
// ulozPrehled, which uses the grid and panel stored there.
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
  // A panel that was never shown has no width of its own yet; storing it would overwrite the
  // user's stored width.
  if (BylaZobrazena())
    UlozParametr(TRec_Params{m_nazevOkna, QStringLiteral("Prehled_Width"), QString::number(m_panel->width())});
}

void TRamecPrehledu::zavriSpojeni() {
  // The lock works on the database of the update connection, so it goes before that connection is
  // closed.
  m_zamek.reset();
  THX_F_DM::UkonciSpojeniForm(ADO_SpojeniUpdate);
  THX_F_DM::UkonciSpojeniForm(ADO_Spojeni);
}

void TRamecPrehledu::showEvent(QShowEvent *e) {
  TStranaDesky::showEvent(e);
  // The splitter has a width of its own only once shown; then the stored width, or the list's room.
  if (m_panel && m_sirkaPrehledu >= 0) {
    hx::desk::RozdelSirku(qobject_cast<QSplitter *>(m_panel->parentWidget()),
                          m_sirkaPrehledu > 0 ? m_sirkaPrehledu : m_sirkaBezUlozeni);
    // The minus one marks the width as applied, so hiding and showing the frame again keeps the
    // width the user has dragged since.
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

void TRamecPrehledu::chybaUdaju(const hx::desk::ChybaUdaju &ch) {
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), ch.text});
  // The fault carries the object name of a widget; when the frame has no child of that name, only
  // the box is shown.
  if (auto *w = findChild<QWidget *>(ch.pole))
    w->setFocus();
}

bool TRamecPrehledu::platnaHlavicka(const hx::objednavky::THlavickaZaznamu &h, const QString &zaznam) {
  hx::desk::ChybaUdaju ch;
  try {
    ch = hx::objednavky::KontrolaHlavickyZaznamu(h, HX_F_DM->Rec_CasoveTolerance, zaznam);
  } catch (const EHX_Databaze &e) {
    // A failed query becomes a fault like any other, so the header does not pass unchecked and the
    // user gets the database's text.
    ch = {e.zprava(), QStringLiteral("E_Datum")};
  }
  if (ch.ok())
    return true;
  chybaUdaju(ch);
  return false;
}

hx::objednavky::THlavickaZaznamu TRamecPrehledu::hlavickaLekare(bool ordinaceLekare) const {
  hx::objednavky::THlavickaZaznamu h;
  h.ordinace = HX_F_DM->Rec_Param_DokPoj.Ordinace;
  h.icp = HX_F_DM->Rec_Param_DokPoj.ICP;
  h.stred = HX_F_DM->Rec_Param_DokPoj.Stredisko;
  TRec_CisLek lek;
  lek.kod_icl = h.icp;
  lek.datz = TDateTime::today();
  try {
    // Without a doctor's code there is nothing to look up, and the specialty stays empty. What the
    // settings already hold wins: the codebook gives the specialty, but the centre and the surgery
    // only where they are empty.
    if (!h.icp.isEmpty() && NactiRec_CisLek(lek)) {
      h.odb = lek.kod_odb;
      if (h.stred.isEmpty())
        h.stred = lek.kod_var;
      // A user without a surgery of his own at the workplace works in the doctor's, as the detail's doctor
      // fill-in has it.
      if (ordinaceLekare && h.ordinace.isEmpty())
        h.ordinace = lek.ordinace;
    }
  } catch (const EHX_Databaze &) {
    // The doctor's specialty and centre are then filled in by hand.
  }
  return h;
}

bool TRamecPrehledu::zamkniUpravu(const TZamceniRadku &zamkni, const QString &titulek, const QString &uvod,
                                  const std::function<void()> &drzeno) {
  try {
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    // The lock takes its database from the update connection, which therefore has to be opened
    // first.
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    if (!m_zamek->zamkni([&] { return zamkni(ADO_SpojeniUpdate.db()); })) {
      // Nothing was locked, so the lock object is dropped before the box comes up. The update
      // connection is not closed here; that is left to uvolniUpravu or zavriSpojeni.
      m_zamek.reset();
      HX_F_DM->ZobrazInfZamceno();
      if (drzeno)
        drzeno();
      return false;
    }
  } catch (const EHX_Databaze &e) {
    m_zamek.reset();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, uvod + e.zprava()});
    return false;
  }
  return true;
}

bool TRamecPrehledu::zapisUpravu(bool novy, const std::function<void(const QSqlDatabase &)> &zapis,
                                 const TZamceniRadku &zamkniZnovu, const QString &titulek, const QString &uvod,
                                 const QString &zaver) {
  try {
    if (novy) {
      // A correction writes under the lock of its open transaction; only a new record opens the connection.
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
      // The commit comes only after the whole write; an exception from `zapis` skips it and goes
      // to the handler below.
      hx::data::Transakce t(ADO_SpojeniUpdate.db());
      zapis(ADO_SpojeniUpdate.db());
      t.commit();
    } else {
      // A correction needs the lock that a successful zamkniUpravu left in m_zamek; it is used
      // here without a test.
      m_zamek->obnov();
      zapis(ADO_SpojeniUpdate.db());
      m_zamek->potvrd();
    }
  } catch (const std::exception &e) {
    // A new record has no row to lock again; its failure only shows the box.
    if (!novy && m_zamek) {
      // The correction goes on under a new lock of its row, so that it can be saved again.
      m_zamek->uvolni();
      try {
        m_zamek->zamkni([&] { return zamkniZnovu(ADO_SpojeniUpdate.db()); });
      } catch (const EHX_Databaze &) {
        // Saving again reports the lost row.
      }
    }
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, uvod + QString::fromUtf8(e.what()) + zaver});
    // False also when the row was locked again: the lock is back, but the data are not stored and
    // the edit is still open.
    return false;
  }
  return true;
}

void TRamecPrehledu::uvolniUpravu() {
  m_zamek.reset();
  THX_F_DM::UkonciSpojeniForm(ADO_SpojeniUpdate);
}

bool TRamecPrehledu::uzavriUpravu(bool rozepsano, bool aktivovat, const std::function<bool()> &zpet,
                                  const std::function<void()> &vycisti) {
  // With no started edit the window stays where it is, and neither `zpet` nor `vycisti` runs.
  if (!rozepsano)
    return true;
  if (ParentForm) {
    ParentForm->show();
    ParentForm->raise();
    if (aktivovat)
      ParentForm->activateWindow();
  }
  // A refusal keeps the edit and its detail as they are and stops the closing of the patient;
  // `vycisti` may run only after the edit is dropped.
  if (!zpet())
    return false;
  vycisti();
  return true;
}

bool TRamecPrehledu::varovaniAno(const QString &titulek, const QString &text) {
  // Any answer other than Yes counts as a refusal.
  return hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No}) == QMessageBox::Yes;
}

bool TRamecPrehledu::zpetUpravy(bool rozepsano, const QString &titulek, const QString &dotaz,
                                const std::function<void()> &ukonci) {
  if (!rozepsano)
    return true;
  if (!varovaniAno(titulek, dotaz))
    return false;
  ukonci();
  return true;
}

bool TRamecPrehledu::zJinychDni(TDateTime datum) { return hx::objednavky::ZJinychDni(datum); }

void TRamecPrehledu::zrusRadek(const TZruseniRadku &z) {
  try {
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    hx::data::ZamekRadku zamek(ADO_SpojeniUpdate.db());
    // The lock step also reads the row, so zJinychDni in the next branch judges the date just read
    // under the lock. It must not be asked before this step has succeeded.
    if (!zamek.zamkni([&] { return z.zamkni(ADO_SpojeniUpdate.db()); })) {
      HX_F_DM->ZobrazInfZamceno();
    } else if (!z.zJinychDni()) {
      if (varovaniAno(z.titulekZruseni, z.dotazZruseni))
        z.zrus(ADO_SpojeniUpdate.db());
      // The lock is ended the same way after a No, when nothing was deleted.
      zamek.potvrd();
    } else {
      if (varovaniAno(z.titulekZneplatneni, z.dotazZneplatneni))
        z.zneplatni(ADO_SpojeniUpdate.db());
      zamek.potvrd();
    }
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, z.titulekChyby, z.uvodChyby + e.zprava()});
  }
  // The local lock has already gone with the try block, so the connection is closed after it on
  // the good path and the failed one alike.
  THX_F_DM::UkonciSpojeniForm(ADO_SpojeniUpdate);
}

namespace hx::desk {

void ObarviRadek(const QList<QStandardItem *> &bunky, const TBarvyPrehledu &barvy, bool zaznam, bool zmeskany) {
  if (!barvy.zapnuto)
    return;
  // A recorded row takes the colour of done rows even when `zmeskany` is set as well.
  const QString &text = zaznam ? barvy.provedene : zmeskany ? barvy.zmeskane : barvy.planovane;
  // A text that yields no colour leaves the cells in the colour they had.
  if (const auto b = hx::ui::barvaZTextu(text))
    for (QStandardItem *it : bunky)
      it->setForeground(hx::ui::qtBarva(*b));
}

} // namespace hx::desk
