// The rich-text editor frame of the clinical texts: tool bar, named styles, zoom, clipboard and
// undo actions with their enabling, saving to RTF or plain text, and the text as RTF or plain text.
#pragma once

#include "core/data/HX_U_FCE_CallBack.h"
#include "ui/richtext/richvieweditor.h"
#include "ui/richtext/richviewstyl.h"
#include "ui/richtext/rtfreader.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QFontComboBox;
class QMenu;
class QToolBar;
class QToolButton;

namespace hx::ui {
class RichViewPravitko;
} // namespace hx::ui

/// Inserts RTF into the editor as one editing step, at the caret (replacing the selection) or after
/// the last character.
void VlozRTFDoEditoru(const QString &rtf, QTextEdit *editor, bool naKonec);

class THX_F_RichView : public QWidget {
  Q_OBJECT
public:
  explicit THX_F_RichView(QWidget *parent = nullptr);
  ~THX_F_RichView() override;

  /// Once after creation: the host, the own style copy, the font and style lists, an empty text
  /// and zoom 100.
  void FrameCreate(QWidget *Form);
  void FrameDestroy();
  /// Shows the editor (it starts hidden) and lets pending events run.
  void FrameResize();

  void SetProcedure_ParentObject_UmozniZakazFunkceVzory(TParentObject_UmozniZakazFunkceVzory procProm);
  void SetProcedure_ParentObject_RichViewEditOnChange(TParentObject_RichViewEditOnChange procProm);
  void SetProcedure_ParentObject_RichViewEditZoomChange(TParentObject_RichViewEditZoomChange procProm);

  /// Appends the host's context menu to the editor's: a separator, then each top-level item.
  void PripojZdedeneMenu(QMenu *PopupMenu);

  void AktivaceRichView();
  void DeaktivaceRichView();
  /// Sets the zoom without calling the host's zoom callback.
  void ParentObjectNastavZoom(qint32 Zoom);
  void UmozniZakazFunkce(bool Focused);
  void UmozniZakazFunkceUndoRedo();
  void UmozniZakazFunkceVzory();

  /// RTF given while the editor is only read (a record browsed) goes in as the editor comes into sight, by a step
  /// queued ahead of its drawing, or at once when anything needs it: the text asked for, a key, the focus, the mouse,
  /// an edit begun. A record left before it is drawn so costs no reading of its text.
  void OdkladatObsahDoPohledu();
  /// The RTF put off by `SetContent` read into the editor now.
  void DoplnObsah() const;
  /// RTF put off by `SetContent` waits for the editor's sight.
  bool CekaObsah() const { return m_cekaObsah; }
  void SetContent(const QString &Content);
  void SetContentPlainText(const QString &Content);
  QString GetContent() const;
  QString GetContentPlainText() const;
  QString GetSelectedContent() const;

  /// True while the frame itself is applying a zoom.
  bool RezimNastaveniZoom = false;

  /// The editor's zoom in percent.
  qint32 AktualniZoom() const;
  /// The problems of the last RTF that `SetContent` read (empty for a sound text).
  const hx::rtf::ReadResult &VysledekNacteni() const {
    DoplnObsah();
    return m_vysledekNacteni;
  }
  /// The frame's own copy of the styles.
  const hx::ui::SadaStylu &Styly() const { return RV_Style; }

  /// The zoom steps of the tool bar and the menu, from the current zoom.
  static qint32 ZoomCyklus(double zoom);
  static qint32 ZoomZvetsit(double zoom);
  static qint32 ZoomZmensit(double zoom);

  /// The file chosen in the save dialog and the index of its filter (0 RTF, 1 text, 2 all files),
  /// or nothing when the user cancels. Tests install their own answer.
  struct VolbaSouboru {
    QString soubor;
    int filtr = 0;
  };
  static std::function<std::optional<VolbaSouboru>(QWidget *rodic, const QString &nazev)> &dialogUlozeni();
  /// The font dialog, opened with the caret's font; nothing when cancelled.
  static std::function<std::optional<QFont>(QWidget *rodic, const QFont &pocatecni)> &dialogPisma();

