// The workplace picker "Volba pracoviště".
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QDialog>

class QPushButton;
class QTimer;
class QTreeWidget;
class THX_F_Ciselnik;

class THX_F_VyberPracoviste : public QDialog {
  Q_OBJECT
public:
  explicit THX_F_VyberPracoviste(QWidget *parent = nullptr);
  ~THX_F_VyberPracoviste() override;

  /// The modal picker over the user's workplaces; in: the code to preselect (may be empty), out: the
  /// chosen code when the result is true, else empty.
  bool VyberPracoviste(QString &Pracoviste, const THX_F_Ciselnik &pracoviste);

  /// Built with the first pick.
  QTreeWidget *LV_Pracoviste = nullptr;
  QPushButton *B_OK = nullptr;
  QPushButton *B_Zavrit = nullptr;

protected:
  void showEvent(QShowEvent *e) override;

private:
  void sestav();

  const THX_F_Ciselnik *m_ciselnik = nullptr;
  QString m_predvolba;
  QTimer *m_timer = nullptr;
};

/// The one picker, created at start-up.
extern THX_F_VyberPracoviste *HX_F_VyberPracoviste;
