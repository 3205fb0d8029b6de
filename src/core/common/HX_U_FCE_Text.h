// Text helpers: Czech code pages, diacritics, splitting, joining, padding, trimming, bytes and hex.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

#include <memory>

class QBuffer;
class QIODevice;

namespace hx::text {

/// The 8-bit code pages of the files the practice exchanges.
enum class KodovaStranka {
  Win1250,   ///< Windows-1250, the code page of the insurers' batch files and the settings documents
  Latin2,    ///< DOS Latin-2 (code page 852) of older insurer and laboratory files
  Kamenicky, ///< Kamenický (KEYBCS2) of the DOS programs a practice takes over
};

/// The bytes as Unicode. A byte the code page leaves undefined becomes the C1 control of the same
/// number, so that a text read and written again keeps every byte.
QString dekoduj(QByteArrayView bajty, KodovaStranka stranka);
/// The text in the code page, one byte per UTF-16 unit; '?' for a character the page lacks (a
/// surrogate pair gives a single '?').
QByteArray zakoduj(QStringView text, KodovaStranka stranka);
/// The same bytes appended to `cil`, for a file written line after line without a text of the whole file.
void pripojZakodovane(QStringView text, KodovaStranka stranka, QByteArray &cil);
/// The same bytes written from `cil` on, which has room for one byte per UTF-16 unit; their number. For a record
/// whose fields are coded into a buffer of its own as they are laid out.
qsizetype zakodujDo(QStringView text, KodovaStranka stranka, char *cil);

/// The 40 Czech and Slovak letters the code-page and diacritics functions handle, and their plain
/// forms in the same order.
inline constexpr char16_t CeskaPismena[] = u"áÁäÄčČďĎéÉěĚëËíÍľĽňŇóÓöÖřŘšŠťŤúÚůŮüÜýÝžŽ";
inline constexpr char16_t CeskaPismenaBezDiakritiky[] = u"aAaAcCdDeEeEeEiIlLnNoOoOrRsStTuUuUuUyYzZ";

} // namespace hx::text

// Code pages. The Preved... forms change the caller's bytes, the Text... forms return a copy; only
// the 40 Czech letters change, every other byte stays and the length never changes.
void PrevedLatin2NaWin1250(QByteArray &text);
QByteArray TextLatin2NaWin1250(QByteArrayView text);
void PrevedWin1250NaLatin2(QByteArray &text);
QByteArray TextWin1250NaLatin2(QByteArrayView text);
/// Appends the text in code page 852 to `cil`, without a copy of its own (a file built line by line).
void PripojWin1250NaLatin2(QByteArrayView text, QByteArray &cil);
/// Kamenický to Windows-1250; ë and Ë, which Kamenický lacks, are taken at their Windows-1250 bytes.
void PrevedKamenickyNaWin1250(QByteArray &text);
QByteArray TextKamenickyNaWin1250(QByteArrayView text);
void PrevedWin1250NaKamenicky(QByteArray &text);
QByteArray TextWin1250NaKamenicky(QByteArrayView text);

/// The 40 letters in Windows-1250 bytes become their plain forms; other bytes stay.
void OdstranDiakritiku(QByteArray &text);
QByteArray TextBezDiakritiky(QByteArrayView text);
/// The same for Unicode text; letters outside the 40 (ĺ, ô) stay as they are.
void OdstranDiakritiku(QString &text);
QString TextBezDiakritiky(QStringView text);
void PrevedZnakBezDiakritiky(char &znak);
char ZnakBezDiakritiky(char znak);
void PrevedZnakBezDiakritiky(QChar &znak);
QChar ZnakBezDiakritiky(QChar znak);

// Splitting and joining.

/// Cuts the text at every occurrence of the delimiter into `seznam` (cleared first). Empty pieces
/// are kept only with `ponechatPrazdne`, and then a text ending in the delimiter gives a final empty
/// line. Pieces are not trimmed.
void RozdelText(const QString &text, const QString &oddelovac, QStringList &seznam, bool ponechatPrazdne = false);
QStringList RozdelTextNaSeznam(const QString &text, const QString &oddelovac, bool ponechatPrazdne = false);
/// The part before / after the first occurrence of the delimiter; the whole text when there is none.
QString ZjistiTextPred(const QString &text, const QString &oddelovac);
QString ZjistiTextZa(const QString &text, const QString &oddelovac);
/// Joins the texts with the separator, skipping empty ones unless `ponechatPrazdne`.
QString SpojTexty(const QStringList &texty, const QString &oddelovac, bool ponechatPrazdne = false);
/// Joins the non-empty lines.
QString SpojRadkySeznamu(const QStringList &seznam, const QString &oddelovac);
QString SpojDvaTexty(const QString &prvni, const QString &druhy, const QString &oddelovac);
void PridejNeprazdny(QStringList &seznam, const QString &text);
/// The message, two line breaks and the lines of the list, at most ten of them and then "...".
QString PripojSeznamKeZprave(const QString &zprava, const QStringList &seznam);
/// Cut to `delka`, or padded with blanks: on the left when `zarovnani` is "R", else on the right.
QString DoplnMezerami(const QString &text, int delka, const QString &zarovnani = QString());
QByteArray DoplnMezerami(const QByteArray &text, int delka, const QString &zarovnani = QString());
QString VelkePrvniPismeno(const QString &text);

// Trimming and removal.
QString OrizniZnakVlevo(const QString &text, QChar znak);
QString OrizniZnakVpravo(const QString &text, QChar znak);
QString OrizniZnak(const QString &text, QChar znak);
/// Tab, LF, CR and blank.
QString OrizniBileZnakyVlevo(const QString &text);
QString OrizniBileZnakyVpravo(const QString &text);
QString OrizniBileZnaky(const QString &text);
QString OdstranZnak(const QString &text, QChar znak);
QString OdstranText(const QString &text, const QString &co);

// Byte strings, streams and hexadecimal text.

/// The whole stream from position 0.
QByteArray PrevedStreamNaRetezec(QIODevice &stream);
/// A new memory stream holding the bytes, its position at the end.
std::unique_ptr<QBuffer> PrevedRetezecNaStream(const QByteArray &bajty);
/// Two upper-case hexadecimal digits per byte.
QString PrevedRetezecNaHex(QByteArrayView bajty);
/// Pairs of hexadecimal digits back to bytes; reading stops at the first pair that is not hex.
QByteArray PrevedHexNaRetezec(QStringView hex);
