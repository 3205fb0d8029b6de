// The common part of the grid-columns and page-tabs dialogs: a check list of items that the user
// reorders (buttons or drag and drop), shows or hides, resets, and applies with OK.
#pragma once

#include "ui/infra/VkForm.h"

class QBoxLayout;
class QPushButton;
class TVkCheckListBox;

namespace hx::ui {

class VkDialogPoradi : public TVkForm {
  Q_OBJECT
public:
  /// Set when the user confirmed with OK.
  bool ZmenyUlozeny = false;

  /// Moves the item dragged from row `StartDrag_Index` to the drop row; a drop outside the rows or on
  /// the dragged row itself does nothing. True when something moved.
  bool PretahniNa(int radek);
  int StartDrag_Index = -1;

protected:
  VkDialogPoradi(const QString &nazev, const QString &titulek, const QString &nazevSeznamu, QWidget *parent);

  // The working list the derived dialog keeps, always in the order of the check list's rows.
  virtual int pocetPolozek() const = 0;
  virtual QString textPolozky(int i) const = 0;
  virtual bool jeViditelna(int i) const = 0;
  virtual void nastavViditelnost(int i, bool viditelna) = 0;
  virtual void presunPolozku(int z, int na) = 0;
  virtual void obnovPuvodni() = 0;
  virtual bool jeZmeneno() const = 0;
  /// Applies the working list to the grid or tab bar.
  virtual void pouzij() = 0;
  virtual void vyprazdni() = 0;
  virtual void priVyberuRadku(int) {}

  /// Fills the check list from the working list and selects a row.
  void naplnSeznam(int vybrany);
  /// Opens the dialog on the first row with the focus in the list, modally.
  void otevri();

  bool FormCloseQuery() override;
  void FormClose() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

  TVkCheckListBox *m_seznam = nullptr;
  QBoxLayout *m_podSeznamem = nullptr; ///< room under the list for a dialog's own fields
  QPushButton *B_Nahoru = nullptr;
  QPushButton *B_Dolu = nullptr;
  QPushButton *B_ZobrazitVse = nullptr;
  QPushButton *B_SkrytVse = nullptr;
  QPushButton *B_Puvodni = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QPushButton *B_OK = nullptr;

private:
  void posun(int smer);
  void nastavVse(bool viditelne);
};

} // namespace hx::ui
