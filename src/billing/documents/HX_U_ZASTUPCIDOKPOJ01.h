// The code representatives beside the document editor: the representatives usable for the patient (those for
// all patients first, then the patient's own, each by code); a double click applies one through the desk.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_CallBack.h"
#include "core/data/odpoved_predem.h"
#include "core/data/records_contract.h"
#include "core/data/records_patients.h"

#include <QtWidgets/QWidget>

class QAction;
class QStandardItemModel;
class TVkDBGrid;

namespace hx::doklady {

/// A row of the picker.
struct RadekZastupce {
  QUuid id;
  qint32 pacId = 0;
  QString kod;
  QString nazev;
};

/// The statement of `NactiZastupceKodu`; its one value is the patient's id.
QString SqlZastupcuKodu();
/// The representatives for all patients (no patient or 0), then those of the patient (none for `pacId` 0),
/// ordered by patient and code. With `predem`, its answer when it sent the same statement ahead.
QList<RadekZastupce> NactiZastupceKodu(const QSqlDatabase &db, qint32 pacId, hx::data::OdpovedPredem *predem = nullptr);

} // namespace hx::doklady

class THX_F_ZASTUPCIDOKPOJ01 : public QWidget {
  Q_OBJECT
public:
  explicit THX_F_ZASTUPCIDOKPOJ01(QWidget *parent = nullptr);
  ~THX_F_ZASTUPCIDOKPOJ01() override;

  void FrameCreate(QWidget *ParentForm, TParentObject_DESK01_ProvedZastupceKodu provedZastupceKodu);
  void FrameDestroy();
  void SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec) { Akt_Rec_Kartoteka = rec; }
  void ClearAkt_Rec_Kartoteka() { Akt_Rec_Kartoteka = {}; }
  void NactiZastupciDokPoj();
  /// Sends the list's read of the patient ahead, for the next `NactiZastupciDokPoj` soon after.
  void OdesliZastupciDokPoj(qint32 pacId);
  void UvolniZastupciDokPoj();
  void AktivaceDOKPOJ();
  void DeaktivaceDOKPOJ();
  /// Applies the current row's representative, as a double click does; failures end quietly.
  void ProvedAktualnihoZastupce();

  TVkDBGrid *G_ZastupciDokPoj = nullptr;
  QAction *Act_HisDokPoj_NastaveniPrehledu = nullptr;

private:
  QWidget *m_parentForm = nullptr;
  TParentObject_DESK01_ProvedZastupceKodu DESK01_ProvedZastupceKodu;
  QStandardItemModel *MD_ZastupciKodu = nullptr;
  QList<hx::doklady::RadekZastupce> m_radky;
  THX_Spojeni ADO_Spojeni{QStringLiteral("zastupcidokpoj")};
  hx::data::OdpovedPredem m_predem;
  TRec_Kartoteka Akt_Rec_Kartoteka{};
};
