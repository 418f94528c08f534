// Number-text conversions against the C library on the same 1,000,000 mixed
// inputs: ToNumber against strtod, DoubleToText and FormatNumber against
// snprintf("%.13g"). Prints times per conversion and their ratios beside the
// goals. A measurement, not a test: nothing here passes or fails.
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "form_runtime/library_commands/call_library_command.h"
#include "form_runtime/library_commands/double_to_text.h"
#include "form_runtime/library_commands/format_number.h"
#include "form_runtime/library_commands/to_number.h"
#include "form_runtime/value_heap.h"
#include "tests/native/test_sequence.h"

namespace {
constexpr size_t kInputs = 1000000;
constexpr int kRounds = 5;  // the best of these counts

// What a calculator meets: sums of money and sizes with a few decimals,
// whole numbers, products with all their digits, small and large magnitudes,
// and any double at all.
std::vector<double> MixedValues() {
  TestSequence seq{2024};
  std::vector<double> values;
  values.reserve(kInputs);
  while (values.size() < kInputs) {
    uint64_t kind = seq.Next() % 20;
    double v;
    if (kind < 8) {
      v = double(seq.Next() % 10000000) / 100;  // 0.00 .. 99999.99
    } else if (kind < 11) {
      v = double(seq.Next() % 1000000);
    } else if (kind < 14) {
      v = seq.Unit() * 1000 * 0.8715755371245493;  // a size times a ratio's factor
    } else if (kind < 16) {
      v = seq.Unit() * 1e-3;
    } else if (kind < 17) {
      v = (1 + seq.Unit()) * 1e15;
    } else {
      uint64_t bits = seq.Next();
      if (((bits >> 52) & 0x7FF) == 0x7FF) continue;
      std::memcpy(&v, &bits, sizeof v);
    }
    if (seq.Next() % 8 == 0) v = -v;
    values.push_back(v);
  }
  return values;
}

// The texts a unit holds: the short ones as a person types them (13
// digits at most), the computed ones with all 17 digits.
std::vector<std::string> MixedTexts(const std::vector<double>& values) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  char area[kNumberTextArea + 8];
  for (size_t i = 0; i < values.size(); ++i) {
    size_t n = i % 3 == 2 ? WriteSignificantText(values[i], 17, area) : DoubleToText(values[i], area);
    texts.emplace_back(area, n);
  }
  return texts;
}

template <typename Body>
double BestNanoseconds(Body body) {
  double best = 1e300;
  for (int round = 0; round < kRounds; ++round) {
    auto start = std::chrono::steady_clock::now();
    body();
    std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / double(kInputs));
  }
  return best;
}

void PrintRow(const char* ours, double ours_ns, const char* theirs, double theirs_ns, double goal) {
  double ratio = ours_ns / theirs_ns;
  std::printf("%-34s %7.1f ns   %-28s %7.1f ns   ratio %5.2fx   goal <= %.0fx  %s\n", ours, ours_ns, theirs,
              theirs_ns, ratio, goal, ratio <= goal ? "met" : "NOT MET");
}
}  // namespace

int main() {
  std::vector<double> values = MixedValues();
  std::vector<std::string> texts = MixedTexts(values);
  std::vector<TypedValue> text_args;
  text_args.reserve(texts.size());
  for (const std::string& t : texts) text_args.push_back(TextArg(t.c_str()));
  volatile double sink = 0;
  volatile size_t length_sink = 0;

  double to_number = BestNanoseconds([&] {
    double sum = 0;
    for (const TypedValue& arg : text_args) sum += DoubleOf(CallLibraryCommand(ToNumber, 1, &arg));
    sink = sum;
  });
  double strtod_ns = BestNanoseconds([&] {
    double sum = 0;
    for (const std::string& t : texts) sum += std::strtod(t.c_str(), nullptr);
    sink = sum;
  });

  char area[64];
  double double_to_text = BestNanoseconds([&] {
    size_t total = 0;
    for (double v : values) total += DoubleToText(v, area);
    length_sink = total;
  });
  double snprintf_ns = BestNanoseconds([&] {
    size_t total = 0;
    for (double v : values) total += size_t(std::snprintf(area, sizeof area, "%.13g", v));
    length_sink = total;
  });
  size_t live = ValueHeapLiveBlocks();
  double format_number = BestNanoseconds([&] {
    size_t total = 0;
    TypedValue args[3] = {DoubleArg(0), IntegerArg(2), LogicalArg(false)};
    for (double v : values) {
      SetDouble(args[0], v);
      TypedValue r = CallLibraryCommand(FormatNumber, 3, args);
      total += std::strlen(TextOf(r));
      ValueHeapRelease(const_cast<char*>(TextOf(r)));
    }
    length_sink = total;
  });

  std::printf("%zu mixed inputs, best of %d rounds, per conversion:\n", kInputs, kRounds);
  PrintRow("ToNumber (text)", to_number, "strtod", strtod_ns, 2);
  PrintRow("DoubleToText", double_to_text, "snprintf(\"%.13g\")", snprintf_ns, 3);
  PrintRow("FormatNumber (2 places, with heap)", format_number, "snprintf(\"%.13g\")", snprintf_ns, 3);
  if (ValueHeapLiveBlocks() != live) std::printf("value heap: %zu blocks left over\n", ValueHeapLiveBlocks() - live);
  (void)sink;
  (void)length_sink;
  return 0;
}
