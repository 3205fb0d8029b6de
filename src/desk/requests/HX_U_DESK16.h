// The desk's requests page "Žádanky": the open patient's paper requests at the workplace, a new request of each
// type in use, their detail, correction, copy, cancel and print, and the request print settings.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/records_requests.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "desk/requests/radky_zadanek.h"
#include "desk/strany.h"
#include "ui/filtry/HX_F_DESK16_Filtr.h"

#include <QtGui/QIcon>
#include <QtXml/QDomElement>

#include <memory>

class QAction;
class QLabel;
class QListView;
class QMenu;
class QToolButton;

class THX_F_DESK16 : public TStranaDesky {
  Q_OBJECT
public:
  explicit THX_F_DESK16(QWidget *parent = nullptr);
  ~THX_F_DESK16() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override { AktivaceZadanky(); }
  bool Deaktivace() override { return DeaktivaceZadanky(); }
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override;
  QMenu *MenuStrany() const override { return PABar_Zadanky; }

  void AktivaceZadanky();
  bool DeaktivaceZadanky();
  /// Reads the settings node, the types in use and builds the new-request menu.
  void NastavNoveZadanky();
  void NactiParametryZadanek();
  /// Re-reads the list and stands on the request (when it is still listed).
  void ZobrazZadanky(const TRec_Zadanky &zadanka);
  void DetailZadanky();
  void OpravaZadanky();
  void NovaZadanka(const QString &typ);
  void NovaZadankaKopie();
  void ZruseniZadanky();
  void TiskZadanky();
  bool VytiskniZadanku(const TRec_Zadanky &zadanka);
  void NastaveniTiskuZadanek();
  /// The request selected in the list; an empty one with no selection.
  TRec_Zadanky NactiVybranouZadanku() const;
  /// The listed requests, without their content documents.
  const QList<TRec_Zadanky> &Zadanky() const { return m_seznam.Radky(); }

  QDomElement ZadankyNode;
  QStringList CisAktZadanky;
  THX_F_DESK16_Filtr HX_F_DESK16_Filtr;
  TRec_Zadanky Akt_Rec_Zadanky;

  QLabel *L_PrehledZadanek = nullptr;
  QListView *LV_Zadanky = nullptr;
  QToolButton *TB_NovaZadanka = nullptr;
  QMenu *PM_NoveZadanky = nullptr;
  QMenu *PM_Zadanky = nullptr;
  QMenu *PABar_Zadanky = nullptr;
  QAction *Act_Zadanky_Detail = nullptr;
  QAction *Act_Zadanky_Oprava = nullptr;
  QAction *Act_Zadanky_Novy = nullptr;
  QAction *Act_Zadanky_NovyKopie = nullptr;
  QAction *Act_Zadanky_Zrus = nullptr;
  QAction *Act_Zadanky_Tisk = nullptr;
  QAction *Act_Zadanky_NastaveniTiskuZadanek = nullptr;
  /// One new-request action per type, in the order of the types.
  QList<QAction *> Act_Zadanky_Novy_Typu;

private:
  void SestavMenuNoveZadanky();
  void NastavAkce();
  void otevri(const TRec_Zadanky &zadanka, TTypOperace operace);
  hx::desk::TPujcenaTlacitka pujcenaTlacitka() const;

  class TModelZadanek *m_model = nullptr;
  QString L_PrehledZadanekCaption;
  QAction *m_polozkaNova = nullptr;
  bool m_aktivni = false;
  THX_Spojeni ADO_Spojeni{QStringLiteral("desk16")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("desk16_update")};
  // After the connection, so that the list's result goes first.
  hx::desk::zadanky::TSeznamZadanek m_seznam;
};

namespace hx::desk::zadanky {
/// The 32 icons of the requests list: a pair per type family, the second of each for an invalid request.
QList<QIcon> IkonyZadanek();
} // namespace hx::desk::zadanky
