// What every step of the main window asks of it: a message box, which tests answer, and a status panel.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QMessageBox>

/// The status-bar panels a step writes (the main window keeps them in this order).
enum class TPanelStavu { Uzivatel, Obdobi, Pracoviste, ICP };

class IOknoKroku {
public:
  virtual ~IOknoKroku() = default;

  virtual QMessageBox::StandardButton Zprava(QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                             QMessageBox::StandardButtons tlacitka = QMessageBox::Ok,
                                             QMessageBox::StandardButton vychozi = QMessageBox::NoButton) = 0;
  /// Sets a status-bar panel's text; the panel widens when the text needs it.
  virtual void nastavPanel(TPanelStavu panel, const QString &text) = 0;
};
