// The windows of dropping a codebook version and of wiping a codebook, shared by the insurer and the
// drug-agency codebooks: the choice and confirmation dialogs and the two engine windows.
#pragma once

#include "codebooks/import/ruseni.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace hx::ciselniky {

class OknoVolbyRuseni : public TVkForm {
  Q_OBJECT
public:
  OknoVolbyRuseni(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Needs the delete right on the kind; true with the version the user chose to drop.
  bool RuseniCiselniku(const QString &typ, qint32 &verzeOut);

  QString TypCis;
  qint32 Verze = 0;
  bool PrazdnyCiselnik = false;
  bool ZrusitCiselnik = false;

  QLabel *L_Verze = nullptr;
  QRadioButton *RB_Zacatek = nullptr;
  QRadioButton *RB_Konec = nullptr;
  QPushButton *B_Zrusit = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  void NastavRuseni(bool odKonce);

  TRodina m_rodina;
  THX_Spojeni m_spojeni;
  QList<TVerzeRegistru> m_verze; ///< newest first
};

class OknoVolbyVymazu : public TVkForm {
  Q_OBJECT
public:
  OknoVolbyVymazu(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Needs the delete right on the kind; true when the user confirmed the wipe.
  bool VymazCiselniku(const QString &typ);

  QString TypCis;
  bool PrazdnyCiselnik = false;
  bool ZrusitCiselnik = false;

  QLabel *L_Text = nullptr;
  QPushButton *B_Zrusit = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  TRodina m_rodina;
  THX_Spojeni m_spojeni;
};

/// An engine window: it shows its progress text and runs its work once it is on the screen, on its own
/// connection, then closes itself.
class OknoUdrzby : public TVkForm {
  Q_OBJECT
public:
  OknoUdrzby(TRodina rodina, const QString &nazev, QWidget *parent);

  QLabel *L_Ruseni = nullptr;
  QTimer *T_Start = nullptr;

protected:
  /// Shows the window modally and runs the work when the timer fires.
  void Spust(std::function<void()> prace);
  QSqlDatabase Databaze() const;
  QString Oznaceni(const QString &typ) const;

  TRodina m_rodina;

private:
  THX_Spojeni m_spojeni;
  std::function<void()> m_prace;
};

class OknoRuseni : public OknoUdrzby {
  Q_OBJECT
public:
  OknoRuseni(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Drops the version when it is the kind's oldest or newest; true when dropped. Without `passiveMode`
  /// the window reports success and a refused version itself.
  bool ZrusCiselnik(const QString &typ, qint32 verze, bool passiveMode);

  QString TypCis;
  qint32 Verze = 0;
  bool passiveMode = false;
  bool Zacatek = false;
  bool Konec = false;
  TDateTime Datz;
  TDateTime Datu;
  bool RuseniDokonceno = false;

private:
  void ProvedRuseni();
};

class OknoVymazu : public OknoUdrzby {
  Q_OBJECT
public:
  OknoVymazu(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Empties the kind's table and register; true when done.
  bool VymazCiselnik(const QString &typ, bool passiveMode);

  QString TypCis;
  bool passiveMode = false;
  bool VymazaniDokonceno = false;

private:
  void ProvedVymaz();
};

} // namespace hx::ciselniky
