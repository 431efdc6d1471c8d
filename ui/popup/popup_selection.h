// A text selected in another program, as a word to look up.
#pragma once

#include <QString>
#include <string>

namespace lexon {

struct SelectedPhrase {
    std::string word;     // UTF-8, its blanks folded
    std::string refusal;  // the "!" line that says why nothing is looked up, or empty
};

// A selection may span lines: its words are one phrase. Folding blanks leaves other
// control characters, which have no place in a command line, so such a text is
// refused; a phrase too long for a command line is the client's to refuse.
SelectedPhrase PhraseOfSelection(const QString& selected);

}  // namespace lexon
