// The documents overview "Přehled individuálních dokladů pro zdravotní pojišťovny": every stored insurer document
// under the user's data rights and the filter, with the new-document series, detail, copy print, re-billing,
// cancellation and invalidation of a group, the patient's card, the sort orders and quick find.
#pragma once

#include "billing/documents/prehled_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "ui/filtry/HX_F_DOK_Filtr.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QHash>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QToolBar;
class QToolButton;
class TVkDBGrid;
class TVkEdit;

class THX_F_DOK01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DOK01(QWidget *parent = nullptr);
  ~THX_F_DOK01() override;

  /// The view right on "DOK": the window in the MDI area and the list; without it the rights error and closing.
  void ZobrazPrehled();
  void AutoCreateForm() { ZobrazPrehled(); }
  /// Reads the list again and stands on the named document when it is listed.
  void ZobrazDoklady(const TRec_PojDoklady &rec);

  /// The document of the current row (zeroed without a row).
  TRec_PojDoklady AktualniRadek() const;
  const hx::doklady::ModelPrehleduDokladu &Model() const { return *m_model; }

  void NovyDoklad(const QString &typdok);
  /// A new document of the row's group type, its header copied from the group's main document.
  void NovyDokladKopie();
  void DetailDokladu();
  void OpisDokladu();
  void PreuctovaniDokladu();
  void ZruseniDokladu();
  void ZneplatneniDokladu();
  void KartaPacienta();
  void AktualizacePrehledu();
  void Filtr();
  void ZmenaTrideni(hx::doklady::TTrideni trideni);
  /// Locates the row by the visible panel's year and value; false (a beep) when none matches.
  bool Nastav();

  hx::doklady::TTrideni Trideni = hx::doklady::TrideniDokl;
  THX_F_DOK_Filtr HX_F_DOK01_Filtr;
  QString L_PrehledDokladuCaption;
  QString TB_NovyDokladCaption;

  TVkDBGrid *G_Doklady = nullptr;
  QMenuBar *MM_Doklady = nullptr;
  QMenu *PM_Doklady = nullptr;
  QMenu *PM_NoveDokladyPoj = nullptr;
  QToolBar *TB_Doklady = nullptr;
  QToolButton *TB_NovyDoklad = nullptr;
  QWidget *P_Nastav = nullptr;
  QWidget *P_NastavDokl = nullptr, *P_NastavCispojist = nullptr, *P_NastavRodCis = nullptr;
  QSpinBox *E_Rok_NastavDokl = nullptr, *E_Rok_NastavCisPojist = nullptr, *E_Rok_NastavRodCis = nullptr;
  TVkEdit *E_NastavDokl = nullptr, *E_NastavCisPojist = nullptr, *E_NastavRodCis = nullptr;
  QPushButton *B_NastavDokl = nullptr, *B_NastavCisPojist = nullptr, *B_NastavRodCis = nullptr;

  QAction *Act_DokPoj_DetailDok = nullptr;
  QAction *Act_DokPoj_NovyDok = nullptr;
  QHash<QString, QAction *> Act_DokPoj_NovyDokTypu; ///< "01" -> Act_DokPoj_NovyDok01 ...
  QAction *Act_DokPoj_NovyDokKopie = nullptr;
  QAction *Act_DokPoj_ZrusDok = nullptr;
  QAction *Act_DokPoj_Opis = nullptr;
  QAction *Act_DokPoj_PreuctovaniDok = nullptr;
  QAction *Act_DokPoj_ZneplatneniDok = nullptr;
  QAction *Act_DokPoj_KartaPacienta = nullptr;
  QAction *Act_DokPoj_TriDokl = nullptr, *Act_DokPoj_TriCispojist = nullptr, *Act_DokPoj_TriRodCis = nullptr;
  QAction *Act_DokPoj_Aktualizovat = nullptr;
  QAction *Act_DokPoj_Nastaveni = nullptr;
  QAction *Act_DokPoj_Filtr = nullptr;
  QAction *Act_DokPoj_Konec = nullptr;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void FormClose() override;

private:
  QAction *akce(const char *nazev, const QString &text, const QKeySequence &klavesa = {});
  void naplnMenu(QMenu *menu, bool konec);
  void vytvorPanelyHledani();
  void NastavNoveDoklady();
  void NastavTrideni();
  void pujcTlacitka(bool pujcit);
  /// The group's main document of the current row; false (with a refresh) when there is none.
  bool hlavniDoklad(TRec_PojDoklady &rec);
  /// The row after the current one (the current one when it is the last), zeroed without a row.
  TRec_PojDoklady dalsiRadek() const;
  int aktualniIndex() const;
  void postavNa(int radek);
  TVkEdit *editTrideni() const;
  QSpinBox *rokTrideni() const;

  THX_Spojeni ADO_Spojeni{QStringLiteral("dok01")};
  THX_Spojeni ADO_Spojeni_Update{QStringLiteral("dok01-update")};
  hx::doklady::ModelPrehleduDokladu *m_model = nullptr;
  QAction *m_akceTlacitka = nullptr; ///< the one type's action bound to the new-document button
  bool m_tlacitkaPujcena = false;
  QMetaObject::Connection m_aktivaceOkna;
};

HX_FORMULAR_DEKLARACE(THX_F_DOK01, HX_F_DOK01)
