// The error report "%s - chyba aplikace" for exceptions of the window thread and of worker threads, and its log.
#pragma once

#include "app/shell/zasobnik.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>

#include <exception>
#include <functional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

/// An exception as the report describes it.
struct TInfoVyjimky {
  QString trida;                 ///< the class name
  QString zprava;                ///< the message of an error object
  bool jeChyba = false;          ///< an error object (of the std::exception family)
  quintptr adresa = 0;           ///< the code address where it was raised
  hx::shell::TZasobnik zasobnik; ///< the stack captured when it was raised
  qint64 idVlakna = 0;           ///< the thread it was raised in
  bool zVlakna = false;          ///< handed over from a worker thread
  QString popisVlakna;
  QString nazevVlakna;
};

/// The silent abort: raised to leave an operation without any report.
class ETichePreruseni : public std::exception {
public:
  const char *what() const noexcept override { return "Operace přerušena."; }
};

/// Describes the exception being handled in the calling thread (from inside a catch block).
TInfoVyjimky PopisVyjimky(std::exception_ptr vyjimka);

class TExceptionDialog : public TVkForm {
  Q_OBJECT
public:
  explicit TExceptionDialog(QWidget *parent = nullptr);
  ~TExceptionDialog() override;

  /// The application-wide error handler of the window thread.
  static void ExceptionHandler(std::exception_ptr vyjimka);
  /// An error a worker thread handed over, on the window thread.
  static void ExceptionThreadHandler(const TInfoVyjimky &info);
  /// Fills and shows the report modally and frees it afterwards.
  static void ShowException(const TInfoVyjimky &info);
  /// The report shown now, or null.
  static TExceptionDialog *Aktualni();

  /// The message and the first block of details, as the dialog shows them before the rest is built.
  void NaplnZpravu(const TInfoVyjimky &info);
  void BuildDetails();
  void ShowDetails(bool zobrazit);
  bool DetailsVisible() const { return FDetailsVisible; }
  /// The report as it is saved: the message, an empty line and the details, lines ended by CR LF.
  QString ReportText() const;
  void CopyReportToClipboard();
  /// Appends the report to the log file as the saved format gives it; false when it cannot be written.
  bool WriteLog(const QString &soubor);

  /// The save dialog; tests replace it. Returns the chosen file or nothing.
  static std::function<QString(QWidget *rodic)> &vyberSouboruLogu();

  qint64 FThreadID = 0;
  QPointer<QWidget> FLastActiveControl;

  QLabel *Ikona = nullptr;
  QPlainTextEdit *TextLabel = nullptr;
  QPushButton *OkBtn = nullptr;
  QPushButton *SaveBtn = nullptr;
  QPushButton *DetailsBtn = nullptr;
  QFrame *Bevel1 = nullptr;
  QPlainTextEdit *DetailsMemo = nullptr;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  void BuildReport();
  void AddSeparator();
  void pridej(const QString &radek);
  void AdjustMessageScrollBar();
  void SaveBtnClick();
  void DetailsBtnClick();

  TInfoVyjimky m_info;
  bool FDetailsVisible = true;
  bool m_detailyHotove = false;
  int m_vyskaBezDetailu = 0;
  int m_plnaVyska = 0;
};

/// Installs the handling: exceptions start capturing their stacks and the window thread becomes the
/// main thread of the report. Once; `UninstallHandler` at the end of the program.
void InstallHandler();
void UninstallHandler();

/// The program's application object: an exception that leaves an event handler reaches the report
/// instead of ending the program.
class THX_Aplikace : public QApplication {
  Q_OBJECT
public:
  THX_Aplikace(int &argc, char **argv);
  bool notify(QObject *prijemce, QEvent *udalost) override;
};

/// Hands the exception being handled in a worker thread to the window thread's report.
void PredejVyjimkuVlakna(std::exception_ptr vyjimka, const QString &popisVlakna, const QString &nazevVlakna);

/// A worker thread the report tracks: it lists it with its stack, and an exception that leaves `Proved`
/// reaches the report on the window thread.
class TVlaknoHX : public QThread {
  Q_OBJECT
public:
  TVlaknoHX(const QString &popis, QObject *parent = nullptr);

protected:
  virtual void Proved() = 0;

private:
  void run() final;
  QString m_popis;
};
