// The modal progress window of a codebook load shared by the insurer and the drug-agency loaders: the load
// runs on a thread of its own with its own connection, the window shows its phase and progress and asks
// before it stops the load.
#pragma once

#include "codebooks/import/nacteni.h"
#include "ui/infra/VkForm.h"

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace hx::ciselniky {

class VlaknoNacteni;

class OknoNacteni : public TVkForm {
  Q_OBJECT
public:
  OknoNacteni(TRodina rodina, const QString &nazev, const char *nazevTlacitka, QWidget *parent);
  ~OknoNacteni() override;

  /// Loads the file while the window is shown modally; after a completed load the information box
  /// "… bylo úspěšně dokončeno.", after a failed one the error, after a stopped one nothing.
  void NactiCiselnik(const QString &typ, qint32 verze, TDateTime platnostOd, TDateTime platnostDo,
                     const QString &soubor, const QString &kodovani);

  QString TypCis;
  qint32 verze = 0;
  TDateTime platnostOd;
  TDateTime platnostDo;
  TDateTime platnostNekonecno;
  QString soubor;
  QString kodovani;
  QString Cis_TableName;
  bool NacteniDokonceno = false;
  bool NacteniPozastaveno() const { return m_prubeh.jePozastaveno(); }
  /// The progress the load reports and the window shows every `IntervalObnovy` milliseconds.
  TPrubehNacteni &Prubeh() { return m_prubeh; }
  int IntervalObnovy = 2000;
  /// Called on the loading thread as each phase begins; tests pause the load there.
  std::function<void(TFazeNacteni)> priZmeneFaze;

  QLabel *L_Strpeni = nullptr;
  QLabel *L_StrpeniKod = nullptr;
  QProgressBar *ProgBar = nullptr;
  QAction *Act_Konec = nullptr;
  QPushButton *B_Konec = nullptr;

  /// Shows the last item handled and the position of the bar.
  void ObnovPrubehNacteni();

protected:
  bool FormCloseQuery() override;
  void FormClose() override;
  void showEvent(QShowEvent *event) override;

private:
  void ZobrazFazi();
  void PoSkonceniNacteni();
  bool PotvrdUkonceniNacteni();
  QString Oznaceni() const;

  TRodina m_rodina;
  TPrubehNacteni m_prubeh;
  std::unique_ptr<VlaknoNacteni> m_vlakno;
  QTimer *m_obnova = nullptr;
  bool m_spusteno = false;
  bool m_dotaz = false;
  bool m_zaviram = false;
  QString m_chyba;
};

} // namespace hx::ciselniky
