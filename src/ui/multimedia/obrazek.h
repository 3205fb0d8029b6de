// Pictures of the multimedia documentation: JPEG through libjpeg-turbo, the edits of the picture window,
// and writing a picture to a file by its extension.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <stdexcept>

namespace hx::ui {

/// A picture that cannot be decoded or encoded; the message is Czech and names the cause.
class EChybaObrazku : public std::runtime_error {
public:
  explicit EChybaObrazku(const QString &zprava) : std::runtime_error(zprava.toStdString()), m_zprava(zprava) {}
  QString zprava() const { return m_zprava; }

private:
  QString m_zprava;
};

/// The picture as a baseline JPEG file of the given quality (1 to 100); an empty picture throws.
QByteArray zakodujJpeg(const QImage &obrazek, int kvalita = 100);
/// A JPEG file (greyscale, RGB, CMYK) as an opaque 32-bit picture; damaged data throws.
QImage dekodujJpeg(const QByteArray &jpeg);

/// The edits of the picture window; each returns a new picture.
QImage otocObrazek(const QImage &obrazek, int stupnuPoSmeru);
/// Mirrors top and bottom.
QImage preklopOkoloVodorovneOsy(const QImage &obrazek);
/// Mirrors left and right.
QImage preklopOkoloSvisleOsy(const QImage &obrazek);
/// Every pixel becomes the grey of its intensity, opaque.
QImage odstinySedi(const QImage &obrazek);
/// Inverts the colour channels; the opacity stays, so that the picture does not turn transparent.
QImage negativ(const QImage &obrazek);

/// Output formats of a picture export, by the file's extension.
enum class FormatExportu { Nepodporovany, Jpeg, Bmp, Png };
FormatExportu formatExportuPodleJmena(const QString &soubor);
/// Writes the picture in the given format (JPEG at quality 100); false with the reason in `chyba`.
bool ulozObrazekDoSouboru(const QImage &obrazek, const QString &soubor, FormatExportu format, QString *chyba = nullptr);

} // namespace hx::ui
