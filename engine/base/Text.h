#pragma once
// Text helpers for data files and on-screen numbers. Everything here is locale-independent and gives the
// same bytes on every platform: the CSV importer, the stored player document and the HUD rely on that.
//
// Number formatting goes through snprintf("%.*e") only to obtain decimal digits; the radix character it
// prints is skipped, never copied, so even a process that called setlocale() formats "1.5", not "1,5".
// Parsing accepts only the plain decimal syntax written below and never reads the locale either.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::text {

// The text without leading and trailing ASCII white space (space, \t, \n, \r, \f, \v).
std::string Trim(std::string_view text);

// Pieces between separators, empty ones kept: "a;;b" gives {"a", "", "b"}, "" gives {""}.
std::vector<std::string> Split(std::string_view text, char sep);

// A whole decimal integer: optional '+' or '-', then digits only. No white space, no trailing
// characters, none when out of range.
std::optional<int> ParseInt(std::string_view text);
// As ParseInt, for 64-bit values (gold and score totals).
std::optional<int64_t> ParseInt64(std::string_view text);

// A decimal number: optional sign, digits with an optional '.' ("1.", ".5" allowed), optional exponent
// ("2e-3", "1E+4"). Rejects white space, trailing characters, "inf", "nan", hexadecimal and values that
// overflow. Correctly rounded.
std::optional<float> ParseFloat(std::string_view text);
// As ParseFloat, in double precision.
std::optional<double> ParseDouble(std::string_view text);

// Every non-overlapping occurrence of `from`, left to right, replaced by `to`; an empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Whether `text` begins with `prefix`.
bool StartsWith(std::string_view text, std::string_view prefix);
// Whether `text` ends with `suffix`.
bool EndsWith(std::string_view text, std::string_view suffix);

// Upper-cases the letters of ASCII, Latin-1 Supplement, Latin Extended-A and -B and Latin Extended
// Additional (all of Vietnamese: "đường" gives "ĐƯỜNG") by their one-to-one Unicode mappings. Letters
// without a single upper-case letter (ß, ŉ), symbols such as µ, other scripts, combining marks and
// malformed UTF-8 bytes are copied unchanged.
std::string ToUpperUtf8(std::string_view text);

// "#,0": digits grouped by three with ',' ("-1,234,567").
std::string FormatGrouped(int64_t value);

// The general form of a float: at most 7 significant digits, trailing zeros dropped (1.5f "1.5", 2.0f "2",
// 0.1f "0.1"); exponent form "1.5E+07" / "1E-05" outside 1e-5 <= |x| < 1e7; "NaN", "Infinity", "-Infinity".
// Negative zero prints as "0".
std::string FormatFloatDefault(float value);

// Fixed point with exactly `decimals` digits after '.', none and no '.' when 0 ("{0:0.0}", "{0:0.}").
// Rounds the 15-significant-digit decimal form half away from zero, so 0.15 gives "0.2" and 2.5 gives "3"
// as a reader expects; a result that rounds to zero has no minus sign.
std::string FormatFixed(double value, int decimals);

// At least two digits, zero-padded ("{0:D2}"): 5 gives "05", -5 gives "-05", 123 gives "123".
std::string Format2(int value);

// Rounds to `digits` decimals (0..15), ties to even, by scaling with 10^digits as binary doubles:
// 0.125 gives 0.12, 0.375 gives 0.38, 1.005 (stored as 1.00499...) gives 1. Values of 1e16 and above are
// returned unchanged.
double RoundHalfEven(double value, int digits);

}  // namespace eng::text