  // Controls and actions, named as the stored frame names them.
  QWidget *CB_Ovladani = nullptr;
  QComboBox *CB_FontStyle = nullptr;
  QFontComboBox *CB_Font = nullptr;
  QComboBox *CB_FontSize = nullptr;
  QToolButton *TB_Left = nullptr;
  QToolButton *TB_Center = nullptr;
  QToolButton *TB_Right = nullptr;
  QToolButton *TB_Justify = nullptr;
  QToolButton *TB_Bold = nullptr;
  QToolButton *TB_Italic = nullptr;
  QToolButton *TB_Underline = nullptr;
  QToolButton *TB_Font = nullptr;
  QToolButton *B_Zoom = nullptr;
  hx::ui::RichViewEditor *RichViewEdit = nullptr;
  /// The ruler above the editor: millimetres, the margins and the indents of the caret's paragraph.
  hx::ui::RichViewPravitko *Ruler = nullptr;
  QMenu *PM_RichView = nullptr;
  QMenu *PM_Zoom = nullptr;

  QAction *Act_Zpet = nullptr;
  QAction *Act_Vpred = nullptr;
  QAction *Act_VybratVse = nullptr;
  QAction *Act_Kopirovat = nullptr;
  QAction *Act_Vyjmout = nullptr;
  QAction *Act_Vlozit = nullptr;
  QAction *Act_VlozitPouzeText = nullptr;
  QAction *Act_UlozitDoSouboru = nullptr;
  QAction *Act_ZoomZmena = nullptr;
  QAction *Act_ZoomZvetsit = nullptr;
  QAction *Act_ZoomZmensit = nullptr;
  QAction *Act_Zoom50 = nullptr;
  QAction *Act_Zoom75 = nullptr;
  QAction *Act_Zoom100 = nullptr;
  QAction *Act_Zoom125 = nullptr;
  QAction *Act_Zoom150 = nullptr;
  QAction *Act_Zoom200 = nullptr;
  QAction *Act_Zoom400 = nullptr;
  QAction *Act_ZoomVlastni = nullptr;

  /// Saving the text to a file, as "Uložit do souboru" does.
  void UlozitDoSouboru();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void vytvorOvladani();
  void vytvorAkce();
  /// The font lists and the format buttons into the control strip's two bars.
  void vytvorPas(QToolBar *lista, QToolBar *formaty);
  /// The editor's popup menu.
  void vytvorNabidku();
  /// The actions', the tool bar's and the boxes' handlers.
  void pripojAkce();
  /// What follows the editor's caret, selection, focus, menu and text.
  void pripojEditor();
  void nastavZoom(qint32 zoom, bool volatHostitele);
  void nastavOvladaniZeStylu();
  void nastavZarovnaniZOdstavce();
  enum class Zmena { Tucne = 1, Kurziva = 2, Podtrzeni = 3, Pismo = 4, DialogPisma = 5, Velikost = 6, NazvanyStyl = 9 };
  void pouzijZmenu(Zmena kod, const QTextCharFormat &zmena = {});
  /// `jenZmena`: only when the box holds another size than the tool bar last showed or applied.
  void pouzijVelikost(bool jenZmena);
  void pouzijZarovnani(QToolButton *tlacitko);
  void zaradTextovyStyl(const QTextCharFormat &format);
  void zaradOdstavcovyStyl(const QTextBlockFormat &format);
  void nastavPrazdnyText();
  void vratFokus();
  void pripravDokument();
  /// The RTF read into the editor.
  void nactiObsah(const QString &Content);
  void naplanujObsah();
  bool ulozDoSouboru(const QString &soubor);

  QPointer<QWidget> ParentForm;
  TParentObject_UmozniZakazFunkceVzory ParentObject_UmozniZakazFunkceVzory;
  TParentObject_RichViewEditOnChange ParentObject_RichViewEditOnChange;
  TParentObject_RichViewEditZoomChange ParentObject_RichViewEditZoomChange;
  QString FontName;
  qint32 FontSize = 0;
  QString FontStyleName;
  bool IgnoreFontChanges = false;
  hx::ui::SadaStylu RV_Style;
  QColor PuvodniBarva;
  bool m_nacitani = false;
  QString m_velikostPouzita;
  hx::rtf::ReadResult m_vysledekNacteni;
  bool m_odkladat = false;
  bool m_cekaObsah = false;
  bool m_obsahNaplanovan = false;
  QString m_cekajiciObsah;
};
