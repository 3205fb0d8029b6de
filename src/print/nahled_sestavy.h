// The preview of a prepared report: its pages with paging, zoom and the keys of the older preview,
// printing through the printer dialog and export to PDF and RTF.
#pragma once

#include "print/sestava.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QRectF>

#include <functional>

class QAction;
class QComboBox;
class QScrollArea;
class QSpinBox;
class QToolBar;
class THX_F_FastRep;

namespace hx::tisk {
class StranaNahledu;
}

class TNahledSestavy : public TVkForm {
  Q_OBJECT
public:
  explicit TNahledSestavy(QWidget *parent = nullptr);
  ~TNahledSestavy() override;

  /// Shows the pages modally; with a host, its preview event runs once the window is on screen.
  void ZobrazSestavu(const hx::tisk::TPripravenaSestava &sestava, THX_F_FastRep *host = nullptr);
  /// The same, without waiting: for windows that host the preview.
  virtual void NastavSestavu(const hx::tisk::TPripravenaSestava &sestava);

  int AktualniStrana() const { return m_strana; }
  /// The pages shown, as edited in the preview.
  const hx::tisk::TPripravenaSestava &Sestava() const { return m_sestava; }
  int PocetStran() const;
  /// Vertical scroll position inside the page, in pixels.
  int PosunSvisle() const;
  int Zoom() const { return m_zoom; }
  void NastavZoom(int procent);
  void PrejdiNaStranu(int strana, bool naKonec = false);

  QAction *Act_Tisk = nullptr;
  QAction *Act_ExportPDF = nullptr;
  QAction *Act_ExportRTF = nullptr;
  QAction *Act_LupaPlus = nullptr;
  QAction *Act_LupaMinus = nullptr;
  QAction *Act_Konec = nullptr;
  QComboBox *CB_Zoom = nullptr;
  QSpinBox *JvSE_Strana = nullptr;

  /// Where the exports go: asks for a file name in the Documents folder; tests answer it.
  std::function<QString(const QString &filtr, const QString &pripona)> zvolSoubor;

protected:
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

  /// Print and export of the pages; the older reports' preview hands them to their print window.
  virtual void tisk();
  virtual void export_(bool pdf);
  /// A double click on the page, at the point in mm from the page's corner.
  virtual void dvojklikNaStrane(const QPointF &) {}

  hx::tisk::TPripravenaSestava &sestava() { return m_sestava; }
  const hx::tisk::TPripravenaSestava &sestava() const { return m_sestava; }
  THX_F_FastRep *host() const { return m_host; }
  QToolBar *lista() const { return m_lista; }
  QScrollArea *oblast() const { return m_oblast; }
  /// Marks a rectangle (mm) of a page, shown while that page is; an empty one clears the mark.
  void zvyrazni(int strana, const QRectF &r);
  /// Scrolls the page so that the point (mm from its top) is in view.
  void ukaz(double yMm);
  void obnov();

private:
  void posun(int dy);

  hx::tisk::TPripravenaSestava m_sestava;
  THX_F_FastRep *m_host = nullptr;
  int m_strana = 0;
  int m_zoom = 100;
  bool m_hostUvedomen = false;
  int m_zvyraznenaStrana = -1;
  QRectF m_zvyrazneni;
  QScrollArea *m_oblast = nullptr;
  QToolBar *m_lista = nullptr;
  hx::tisk::StranaNahledu *m_stranka = nullptr;
};

namespace hx::tisk {
/// The report as RTF: each page's texts in reading order, a page break between pages.
QByteArray exportujRtf(const TPripravenaSestava &r);
/// Writes an export: a file of the name is replaced only by the whole data; a write the disk refuses
/// throws std::runtime_error with the Czech message naming the file.
void ulozExport(const QString &soubor, const QByteArray &data);
/// The save dialog of an export: the report's name offered as the file name in the Documents folder, the
/// folder made when it is missing; empty when the user cancels. A folder that cannot be made is said in a
/// Czech message and the dialog opens where it can.
QString ZvolSouborExportu(QWidget *rodic, const QString &filtr, const QString &pripona, const QString &nazevSestavy);
}
