// The copy window "Aktualizace HX": an update taken from a folder into the update folder.
#pragma once

#include "app/shell/oknoaktualizace.h"
#include "ui/katalog/katalog_oken.h"

#include <functional>

class THX_F_KopieAktualizace : public hx::shell::TOknoAktualizace {
  Q_OBJECT
public:
  explicit THX_F_KopieAktualizace(QWidget *parent = nullptr);

  /// The whole run over the folder; `KopieAktualizace_NeniNovaAktualizace` is true when nothing new and
  /// no error was met.
  void KopieAktualizace(const QString &AktualizaceCesta, bool &KopieAktualizace_NeniNovaAktualizace,
                        const std::function<void()> &HX_F_SpustProcesAktualizaceAplikace_CallBack);

  bool OverCestu();
  bool ZjistiNovouVerziAplikace(TRec_Verze &Rec_Verze, bool &novejsi) override;
  /// Copies folder + name into the window's private temporary folder and checks its hash; a codebook
  /// difference file (`balicek` false) then moves into the update folder. `soubor` becomes the path.
  bool NakopirujSoubor(QString &soubor, bool balicek, const QString &sha256);
  bool ZjistiNoveVerziCiselniku(bool &novejsi) override;

  QString AktualizaceCesta;
  bool KopirovaniSouboru = false;
  bool NakopirujSoubor_Preruseno = false;
  QLabel *L_Cesta = nullptr;

protected:
  bool prenesSoubor(QString &soubor, const QString &sha256, bool balicek) override;
};

HX_FORMULAR_DEKLARACE(THX_F_KopieAktualizace, HX_F_KopieAktualizace)
