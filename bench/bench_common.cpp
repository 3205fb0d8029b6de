// Benchmark of the common helpers: a megabyte of DOS and Windows Czech text, a million birth numbers.
#include "bench_beh.h"
#include "core/common/HX_U_FCE_RC.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QStringList>

#include <benchmark/benchmark.h>

namespace {

// Times the code page conversions and the birth number check, purely in memory. Each benchmark
// builds its input before the clock starts and puts the operation in kolo, which the warm-up and
// the timed loop both call, so they run the same code. DoNotOptimize keeps the compiler from
// dropping a result nobody reads.
constexpr qsizetype Megabajt = 1 << 20;

// Czech prose in the given code page, repeated to a megabyte.
QByteArray megabajt(hx::text::KodovaStranka stranka) {
  const QByteArray veta = hx::text::zakoduj(
      QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy. Pacientka Růžena Šťastná, Údolní 12, Ústí nad Labem.\r\n"),
      stranka);
  QByteArray text;
  // The loop may overshoot by less than one sentence; this room spares a reallocation.
  text.reserve(Megabajt + veta.size());
  while (text.size() < Megabajt)
    text += veta;
  // The cut may fall inside a sentence but not inside a character, as both code pages use one byte
  // for each.
  text.truncate(Megabajt);
  return text;
}

void BM_Latin2NaWin1250(benchmark::State &state) {
  const QByteArray text = megabajt(hx::text::KodovaStranka::Latin2);
  const auto kolo = [&] { benchmark::DoNotOptimize(TextLatin2NaWin1250(text)); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Latin2NaWin1250)->Unit(benchmark::kMicrosecond);

void BM_Win1250NaLatin2(benchmark::State &state) {
  const QByteArray text = megabajt(hx::text::KodovaStranka::Win1250);
  const auto kolo = [&] { benchmark::DoNotOptimize(TextWin1250NaLatin2(text)); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Win1250NaLatin2)->Unit(benchmark::kMicrosecond);

void BM_DekodujLatin2(benchmark::State &state) {
  const QByteArray text = megabajt(hx::text::KodovaStranka::Latin2);
  const auto kolo = [&] { benchmark::DoNotOptimize(hx::text::dekoduj(text, hx::text::KodovaStranka::Latin2)); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_DekodujLatin2)->Unit(benchmark::kMicrosecond);

void BM_DekodujWin1250(benchmark::State &state) {
  const QByteArray text = megabajt(hx::text::KodovaStranka::Win1250);
  const auto kolo = [&] { benchmark::DoNotOptimize(hx::text::dekoduj(text, hx::text::KodovaStranka::Win1250)); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_DekodujWin1250)->Unit(benchmark::kMicrosecond);

void BM_ZakodujWin1250(benchmark::State &state) {
  // Decoded before the clock starts, so only the encoding is timed.
  const QString text = hx::text::dekoduj(megabajt(hx::text::KodovaStranka::Win1250), hx::text::KodovaStranka::Win1250);
  const auto kolo = [&] { benchmark::DoNotOptimize(hx::text::zakoduj(text, hx::text::KodovaStranka::Win1250)); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  // A QString counts UTF-16 units; each character here came from one byte and is one unit, so this
  // is also the number of bytes produced.
  state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ZakodujWin1250)->Unit(benchmark::kMicrosecond);

// A million ten-digit birth numbers, valid ones and a share with wrong check digits.
void BM_MilionRodnychCisel(benchmark::State &state) {
  QStringList cisla;
  cisla.reserve(1000000);
  for (int i = 0; cisla.size() < 1000000; ++i) {
    // Years run from 54 to 99, odd i adds the 50 of women's months, and days stop at 28 so that
    // each exists in any month. For i = 1: year 55, month 52, day 2.
    const int rok = 54 + i % 46, mesic = 1 + i % 12 + (i % 2 ? 50 : 0), den = 1 + i % 28;
    const qint64 devet = ((qint64(rok) * 100 + mesic) * 100 + den) * 1000 + i % 1000;
    // The digit that makes the ten-digit number divisible by 11. For i = 1 the nine digits are
    // 555202001; with a zero appended they leave 9, so the digit is 2 and the number 5552020012.
    const int zbytek = int((devet * 10) % 11);
    const int kontrolni = zbytek == 0 ? 0 : 11 - zbytek;
    // A result of 10 does not fit one digit, so 1 goes in its place and the number leaves 2 when
    // divided by 11. Every tenth number gets 1 whatever was computed.
    cisla.append(QString::number(devet * 10 + (kontrolni == 10 || i % 10 == 0 ? 1 : kontrolni)));
  }
  QStringList zpravy;
  qint64 platnych = 0;
  const auto kolo = [&] {
    // Reset in each round, so the check after the loop compares one round's count with the size of
    // the list.
    platnych = 0;
    for (const QString &rc : cisla)
      platnych += ZkontrolujRodneCislo(rc, zpravy);
    benchmark::DoNotOptimize(platnych);
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  // Every tenth number carries a wrong check digit on purpose: the rest pass.
  hx::bench::over(platnych > 0 && platnych < cisla.size(), "the check told no valid number from a wrong one");
  state.SetItemsProcessed(state.iterations() * cisla.size());
}
BENCHMARK(BM_MilionRodnychCisel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustRegistrovane(argc, argv); }
