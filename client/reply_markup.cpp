#include "client/reply_markup.h"

namespace lexon {
namespace {

// Longer than any headword that a reference names; more is code or prose in braces.
constexpr std::size_t kLongestReference = 128;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// Three digits, then a blank or nothing.
bool IsStatus(std::u16string_view line) {
    return line.size() >= 3 && IsDigit(line[0]) && IsDigit(line[1]) && IsDigit(line[2]) &&
           (line.size() == 3 || line[3] == u' ');
}

// The status codes that text follows, ended by a dot line: databases, strategies,
// database information, help, server information, a definition, matches.
bool OpensText(std::u16string_view line) {
    const std::u16string_view code = line.substr(0, 3);
    return code == u"110" || code == u"111" || code == u"112" || code == u"113" || code == u"114" ||
           code == u"151" || code == u"152";
}

// The client's own lines ("!" problems, "< " what it sent or did) come between
// replies, or cut one off.
bool IsClientLine(std::u16string_view line) {
    return line.starts_with(u'!') || line.starts_with(u"< ");
}

}  // namespace

LineKind LineKinds::Peek(std::u16string_view line) const {
    if (line.starts_with(u'!'))
        return LineKind::Error;
    if (inText_ && !line.starts_with(u"< "))
        return line == u"." ? LineKind::Dot : LineKind::Text;
    if (IsStatus(line))
        return line.starts_with(u"151") ? LineKind::Header : LineKind::Status;
    return line == u"." ? LineKind::Dot : LineKind::Text;
}

LineKind LineKinds::Next(std::u16string_view line) {
    const LineKind kind = Peek(line);
    if (IsClientLine(line) || kind == LineKind::Dot)
        inText_ = false;
    else if (kind == LineKind::Status || kind == LineKind::Header)
        inText_ = OpensText(line);
    return kind;
}

std::vector<CrossReference> CrossReferenceScanner::Next(std::u16string_view line) {
    std::vector<CrossReference> found;
    if (open_) {
        // The line end and the indent of the next line read as one blank.
        if (fromLineBefore_) {
            open_ = false;
        } else {
            fromLineBefore_ = true;
            if (text_.back() != u' ')
                text_ += u' ';
        }
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (c == u'{') {
            open_ = i + 1 < line.size() && !IsBlank(line[i + 1]);
            fromLineBefore_ = false;
            begin_ = i + 1;
            text_.clear();
        } else if (!open_) {
            continue;
        } else if (c == u'}') {
            open_ = false;
            if (!text_.empty() && text_.back() != u' ')
                found.push_back({fromLineBefore_, begin_, i, text_});
        } else if (IsBlank(c)) {
            if (!text_.empty() && text_.back() != u' ')
                text_ += u' ';
        } else if (text_.size() == kLongestReference) {
            open_ = false;
        } else {
            text_ += c;
        }
    }
    return found;
}

}  // namespace lexon
