// Truncated and mutated documents: the reader neither crashes nor hangs, and what it reads the
// writer writes as RTF that reads back cleanly to the same document.
#include "rtftestutil.h"

#include "ui/richtext/rtfreader.h"
#include "ui/richtext/rtfwriter.h"

#include <QtGui/QTextDocument>

#include <gtest/gtest.h>

#include <random>

using namespace hx::rtf;

namespace {

void readAndRewrite(const QByteArray &rtf, const std::string &what) {
  QTextDocument doc;
  // The result is deliberately not checked, since damaged input may well be reported as such.
  // Whatever was read becomes the reference, and the strict check applies to the RTF written from
  // it.
  readRtf(rtf, doc);
  const QByteArray again = writeRtf(doc);
  QTextDocument back;
  const ReadResult r = readRtf(again, back);
  ASSERT_TRUE(r.ok()) << what << ": " << r.message().toStdString();
  const QStringList expected = hx::rtftest::describe(doc);
  const QStringList actual = hx::rtftest::describe(back);
  ASSERT_TRUE(expected == actual) << what << "\n" << hx::rtftest::difference(expected, actual).toStdString() << again.toStdString();
}

QByteArray mutate(QByteArray data, std::mt19937 &rng) {
  static const char alphabet[] = "{}\\'; 0123456789-abcxyz*\r\n";
  std::uniform_int_distribution<int> edits(1, 8);
  const int n = edits(rng);
  // Deletions may use up the data, and an empty array has no valid position to draw, so the loop
  // stops there.
  for (int k = 0; k < n && !data.isEmpty(); ++k) {
    std::uniform_int_distribution<qsizetype> at(0, data.size() - 1);
    const qsizetype pos = at(rng);
    // One edit in four draws an arbitrary byte, the others a character with a role in RTF syntax.
    // The -1 keeps the string's closing zero out.
    const char ch = (rng() % 4 == 0) ? char(rng() & 0xFF) : alphabet[rng() % (sizeof alphabet - 1)];
    switch (rng() % 5) {
    case 0: data[pos] = ch; break;
    case 1: data.insert(pos, ch); break;
    case 2: data.remove(pos, 1 + qsizetype(rng() % 16)); break;
    case 3: data.insert(pos, data.mid(pos, 1 + qsizetype(rng() % 64))); break;
    default: data.insert(pos, rng() % 2 ? QByteArray("\\bin") + QByteArray::number(rng() % 100000) : QByteArray("\\u-"));
    }
  }
  return data;
}

class Robustness : public ::testing::TestWithParam<const char *> {};

TEST_P(Robustness, TruncatedAtEveryStep) {
  const QByteArray rtf = hx::rtftest::fixture(QString::fromLatin1(GetParam()));
  ASSERT_FALSE(rtf.isEmpty());
  // About 500 cuts for a large fixture: 50000 bytes give a step of 100. Below 500 bytes the
  // division yields 0, which would never advance, so the step is at least 1.
  const qsizetype step = std::max<qsizetype>(1, rtf.size() / 500);
  for (qsizetype n = 0; n <= rtf.size(); n += step)
    readAndRewrite(rtf.left(n), std::string(GetParam()) + " cut at " + std::to_string(n));
}

TEST_P(Robustness, MutatedWithFixedSeeds) {
  const QByteArray rtf = hx::rtftest::fixture(QString::fromLatin1(GetParam()));
  ASSERT_FALSE(rtf.isEmpty());
  for (unsigned seed = 1; seed <= 1000; ++seed) {
    // A fresh generator per seed lets a failure be repeated from its reported seed alone, without
    // running the earlier ones.
    std::mt19937 rng(seed);
    readAndRewrite(mutate(rtf, rng), std::string(GetParam()) + " seed " + std::to_string(seed));
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Robustness, ::testing::Values("word.rtf", "wordpad.rtf", "libreoffice.rtf"),
                         [](const auto &info) {
                           std::string name = info.param;
                           // Test names may not contain a dot, so "word.rtf" becomes "word".
                           return name.substr(0, name.find('.'));
                         });

} // namespace
