// The desk's multimedia documentation page "Multimediální dokum.": the patient's pictures and PDF documents as
// thumbnails, new pictures through the picture windows, opening, deletion and sequential scanning.
#pragma once

#include "core/common/podminky.h"
#include "desk/strany.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_clinical.h"

#include <QtCore/QUrl>
#include <QtGui/QImage>

#include <functional>

class QAction;
class QLabel;
class QListWidget;
class QTimer;
class THX_F_IMG01;
class THX_O_Images;

namespace hx::desk {

/// A thumbnail's row: the object without its bytes, and its position among the thumbnails.
struct RadekMultimDok {
  QUuid id;
  qint32 pacId = 0;
  QString pracoviste;
  TDateTime datum;
  QString typObjektu;
  QString poznamka;
  qint32 imgId = 0;
};

/// The patient's objects in date order under the joined conditions (none for an empty list).
QList<TRec_MultimDok> NactiSeznamMultimDok(const QSqlDatabase &db, qint32 pacId, const TPodminka &podminka = {});
/// The thumbnail of an object: a picture decoded from JPEG, the PDF icon for a document, nothing for another kind;
/// scaled so that its longer side is 180 pixels.
QImage NahledMultimDok(const TRec_MultimDok &rec);
/// The icon shown for a PDF document.
QImage IkonaPdf();
/// Opens a file in the desktop's program for its kind; tests install their own.
std::function<bool(const QUrl &)> &otevreniVProhlizeci();

} // namespace hx::desk

class THX_F_DESK20 : public TStranaDesky {
  Q_OBJECT
public:
  explicit THX_F_DESK20(QWidget *parent = nullptr);
  ~THX_F_DESK20() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override;
  bool Deaktivace() override;
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override;

  /// Rebuilds the thumbnails and selects that object when it is among them.
  void ZobrazGrafiku(const TRec_MultimDok &rec);
  /// The selected object read whole; empty without a selection.
  TRec_MultimDok NactiVybranyObjekt();
  /// Opens the selected object: a PDF in the desktop's viewer, a picture in its picture window.
  void OtevriObjekt();
  void ZrusObjekt();
  /// A new picture window that acquires the picture the way given (0 clipboard, 1 file, 2 video, 3 scanner).
  THX_F_IMG01 *NovyObrazek(int druh);
  /// The picture windows' callbacks.
  void DESK20_Refresh(TRec_MultimDok &rec);
  void DalsiGrafikaTwain();

  TRec_MultimDok Akt_Rec_MultimDok;
  QList<hx::desk::RadekMultimDok> MD_MultimDok;

  QLabel *L_PrehledMultimDok = nullptr;
  QListWidget *V_MultimDok = nullptr;
  QAction *Act_MultimDok_NacistObrazekSoubor = nullptr;
  QAction *Act_MultimDok_NacistObrazekClipboard = nullptr;
  QAction *Act_MultimDok_NacistObrazekVideo = nullptr;
  QAction *Act_MultimDok_NacistObrazekTWAIN = nullptr;
  QAction *Act_MultimDok_Zrus = nullptr;
  QAction *Act_MultimDok_Aktualizace = nullptr;
  QTimer *T_DalsiGrafikaTwain = nullptr;

private:
  void NastavStavAkci();
  void vyberZmenen();
  THX_F_IMG01 *oknoObrazku();
  /// The desk is a window of the main window's area, so the page lends the main window's delete button.

  QString L_PrehledMultimDokCaption;
  THX_O_Images *m_registr = nullptr;
  bool m_aktivni = false;
  THX_Spojeni ADO_Spojeni{QStringLiteral("desk20")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("desk20_update")};
};

namespace hx::desk {
/// Enters the page's factory for the desk.
void RegistrujStranuMultimedii();
} // namespace hx::desk
