#pragma once
#include <cstdint>
#include <string>

// Numbers written with the authored digit patterns ("#,##0", "0.00", "#,##0.#"): a ',' in the
// integer part groups thousands with ','; '0' after the '.' is a decimal always written, '#' one
// written when not zero; text before the first and after the last placeholder is copied. A float is
// rounded to the pattern's decimals, halves away from zero.
std::string FormatNumber(int64_t value, const std::string& pattern);
std::string FormatNumber(double value, const std::string& pattern);

// Fills a composite pattern: every "{0}" becomes `argument`; "{{" and "}}" are literal braces.
std::string FillPattern(const std::string& pattern, const std::string& argument);
