// The register of the open picture windows with the sequential-scanning option, and the scanner
// connection shared by all picture windows.
#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>

#include <memory>

class QWidget;
class THX_F_IMG01;

namespace hx::ui {
class SpravceSkeneru;
}

/// A picture window as the register knows it: the window object itself.
using TImageFormHandle = const QWidget *;

class THX_O_Images : public QObject {
  Q_OBJECT
public:
  /// Reads "TwainSekvencniSnimkovani"; the first register created becomes `HX_O_Images`.
  explicit THX_O_Images(QObject *Owner = nullptr);
  /// Writes "TwainSekvencniSnimkovani".
  ~THX_O_Images() override;

  /// After each completed scan the next one starts in a new window.
  bool TwainSekvencniSnimkovani = false;

  void PridejImageForm(THX_F_IMG01 *pointHX_F_IMG01, const QUuid &imageId);
  /// False when the list is empty or the window is not registered.
  bool OdeberImageForm(THX_F_IMG01 *pointHX_F_IMG01);
  /// Null beyond the last entry.
  THX_F_IMG01 *PodejImageForm(qint32 imageFormIndex) const;
  /// -1 when none.
  qint32 NajdiImageFormHandle(TImageFormHandle ImageFormHandle) const;
  qint32 NajdiImageFormImageId(const QUuid &ImageId) const;
  /// False when no entry has that handle.
  bool SetImageId(TImageFormHandle ImageFormHandle, const QUuid &ImageId);
  qint32 ImageFormsCount() const { return qint32(ImageForms.size()); }
  void ZmenaTwainSekvencniSnimkovani();
  void ZobrazFormulare();
  /// Closes from the last window backwards and stops at the first that refuses.
  void UzavriFormulare();

private:
  struct Polozka {
    QPointer<THX_F_IMG01> okno;
    TImageFormHandle handle = nullptr;
    QUuid imageId;
  };
  QList<Polozka> ImageForms;
};

/// The process's register; the patient desk's multimedia page creates it, a picture window opened
/// without the desk creates it for the application.
extern THX_O_Images *HX_O_Images;
THX_O_Images *ImageRegistr();

/// The scanner connection shared by the picture windows: created by the first picture window created
/// while none exists, freed when a picture window goes and no other remains.
class THX_O_Twain : public QObject {
  Q_OBJECT
public:
  explicit THX_O_Twain(QObject *Owner = nullptr);
  ~THX_O_Twain() override;

  std::unique_ptr<hx::ui::SpravceSkeneru> Twain;
};

extern THX_O_Twain *HX_O_Twain;
