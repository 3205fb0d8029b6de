// The codebook window "Číselník tiskových šablon": the users' templates with search, correction and
// creation in the designer, deletion, and export and import of template files.
#pragma once

#include "core/session/HX_U_DMOPR.h"
#include "print/sablony_data.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QMenu;
class QTableWidget;
class THX_Spojeni;

class THX_F_SABLONY01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_SABLONY01(QWidget *parent = nullptr);
  ~THX_F_SABLONY01() override;

  /// With the view right shows the window and its list; without it the missing-right message.
  void ZobrazCiselnik();
  void AutoCreateForm() { ZobrazCiselnik(); }
  /// The list as a modal window: the right check and the first load run once it is on screen.
  int ZobrazCiselnikModalne();

  /// Reloads the list from the search text, positioned on `id` when it is listed.
  void NactiSeznam(const QUuid &id = {}, bool zeZnaku = false);
  QUuid AktualniId() const;
  void Oprava();
  void Nova();
  void Zruseni();
  void Export();
  void Import();

  /// 0 by key, 1 by name.
  int Trideni = 1;
  QList<hx::tisk::TRadekSeznamuSablon> Seznam;

  QTableWidget *G_Sablony = nullptr;
  QLineEdit *E_Hledani = nullptr;
  QMenu *MI_TiskoveSablony = nullptr;
  QAction *Act_Oprava = nullptr;
  QAction *Act_Nova = nullptr;
  QAction *Act_Zruseni = nullptr;
  QAction *Act_Import = nullptr;
  QAction *Act_Export = nullptr;
  QAction *Act_NastaveniPrehledu = nullptr;
  QAction *Act_Konec = nullptr;

  /// The file dialogs of export and import; tests answer them.
  std::function<QString(const QString &navrh)> zvolSouborExportu;
  std::function<QString()> zvolSouborImportu;
  /// The beep of a search that finds nothing.
  std::function<void()> pipni;

protected:
  void FormClose() override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void changeEvent(QEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  bool pravo(TTypOpravneni typ);
  QSqlDatabase db();
  void pujcTlacitka(bool pujcit);

  std::unique_ptr<THX_Spojeni> m_spojeni;
  bool m_modalniNacteni = false;
};

HX_FORMULAR_DEKLARACE(THX_F_SABLONY01, HX_F_SABLONY01)
