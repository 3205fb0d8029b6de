// The compensation code picker: the codes enabled for the user's workplaces ticked for a whole document (up to a
// maximum) or one chosen for a line.
#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class QTreeWidget;

class THX_F_DESK142 : public QDialog {
  Q_OBJECT
public:
  /// Offers the codes with their names (the workplaces' enabled codes, in code order).
  THX_F_DESK142(const QStringList &kody, const QStringList &nazvy, QWidget *parent = nullptr);

  /// Multiple choice of at most `maxPocNahrad` codes; on confirmation `VybraneNahrady` holds the ticked ones in list
  /// order. A document code no longer enabled is offered too, ticked and marked, so that it leaves the document only
  /// when the user unticks it.
  bool NastavNahrady(qint8 maxPocNahrad, QStringList &VybraneNahrady);
  /// Single choice; on confirmation the ticked code or the empty text.
  bool VyberNahradu(QString &Nah);

  QTreeWidget *LV_Nahrady = nullptr;

private:
  void naplnNahrady(const QStringList &navic);
  QStringList zaskrtnute() const;
  void ok();
  QStringList m_kody, m_nazvy;
  bool Rezim_PouzeJednaNahrada = false;
  bool Vysledek_NastavNahrady = false;
  qint8 maxPocNahrad = 0;
};
