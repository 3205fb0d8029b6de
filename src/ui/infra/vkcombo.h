// The drop-down list under the own combo boxes, with the read-only flag that Qt's combo box lacks.
#pragma once

#include <QtWidgets/QComboBox>

namespace hx::ui {

/// A read-only combo box shows its choice but the user cannot change it: no drop-down, no keys, no
/// wheel. An editable one also makes its edit read-only.
class VkComboBase : public QComboBox {
  Q_OBJECT
public:
  explicit VkComboBase(QWidget *parent = nullptr) : QComboBox(parent) {}

  bool isReadOnly() const { return m_readOnly; }
  void setReadOnly(bool readOnly);

  void showPopup() override;

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;

private:
  bool m_readOnly = false;
};

} // namespace hx::ui
