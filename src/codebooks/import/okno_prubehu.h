// The progress window of a long codebook job (a load, a difference export or import), over the shared progress
// window: the job runs on a thread of its own with its own connection, the window shows its phase and progress
// every `IntervalObnovy` milliseconds and asks before it stops the job.
#pragma once

#include "codebooks/import/nacteni.h"
#include "ui/infra/okno_prubehu.h"

#include <functional>
#include <memory>

class QSqlDatabase;
class QTimer;
class THX_Spojeni;

namespace hx::ciselniky {

class VlaknoPrace;

/// Opens a window's own connection; a failure is reported by the first statement that needs it.
void OtevriSpojeniOkna(THX_Spojeni &spojeni);
/// The connection's database; one that is not open throws EHX_Databaze.
QSqlDatabase PripojenaDatabaze(const THX_Spojeni &spojeni);

class OknoPrubehu : public hx::ui::TOknoPrubehu {
  Q_OBJECT
public:
  enum TVysledekPrace { Bezi, Hotovo, Zastaveno, Chyba };
  /// The job: true when it finished, false when it was stopped; a failure is thrown.
  using TPrace = std::function<bool(const QSqlDatabase &db, TPrubehNacteni &prubeh)>;

  OknoPrubehu(TRodina rodina, const QString &nazev, const char *nazevTlacitka, QWidget *parent);
  ~OknoPrubehu() override;

  /// Runs the job while the window is shown modally and says how it ended; the message of a failure is
  /// in `ChybaPrace`, and `ChybaKontroly` tells a refused file from other failures.
  TVysledekPrace SpustPraci(TPrace prace);

  QString ChybaPrace;
  bool ChybaKontroly = false;
  /// The progress the job reports and the window shows every `IntervalObnovy` milliseconds.
  TPrubehNacteni &Prubeh() { return *m_prubeh; }
  int IntervalObnovy = 2000;
  /// Called on the job's thread as each phase begins; tests pause the job there.
  std::function<void(TFazeNacteni)> priZmeneFaze;

  QLabel *L_Strpeni = nullptr;
  QLabel *L_StrpeniKod = nullptr;
  QProgressBar *ProgBar = nullptr;

  /// Shows the last item handled and the position of the bar.
  void ObnovPrubehNacteni();

protected:
  bool FormCloseQuery() override;
  void FormClose() override;
  void showEvent(QShowEvent *event) override;

  /// The family and the kind's short title, as the texts name the codebook: "VZP - Výkony".
  QString Oznaceni() const;
  /// The caption and the text of the question before the job is stopped.
  virtual QString TitulekDotazu() const { return QStringLiteral("Ukončení načítání číselníku"); }
  virtual QString TextDotazu() const;
  /// The kind the job works on, for `Oznaceni`.
  QString m_typ;
  TRodina m_rodina;

private:
  void ZobrazFazi();
  void PoSkonceniPrace();
  bool PotvrdUkonceni();

  std::unique_ptr<TPrubehNacteni> m_prubeh;
  std::unique_ptr<VlaknoPrace> m_vlakno;
  TPrace m_prace;
  QTimer *m_obnova = nullptr;
  bool m_spusteno = false;
  bool m_dotaz = false;
  bool m_zaviram = false;
};

} // namespace hx::ciselniky
