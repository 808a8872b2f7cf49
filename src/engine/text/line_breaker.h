// Finds the places where a line may end, also in the scripts that put no spaces between words. Korean breaks
// only at spaces.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace magpie {

class LineBreaker {
public:
  LineBreaker();
  ~LineBreaker();

  // For each byte of a UTF-8 text, whether a new line may start there. The language is a locale code. The
  // answer holds until the next call. Throws when ICU has no rules.
  const std::vector<bool>& Find(std::string_view text, std::string_view language);

private:
  struct Rules;

  std::unique_ptr<Rules> _rules;
  std::string _language;
  std::vector<bool> _breaks;
};

}  // namespace magpie
