// The template designer's drawing aids: alignment of objects, guides and grid, rulers and the designer's options.
#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <functional>

namespace hx::tisk {

struct TObjekt;

/// How the alignment palette lines the selected objects up with the first of them.
enum class TZarovnaniObjektu { Vlevo, NaStredVodorovne, Vpravo, Nahoru, NaStredSvisle, Dolu, StejnaSirka, StejnaVyska };

/// Lines the objects up with the first one of the list; the first stays where it is.
void ZarovnejObjekty(const QList<TObjekt *> &objekty, TZarovnaniObjektu jak);

/// The designer's options, kept for the user's session of the designer.
struct TVolbyNavrhu {
  double mrizka = 0.5;        ///< grid step in mm
  bool prichytitKMrizce = true;
  bool zobrazitMrizku = false;
  double dosahVoditka = 1.5;  ///< mm within which an edge snaps to a guide
};

/// Where a position in mm lands: on a guide within reach, else on the grid when snapping is on.
double Prichyt(double mm, const QList<double> &voditka, const TVolbyNavrhu &volby);

/// The options dialog of the designer; false when cancelled.
bool UpravVolbyNavrhu(QWidget *rodic, TVolbyNavrhu &volby);

/// A ruler in millimetres beside the design; a click on it puts a guide there.
class TPravitkoNavrhu : public QWidget {
public:
  TPravitkoNavrhu(Qt::Orientation smer, double pxNaMm, QWidget *rodic);
  /// Called with the position in mm that was clicked.
  std::function<void(double mm)> klik;

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(class QMouseEvent *e) override;
  QSize sizeHint() const override;

private:
  Qt::Orientation m_smer;
  double m_pxNaMm;
};

} // namespace hx::tisk
