// The users codebook window "Číselník uživatelů": the list, its search and sorts, deletion and logins.
#pragma once

#include "core/data/HX_U_DM.h"
#include "ui/katalog/katalog_oken.h"
#include "core/session/uzivatele.h"
#include "ui/infra/VkForm.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QToolBar;
class TVkDBGrid;
class TVkEdit;

namespace hx::session {
class ModelUzivatelu;
}

class THX_F_UZI01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_UZI01(QWidget *parent = nullptr);
  ~THX_F_UZI01() override;

  /// The main window's entry: the administrator and view checks, then the list in the MDI area.
  void ZobrazCiselnik();
  /// The entry after login; the same as `ZobrazCiselnik`.
  void AutoCreateForm() { ZobrazCiselnik(); }
  /// Rebuilds the list and stands on the user of the record (the first row when it is not there).
  void CisUziShow(TRec_CisUzi &rec);

  /// The record of the current row, or an empty one (id 0) without rows.
  TRec_CisUzi ZjistiAktualnihoUzivatele() const;

  QString FormCaptionNavrh; ///< the caption as designed; shown again when no search text applies
  TTrideni Trideni = TrideniPrijmeni;
  QString FiltrPrijmeni;
  QString FiltrUserName;
  TRec_CisUzi Rec_CisUzi;
  bool RefreshCisUzi = false;
  bool CisUziRefreshProgress = false;

  TVkDBGrid *G_CisUzi = nullptr;
  QWidget *P_FiltrPrijmeni = nullptr;
  TVkEdit *E_VyberPrijmeni = nullptr;
  QWidget *P_FiltrUserName = nullptr;
  TVkEdit *E_VyberUserName = nullptr;
  QMenuBar *MM_Menu = nullptr;
  QMenu *PM_CisUzi = nullptr;
  QToolBar *TB_CisUzi = nullptr;
  QAction *Act_CisUzi_Oprava = nullptr;
  QAction *Act_CisUzi_Novy = nullptr;
  QAction *Act_CisUzi_Zrus = nullptr;
  QAction *Act_CisUzi_VytvorLogin = nullptr;
  QAction *Act_CisUzi_ZrusLogin = nullptr;
  QAction *Act_CisUzi_TriPrijmeni = nullptr;
  QAction *Act_CisUzi_TriUserName = nullptr;
  QAction *Act_CisUzi_Nastaveni = nullptr;
  QAction *Act_CisUzi_Exit = nullptr;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  bool FormCloseQuery() override;
  void FormClose() override;

private:
  QAction *akce(const char *nazev, const QString &text, const QString &napoveda, const QKeySequence &klavesa = {});
  void naplnMenu(QMenu *menu);
  void ObnovVyberUzivatelu(TVkEdit *pole);
  void ZrusUzivatele();
  void ZobrazTrideni();
  void NastavTrideni(TTrideni trideni);
  void VytvorLoginUzivatele();
  void ZrusLoginUzivatele();
  void NastavAkceLoginu();
  void OpravaUzivatele();
  void NovyUzivatel();
  /// The open detail may take another user: one with typed values is closed first, asking as its own
  /// close does; false when it stays open.
  bool uvolniDetail();
  void NastaveniPrehledu();
  void pujcTlacitka(bool pujcit);
  TVkEdit *viditelnePole() const;
  QSqlDatabase db() const { return ADO_Spojeni.db(); }

  THX_Spojeni ADO_Spojeni{QStringLiteral("uzivatele")};
  hx::session::ModelUzivatelu *m_model = nullptr;
  bool m_tlacitkaPujcena = false;
  /// The main window's lent buttons follow the active MDI window; connected once.
  QMetaObject::Connection m_aktivaceOkna;
};

HX_FORMULAR_DEKLARACE(THX_F_UZI01, HX_F_UZI01)
