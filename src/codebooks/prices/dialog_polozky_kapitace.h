// The dialog of one item of a capitation group (an age band or a coefficient), shared by the two codebooks.
#pragma once

#include "codebooks/prices/dialog_kapitace.h"

class QWidget;

namespace hx::ceny {

/// One item of a group: an age band or a coefficient.
class TDialogPolozkyKapitace : public TDialogKapitace {
  Q_OBJECT
public:
  QUuid polozkaId;

protected:
  TDialogPolozkyKapitace(const QString &nazev, const QString &titulek, const QString &hintZavrit, QWidget *parent);
  ~TDialogPolozkyKapitace() override;

  bool oprava(const QUuid &id);
  bool novy(const QString &reg, const QUuid &skupina, QUuid &id);
  /// The form's fields laid out above the buttons.
  void rozvrzeni(QWidget *obsah);

  virtual void napln(qint32 od, qint32 do_, double hodnota) = 0;
  virtual void cti(qint32 &od, qint32 &do_, double &hodnota) const = 0;
  virtual ChybaZadani KontrolaUdaju(qint32 od, qint32 do_, double hodnota) const = 0;
  virtual QWidget *prvniPole() const = 0;

private:
  void Ulozit() override;
  QString m_hintZavrit;
};

} // namespace hx::ceny
