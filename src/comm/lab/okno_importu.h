// The small modal window in which one file is imported: the file's path, the patient being processed, the
// import started once the window shows, its end closing the window.
#pragma once

#include "comm/lab/import_spolecne.h"
#include "ui/infra/VkForm.h"

class QLabel;
class QTimer;

class TOknoImportu : public TVkForm {
  Q_OBJECT
public:
  TOknoImportu(QWidget *parent, const QString &nazev, const QString &titulek);

  /// What the import window hands over for the file; unknown patients are asked about through the
  /// dialog "neznámý pacient" unless the context says otherwise.
  void NastavImport(const hx::lab::TKontextImportu &kontext, const hx::lab::TSouborImportu &soubor);
  /// Shows the window modally and imports the file; returns `vysledekImportu`.
  bool Import(bool &PreruseniImportu);

  const hx::lab::TVysledekImportu &Vysledek() const { return m_vysledek; }

  QLabel *L_Soubor = nullptr;
  QLabel *L_Pacient = nullptr;
  QTimer *T_Start = nullptr;

protected:
  virtual hx::lab::TVysledekImportu proved(const hx::lab::TKontextImportu &kontext,
                                           const hx::lab::TSouborImportu &soubor) = 0;
  void showEvent(QShowEvent *event) override;

private:
  void spust();

  hx::lab::TKontextImportu m_kontext;
  hx::lab::TSouborImportu m_soubor;
  hx::lab::TVysledekImportu m_vysledek;
};

/// The unknown-patient question as the import windows ask it: the dialog created for the call.
THX_F_LABI06_VysledekPrirazeniVysetreni ZeptejSeNaNeznamehoPacienta(TRec_Kartoteka &rec);
