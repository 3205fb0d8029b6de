// The signature window "Podpis": a signature drawn with the mouse or a pen into an area of the picture
// object's size, with the pen width picker.
#pragma once

#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtGui/QImage>
#include <QtGui/QPainterPath>

class QPushButton;

namespace hx::tisk {

/// The capture control: draws what the pointer draws, offers a clear button and gives the picture.
class TSignCapture : public QWidget {
  Q_OBJECT
public:
  explicit TSignCapture(QWidget *parent = nullptr);
  int SilaPera = 3;
  bool JePrazdny() const { return m_tahy.isEmpty(); }
  void Vymaz();
  /// The drawing on white, the control's size.
  QImage Obrazek() const;

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;

private:
  QList<QPair<QPainterPath, int>> m_tahy;
  QPushButton *m_vymazat = nullptr;
};

/// The pen width picker: seven lines, the current one blue.
class TSilaTuzky : public QWidget {
  Q_OBJECT
public:
  explicit TSilaTuzky(QWidget *parent = nullptr);
  int Sila = 3;
  std::function<void(int)> priZmene;

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
};

} // namespace hx::tisk

class THX_F_FastRep04 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_FastRep04(QWidget *parent = nullptr);
  ~THX_F_FastRep04() override;

  /// Shows the window for a signature of that size in pixels; true with the picture (BMP) written.
  bool ZachytMalovanyPodpis(int Sirka, int Vyska, QByteArray &ZachycenyPodpisStream);

  hx::tisk::TSignCapture *SignCapture = nullptr;
  hx::tisk::TSilaTuzky *PB_SilaTuzky = nullptr;
  QPushButton *B_Ok = nullptr;
  QPushButton *B_Zavrit = nullptr;

  bool VysledekZachyceniPodpisu = false;
  QImage ZachycenyPodpisBitmap;
  int podpisSirka = 0;
  int podpisVyska = 0;
  int silaTuzky = 3;
};

HX_FORMULAR_DEKLARACE(THX_F_FastRep04, HX_F_FastRep04)
