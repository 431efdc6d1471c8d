// Texts a person reads, in the user's language, for the code that knows no Qt. Such a
// text is written in place as Tr("Context", "English text"): scripts/update-translations
// collects every one of them into translations/*.ts. The program installs its
// translator at start; until then, and where no translation exists, a text stays as
// written, so the English texts are the program's own.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lexon {

// The translation of `text`, in the program's 8-bit text (the local code page).
using Translator = std::string (*)(const char* context, const char* text);

// Every later Tr goes through `translator`; nullptr gives the texts as written.
void SetTranslator(Translator translator);

std::string Tr(const char* context, const char* text);

// `pattern` with %1 to %9 replaced by the values, in one pass: a value that holds "%2"
// stays as it is. A sentence with values is translated whole, its values placed by
// number, so a language may order them as its grammar asks.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace lexon
