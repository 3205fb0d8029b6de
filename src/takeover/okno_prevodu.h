// What the take-over dialogs share: their build (the read-only rows of the practice database's connection, the
// protocol memo, "Import" and "Konec importu"), the administrator and right check of their entry, and the run on a
// worker thread that a second "Import" or closing the dialog cannot interrupt.
#pragma once

#include "takeover/beh_na_pozadi.h"
#include "ui/infra/VkForm.h"

class QCheckBox;
class QFormLayout;
class QHBoxLayout;
class QPushButton;
class TVkEdit;
class TVkMemo;

class TOknoPrevodu : public TVkForm {
  Q_OBJECT
public:
  bool Bezi() const { return m_beh && m_beh->Bezi(); }

Q_SIGNALS:
  /// The run has ended (committed or rolled back); the protocol file is written.
  void PrevodDokoncen(bool ok);

protected:
  TOknoPrevodu(const char *nazev, const QString &titulek, QWidget *parent);

  /// A read-only or typed text field of the dialog.
  TVkEdit *Pole(const char *nazev, bool cteni);
  QCheckBox *Box(QWidget *rodic, const char *nazev, const char *text, bool zaskrtnuto = false);
  /// The rows "Poskytovatel:", "Zdroj:", the database, the user and "Password:" of the session's connection,
  /// read-only; the password is neither kept nor shown, the field stays empty and masked.
  void PridejSpojeni(QFormLayout *formular, const char *nazevUzivatele, const char *nazevHesla, const QString &popisDatabaze);
  /// Fills them from the session; `uzivatel` is what the user row shows.
  void VyplnSpojeni(const QString &uzivatel);
  /// The protocol memo, and the run that writes it.
  TVkMemo *Protokol(const char *nazev);
  /// "Import" and "Konec importu" (the cancel button, which closes the dialog).
  QHBoxLayout *Tlacitka(QPushButton *&import, QPushButton *&konec);

  /// The administrator and the update right on the code, with the entry's messages; false when the dialog is not shown.
  bool SmiImportovat(const QString &pravo, const QString &textBezSpravce);
  /// True, after saying so, while a run goes on.
  bool Probiha();
  /// Starts the run; `konec` follows on the window's thread.
  void Spust(hx::prevzeti::BehNaPozadi::Prace prace);
  /// Saves the memo as "protokol.txt" in the folder, for a press of "Import" that its checks stopped.
  void UlozProtokol(const QString &adresar);
  /// The end of a run: the message of a stop, then `PrevodDokoncen`.
  virtual void KonecBehu(bool ok);

  bool FormCloseQuery() override;

  hx::prevzeti::BehNaPozadi *m_beh = nullptr;

private:
  TVkEdit *m_spojeni[5] = {};
  TVkMemo *m_memo = nullptr;
};
