// The preview of a prepared report: its pages with paging, zoom and the keys of the older preview,
// printing through the printer dialog and export to PDF and RTF.
#pragma once

#include "print/sestava.h"
#include "ui/infra/VkForm.h"

#include <functional>

class QAction;
class QComboBox;
class QScrollArea;
class QSpinBox;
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
  void NastavSestavu(const hx::tisk::TPripravenaSestava &sestava);

  int AktualniStrana() const { return m_strana; }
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

private:
  void obnov();
  void posun(int dy);

  hx::tisk::TPripravenaSestava m_sestava;
  THX_F_FastRep *m_host = nullptr;
  int m_strana = 0;
  int m_zoom = 100;
  bool m_hostUvedomen = false;
  QScrollArea *m_oblast = nullptr;
  hx::tisk::StranaNahledu *m_stranka = nullptr;
};

namespace hx::tisk {
/// The report as RTF: each page's texts in reading order, a page break between pages.
QByteArray exportujRtf(const TPripravenaSestava &r);
/// Writes an export: a file of the name is replaced only by the whole data; a write the disk refuses
/// throws std::runtime_error with the Czech message naming the file.
void ulozExport(const QString &soubor, const QByteArray &data);
}
