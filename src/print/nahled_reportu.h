// The report host's preview: beside paging, zoom and print it loads and saves prepared reports, exports them
// in every format the host offers, finds texts, follows the report's outline, sets the page up, edits texts
// of the pages, shows page thumbnails and exports at once to PDF.
#pragma once

#include "print/exporty.h"
#include "print/nahled_sestavy.h"

#include <functional>

class QListWidget;
class QMenu;
class QSplitter;
class QTreeWidget;

/// The page set-up the preview applies to the report's pages.
struct TNastaveniStranky {
  double sirka = 210, vyska = 297; ///< mm of the paper as it lies
  double levy = 10, horni = 10, pravy = 10, dolni = 10;
};

class TNahledReportu : public TNahledSestavy {
  Q_OBJECT
public:
  explicit TNahledReportu(QWidget *parent = nullptr);
  ~TNahledReportu() override;

  void NastavSestavu(const hx::tisk::TPripravenaSestava &sestava) override;
  /// The preview holds no typed work of its own: what is edited on its pages goes with it unless it is saved
  /// or exported, as the printout itself does.
  bool NeulozeneZmeny() const override { return false; }

  /// Writes the prepared pages to the file, for `Nacti` to show again; throws std::runtime_error with the Czech
  /// message naming the file.
  void Uloz(const QString &soubor) const;
  /// Shows the prepared report of a file saved by `Uloz`; false, with a message, for a file that is not one.
  bool Nacti(const QString &soubor);
  /// Exports the shown report; false when nothing was written (cancelled or failed, with a message).
  bool Exportuj(hx::tisk::FormatExportu format, const QString &soubor);
  /// Finds the text (regardless of case) in the pages' texts from the page shown, after the last find when
  /// `dalsi`; shows its page and marks it. False when none holds it.
  bool Najdi(const QString &text, bool dalsi);
  /// Applies the set-up to the report's pages and prepares it anew over its data (the host's report only).
  bool NastavStranku(const TNastaveniStranky &n);
  /// Where the found text or the outline's entry is: page index and its rectangle in mm.
  int NalezenaStrana() const { return m_nalezStrana; }

  QAction *Act_Otevrit = nullptr;
  QAction *Act_Ulozit = nullptr;
  QAction *Act_Export = nullptr;
  QAction *Act_RychlyExport = nullptr;
  QAction *Act_Hledat = nullptr;
  QAction *Act_HledatDalsi = nullptr;
  QAction *Act_Osnova = nullptr;
  QAction *Act_NastaveniStranky = nullptr;
  QAction *Act_Nastroje = nullptr;
  QAction *Act_Miniatury = nullptr;
  QAction *Act_CelaObrazovka = nullptr;
  QAction *Act_Upravit = nullptr;
  QAction *Act_PrvniStrana = nullptr;
  QAction *Act_PredchoziStrana = nullptr;
  QAction *Act_DalsiStrana = nullptr;
  QAction *Act_PosledniStrana = nullptr;
  QAction *Act_CelaStrana = nullptr;
  QAction *Act_SirkaStrany = nullptr;
  QMenu *PM_Export = nullptr;
  QTreeWidget *TV_Osnova = nullptr;
  QListWidget *LW_Miniatury = nullptr;

  /// The file dialogs and small questions of the preview; tests answer them.
  std::function<QString()> zvolSouborOtevreni;
  std::function<bool(QString &text)> zadejHledani;
  std::function<bool(QString &text)> zadejText;
  std::function<bool(TNastaveniStranky &)> zadejNastaveniStranky;
  /// The folder the quick export writes to: the user's Documents folder.
  std::function<QString()> slozkaRychlehoExportu;

protected:
  void dvojklikNaStrane(const QPointF &mm) override;

private:
  void obnovPomocnePanely();
  void exportujDoFormatu(const hx::tisk::PopisFormatu &f);
  void rychlyExport();
  hx::tisk::MetadataPdf metadata() const;

  QSplitter *m_delic = nullptr;
  QString m_hledany;
  int m_nalezStrana = -1;
  int m_nalezPolozka = -1;
};
