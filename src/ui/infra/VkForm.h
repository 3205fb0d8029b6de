// The base form of every module window: Enter as Tab, the editing-mode caption and the hosts
// (MDI child of the main window, modal dialog, ordinary window) with the window's placement.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtWidgets/QWidget>

class QAction;
class QDialog;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace hx::ui {
class ModalniOkno;
}

class TVkForm : public QWidget {
  Q_OBJECT
public:
  enum TFormStyle { fsNormal, fsMDIChild };
  enum TBorderStyle { bsSizeable, bsSingle, bsDialog };
  enum TPosition { poDesigned, poScreenCenter };
  enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

  explicit TVkForm(QWidget *parent = nullptr);
  ~TVkForm() override;

  /// This window takes part in Enter as Tab; a window may switch it off.
  bool EnterAsTab = true;

  /// True for a push button; null and any other control give false.
  virtual bool JeTlacitko(QWidget *control) const;

  TFormStyle FormStyle() const { return m_formStyle; }
  /// An MDI child set to fsNormal leaves the MDI area as a hidden ordinary window; fsMDIChild takes
  /// effect with `ZobrazMDI`.
  void setFormStyle(TFormStyle styl);
  TBorderStyle BorderStyle() const { return m_borderStyle; }
  void setBorderStyle(TBorderStyle styl) { m_borderStyle = styl; }
  /// Whether the title bar offers minimise and maximise; a fixed dialog offers neither.
  bool MaMinMaxIkony() const { return m_minMax; }
  void setMinMaxIkony(bool ano) { m_minMax = ano; }
  /// Sizeable border with a minimise or maximise icon: the windows whose size is remembered.
  bool JeSizeable() const { return m_borderStyle == bsSizeable && m_minMax; }
  TPosition Position() const { return m_position; }
  void setPosition(TPosition p) { m_position = p; }

  /// The caption without the editing mark; the window title adds " *" in editing mode.
  QString FormCaption() const { return m_caption; }
  void setFormCaption(const QString &caption);
  bool RezimEditace() const { return m_editace; }
  void NastavRezimEditace(bool editace);

  /// The button that Esc presses (the window's Cancel button), or null.
  QPointer<QPushButton> TlacitkoZrusit;

  /// The save that the close question's "Ano" runs; when not set, the window's enabled action or button
  /// named Act_Ulozit, Act_Uloz…, B_Ulozit or B_Uloz… is used.
  QPointer<QAction> AkceUlozeni;
  /// Guards typed values also outside the editing mode, for a window that is an editor as a whole; the
  /// changes made so far are forgotten.
  void HlidejZmeny(bool hlidat);
  bool HlidaZmeny() const { return m_hlidat; }
  /// The user changed a value (typed, picked, ticked) while the window was in editing mode, guarded, or
  /// offering a save. Closing such a window asks whether to save, discard or stay. A window tells a
  /// successful save by leaving the editing mode, by closing itself through `Zavri`, or by `ZapomenZmeny`;
  /// a window without modes ends the changes with every save the user runs.
  virtual bool NeulozeneZmeny() const;
  /// The values shown are the stored ones again (after a load or a save).
  void ZapomenZmeny();

  /// The frame the user sees: the MDI sub-window, the modal dialog, or the form itself.
  QWidget *Okno() const;
  QMdiSubWindow *mdiSubWindow() const;
  /// The MDI area the form is in, else the main window's.
  QMdiArea *MdiArea() const;
  bool JeMDIChild() const { return m_formStyle == fsMDIChild; }
  /// Shown as a modal dialog right now.
  bool JeModalni() const { return m_dialog != nullptr; }

  /// Shows the form as an MDI child of the given (or the main window's) MDI area, at its placement;
  /// without an MDI area it opens as an ordinary window.
  void ZobrazMDI(QMdiArea *area = nullptr);
  /// Shows the form inside a modal dialog and returns the modal result once it closes; an MDI child
  /// leaves the MDI area for it (`PrepniNaModalni` also keeps its MDI placement).
  int ShowModal();
  int ModalResult() const { return m_modalResult; }
  /// Sets the modal result; while the form is modal a result other than mrNone closes it.
  void setModalResult(int vysledek);
  /// Closes the window as its close button would: asks `FormCloseQuery`, then runs `FormClose`.
  bool Zavri();

  /// The normal-state rectangle of the frame (a maximised window gives its restored rectangle).
  QRect NormalniObdelnik() const;
  /// Normal, minimised or maximised.
  Qt::WindowState StavOkna() const;
  void NastavPozici(const QPoint &levyHorni);
  void NastavVelikost(const QSize &velikost);
  void NastavStavOkna(Qt::WindowState stav);

protected:
  /// May the window close now (unsaved changes)? True by default.
  virtual bool FormCloseQuery();
  /// The window is closing.
  virtual void FormClose();

  void keyPressEvent(QKeyEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void obnovTitulek();
  void sledujZmeny();
  bool hlida() const;
  bool smiZavritSeZmenami();
  void upravRozmery(const QWidget *mdiArea);
  void sledujOkno(QWidget *okno);
  bool stiskniVychoziTlacitko();
  void vycentrujPriZobrazeni();

  TFormStyle m_formStyle = fsNormal;
  TBorderStyle m_borderStyle = bsSizeable;
  bool m_minMax = true;
  TPosition m_position = poDesigned;
  QString m_caption;
  bool m_editace = false;
  int m_modalResult = mrNone;
  hx::ui::ModalniOkno *m_dialog = nullptr;
  bool m_hlidat = false;
  bool m_zmeneno = false;
  quint64 m_odmitnutiPriZmene = 0;
  bool m_ukladaniPriZavreni = false;
  bool m_zavrenoUlozenim = false;
  bool m_rozmeryUpraveny = false;

  // The frame's placement, kept by the form so that it outlives the frame and can be set before the
  // frame exists (the window state is read in the constructor, before the form is shown).
  QPoint m_poloha;
  bool m_polohaZnama = false;
  QSize m_velikost;
  bool m_velikostZnama = false;
  Qt::WindowState m_stav = Qt::WindowNoState;
};
