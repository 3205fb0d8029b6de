// Date edit with a calendar button of the own control set; it may also be empty (date 0).
#pragma once

#include "core/types/datetime.h"
#include "ui/infra/vkovladani.h"

#include <QtWidgets/QDateEdit>

class TVkDateEdit : public hx::ui::VkOvladaniCteni<QDateEdit> {
  Q_OBJECT
  Q_PROPERTY(bool Cteni READ Cteni WRITE setCteni)
public:
  explicit TVkDateEdit(QWidget *parent = nullptr);

  /// The day shown; 0 while the edit is empty.
  TDateTime Datum() const;
  void setDatum(TDateTime datum);
  bool JePrazdne() const { return date() == minimumDate(); }
  void Vyprazdni() { setDatum(TDateTime()); }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};
