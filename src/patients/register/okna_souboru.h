// What the register's file and progress windows share: the small dialog that asks for one file, and the worker
// that paces a long file job step by step on the window thread, with its pause and stop.
#pragma once

#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QThread>

#include <atomic>
#include <functional>
#include <memory>

class QAction;
class QPushButton;
class TVkFilenameEdit;

namespace hx::registr {

/// A dialog of one file field (label "Soubor:", a picker with "Všechny soubory (*.*)"), its action and "Zavřít".
class TDialogSouboru : public TVkForm {
  Q_OBJECT
public:
  /// The field's preset and its picker: save (the export) or open (the imports).
  enum Rezim { Ulozit, Otevrit };

  /// Shows the dialog modally with the file preset; true with the file when the action's check accepted it.
  bool Zadani(QString &soubor);

  TVkFilenameEdit *E_Soubor = nullptr;
  QAction *Act_Akce = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_Akce = nullptr;
  QPushButton *B_Zavrit = nullptr;
  bool Potvrzeno = false;

protected:
  TDialogSouboru(const QString &nazev, const QString &titulek, Rezim rezim, const QString &textAkce,
                 const char *nazevAkce, const QString &napovedaAkce, QWidget *parent);
  /// The check of the action: true accepts the name (`KontrolaSouboru`).
  virtual bool KontrolaSouboru(const QString &soubor) = 0;
  /// The entry of the dialogs: the update right on the code, then the dialog with the file preset.
  bool zadej(const QString &pravo, const QString &navrh, QString &soubor);
  /// The check of the imports: the file exists, else "Zadaný soubor neexistuje!".
  bool existujeSoubor(const QString &soubor);
  /// The check of the exports: an existing file after the overwrite question, else one that can be created.
  bool lzeZapsatSoubor(const QString &soubor);
  void showEvent(QShowEvent *event) override;

private:
  void potvrd();
  QString m_navrh;
};

/// The folder that stands for the user's exchange drive, with a trailing separator.
QString KorenIODisku();
/// The root, then the current workplace's IČP (or "*" without one) and the extension (".I01").
QString NavrhSouboruIcp(const QString &pripona);

/// The worker of a progress window. It touches nothing itself: before each step it looks at the stop request and
/// the pause (sleeping 500 ms while paused), then hands the step to the window's thread and waits for it. A step
/// answers false when the work is done; the end then runs on the window's thread, unless a stop was asked for.
class TVlaknoKroku : public QThread {
  Q_OBJECT
public:
  TVlaknoKroku(QObject *okno, std::function<bool()> krok, std::function<void()> konec);
  ~TVlaknoKroku() override;

  void Pozastav(bool pozastavit) { m_stav->pozastaveno = pozastavit; }
  bool Pozastaveno() const { return m_stav->pozastaveno; }
  /// Asks the worker to stop and waits for it; a step handed over and not yet run is dropped.
  void Zastav();

protected:
  void run() override;

private:
  struct Stav {
    std::atomic<bool> pozastaveno{false};
    std::atomic<bool> zastavit{false};
  };
  QObject *m_okno;
  std::function<bool()> m_krok;
  std::function<void()> m_konec;
  std::shared_ptr<Stav> m_stav = std::make_shared<Stav>();
};

} // namespace hx::registr
