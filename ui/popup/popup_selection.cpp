/*
 * Turns a selection into a look-up word. simplified() trims the text and folds whitespace runs to
 * single spaces; an empty result, or one WordError rejects, becomes a "!" refusal instead.
 */
#include "ui/popup/popup_selection.h"

#include <optional>

#include "base/translation.h"
#include "client/word_check.h"

namespace lexon {

SelectedPhrase PhraseOfSelection(const QString& selected) {
    const QString phrase = selected.simplified();
    if (phrase.isEmpty())
        return {{}, Tr("Requests", "! Nothing is selected to look up")};
    std::string word = phrase.toStdString();
    if (const std::optional<std::string> error = WordError(word))
        return {{}, Format(Tr("Requests", "! Cannot look up the selection: %1"), {*error})};
    return {std::move(word), {}};
}

}  // namespace lexon
