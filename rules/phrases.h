#pragma once

#include <string>
#include <string_view>

namespace chutecalc {

/// A text written in lines for one box's width, rewritten as its sentences for a box of
/// any width to wrap: the lines of each paragraph joined by one space, the blank lines
/// between paragraphs kept.
std::string enPhrases(std::string_view lignes);

}  // namespace chutecalc
