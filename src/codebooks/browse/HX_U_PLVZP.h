// The legend of the insurer's positive-list rating above the drug lists' grids.
#pragma once

#include <QtWidgets/QFrame>

class THX_FR_VZPPL : public QFrame {
  Q_OBJECT
public:
  explicit THX_FR_VZPPL(QWidget *parent = nullptr);
};
