// The desk's page "Účty, cenové plány": the open patient's accounts and price plans on the left, the accounts
// frame on the right, new accounts and plans (also as copies), cancelling and invalidating, the regulatory fee
// of an insurer-document line, and the page's filter dialog.
#pragma once

#include "desk/sluzby_desky.h"
#include "desk/strany.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_invoices.h"
#include "ui/filtry/HX_F_DESK0A_Filtr.h"
#include "ui/infra/VkForm.h"

#include <initializer_list>
#include <utility>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStandardItemModel;
class TVkDBGrid;
class THX_F_UCTY01;

namespace hx::ucty {
/// One line of the page's overview: the account and its receipt number (0 without one).
struct TRadekUctuPacienta {
  TRec_Ucty ucet;
  qint64 cisDok = 0;
};
/// The patient's accounts and plans under the condition (the filter's and the data rights', may be empty), in
/// year, month and receipt order.
QList<TRadekUctuPacienta> NactiUctyPacienta(const QSqlDatabase &db, qint32 pacId, const TPodminka &podminka);
/// Marks the account invalid in a transaction of its own; errors are thrown.
void ZneplatniUcet(const QSqlDatabase &db, const QUuid &id);
/// The data-rights conditions of the accounts' columns for the signed-in user ("OPRICP" on `Ucty.icp` and the
/// others in their order), each only where the user lacks some values.
QList<TPodminka> PodminkyDatovychPravUctu(bool sPomocnymSymbolem);
/// The typed range lists of a selection dialog on "OK": the first enabled edit whose list cannot be read
/// gets its message and the focus, and false keeps the dialog open with the typed text.
using TKontrolaRozsahu = bool (*)(const QString &rozsah, QString &chyba);
bool ZkontrolujRozsahyVyberu(QWidget *dialog, std::initializer_list<std::pair<QLineEdit *, TKontrolaRozsahu>> pole);
} // namespace hx::ucty

class THX_F_DESK0A : public TStranaDesky, public hx::desk::IStranaUctu {
  Q_OBJECT
public:
  explicit THX_F_DESK0A(QWidget *parent = nullptr);
  ~THX_F_DESK0A() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override;
  bool Deaktivace() override;
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override;
  QMenu *MenuStrany() const override { return PABar_Ucty; }
  bool ZaznamenejRegulacniPoplatek(const TRec_PojDoklady &Rec_PojDoklady, const TRec_PojVykony &Rec_PojVykony,
                                   const TRec_Cenik &Rec_Cenik) override;

  void ZobrazUcty(const TRec_Ucty &rec);
  void NovyUcet();
  void NovyPlan();
  void NovyUcetPlanKopie();
  void NovyUcetZPlanu();
  void ZneplatneniUctu();
  void NastaveniVyberu();
  void NastaveniPrehledu();

  THX_F_UCTY01 *HX_FR_UCTY01 = nullptr;
  TRec_Ucty Akt_Rec_Ucty;
  THX_F_DESK0A_Filtr HX_F_DESK0A_Filtr;
  bool NacitaniPrehleduUctu = false;

  QLabel *L_PrehledUctu = nullptr;
  TVkDBGrid *G_Ucty = nullptr;
  QWidget *P_Left = nullptr;
  QMenu *PABar_Ucty = nullptr;
  QAction *Act_Ucty_NovyUcet = nullptr, *Act_Ucty_NovyPlan = nullptr, *Act_Ucty_NovyUcetPlan_Kopie = nullptr,
          *Act_Ucty_NovyUcetZPlanu = nullptr, *Act_Ucty_ZrusUcetPlan = nullptr, *Act_Ucty_ZneplatneniUcetPlan = nullptr,
          *Act_Ucty_Filtr = nullptr, *Act_Ucty_Nastaveni = nullptr;

private:
  bool pravoNovy(const QString &titulek) const;
  TRec_Ucty aktualniRadek() const;
  void ZobrazAktUcet();
  void NastavAktRezim();
  void UmozniZakazFunkce();
  hx::desk::TPujcenaTlacitka pujcenaTlacitka() const;
  void showEvent(QShowEvent *e) override;

  QList<hx::ucty::TRadekUctuPacienta> m_radky;
  QStandardItemModel *m_model = nullptr;
  QString L_PrehledUctuCaption;
  bool m_aktivni = false;
  int m_sirkaPrehledu = 0;
  THX_Spojeni ADO_Spojeni{QStringLiteral("desk0a")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("desk0a_update")};
};

/// The page's filter dialog.
class THX_F_DESK0A1 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK0A1(QWidget *parent = nullptr);
  ~THX_F_DESK0A1() override;
  bool FiltrUcty(THX_F_DESK0A_Filtr &filtr);
  bool FormCloseQuery() override;

  QLineEdit *E_Strediska = nullptr;
  QLineEdit *E_Lekari = nullptr;
  QLineEdit *E_Pracoviste = nullptr;
  QRadioButton *RB_Platnost1 = nullptr, *RB_Platnost2 = nullptr;
  QRadioButton *RB_Stari1 = nullptr, *RB_Stari2 = nullptr;
  QCheckBox *CB_PouzeAktualniPracoviste = nullptr;
};

namespace hx::ucty {
/// Enters the page's factory for the desk.
void RegistrujStranuUctu();
} // namespace hx::ucty
